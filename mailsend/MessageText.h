// SPDX-License-Identifier: MIT
// Outside text (a path, an address) as a message quotes it: short, and on one line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace postrel {

inline constexpr std::size_t MessageQuoteLength = 200;

// At most MessageQuoteLength characters of the text, cut with "…", each control character shown as
// U+FFFD: a command file's line can be megabytes long and hold any byte.
std::string quotedInMessage(std::string_view text);

}  // namespace postrel
