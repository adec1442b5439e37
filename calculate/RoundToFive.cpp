// SPDX-License-Identifier: MIT
#include "RoundToFive.h"

#include "platform/runtime/Conversions.h"

namespace Rennick {

int32_t RoundToFive(double x) {
  // The multiple of 10 is a whole number times 10, so it overflows like the runtime's Long product.
  const int32_t m = runtime::toLong(static_cast<double>(runtime::toLong(x / 10)) * 10);
  const double r = x - m;
  if (r < -2.5) return runtime::toLong(m - 5.0);
  if (r > 2.5) return runtime::toLong(m + 5.0);
  return m;
}

int32_t RoundSpeedMetric(double vc) {
  return vc >= 50 ? RoundToFive(vc) : runtime::toLong(vc);
}

}  // namespace Rennick
