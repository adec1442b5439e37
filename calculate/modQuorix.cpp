// SPDX-License-Identifier: MIT
// Helpers of the component library's code module.
#include "calculate/modQuorix.h"

#include "calculate/RuntimeArithmetic.h"
#include "platform/runtime/Conversions.h"

namespace Rennick {

int32_t RoundToFive(double& x) {
  // x / 10 goes to the even neighbour on a tie, so 25 gives 20 and 35 gives 40 before the remainder test.
  int32_t m = checkedLong(int64_t{runtime::toLong(x / 10)} * 10);
  double r = x - m;
  if (r < -2.5) return checkedLong(int64_t{m} - 5);
  if (r > 2.5) return checkedLong(int64_t{m} + 5);
  return m;
}

}  // namespace Rennick
