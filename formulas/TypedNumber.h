// SPDX-License-Identifier: MIT
// Reading a typed number whose one separator, "," or ".", is the decimal separator whatever the locale.
#pragma once

#include <string>

#include "platform/runtime/NumberLocale.h"

namespace Orvalis {

// The three readings of Util.StringToDouble after its leading-zero step: the local reading (first
// foreign separator turned into the user's decimal separator L), then "." read as ",", then "," read
// as ".", each kept unless it exceeds the whole part typed plus one. Conversions follow locale; any
// failure raises the runtime's error (13 for no number, 6 for a whole part or position out of range).
double readTypedNumber(const std::string& text, char L, runtime::NumberLocale locale);

}  // namespace Orvalis
