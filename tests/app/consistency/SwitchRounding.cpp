// SPDX-License-Identifier: MIT
#include "tests/app/consistency/SwitchRounding.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "platform/runtime/Conversions.h"

namespace consistency {

namespace {

// A shown number: its value and its display step (1 for a whole number, 0.01 for "2.46"); a
// percentage counts as its number.
struct Shown {
  double value;
  double step;
};

// "2.46" gives the value 2.46 and the step 0.01, "12%" gives 12 and 1. Text that does not parse,
// or is empty once the percent sign is gone, gives nullopt.
std::optional<Shown> shownNumber(std::string text) {
  if (!text.empty() && text.back() == '%') text.pop_back();
  const std::optional<double> value = runtime::parseNumber(text, {'.', ','});
  if (text.empty() || !value) return std::nullopt;
  const std::size_t point = text.find('.');
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
  return Shown{*value, std::pow(10.0, -decimals)};
}

std::optional<std::string> textOf(const ShownTexts& shown, const std::string& key) {
  auto it = shown.find(key);
  if (it == shown.end()) return std::nullopt;
  return it->second;
}

// The least steps of one control: in metric and in inch.
struct Steps {
  double metric = 0, inch = 0;
};

// Allows half a step of each text, the metric one scaled to inch, plus the relative share. With
// 285 switched to 935, every step 5, and no share or scale, the factor is 3.28 and the allowance
// (5 + 16.4 + 5) / 2 = 13.2: an inch text of 945 passes, 950 does not.
bool numberWithinRounding(const std::string& inch, const std::string& metric, const std::string& switched,
                          double relative, Steps least, double scale) {
  std::optional<Shown> i = shownNumber(inch), s = shownNumber(switched), m = shownNumber(metric);
  if (!i || !s || !m) return false;
  // The least step can only coarsen: "285" has step 1 by its text and 5 for a speed shown in
  // fives.
  m->step = std::max(m->step, least.metric);
  s->step = std::max(s->step, least.inch);
  i->step = std::max(i->step, least.inch);
  // A metric zero has no ratio to take, so its step then counts unscaled instead of dividing by
  // zero.
  const double factor = m->value != 0 ? s->value / m->value : 1;
  const double allowed =
      (scale * s->step + std::fabs(factor) * m->step + i->step) / 2 + relative * std::fabs(i->value);
  // The tiny margin lets a difference that lies exactly on the limit pass despite floating-point
  // error.
  return std::fabs(scale * s->value - i->value) <= allowed * (1 + 1e-9);
}

// The sides of a range "a - b", or the text itself.
std::vector<std::string> sides(const std::string& text) {
  // The blanks belong to the separator, so the minus sign of "-0.5" does not split a number.
  constexpr std::string_view separator = " - ";
  const std::size_t at = text.find(separator);
  if (at == std::string::npos) return {text};
  return {text.substr(0, at), text.substr(at + separator.size())};
}

// Sides are compared by position, so all three texts must have the same number of them: a range
// against a single number fails. Without a metric text there is no step to scale, and the answer
// is false.
bool withinRounding(const std::string& inch, const std::optional<std::string>& metric,
                    const std::string& switched, double relative, Steps least, double scale) {
  if (!metric) return false;
  const std::vector<std::string> i = sides(inch), m = sides(*metric), s = sides(switched);
  if (i.size() != m.size() || i.size() != s.size()) return false;
  for (std::size_t k = 0; k < i.size(); ++k)
    if (i[k] != s[k] && !numberWithinRounding(i[k], m[k], s[k], relative, least, scale)) return false;
  return true;
}

}  // namespace

// Takes its keys from the inch and the switched window; a control that only the metric window
// shows is not reported. Equal texts pass before the metric one is looked up, so they need no
// metric counterpart.
std::string switchDifferences(const ShownTexts& inch, const ShownTexts& metric, const ShownTexts& switched,
                              const RelativeAllowance& relative, const LeastStep& leastStep,
                              const Scale& scale) {
  std::set<std::string> keys;
  for (const auto& [key, text] : inch) keys.insert(key);
  for (const auto& [key, text] : switched) keys.insert(key);
  std::string report;
  for (const std::string& key : keys) {
    const std::optional<std::string> a = textOf(inch, key), b = textOf(switched, key);
    // The flag given to leastStep is false for the metric step and true for the inch one, in the
    // order of the fields of Steps.
    const Steps least = leastStep ? Steps{leastStep(key, false), leastStep(key, true)} : Steps{};
    if (a && b &&
        (*a == *b || withinRounding(*a, textOf(metric, key), *b, relative ? relative(key) : 0, least,
                                scale ? scale(key) : 1)))
      continue;
    report +=
        key + ": " + (a ? "'" + *a + "'" : "(not shown)") + " != " + (b ? "'" + *b + "'" : "(not shown)");
    // The metric text is added for the reader of a failure, since the allowance depends on it.
    if (auto m = textOf(metric, key)) report += " (metric '" + *m + "')";
    report += "\n";
  }
  return report;
}

}  // namespace consistency
