// SPDX-License-Identifier: MIT
// Helpers of the component library's code module.
#pragma once

#include <cstdint>

namespace Rennick {

// The nearest multiple of 5; a remainder of exactly 2.5 beside the nearest multiple of 10 stays on that
// multiple (52.5 -> 50, 57.5 -> 60). Raises Overflow (6) outside the 32-bit range.
int32_t RoundToFive(double& x);

}  // namespace Rennick
