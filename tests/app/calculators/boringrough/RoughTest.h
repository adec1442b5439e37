// SPDX-License-Identifier: MIT
// What the tests of the rough boring window share: a window ready to calculate.
#pragma once

#include <initializer_list>
#include <memory>

#include "tests/app/calculators/boring/BoringTest.h"

namespace boringtest {

class RoughTest : public BoringTest {
 protected:
  // Group P1, grade TC10, Kr 84, re 0.8, zn 2, fz 0.2, the diameters given, L 50 (inch: 6, 0.031,
  // 0.008 and 2).
  std::shared_ptr<TestBoringRough> readyWindow(std::initializer_list<const char*> diameters = {"80", "90"},
                                               bool inch = false);
  // Each diameter typed into the entry box and added with Enter.
  static void enterDiameters(TestBoringRough& w, std::initializer_list<const char*> diameters);
};

}  // namespace boringtest
