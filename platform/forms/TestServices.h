// SPDX-License-Identifier: MIT
// Services for tests: scripted answers for message boxes, dialogs, pop-up menus and modal windows,
// counted beeps, ticked timers. What a test did not script is answered neutrally and recorded as a
// failure, so that a test fails instead of hanging.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/Services.h"

namespace forms {

class Application;

class TestServices : public Services {
 public:
  struct ShownMessage {
    std::string prompt;
    int style = 0;
    std::string title;
    MsgResult answer = MsgResult::OK;
    int buttons() const { return style & msgbox::ButtonMask; }
    int icon() const { return style & msgbox::IconMask; }
  };

  // ---- Scripts ----
  // The answer of the next message box (queued in order).
  void answerMessageBox(MsgResult answer) { messageAnswers_.push_back(answer); }
  // The next file dialog returns this file, or is cancelled.
  void answerFileDialog(std::string fileName) { fileAnswers_.push_back(std::move(fileName)); }
  void cancelFileDialog() { fileAnswers_.push_back(std::nullopt); }
  // The next printer or page-setup dialog is confirmed (true) or cancelled.
  void answerPrinterDialog(bool confirm) { printerAnswers_.push_back(confirm); }
  // The next pop-up menu chooses the item of this name ("" chooses none).
  void pickFromPopup(std::string itemName) { popupAnswers_.push_back(std::move(itemName)); }
  // What the user does in the next modal show of the form of this name; the show returns when the
  // script is done (the script should unload or hide the form).
  void onModal(std::string formName, std::function<void(Form&)> script) {
    modalScripts_[std::move(formName)].push_back(std::move(script));
  }
  // The next help call fails with this description.
  void failHelp(std::string description) { helpFailure_ = std::move(description); }

  // ---- What happened ----
  const std::vector<ShownMessage>& messages() const { return messages_; }
  // The locales the desktop was told to speak, in order.
  const std::vector<std::string>& desktopLocales() const { return locales_; }
  int beeps() const { return beeps_; }
  const std::vector<FileDialogRequest>& fileDialogs() const { return fileDialogs_; }
  const std::vector<PrinterDialogKind>& printerDialogs() const { return printerDialogs_; }
  // Names of the menus popped up, in order.
  const std::vector<std::string>& popups() const { return popups_; }
  MousePointer mousePointer() const { return pointer_; }
  const std::vector<MousePointer>& pointerHistory() const { return pointerHistory_; }
  const std::vector<HelpRequest>& helpCalls() const { return helpCalls_; }
  const std::vector<std::string>& modalShows() const { return modalShows_; }
  bool ended() const { return ended_; }
  const std::vector<std::string>& unhandledErrors() const { return unhandled_; }
  // Everything unexpected: unscripted interactions and untrapped errors (each also told to onFailure).
  const std::vector<std::string>& failures() const { return failures_; }
  // Scripted answers and modal scripts that nothing used.
  std::vector<std::string> unusedScripts() const;
  // Told of each failure as it happens (a test framework's hook).
  std::function<void(const std::string&)> onFailure;

  // ---- Timers ----
  std::vector<Timer*> runningTimers() const { return timers_; }
  // One interval of every running timer.
  void tickTimers();

  // Text extents for tests: each character 0.5 em wide, each line 1.25 em high (1 point = 20 twips).
  TextExtent textExtent(const Font& font, std::string_view text) override;

  // ---- Services ----
  MsgResult messageBox(const MessageBoxRequest& request) override;
  void beep() override { ++beeps_; }
  std::optional<std::string> fileDialog(const FileDialogRequest& request) override;
  bool printerDialog(PrinterDialogKind kind, Form* owner) override;
  Menu* popupMenu(Form& form, Menu& menu) override;
  void mousePointerChanged(MousePointer pointer) override;
  void timerChanged(Timer& timer) override;
  void showHelp(const HelpRequest& request) override;
  void runModal(Form& form) override;
  void programEnded() override { ended_ = true; }
  void unhandledError(const std::string& message) override;
  void languageChanged(const std::string& locale) override { locales_.push_back(locale); }

 private:
  void fail(const std::string& what);

  std::deque<MsgResult> messageAnswers_;
  std::deque<std::optional<std::string>> fileAnswers_;
  std::deque<bool> printerAnswers_;
  std::deque<std::string> popupAnswers_;
  std::map<std::string, std::deque<std::function<void(Form&)>>> modalScripts_;
  std::optional<std::string> helpFailure_;

  std::vector<ShownMessage> messages_;
  int beeps_ = 0;
  std::vector<FileDialogRequest> fileDialogs_;
  std::vector<PrinterDialogKind> printerDialogs_;
  std::vector<std::string> popups_;
  MousePointer pointer_ = MousePointer::Default;
  std::vector<MousePointer> pointerHistory_;
  std::vector<HelpRequest> helpCalls_;
  std::vector<std::string> modalShows_;
  std::vector<Timer*> timers_;
  bool ended_ = false;
  std::vector<std::string> locales_;
  std::vector<std::string> unhandled_;
  std::vector<std::string> failures_;
};

}  // namespace forms
