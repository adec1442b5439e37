// SPDX-License-Identifier: MIT
// What the tests of the fine boring window share: a window ready to calculate.
#pragma once

#include <memory>

#include "tests/app/calculators/boring/BoringTest.h"

namespace boringtest {

class FineTest : public BoringTest {
 protected:
  // Group P1, geometry PF, grade TC10, Kr 84, re 0.4, fz 0.1 (the design's), ap 0.2, Dm 80, L 50, L3 180
  // and D21 40 (inch: 6, 0.016, 0.004, 0.008, 3.150, 2, 7 and 1.575).
  std::shared_ptr<TestBoringFine> readyWindow(int iFormel = 31, bool inch = false);
};

}  // namespace boringtest
