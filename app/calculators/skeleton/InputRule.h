// SPDX-License-Identifier: MIT
// What an input box accepts before any formula sees its value: a number, typed as one, between the
// limits the formulas can take. The window lists its boxes; the calculation frame judges them.
#pragma once

#include <limits>
#include <string>
#include <string_view>

namespace forms {
class TextBox;
}

namespace inputs {

struct InputRule {
  forms::TextBox* box = nullptr;
  std::string caption;  // the box's caption as the window shows it, without its colon
  double low = 0;
  bool lowIncluded = false;
  double high = std::numeric_limits<double>::infinity();
  bool highIncluded = false;
  bool emptyAllowed = false;  // an empty box stands for "none" (no length, no speed limit)
};

// A length, diameter, depth, feed, speed or count: above 0, no upper limit.
InputRule AboveZero(forms::TextBox& box, std::string caption);
// A box that may stay empty or hold 0 ("none"), never a value below 0.
InputRule ZeroOrAbove(forms::TextBox& box, std::string caption);
// An angle strictly between two limits (an entering angle: above 0 and below 180).
InputRule Between(forms::TextBox& box, std::string caption, double low, double high);
// The same rule, with an empty box accepted.
InputRule MayBeEmpty(InputRule rule);

enum class Verdict { Accepted, NotANumber, OutOfRange };

// `value` is the box's number as the window reads it; it counts only when the text is a number.
Verdict Judge(const InputRule& rule, std::string_view text, double value);

// The message of a refused box in the program's language, naming its caption and what it accepts.
std::string RefusalText(const InputRule& rule, Verdict verdict);

// A label's caption as a name in a sentence: "ap: " gives "ap".
std::string CaptionName(std::string caption);

}  // namespace inputs
