// SPDX-License-Identifier: MIT
// The skeleton's tests: the calculator windows' fixture with a small database of its own and the
// fake calculator.
#pragma once

#include <memory>

#include "FakeCalculator.h"
#include "tests/app/calculators/support/CalculatorTest.h"

namespace skeletontest {

class SkeletonTest : public calculatortest::CalculatorTest {
 protected:
  // Groups G1 (grade TC20 in both areas with other values, TA without tool life, TZ with none), G2
  // (TC10; TX, the one grade of a host that a single group has) and G3 (profiling only); standard EN
  // with M1 (G1) and M2 (G2). The choice window "frmFakeChoice" is registered.
  SkeletonTest();

  std::shared_ptr<FakeCalculator> load() { return loadWindow<FakeCalculator>(); }
  std::shared_ptr<FakeCalculator> open(int32_t iFormel = 11) { return openWindow<FakeCalculator>(iFormel); }
  // Opened, group G1 and its first grade chosen: ready to calculate.
  std::shared_ptr<FakeCalculator> ready();
};

}  // namespace skeletontest
