// SPDX-License-Identifier: MIT
// The program as the window runtime sees it: the Forms collection in load order, the active form, the
// screen's mouse pointer, message boxes, help, the program's title and version, and End.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/Display.h"
#include "platform/forms/Services.h"
#include "platform/forms/Types.h"

namespace forms {

class Form;

// Thrown by End: unwinds every handler of the current event chain; the runtime catches it where the
// chain began. It is no std::exception, so that handlers that trap errors do not catch it.
struct ProgramEnd {};

struct Version {
  int major = 1;
  int minor = 0;
  int revision = 0;
};

class Application {
 public:
  // One per program (or per test); the newest one is current() until it is destroyed. Without services
  // at construction, they must be set (setServices) before the first form loads.
  Application();
  explicit Application(Services& services);
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  ~Application();
  static Application& current();  // std::logic_error when there is none

  Services& services() const;
  void setServices(Services& services) { services_ = &services; }
  Display* display() const { return display_; }
  void setDisplay(Display* display);

  // Creates a form and ends its design: what its constructor set are its design values.
  template <class T, class... A>
  std::shared_ptr<T> create(A&&... args) {
    auto form = std::make_shared<T>(std::forward<A>(args)...);
    endDesignOf(*form);
    return form;
  }

  // The loaded forms in load order (the Forms collection).
  const std::vector<Form*>& forms() const { return formsInOrder_; }
  Form* activeForm() const { return activeForm_; }

  // The program's title (message boxes without a title carry it), version and help file.
  const std::string& title() const { return title_; }
  void setTitle(std::string title) { title_ = std::move(title); }
  const Version& version() const { return version_; }
  void setVersion(Version version) { version_ = version; }
  // The help file's name; a relative name is taken in the program folder.
  const std::string& helpFile() const { return helpFile_; }
  void setHelpFile(std::string file) { helpFile_ = std::move(file); }

  // The screen's one mouse pointer.
  MousePointer mousePointer() const { return mousePointer_; }
  void setMousePointer(MousePointer pointer);

  // A message box; without a title it carries the program's title. A prompt or title longer than
  // MostCharactersInABox characters is cut there and ends with "…".
  static constexpr size_t MostCharactersInABox = 500;
  MsgResult msgBox(const std::string& prompt, int style = msgbox::OKOnly, const std::string& title = {});
  void beep();
  // Opens the help file for `form` (a "X.HLP" name opens the compiled book "X.qch" beside it); raises 53
  // with a clear description when there is no help file or the book is missing, or passes on the error
  // of the help viewer.
  void showHelp(Form& form, HelpCommand command, const std::string& key = {});

  // Ends the program at once: no further handler of the current chain runs, every form goes without
  // events, timers stop, and the services are told.
  [[noreturn]] void End();
  bool ended() const { return ended_; }

  // Runs `chain` as one event chain (the program's start, a view's input): End inside it stops it, and an
  // error no handler trapped is reported through the services.
  void dispatch(const std::function<void()>& chain);
  // Runs `call` as one event chain whose untrapped errors reach the caller (a host's call into the
  // program): End inside it stops it, and invoke returns normally.
  void invoke(const std::function<void()>& call);
  // Called when the last loaded form unloads (the program may end then).
  std::function<void()> whenNoFormLoaded;

  // ---- Used by forms, controls and views ----
  // Raises one event: at the start of a chain it catches End and untrapped errors; nested, it lets them
  // pass to the code that caused the event.
  void raise(const std::function<void()>& handler);
  // A view forwards a user's input: a new chain, also inside a modal loop of an outer one.
  class UserInput {
   public:
    explicit UserInput(Application& app);
    ~UserInput();
    UserInput(const UserInput&) = delete;
    UserInput& operator=(const UserInput&) = delete;

   private:
    Application& app_;
    int savedDepth_;
  };
  // Whether a handler of any event chain is running (a display may gather its updates until none is).
  bool handlerRunning() const { return running_ > 0; }
  // Makes `form` the active form: Deactivate on the one before, Activate on it, when they differ.
  void activate(Form& form);
  FrameMetrics frameMetrics(const Form& form) const;
  // After a service that may run a nested loop: continues the unwinding of End.
  void continueEndIfEnded() const;

 private:
  friend class Form;
  void endDesignOf(Form& form);
  void formLoaded(Form& form, std::shared_ptr<Form> keepAlive);
  void formUnloaded(Form& form);
  void forget(Form& form);
  void terminate();
  void reportUnhandled(const std::string& message);
  Form* nextActiveAfter(Form& leaving) const;
  void releaseWhenIdle();

  Services* services_ = nullptr;
  Display* display_ = nullptr;
  std::vector<Form*> formsInOrder_;
  std::vector<Form*> allForms_;
  // Loaded forms are kept alive by the collection; an unloaded one is released only when no handler
  // runs any more, since its own handler may be the one that unloaded it.
  std::vector<std::shared_ptr<Form>> keepAlive_;
  std::vector<std::shared_ptr<Form>> pendingRelease_;
  std::vector<Form*> activationHistory_;
  Form* activeForm_ = nullptr;
  std::string title_;
  Version version_;
  std::string helpFile_;
  MousePointer mousePointer_ = MousePointer::Default;
  bool ended_ = false;
  int depth_ = 0;    // handlers of the current chain on the stack
  int running_ = 0;  // handlers of every chain on the stack (modal loops nest chains)
  Application* previous_ = nullptr;
};

// The current application's message box, for code that has no form at hand.
MsgResult msgBox(const std::string& prompt, int style = msgbox::OKOnly, const std::string& title = {});

}  // namespace forms
