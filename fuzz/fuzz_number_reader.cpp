// SPDX-License-Identifier: MIT
// The readers of typed numbers: the locale's conversion, the reading of Util.StringToDouble, the check
// of the input boxes and the id reader of tags. A text the box check accepts reads back, in either
// locale, as the number typed.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "app/core/TextNumbers.h"
#include "formulas/TypedNumber.h"
#include "platform/automation/AutomationError.h"
#include "platform/runtime/Conversions.h"

namespace {

// The number a text that passes IsTypedNumber was typed as: its one separator read as a point.
double typedValue(std::string_view text) {
  std::string plain;
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '+') plain += c == ',' ? '.' : c;
  double value = 0;
  std::from_chars(plain.data(), plain.data() + plain.size(), value);
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(fuzz::text(data, size));
  const bool typed = modQuorix::IsTypedNumber(text);
  for (runtime::NumberLocale locale : {runtime::NumberLocale{'.', ','}, runtime::NumberLocale{',', '.'}}) {
    if (auto value = runtime::parseNumber(text, locale)) FUZZ_CHECK(std::isfinite(*value));
    try {
      const double value = Orvalis::readTypedNumber(text, locale.decimal, locale);
      FUZZ_CHECK(std::isfinite(value));
      if (typed) FUZZ_CHECK(value == typedValue(text));
    } catch (const automation::AutomationError&) {
      FUZZ_CHECK(!typed);
    }
  }
  FUZZ_CHECK(std::isfinite(modQuorix::LeadingNumber(text)));
  return 0;
}
