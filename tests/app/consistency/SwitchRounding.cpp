// SPDX-License-Identifier: MIT
#include "tests/app/consistency/SwitchRounding.h"

#include <cmath>
#include <optional>
#include <set>

#include "platform/runtime/Conversions.h"

namespace consistency {

namespace {

// A shown number: its value and its display step (1 for a whole number, 0.01 for "2.46"); a
// percentage counts as its number.
struct Shown {
  double value;
  double step;
};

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

bool withinRounding(const std::string& inch, const std::optional<std::string>& metric,
                    const std::string& switched, double relative) {
  const std::optional<Shown> i = shownNumber(inch), s = shownNumber(switched);
  const std::optional<Shown> m = metric ? shownNumber(*metric) : std::nullopt;
  if (!i || !s || !m) return false;
  const double factor = m->value != 0 ? s->value / m->value : 1;
  const double allowed =
      (s->step + std::fabs(factor) * m->step + i->step) / 2 + relative * std::fabs(i->value);
  return std::fabs(s->value - i->value) <= allowed * (1 + 1e-9);
}

}  // namespace

std::string switchDifferences(const ShownTexts& inch, const ShownTexts& metric, const ShownTexts& switched,
                              const RelativeAllowance& relative) {
  std::set<std::string> keys;
  for (const auto& [key, text] : inch) keys.insert(key);
  for (const auto& [key, text] : switched) keys.insert(key);
  std::string report;
  for (const std::string& key : keys) {
    const std::optional<std::string> a = textOf(inch, key), b = textOf(switched, key);
    if (a && b && (*a == *b || withinRounding(*a, textOf(metric, key), *b, relative ? relative(key) : 0)))
      continue;
    report +=
        key + ": " + (a ? "'" + *a + "'" : "(not shown)") + " != " + (b ? "'" + *b + "'" : "(not shown)");
    if (auto m = textOf(metric, key)) report += " (metric '" + *m + "')";
    report += "\n";
  }
  return report;
}

}  // namespace consistency
