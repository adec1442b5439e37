// SPDX-License-Identifier: MIT
// Small procedures every window uses: the error box, the checks of numeric input boxes, rounding of
// displayed speeds, line breaks and tabs of the rich-text report, the help icon and the hourglass.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

namespace forms {
class Image;
class StatusBar;
class TextBox;
}  // namespace forms

namespace modQuorix {

// The program's one error box: the number, CR LF and the text; OK only, no icon, the program's title.
// Never fails.
void ShowError(int32_t number, const std::string& text);
// The same for a caught error: an automation error's number and description, 7 for exhausted memory,
// 51 for any other failure.
void ShowError(const std::exception& error);

// Selects the whole text of the box.
void SelectAllText(forms::TextBox& box);

// The Validate check of a numeric box. Empty text passes; a text that starts with "," or "." gets a
// "0" in front of it; a typed number that Util.StringToDouble reads as typed passes. Anything else:
// beep, text 1058 in panel 1 of the status bar (when one is given), cancel := True, whole text
// selected. Never raises.
void ValidateNumber(forms::TextBox& box, bool& cancel, forms::StatusBar* statusBar);

// value / 10 to the nearest whole number (a tie to the even one), times 10; 6 beyond 32 bits.
int32_t RoundToTen(double value);

// The nearest multiple of 5; a remainder of exactly 2.5 either side of the nearest multiple of 10
// stays on that multiple (57.5 -> 60, 62.5 -> 60); 6 beyond 32 bits.
int32_t RoundToFive(double x);

// The text without the blanks (spaces) at either end.
std::string TrimmedBlanks(const std::string& text);

// CR LF `count` times; "" below 1.
std::string NewLines(int32_t count);
// The tab character `count` times; "" below 1.
std::string TabString(int32_t count);

// The picture of the image := the icon file gsInfoIcon. Raises 53 (missing) or 481 (no picture).
void SetInfoIcon(forms::Image& imageControl);

// The hourglass while a handler works; the pointer returns to normal when the guard goes, on every
// path out of the handler.
class Hourglass {
 public:
  Hourglass();
  ~Hourglass();
  Hourglass(const Hourglass&) = delete;
  Hourglass& operator=(const Hourglass&) = delete;
};

}  // namespace modQuorix
