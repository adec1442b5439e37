// SPDX-License-Identifier: MIT
// Rounding of cutting speeds for display.
#pragma once

#include <cstdint>

namespace Rennick {

// The nearest multiple of 5; a remainder of exactly 2.5 either side of the nearest multiple of 10 stays
// on that multiple of 10 (57.5 -> 60, 52.5 -> 50, 55 -> 55). Raises the overflow error 6 outside the
// 32-bit range.
int32_t RoundToFive(double x);

// The metric display rule for a cutting speed: RoundToFive from 50 up, else the whole number with
// halves to even (49.5 -> 50, 48.5 -> 48).
int32_t RoundSpeedMetric(double vc);

}  // namespace Rennick
