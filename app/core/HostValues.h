// SPDX-License-Identifier: MIT
// What the automation classes refuse of a host's values: a Double that is no finite number (NaN, an
// infinity) has no meaning as a length, speed or angle and would reach the windows' boxes as text.
#pragma once

#include "platform/automation/Object.h"

namespace modQuorix {

// Raises 6 (overflow) for NaN and the infinities.
void RefuseNonFinite(double value);

// The table with every property's let refusing a Double that is no finite number (6, the property
// keeps its value); gets and methods as they were.
automation::MemberTable RefusingNonFiniteDoubles(automation::MemberTable table);

}  // namespace modQuorix
