// SPDX-License-Identifier: MIT
// The desktop services of the program, as the window runtime sees them: those of the view, except that
// an error no handler trapped is shown in the program's error box with the pointer back to normal, help
// is asked for in the program's language, what the desktop draws itself (dialog buttons) speaks the
// program's language, and the end of the program is passed on to whoever ends the process.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/forms/Services.h"

namespace modQuorix {

class ProgramServices : public forms::Services {
 public:
  explicit ProgramServices(forms::Services& view) : view_(view) {}

  // Runs after the view has heard of End.
  std::function<void()> onProgramEnded;

  forms::MsgResult messageBox(const forms::MessageBoxRequest& request) override;
  void beep() override;
  std::optional<std::string> fileDialog(const forms::FileDialogRequest& request) override;
  bool printerDialog(forms::PrinterDialogKind kind, forms::Form* owner) override;
  forms::Menu* popupMenu(forms::Form& form, forms::Menu& menu) override;
  void mousePointerChanged(forms::MousePointer pointer) override;
  void timerChanged(forms::Timer& timer) override;
  void showHelp(const forms::HelpRequest& request) override;
  void runModal(forms::Form& form) override;
  void programEnded() override;
  // The window whose handler failed stays open; the error goes to ShowError's box.
  void unhandledError(const std::string& message) override;
  forms::TextExtent textExtent(const forms::Font& font, std::string_view text) override;
  void languageChanged(const std::string& locale) override;

 private:
  // What the desktop draws follows gsLanguage, which menus, hosts and the settings change: each service
  // that shows something tells the view first when it changed.
  void followLanguage();

  forms::Services& view_;
  std::optional<std::string> toldLanguage_;
};

// The number and text of the runtime's report of an untrapped error ("Run-time error '13':\n\nType
// mismatch"); 51 and the whole report when it has no number.
struct ReportedError {
  int32_t number = 0;
  std::string text;
};
ReportedError ParseErrorReport(const std::string& message);

}  // namespace modQuorix
