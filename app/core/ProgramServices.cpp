// SPDX-License-Identifier: MIT
#include "app/core/ProgramServices.h"

#include <charconv>

#include "app/core/Language.h"
#include "app/core/SharedHelpers.h"
#include "app/core/modQuorix.h"
#include "platform/forms/Application.h"
#include "platform/runtime/DesktopLocale.h"

namespace modQuorix {

namespace {
// Passes desktop requests on to the view and adds what the program needs on the way. Dialogs,
// menus and help first go through followLanguage, which compares gsLanguage with the language last
// told and calls the view only on a change. An untrapped error takes a path of its own:
// ParseErrorReport splits the report into number and text, and ShowError puts them in a message
// box.
constexpr int32_t InternalError = 51;
}

forms::MsgResult ProgramServices::messageBox(const forms::MessageBoxRequest& request) {
  followLanguage();
  return view_.messageBox(request);
}
void ProgramServices::beep() {
  view_.beep();
}
std::optional<std::string> ProgramServices::fileDialog(const forms::FileDialogRequest& request) {
  followLanguage();
  return view_.fileDialog(request);
}
bool ProgramServices::printerDialog(forms::PrinterDialogKind kind, forms::Form* owner) {
  followLanguage();
  return view_.printerDialog(kind, owner);
}
forms::Menu* ProgramServices::popupMenu(forms::Form& form, forms::Menu& menu) {
  followLanguage();
  return view_.popupMenu(form, menu);
}
void ProgramServices::mousePointerChanged(forms::MousePointer pointer) {
  followLanguage();
  view_.mousePointerChanged(pointer);
}
void ProgramServices::timerChanged(forms::Timer& timer) {
  view_.timerChanged(timer);
}
void ProgramServices::showHelp(const forms::HelpRequest& request) {
  followLanguage();
  forms::HelpRequest inLanguage = request;
  inLanguage.language = gsLanguage;
  view_.showHelp(inLanguage);
}
void ProgramServices::runModal(forms::Form& form) {
  followLanguage();
  view_.runModal(form);
}
forms::TextExtent ProgramServices::textExtent(const forms::Font& font, std::string_view text) {
  return view_.textExtent(font, text);
}

void ProgramServices::languageChanged(const std::string& locale) {
  view_.languageChanged(locale);
}

void ProgramServices::followLanguage() {
  // toldLanguage_ starts without a value, which equals no string, so the first call tells the view
  // even when gsLanguage is empty.
  if (toldLanguage_ == gsLanguage) return;
  // Noted before the call, so a service asked for while the view switches does not tell it again.
  toldLanguage_ = gsLanguage;
  view_.languageChanged(std::string(runtime::DesktopLocaleOf(gsLanguage)));
}

void ProgramServices::programEnded() {
  view_.programEnded();
  if (onProgramEnded) onProgramEnded();
}

void ProgramServices::unhandledError(const std::string& message) {
  try {
    forms::Application::current().setMousePointer(forms::MousePointer::Default);
    const ReportedError error = ParseErrorReport(message);
    ShowError(error.number, error.text);
  } catch (const forms::ProgramEnd&) {
    // The program ended while the box was open: nothing is left to tell.
  } catch (const std::exception&) {
    // ShowError swallows standard exceptions itself, so this serves failures before the box, such
    // as resetting the pointer; the view then gets the report unsplit.
    view_.unhandledError(message);
  }
}

ReportedError ParseErrorReport(const std::string& message) {
  constexpr std::string_view Prefix = "Run-time error '";
  constexpr std::string_view Separator = "':\n\n";
  if (message.starts_with(Prefix)) {
    const size_t end = message.find(Separator, Prefix.size());
    int32_t number = 0;
    const char* first = message.data() + Prefix.size();
    // Without a separator the range is empty, so from_chars fails instead of reading beyond the
    // prefix.
    const char* last = message.data() + (end == std::string::npos ? Prefix.size() : end);
    auto [ptr, ec] = std::from_chars(first, last, number);
    // The number must fill the quotes: '13' is taken, while '13x' stops before last and falls
    // through to 51 with the whole report.
    if (end != std::string::npos && ec == std::errc() && ptr == last)
      return {number, message.substr(end + Separator.size())};
  }
  return {InternalError, message};
}

}  // namespace modQuorix
