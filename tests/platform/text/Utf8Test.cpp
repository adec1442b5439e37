// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/text/Utf8.h"

namespace {

// Pins down how UTF-8 is decoded, encoded and repaired, with U+FFFD standing in for what is
// malformed. A sequence cut short costs one replacement and the next character survives: E2 before
// "(" gives U+FFFD and "(". Where the second byte is already out of range, as in ED A0 80, each
// byte is replaced, giving three.
TEST(Utf8Test, DecodesWellFormedAndRepairsMalformedInput) {
  struct Case {
    const char* name;
    std::string utf8;
    std::u32string expected;
  } cases[] = {
      {"ASCII", "ab\r\n", U"ab\r\n"},
      {"two, three and four bytes", "ż€😀", U"ż€😀"},
      {"stray continuation byte", "a\x80z", U"a\uFFFDz"},
      {"truncated sequence at the end", "a\xc5", U"a\uFFFD"},
      {"lead byte without continuation", "\xe2(z", U"\uFFFD(z"},
      {"overlong slash", "\xc0\xaf", U"\uFFFD\uFFFD"},
      {"overlong three bytes", "\xe0\x80\xaf", U"\uFFFD\uFFFD\uFFFD"},
      {"surrogate", "\xed\xa0\x80", U"\uFFFD\uFFFD\uFFFD"},
      {"beyond U+10FFFF", "\xf4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"embedded NUL kept", std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(text::decodeUtf8(c.utf8), c.expected);
  }
}

TEST(Utf8Test, EncodingRoundTripsAndIsAlwaysValid) {
  const std::string polishCzechGerman = "Zażółć gęślą jaźń; Příliš žluťoučký kůň; Größe ß";
  EXPECT_EQ(text::encodeUtf8(text::decodeUtf8(polishCzechGerman)), polishCzechGerman);
  EXPECT_EQ(text::validUtf8("ok\xff"), "ok\xef\xbf\xbd");
  // A lone surrogate is no character, so it is encoded as U+FFFD, the bytes EF BF BD.
  EXPECT_EQ(text::encodeUtf8(std::u32string(1, char32_t{0xD800})), "\xef\xbf\xbd");
  // Code points above U+FFFF take a surrogate pair in UTF-16.
  EXPECT_EQ(text::utf16Units(U'😀'), 2u);
  EXPECT_EQ(text::utf16Units(U'ż'), 1u);
}

}  // namespace
