// SPDX-License-Identifier: MIT
// What the print sheet and the rich-text report of a calculator window write besides the window's own
// captions and texts: the date, texts in capitals or small letters, values with their units.
#include "app/calculators/skeleton/ReportValues.h"

#include <locale.h>
#include <wctype.h>

#include <chrono>
#include <ctime>

#include "platform/forms/Label.h"
#include "platform/text/Utf8.h"

namespace {

constexpr char32_t MicroSign = U'\u00B5';
constexpr char32_t SharpS = U'\u00DF';

// The Unicode letter cases of the C library, whatever locale the program runs in.
locale_t unicodeCases() {
  static const locale_t cases = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  return cases;
}

char32_t upper(char32_t c) {
  if (c == MicroSign || c == SharpS) return c;
  if (c < 0x80) return (c >= U'a' && c <= U'z') ? c - (U'a' - U'A') : c;
  const locale_t cases = unicodeCases();
  if (!cases) return c;
  return static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), cases));
}

char32_t lower(char32_t c) {
  if (c < 0x80) return (c >= U'A' && c <= U'Z') ? c + (U'a' - U'A') : c;
  const locale_t cases = unicodeCases();
  if (!cases) return c;
  return static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), cases));
}

}  // namespace

std::string TodayText() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  return std::string(text, std::strftime(text, sizeof text, "%Y-%m-%d", &local));
}

std::string UpperCase(std::string_view text) {
  std::u32string characters = text::decodeUtf8(text);
  for (char32_t& c : characters) c = upper(c);
  return text::encodeUtf8(characters);
}

std::string LowerCase(std::string_view text) {
  std::u32string characters = text::decodeUtf8(text);
  for (char32_t& c : characters) c = lower(c);
  return text::encodeUtf8(characters);
}

std::string WithUnit(const std::string& value, const forms::Label& unit) {
  return value + " " + unit.caption();
}
