// SPDX-License-Identifier: MIT
#include "app/calculators/skeleton/InputRule.h"

#include <cmath>
#include <utility>

#include "app/core/Language.h"
#include "app/core/TextNumbers.h"
#include "platform/runtime/Conversions.h"

namespace inputs {

namespace {

constexpr int16_t NotANumberText = 1290;

// The message of a range by which of its ends belong to it; a range without an upper end has none.
int16_t RangeText(const InputRule& rule) {
  // Without a finite upper end, highIncluded plays no part in the choice.
  if (!std::isfinite(rule.high)) return rule.lowIncluded ? 1293 : 1291;
  if (rule.lowIncluded) return rule.highIncluded ? 1297 : 1296;
  return rule.highIncluded ? 1295 : 1292;
}

// Only the first occurrence of the mark is replaced; a text without it comes back unchanged.
std::string Replaced(std::string text, std::string_view mark, const std::string& by) {
  const size_t at = text.find(mark);
  if (at != std::string::npos) text.replace(at, mark.size(), by);
  return text;
}

std::string Limit(double value) {
  return runtime::numberToText(value);
}

}  // namespace

// The rule keeps a pointer to the box, so the box must outlive it. The limits stay at InputRule's
// defaults.
InputRule AboveZero(forms::TextBox& box, std::string caption) {
  InputRule rule;
  rule.box = &box;
  rule.caption = std::move(caption);
  return rule;
}

InputRule ZeroOrAbove(forms::TextBox& box, std::string caption) {
  InputRule rule = AboveZero(box, std::move(caption));
  rule.lowIncluded = true;
  rule.emptyAllowed = true;
  return rule;
}

// Sets the two ends but not whether they belong to the range: lowIncluded and highIncluded stay as
// AboveZero left them.
InputRule Between(forms::TextBox& box, std::string caption, double low, double high) {
  InputRule rule = AboveZero(box, std::move(caption));
  rule.low = low;
  rule.high = high;
  return rule;
}

InputRule MayBeEmpty(InputRule rule) {
  rule.emptyAllowed = true;
  return rule;
}

// The text decides whether a number was typed, the value whether it lies in range, so both must
// come from the same reading of the box.
Verdict Judge(const InputRule& rule, std::string_view text, double value) {
  // An empty or blank box that is not allowed gets the range message, not the one for a
  // non-number. Returning here also keeps text.front() below off an empty text.
  if (text.find_first_not_of(' ') == std::string_view::npos)
    return rule.emptyAllowed ? Verdict::Accepted : Verdict::OutOfRange;
  // A leading separator reads as "0," or "0.", as the box's own reading takes it.
  const std::string typed = text.front() == ',' || text.front() == '.' ? "0" + std::string(text) : std::string(text);
  // A NaN would fail both comparisons below and count as out of range, so it is caught first.
  if (!modQuorix::IsTypedNumber(typed) || !std::isfinite(value)) return Verdict::NotANumber;
  const bool aboveLow = rule.lowIncluded ? value >= rule.low : value > rule.low;
  const bool belowHigh = rule.highIncluded ? value <= rule.high : value < rule.high;
  return aboveLow && belowHigh ? Verdict::Accepted : Verdict::OutOfRange;
}

std::string RefusalText(const InputRule& rule, Verdict verdict) {
  if (verdict == Verdict::NotANumber) return Replaced(modQuorix::GetText(NotANumberText), "%1", rule.caption);
  std::string text = modQuorix::GetText(RangeText(rule));
  // %3 is filled only for a finite upper end.
  if (std::isfinite(rule.high)) text = Replaced(text, "%3", Limit(rule.high));
  return Replaced(Replaced(text, "%1", rule.caption), "%2", Limit(rule.low));
}

// Strips spaces and colons from the end but only spaces from the start: " Speed: " becomes
// "Speed", and " : " becomes empty.
std::string CaptionName(std::string caption) {
  const size_t end = caption.find_last_not_of(" :");
  caption.erase(end == std::string::npos ? 0 : end + 1);
  const size_t start = caption.find_first_not_of(' ');
  return start == std::string::npos ? std::string() : caption.substr(start);
}

}  // namespace inputs
