// SPDX-License-Identifier: MIT
// What the automation classes refuse of a host's values: a Double that is no finite number (NaN, an
// infinity) has no meaning as a length, speed or angle and would reach the windows' boxes as text; a
// text longer than any text of the material database would reach its queries, a window's caption or a
// message box whole.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/automation/Object.h"

namespace modQuorix {

// The most characters a text column of the material database holds: no grade, thread profile or
// product name is longer.
inline constexpr size_t TextColumnLength = 255;

// Raises 6 (overflow) for NaN and the infinities.
void RefuseNonFinite(double value);

// Raises 5 for a text longer than TextColumnLength characters; the message names `what`.
void RefuseLongText(std::string_view text, std::string_view what);

// The table with every property's let refusing a Double that is no finite number (6) and a text
// longer than a text column (5); the property keeps its value. Gets and methods as they were.
automation::MemberTable RefusingUnfitValues(automation::MemberTable table);

// The table with the let of `property` also refusing a value whose whole number (halves to the even
// one) does not fit a Long (6), for a Double property that a choice window takes as a Long.
automation::MemberTable RefusingBeyondLong(automation::MemberTable table, std::string_view property);

}  // namespace modQuorix
