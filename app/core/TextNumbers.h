// SPDX-License-Identifier: MIT
// The conversions of text to numbers that the shared module uses: text ids in tags and captions,
// Boolean settings, and the check of a typed number.
#pragma once

#include <cstdint>
#include <string_view>

namespace modQuorix {

// A text id from text: a number in the user's locale, rounded halves to even. Raises 13 for text
// that is no number (also ""), 6 beyond 16 bits.
int16_t TextToInteger(std::string_view text);

// True when the text is a number in the user's locale.
bool IsNumericText(std::string_view text);

// The number at the start of a text, as the runtime's Val reads it ("1193 mm" gives 1193, "mm" 0):
// blanks, a sign, digits, a point and decimals; the rest is ignored.
double LeadingNumber(std::string_view text);

// A Boolean setting: "True", "False" or a number (non-zero is True); any other text gives the default.
bool TextToBoolean(std::string_view text, bool defaultValue);

// A typed number exactly as Util.StringToDouble reads it: blanks around, an optional sign, digits, at
// most one separator ("," or ".") with digits before it, and a whole part below 2147483647. No
// exponent, no group separators, no "&H" or brackets: what passes here reads back as the number typed.
bool IsTypedNumber(std::string_view text);

}  // namespace modQuorix
