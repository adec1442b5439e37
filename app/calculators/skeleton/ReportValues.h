// SPDX-License-Identifier: MIT
// What the print sheet and the rich-text report of a calculator window write besides the window's own
// captions and texts: the date, texts in capitals or small letters, values with their units.
#pragma once

#include <string>
#include <string_view>

namespace forms {
class Label;
}

// Today's date, "yyyy-mm-dd".
std::string TodayText();

// The text in capitals, letters with diacritics included ("Třída" gives "TŘÍDA"); unit symbols such
// as the micro sign stay as they are.
std::string UpperCase(std::string_view text);
// The text in small letters, letters with diacritics included ("ŠTANDARD" gives "štandard").
std::string LowerCase(std::string_view text);

// "A with unit B": the value, one blank and the unit label's caption; an empty value still gives the
// blank and the unit.
std::string WithUnit(const std::string& value, const forms::Label& unit);
