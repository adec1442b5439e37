// SPDX-License-Identifier: MIT
// The element ids of the program's own texts, taken from the text table the language database is built
// from: what a language database must hold.
#pragma once

#include <cstdint>
#include <span>

namespace modQuorix {

std::span<const int16_t> ProgramElementIds();

}  // namespace modQuorix
