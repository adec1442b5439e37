// SPDX-License-Identifier: MIT
#include "platform/forms/Application.h"

#include <algorithm>
#include <stdexcept>

#include "platform/automation/AutomationError.h"
#include "platform/automation/CreateObject.h"
#include "platform/forms/Form.h"
#include "platform/forms/Utf8.h"
#include "platform/help/HelpBooks.h"

namespace forms {

namespace {
// Runs event handlers in chains and tracks which forms are loaded, active or waiting to be
// released. Input enters through dispatch or invoke, which open a chain; raise runs the handlers
// inside it, and its outermost call is where ProgramEnd and untrapped errors stop. An unloaded
// form moves from keepAlive_ to pendingRelease_, and releaseWhenIdle drops it once running_ is
// back to zero. After terminate sets ended_, raise runs nothing more and continueEndIfEnded throws
// ProgramEnd again, so code returning from a nested loop unwinds too.
Application* currentApplication = nullptr;

// Counts a handler on the stack for as long as it runs, also when it throws.
class Nesting {
 public:
  Nesting(int& depth, int& running) : depth_(depth), running_(running) {
    ++depth_;
    ++running_;
  }
  ~Nesting() {
    --depth_;
    --running_;
  }
  Nesting(const Nesting&) = delete;
  Nesting& operator=(const Nesting&) = delete;

 private:
  int& depth_;
  int& running_;
};

void eraseValue(std::vector<Form*>& list, Form* form) {
  std::erase(list, form);
}
}  // namespace

Application::Application() : previous_(currentApplication) {
  currentApplication = this;
}

Application::Application(Services& services) : Application() {
  services_ = &services;
}

Services& Application::services() const {
  if (!services_) throw std::logic_error("forms::Application has no services");
  return *services_;
}

Application::~Application() {
  // Forms may outlive the application, so their back pointers are cleared first.
  for (Form* form : allForms_) form->app_ = nullptr;
  formsInOrder_.clear();
  activationHistory_.clear();
  activeForm_ = nullptr;
  // The moved-out pointers die at the end of this body, when the lists are already empty and
  // current() no longer returns this object.
  auto alive = std::move(keepAlive_);
  auto pending = std::move(pendingRelease_);
  if (currentApplication == this) currentApplication = previous_;
}

Application& Application::current() {
  if (!currentApplication) throw std::logic_error("no forms::Application exists");
  return *currentApplication;
}

void Application::setDisplay(Display* display) {
  display_ = display;
}

void Application::setMousePointer(MousePointer pointer) {
  mousePointer_ = pointer;
  services().mousePointerChanged(pointer);
}

namespace {

// A prompt or title quotes outside texts (a host's grade, a path of the settings file): the box shows
// their start only, since a box of a million characters takes minutes to lay out.
std::string shownInABox(const std::string& text) {
  // No text has more characters than bytes, so the characters are counted only when the bytes
  // exceed the limit. 600 bytes holding 300 two-byte characters come back whole; 501 characters
  // become 500 and an ellipsis.
  if (text.size() <= Application::MostCharactersInABox ||
      utf8::length(text) <= static_cast<int>(Application::MostCharactersInABox))
    return text;
  return utf8::substr(text, 0, static_cast<int>(Application::MostCharactersInABox)) + "\u2026";
}

}  // namespace

MsgResult Application::msgBox(const std::string& prompt, int style, const std::string& title) {
  MessageBoxRequest request{shownInABox(prompt), style, shownInABox(title.empty() ? title_ : title),
                            activeForm_};
  MsgResult answer = services().messageBox(request);
  // The box may run a nested loop in which the program ends; the caller must then unwind instead
  // of acting on the answer.
  continueEndIfEnded();
  return answer;
}

void Application::beep() {
  services().beep();
}

void Application::showHelp(Form& form, HelpCommand command, const std::string& key) {
  if (helpFile_.empty())
    automation::raise(automation::err::FileNotFound, title_, "No help file is associated with this program.");
  std::filesystem::path file = helpFile_;
  if (file.is_relative()) file = automation::programFolder() / file;
  file = help::compiledBook(file);
  // With an error code the check returns false instead of throwing, so an unreadable path is
  // reported as a missing help file as well.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec))
    automation::raise(automation::err::FileNotFound, title_,
                      "The help file " + file.string() + " was not found.");
  services().showHelp(HelpRequest{file, command, key, &form, {}});
  continueEndIfEnded();
}

void Application::End() {
  terminate();
  throw ProgramEnd{};
}

void Application::continueEndIfEnded() const {
  if (ended_) throw ProgramEnd{};
}

void Application::terminate() {
  // A second End during the unwinding finds the work done and only throws.
  if (ended_) return;
  ended_ = true;
  // A copy, so that the loop does not depend on what dropping a form does to the list.
  auto forms = formsInOrder_;
  for (Form* form : forms) form->dropSilently();
  formsInOrder_.clear();
  activationHistory_.clear();
  activeForm_ = nullptr;
  // Handlers of these forms may still be on the stack, so ownership is only handed over here; the
  // release waits until the last handler has unwound.
  for (auto& form : keepAlive_) pendingRelease_.push_back(std::move(form));
  keepAlive_.clear();
  services().programEnded();
  releaseWhenIdle();
}

void Application::raise(const std::function<void()>& handler) {
  if (ended_ || !handler) return;
  // Inside a running chain nothing is caught: errors and ProgramEnd pass on to the handler that
  // caused this event.
  if (depth_ > 0) {
    Nesting nesting(depth_, running_);
    handler();
    return;
  }
  {
    // The block ends the count before releaseWhenIdle below; inside it running_ would still be at
    // least 1 and nothing would be released. Errors are reported within it, so forms also stay
    // alive while the message shows.
    Nesting nesting(depth_, running_);
    try {
      handler();
    } catch (const ProgramEnd&) {
      // The program has ended; the chain stops here.
    } catch (const automation::AutomationError& e) {
      reportUnhandled("Run-time error '" + std::to_string(e.number()) + "':\n\n" + e.description());
    } catch (const std::exception& e) {
      reportUnhandled(std::string("Run-time error:\n\n") + e.what());
    }
  }
  releaseWhenIdle();
}

void Application::dispatch(const std::function<void()>& chain) {
  UserInput input(*this);
  raise(chain);
}

void Application::invoke(const std::function<void()>& call) {
  UserInput input(*this);
  // Released forms go only once the call has unwound, also when it throws.
  struct ReleaseAfter {
    Application& app;
    ~ReleaseAfter() { app.releaseWhenIdle(); }
  } release{*this};
  // Declared after `release` and so destroyed before it: running_ has dropped by the time the
  // release checks it. With depth_ at 1, events raised by the call are nested and let their errors
  // through.
  Nesting nesting(depth_, running_);
  try {
    call();
  } catch (const ProgramEnd&) {
    // The program has ended; the call stops here.
  }
}

Application::UserInput::UserInput(Application& app) : app_(app), savedDepth_(app.depth_) {
  // Starting at 0 makes the next raise the outermost of its own chain. With one handler in a modal
  // loop, a click goes from depth_ 1 and running_ 1 to depth_ 1 and running_ 2; the destructor
  // then gives the outer chain its depth back.
  app_.depth_ = 0;
}

Application::UserInput::~UserInput() {
  app_.depth_ = savedDepth_;
}

void Application::reportUnhandled(const std::string& message) {
  if (!ended_) services().unhandledError(message);
}

void Application::releaseWhenIdle() {
  if (running_ > 0) return;
  if (display_) display_->chainsEnded();
  // The forms die with the local list, so a destructor that gets back here finds pendingRelease_
  // empty.
  auto released = std::move(pendingRelease_);
  pendingRelease_.clear();
}

void Application::activate(Form& form) {
  if (ended_ || !form.loaded_ || activeForm_ == &form) return;
  Form* previous = activeForm_;
  activeForm_ = &form;
  // Moves the form to the end of the history, so each form stands there once, the latest last.
  eraseValue(activationHistory_, &form);
  activationHistory_.push_back(&form);
  if (display_) display_->activated(form);
  if (previous && previous->loaded_) raise([previous] { previous->Form_Deactivate(); });
  // The Deactivate handler may have activated another form; this one then gets no Activate.
  if (activeForm_ == &form) raise([&form] { form.Form_Activate(); });
}

Form* Application::nextActiveAfter(Form& leaving) const {
  auto candidate = [&](Form* f) { return f && f != &leaving && f->loaded_ && f->visible_; };
  // A modal form gives way to its owner, if that is loaded and visible, even when another form was
  // active more recently.
  if (leaving.modal_ && candidate(leaving.owner_)) return leaving.owner_;
  for (auto it = activationHistory_.rbegin(); it != activationHistory_.rend(); ++it)
    if (candidate(*it)) return *it;
  return nullptr;
}

FrameMetrics Application::frameMetrics(const Form& form) const {
  return display_ ? display_->frameMetrics(form) : defaultFrameMetrics(form.s_.borderStyle);
}

FrameMetrics defaultFrameMetrics(FormBorderStyle style) {
  FrameMetrics m;
  switch (style) {
    case FormBorderStyle::None:
      return {0, 0, 0, m.menuBar};
    case FormBorderStyle::FixedSingle:
    case FormBorderStyle::FixedDialog:
      return {45, 345, 45, m.menuBar};
    case FormBorderStyle::FixedToolWindow:
    case FormBorderStyle::SizableToolWindow:
      return {45, 270, 45, m.menuBar};
    case FormBorderStyle::Sizable:
      break;
  }
  return m;
}

void Application::endDesignOf(Form& form) {
  form.endDesign();
}

void Application::formLoaded(Form& form, std::shared_ptr<Form> keepAlive) {
  formsInOrder_.push_back(&form);
  keepAlive_.push_back(std::move(keepAlive));
}

void Application::formUnloaded(Form& form) {
  eraseValue(formsInOrder_, &form);
  for (auto it = keepAlive_.begin(); it != keepAlive_.end(); ++it) {
    if (it->get() == &form) {
      pendingRelease_.push_back(std::move(*it));
      keepAlive_.erase(it);
      break;
    }
  }
  if (activeForm_ == &form) {
    // Cleared first, so that activate sees no previous form and raises no Deactivate on the one
    // leaving.
    activeForm_ = nullptr;
    if (Form* next = nextActiveAfter(form)) activate(*next);
  }
  eraseValue(activationHistory_, &form);
  // Checked last, since an Activate handler above may have loaded another form.
  if (formsInOrder_.empty() && whenNoFormLoaded) whenNoFormLoaded();
}

void Application::forget(Form& form) {
  // Removes the raw pointers too, so that no later loop over these lists reaches the form.
  eraseValue(allForms_, &form);
  eraseValue(formsInOrder_, &form);
  eraseValue(activationHistory_, &form);
  if (activeForm_ == &form) activeForm_ = nullptr;
  std::erase_if(keepAlive_, [&](const auto& p) { return p.get() == &form; });
}

MsgResult msgBox(const std::string& prompt, int style, const std::string& title) {
  return Application::current().msgBox(prompt, style, title);
}

}  // namespace forms
