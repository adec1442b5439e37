// SPDX-License-Identifier: MIT
// The rounding a window's in-place unit switch may add: a window opened in inch against the same window
// calculated metric and switched to inch.
#pragma once

#include <functional>
#include <string>

#include "tests/app/consistency/ShownTexts.h"

namespace consistency {

// A share of a control's value by which two calculations may differ besides the display (0: none).
using RelativeAllowance = std::function<double(const std::string& key)>;
// The display step of a control's number in the metric or the inch window where it is coarser than
// the last decimal the text shows (a speed shown in steps of 5 m/min); 0: the last decimal.
using LeastStep = std::function<double(const std::string& key, bool inch)>;
// The factor by which a control's calculated value follows from its switched one where the calculation
// in the other system moved a value it depends on (1: none).
using Scale = std::function<double(const std::string& key)>;

// One line per control where `switched` differs from `inch` by more than the switch's rounding allows
// ("" when none does). The switch converts the metric text as shown and rounds it again, so a number
// may differ by half a display step of each of the three texts, the metric one scaled by the switch's
// factor (switched / metric), and by `relative` of its value, after the switched value is multiplied by
// `scale`; each side of a range "a - b" on its own;
// texts that are no numbers must be equal.
std::string switchDifferences(const ShownTexts& inch, const ShownTexts& metric, const ShownTexts& switched,
                              const RelativeAllowance& relative = {}, const LeastStep& leastStep = {},
                              const Scale& scale = {});

}  // namespace consistency
