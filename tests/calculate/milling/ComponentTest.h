// SPDX-License-Identifier: MIT
// What the milling and drilling tests share: creation by identifier, a missing formula library, and
// comparison of Doubles.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "Rennick/clsDrilling.h"
#include "Rennick/clsMilling.h"
#include "platform/automation/CreateObject.h"

namespace rennick_test {

// The value of pi every formula of the system uses, and its right angle (Util.Radians(90)).
inline constexpr double kPi = 3.14159265358979;
inline double Radians(double degrees) {
  return degrees / 360 * (2 * kPi);
}

inline constexpr int32_t kMissingInput = static_cast<int32_t>(0x80040201u);
inline constexpr int32_t kDiameter = static_cast<int32_t>(0x80040202u);

// Relative tolerance; an expected 0 must be exactly 0.
inline void ExpectClose(double actual, double expected, double relative = 1e-12) {
  EXPECT_NEAR(actual, expected, std::abs(expected) * relative);
}

class ComponentTest : public ::testing::Test {
 protected:
  void SetUp() override { automation::setProgramFolderForTests(PROGRAM_FOLDER_FOR_TESTS); }
  void TearDown() override {
    automation::setProgramFolderForTests({});
    if (!emptyFolder_.empty()) std::filesystem::remove_all(emptyFolder_);
  }

  static std::shared_ptr<Rennick::MillingComponent> NewMilling() {
    return automation::createTyped<Rennick::MillingComponent>("Rennick.clsMilling");
  }
  static std::shared_ptr<Rennick::DrillingComponent> NewDrilling() {
    return automation::createTyped<Rennick::DrillingComponent>("Rennick.clsDrilling");
  }

  // Objects already created keep working, but the formula classes can no longer be created (429).
  void LoseFormulaLibrary() {
    emptyFolder_ = std::filesystem::temp_directory_path() /
                   ("rennick-no-formulas-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(emptyFolder_);
    automation::setProgramFolderForTests(emptyFolder_);
  }

 private:
  std::filesystem::path emptyFolder_;
};

}  // namespace rennick_test
