// SPDX-License-Identifier: MIT
// The characters that reach a mail program as they stand on every road xdg-email takes to it.
#pragma once

#include <string_view>

namespace mail {

// True when the text is valid UTF-8 and every character is a letter or digit of ASCII, one of the ASCII
// characters of `punctuation`, or a character beyond ASCII that is no control character (U+00A0 and
// above). xdg-email decodes percent escapes and backslash escapes (echo -e) and pastes the result
// between quotes, so the quote, comma, backslash, percent and control characters it would reinterpret
// never pass: what passes, arrives.
bool holdsOnlyPlainCharacters(std::string_view text, std::string_view punctuation);

}  // namespace mail
