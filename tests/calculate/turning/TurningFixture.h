// SPDX-License-Identifier: MIT
// A fresh clsTurning per test, created by identifier from the program folder, and the plain speed laws
// that make the cutting speed an exact number.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "Rennick/clsTurning.h"
#include "platform/automation/CreateObject.h"
#include "platform/runtime/NumberLocale.h"

namespace turning_test {

inline constexpr double kPi = 3.14159265358979;           // the value every formula of the system uses
inline constexpr double kRight = 90.0 / 360 * (2 * kPi);  // 90 degrees as the formula library gives it

inline constexpr int32_t kMissingValue = static_cast<int32_t>(0x80040212u);

// Expects a == b within a relative 1e-12 (an absolute 1e-12 near zero).
inline void expectClose(double expected, double actual, const char* what = "") {
  double tolerance = 1e-12 * std::max(1.0, std::fabs(expected));
  EXPECT_NEAR(expected, actual, tolerance) << what;
}

// Spindle speed and cutting speed at a diameter, as a machinist computes them.
inline double spindleSpeed(double vc, double D) {
  return vc * 1000 / (kPi * D);
}
inline double cuttingSpeed(double n, double D) {
  return n * D * kPi / 1000;
}

class TurningTest : public ::testing::Test {
 protected:
  void SetUp() override {
    automation::setProgramFolderForTests(PROGRAM_FOLDER_FOR_TESTS);
    runtime::setCurrentLocale({'.', ','});
    renew();
  }
  void TearDown() override { automation::setProgramFolderForTests({}); }

  // A fresh object for the next case of a table.
  void renew() { c = automation::createTyped<Rennick::TurningComponent>("Rennick.clsTurning"); }

  // A speed law and hardness correction whose product is exactly `speed`: vc0 = 10^0 = 1 and
  // HB_comp = speed * 1^1.
  void exactSpeed(double speed) {
    c->Vca = 0;
    c->Vcb = 0;
    c->Vcc = 0;
    c->HB = 1;
    c->Bvc = 1;
    c->Avc = speed;
  }

  // A square-shouldered insert cutting deeper than its corner radius: hex equals the feed.
  void squareShoulder(double re, double ap) {
    c->KappaR = kRight;
    c->re = re;
    c->ap = ap;
  }

  std::shared_ptr<Rennick::TurningComponent> c;
};

}  // namespace turning_test
