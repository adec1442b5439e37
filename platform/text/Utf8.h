// SPDX-License-Identifier: MIT
// UTF-8 decoding and encoding for the report layers, tolerant of malformed input.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace text {

inline constexpr char32_t ReplacementCharacter = U'\uFFFD';

// Code points of a UTF-8 text. A malformed sequence (stray continuation byte, truncated or
// overlong sequence, surrogate, value above U+10FFFF) becomes one U+FFFD per offending byte run,
// so that no input is ever rejected and no byte is read past the end.
std::u32string decodeUtf8(std::string_view utf8);

// UTF-8 of code points; a surrogate or a value above U+10FFFF is written as U+FFFD.
std::string encodeUtf8(std::u32string_view codePoints);

// The text with every malformed sequence replaced by U+FFFD: always valid UTF-8.
std::string validUtf8(std::string_view utf8);

// UTF-16 code units a code point takes: 2 above U+FFFF, else 1.
constexpr std::size_t utf16Units(char32_t c) {
  return c > 0xFFFF ? 2 : 1;
}

}  // namespace text
