// SPDX-License-Identifier: MIT
#include "app/core/SharedHelpers.h"

#include <limits>
#include <new>

#include "app/core/Language.h"
#include "app/core/TextNumbers.h"
#include "app/core/modQuorix.h"
#include "platform/automation/AutomationError.h"
#include "platform/forms/Application.h"
#include "platform/forms/Image.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Utf8.h"
#include "platform/runtime/Conversions.h"

namespace modQuorix {

namespace {

// Shows errors, checks typed numbers, rounds values and builds report text. Both ShowError forms
// end in the same message box, the exception form after choosing a number by the error's type.
// ValidateNumber leaves the verdict to IsTypedNumber and takes its hint from GetText. Both
// rounding functions go through timesTen, and their errors reach the caller, whereas ShowError and
// ValidateNumber swallow standard exceptions.
constexpr int16_t InvalidNumberText = 1058;
constexpr int32_t InternalError = 51;

// Multiplies in 64 bits, where no 32-bit input can overflow, and checks the range before
// narrowing: 214748364 gives 2147483640, 214748365 raises Overflow.
int32_t timesTen(int32_t tens) {
  const int64_t value = static_cast<int64_t>(tens) * 10;
  if (value > std::numeric_limits<int32_t>::max() || value < std::numeric_limits<int32_t>::min())
    automation::raise(automation::err::Overflow);
  return static_cast<int32_t>(value);
}

std::string repeated(int32_t count, std::string_view piece) {
  std::string text;
  for (int32_t i = 0; i < count; ++i) text += piece;
  return text;
}

void showInvalidNumber(forms::StatusBar* statusBar) {
  if (!statusBar) return;
  try {
    statusBar->setPanelText(1, GetText(InvalidNumberText));
  } catch (const std::exception&) {
    // A status bar without a first panel only misses the hint.
  }
}

}  // namespace

void ShowError(int32_t number, const std::string& text) {
  try {
    forms::msgBox(std::to_string(number) + "\r\n" + text, forms::msgbox::OKOnly);
  } catch (const std::exception&) {
    // Without a desktop there is nobody to tell.
  }
}

void ShowError(const std::exception& error) {
  if (auto* automationError = dynamic_cast<const automation::AutomationError*>(&error))
    ShowError(automationError->number(), automationError->description());
  else if (dynamic_cast<const std::bad_alloc*>(&error))
    ShowError(automation::err::OutOfMemory, automation::standardErrorText(automation::err::OutOfMemory));
  else
    ShowError(InternalError, error.what());
}

void SelectAllText(forms::TextBox& box) {
  box.setSelStart(0);
  box.setSelLength(forms::utf8::length(box.text()));
}

void ValidateNumber(forms::TextBox& box, bool& cancel, forms::StatusBar* statusBar) {
  try {
    if (box.text().empty()) return;
    // IsTypedNumber demands a digit before the separator, so ",5" becomes "0,5" first. The zero
    // stays in the box even when the check then fails, as for ",x".
    if (box.text().front() == ',' || box.text().front() == '.') box.setText("0" + box.text());
    if (IsTypedNumber(box.text())) return;
    forms::Application::current().beep();
    showInvalidNumber(statusBar);
    // A passing text leaves cancel as the caller set it, and so does a beep that throws, since it
    // comes first.
    cancel = true;
    SelectAllText(box);
  } catch (const std::exception&) {
    // The check itself never stops the user.
  }
}

int32_t RoundToTen(double value) {
  // 25 goes through 2.5 and 2 to 20, while 35 goes through 3.5 and 4 to 40.
  return timesTen(runtime::toLong(value / 10));
}

int32_t RoundToFive(double x) {
  // m is the nearest multiple of ten, so r lies between -5 and 5: 57 gives m 60 and r -3, hence
  // 55; 63 gives m 60 and r 3, hence 65.
  const int32_t m = timesTen(runtime::toLong(x / 10));
  const double r = x - m;
  // m is at most 2147483640 either side of zero, so a step of 5 still fits 32 bits.
  if (r < -2.5) return m - 5;
  if (r > 2.5) return m + 5;
  return m;
}

std::string NewLines(int32_t count) {
  return repeated(count, "\r\n");
}

std::string TrimmedBlanks(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  // Text of blanks alone has returned already, so a last non-blank exists, at first or after it.
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string TabString(int32_t count) {
  return repeated(count, "\t");
}

void SetInfoIcon(forms::Image& imageControl) {
  imageControl.setPicture(forms::loadPicture(gsInfoIcon));
}

Hourglass::Hourglass() {
  forms::Application::current().setMousePointer(forms::MousePointer::Hourglass);
}

Hourglass::~Hourglass() {
  try {
    forms::Application::current().setMousePointer(forms::MousePointer::Default);
  } catch (const std::exception&) {
    // The program is going away with its screen.
  }
}

}  // namespace modQuorix
