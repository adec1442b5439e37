// SPDX-License-Identifier: MIT
// What the tests of the turning window share: the calculator windows' fixture with the turning
// window's own small material database.
#pragma once

#include <functional>
#include <memory>

#include "app/calculators/turning/frmTurning.h"
#include "tests/app/calculators/support/CalculatorTest.h"

namespace turningtest {

namespace fs = std::filesystem;

// The turning window with its calculation in reach of a test: `results` can stand in for the
// component's method (it fills the results and gives the method's answer).
class TestTurning : public frmTurning {
 public:
  std::function<bool(Rennick::TurningComponent&)> results;
  int calls = 0;  // how often the component's method ran
  int32_t toolLifeMin() const { return lTLifeMin; }
  int32_t toolLifeMax() const { return lTLifeMax; }
  int feedInput() const { return iFeedInput; }

 protected:
  bool CallComponent(Rennick::TurningComponent& c) override {
    ++calls;
    return results ? results(c) : frmTurning::CallComponent(c);
  }
};

class TurningTest : public calculatortest::CalculatorTest {
 protected:
  TurningTest();

  // The small material database of these tests (groups P1, P2, N1 and S1; standards AISI, EN, JIS),
  // open as gdbData.
  void useFixtureDatabase();

  // A stand-in of the turning choice window in gfrmMainTr, as a host entry or the menu itself leaves
  // it; registered, so that a window that finds gfrmMainTr empty creates another.
  std::shared_ptr<testsupport::ChoiceWindowStandIn> installChoiceMenu();

  // Created and loaded as an opener does: the load runs before the public variables are set.
  std::shared_ptr<TestTurning> loadWindow();
  // Loaded, given its application code, units and round-insert flag, and shown (the first activation).
  std::shared_ptr<TestTurning> openWindow(int iFormel, bool inch = false);
};

}  // namespace turningtest
