// SPDX-License-Identifier: MIT
// Character positions in UTF-8 texts: the selection of a text box counts characters, not bytes.
#pragma once

#include <string>
#include <string_view>

namespace forms::utf8 {

int length(std::string_view text);
// Byte offset of character `index` (clamped to the text).
size_t offset(std::string_view text, int index);
std::string substr(std::string_view text, int start, int count);
// Upper-case ASCII letters become lower-case; other characters stay.
std::string lowerAscii(std::string_view text);

}  // namespace forms::utf8
