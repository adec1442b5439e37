// SPDX-License-Identifier: MIT
#include "platform/runtime/DesktopLocale.h"

#include <array>
#include <utility>

namespace runtime {

// Looks a language code up in a fixed table by a linear search and returns the locale name beside
// it. The comparison is exact, so "ger" does not match "GER". The returned view points into a
// string literal and stays valid for the whole run of the program.
std::string_view DesktopLocaleOf(std::string_view language) {
  // The array size is written out, so it has to grow with each row added; one row too many does
  // not compile.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 11> Locales{{{"FRE", "fr"},
                                                                                          {"SWE", "sv"},
                                                                                          {"GER", "de"},
                                                                                          {"POR", "pt_PT"},
                                                                                          {"DAN", "da"},
                                                                                          {"DUT", "nl"},
                                                                                          {"SPA", "es"},
                                                                                          {"POL", "pl"},
                                                                                          {"ITA", "it"},
                                                                                          {"CZE", "cs"},
                                                                                          {"FIN", "fi"}}};
  for (const auto& [code, locale] : Locales)
    if (code == language) return locale;
  // An empty view, with a null data pointer, so callers test empty() before using the characters.
  return {};
}

}  // namespace runtime
