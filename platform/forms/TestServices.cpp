// SPDX-License-Identifier: MIT
#include "platform/forms/TestServices.h"

#include <algorithm>
#include <cmath>

#include "platform/automation/AutomationError.h"
#include "platform/automation/Object.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TextLines.h"
#include "platform/forms/Timer.h"
#include "platform/forms/Utf8.h"

namespace forms {

// Plays the user for a test: requests are logged and answered from the front of queues filled
// beforehand. An empty queue gives a neutral answer and goes through fail, which stores the text
// and then calls the hook, while unusedScripts lists what was left over. Modal windows run a
// scripted function instead of waiting, and timers advance only through tickTimers.
void TestServices::fail(const std::string& what) {
  failures_.push_back(what);
  if (onFailure) onFailure(what);
}

std::vector<std::string> TestServices::unusedScripts() const {
  std::vector<std::string> all;
  if (!messageAnswers_.empty()) all.push_back("scripted message box answers left unused");
  if (!fileAnswers_.empty()) all.push_back("scripted file dialog answers left unused");
  if (!printerAnswers_.empty()) all.push_back("scripted printer dialog answers left unused");
  if (!popupAnswers_.empty()) all.push_back("scripted pop-up menu choices left unused");
  // runModal leaves empty queues behind in the map, so only names that still hold scripts count,
  // one entry per form however many remain.
  for (const auto& [name, scripts] : modalScripts_)
    if (!scripts.empty()) all.push_back("modal script for " + name + " left unused");
  return all;
}

MsgResult TestServices::messageBox(const MessageBoxRequest& request) {
  MsgResult answer = MsgResult::OK;
  if (!messageAnswers_.empty()) {
    answer = messageAnswers_.front();
    messageAnswers_.pop_front();
  } else {
    // Unscripted: the box's first button, and the test fails.
    static const MsgResult firstButton[] = {MsgResult::OK,  MsgResult::OK,  MsgResult::Abort,
                                            MsgResult::Yes, MsgResult::Yes, MsgResult::Retry};
    // The mask drops icon and default-button bits: style 36 (32 + 4) gives 4, the Yes/No set, so
    // the answer is Yes.
    int buttons = request.style & msgbox::ButtonMask;
    answer = buttons < 6 ? firstButton[buttons] : MsgResult::OK;
    fail("unexpected message box: \"" + request.prompt + "\" (" + request.title + ")");
  }
  messages_.push_back({request.prompt, request.style, request.title, answer});
  return answer;
}

std::optional<std::string> TestServices::fileDialog(const FileDialogRequest& request) {
  fileDialogs_.push_back(request);
  if (fileAnswers_.empty()) {
    fail("unexpected file dialog: " + request.title);
    return std::nullopt;
  }
  // A scripted cancel is a queued nullopt; it returns the same as an empty queue but records no
  // failure.
  auto answer = fileAnswers_.front();
  fileAnswers_.pop_front();
  return answer;
}

bool TestServices::printerDialog(PrinterDialogKind kind, Form*) {
  printerDialogs_.push_back(kind);
  if (printerAnswers_.empty()) {
    fail(kind == PrinterDialogKind::Print ? "unexpected printer dialog" : "unexpected page setup dialog");
    return false;
  }
  bool answer = printerAnswers_.front();
  printerAnswers_.pop_front();
  return answer;
}

Menu* TestServices::popupMenu(Form&, Menu& menu) {
  popups_.push_back(menu.name());
  if (popupAnswers_.empty()) {
    fail("unexpected pop-up menu: " + menu.name());
    return nullptr;
  }
  std::string pick = popupAnswers_.front();
  popupAnswers_.pop_front();
  // An empty name is a scripted dismissal, not a failure.
  if (pick.empty()) return nullptr;
  for (Menu* item : menu.items())
    if (automation::equalsNoCase(item->name(), pick) && item->visible()) return item;
  fail("pop-up menu " + menu.name() + " has no visible item " + pick);
  return nullptr;
}

void TestServices::mousePointerChanged(MousePointer pointer) {
  pointer_ = pointer;
  pointerHistory_.push_back(pointer);
}

void TestServices::timerChanged(Timer& timer) {
  // Removing first keeps a timer from being listed twice and takes out one that has stopped.
  std::erase(timers_, &timer);
  if (timer.running()) timers_.push_back(&timer);
}

void TestServices::tickTimers() {
  // Tick handlers may start or stop timers, so the loop walks a copy. The lookup skips a timer
  // stopped earlier in this round, and one started meanwhile waits for the next call.
  for (Timer* timer : std::vector<Timer*>(timers_))
    if (std::find(timers_.begin(), timers_.end(), timer) != timers_.end()) timer->elapse();
}

void TestServices::showHelp(const HelpRequest& request) {
  helpCalls_.push_back(request);
  if (helpFailure_) {
    std::string description = *helpFailure_;
    // Cleared before raising, so that one scripted failure affects one help call.
    helpFailure_.reset();
    automation::raise(automation::err::FileNotFound, {}, description);
  }
}

void TestServices::runModal(Form& form) {
  modalShows_.push_back(form.name());
  auto& scripts = modalScripts_[form.name()];
  if (scripts.empty()) {
    fail("unexpected modal window: " + form.name());
    form.hide();
    return;
  }
  // Taken off the queue before it runs, so a nested show of the same form gets the next script.
  auto script = std::move(scripts.front());
  scripts.pop_front();
  Application& app = form.app();
  {
    // The script is the user at work in the modal window: chains of its own.
    Application::UserInput input(app);
    app.raise([&] { script(form); });
  }
  // A script that leaves the window open counts as a failure, and the form is hidden so that the
  // modal show can end.
  if (!app.ended() && form.isLoaded() && form.visible() && form.isShownModal()) {
    fail("modal window " + form.name() + " still shown after its script");
    form.hide();
  }
}

void TestServices::unhandledError(const std::string& message) {
  unhandled_.push_back(message);
  fail("untrapped error: " + message);
}

TextExtent TestServices::textExtent(const Font& font, std::string_view text) {
  // At 8.25 points an em is 165 twips: a line is 206 high (206.25 rounded) and ten characters are
  // 825 wide.
  const double em = font.size * 20.0;
  return textExtentOfLines(text, static_cast<int>(std::lround(em * 1.25)), [em](std::string_view line) {
    return static_cast<int>(std::lround(utf8::length(line) * em * 0.5));
  });
}

}  // namespace forms
