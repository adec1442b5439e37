// SPDX-License-Identifier: MIT
// Fixture of the formula tests: creation from the program folder and a pinned locale.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

#include "platform/automation/CreateObject.h"
#include "platform/runtime/NumberLocale.h"

inline constexpr runtime::NumberLocale PointLocale{'.', ','};
inline constexpr runtime::NumberLocale CommaLocale{',', '.'};

// The literal every formula takes pi from, and the true value for independent checks.
inline constexpr double PiLiteral = 3.14159265358979;
inline constexpr double TruePi = 3.14159265358979323846;

class FormulaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    automation::setProgramFolderForTests(PROGRAM_FOLDER_FOR_TESTS);
    saved_ = runtime::currentLocale();
    runtime::setCurrentLocale(PointLocale);
  }
  void TearDown() override {
    runtime::setCurrentLocale(saved_);
    automation::setProgramFolderForTests({});
  }

  template <class I>
  static std::shared_ptr<I> create(std::string_view progId) {
    return automation::createTyped<I>(progId);
  }

 private:
  runtime::NumberLocale saved_;
};

// Relative 1e-12, or exactly when the expected value is 0.
inline void expectClose(double actual, double expected) {
  if (expected == 0)
    EXPECT_EQ(actual, 0);
  else
    EXPECT_NEAR(actual, expected, 1e-12 * std::fabs(expected));
}

// Runs a call that must raise the platform's error number.
template <class F>
void expectError(int number, F&& call) {
  try {
    call();
    ADD_FAILURE() << "no error, expected " << number;
  } catch (const automation::AutomationError& e) {
    EXPECT_EQ(e.number(), number);
  }
}
