// SPDX-License-Identifier: MIT
// What the tests of the milling window share: the calculator windows' fixture with a small material
// database of milling rows ('ZQ'), and the window with its component's method in reach.
#pragma once

#include <functional>
#include <memory>

#include "app/calculators/milling/frmMilling.h"
#include "tests/app/calculators/support/CalculatorTest.h"

namespace millingtest {

namespace fs = std::filesystem;

// The milling window with its calculation in reach of a test: `results` can stand in for the
// component's method (it fills the results and gives the method's answer).
class TestMilling : public frmMilling {
 public:
  using CalculatorForm::WriteReportText;
  using frmMilling::HelpPicture;
  std::function<bool(Rennick::MillingComponent&)> results;
  int calls = 0;  // how often the component's method ran
  int feedInput() const { return iFeedInput; }
  Rennick::MillingComponent& component() { return *oMilling; }
  // The calculation-formulas item's command, also while the item is disabled.
  void openFormulas() { OpenCalculationFormulas(); }
  // The grade recordset moved past its last row, as no list choice leaves it.
  void loseGradeRow() {
    rsGrade.moveLast();
    rsGrade.moveNext();
  }

 protected:
  bool CallComponent(Rennick::MillingComponent& c) override {
    ++calls;
    return results ? results(c) : frmMilling::CallComponent(c);
  }
};

class MillingTest : public calculatortest::CalculatorTest {
 protected:
  MillingTest();

  // The small material database of these tests, open as gdbData:
  // groups P1 (HB 180, main group 1), P2 (HB 220, main groups 2 and 3), N1 (tensile strength, no main
  // group) and K1 (only a grade without Vc0); standards EN (C15 and C22 of P1, C45 of P2) and AISI
  // (1045 of P2); milling grades MP25 (P1, P2, N1), MC30 (P1), MX (P2, no Cvc) and a turning grade.
  void useFixtureDatabase();

  // A stand-in of the milling choice window in gfrmMain2, as a host entry or the menu leaves it.
  std::shared_ptr<testsupport::ChoiceWindowStandIn> installChoiceMenu();

  std::shared_ptr<TestMilling> loadWindow();
  // Loaded, given its application code and units, and shown (the first activation).
  std::shared_ptr<TestMilling> openWindow(int iFormel, bool inch = false);
  // Opened, group P1 and grade MP25 chosen, and the inputs of a general straight calculation typed:
  // hex 0.2, Dc 125, Kr 45, zc 8, ap 3, ae 100, aei 0.
  std::shared_ptr<TestMilling> readyWindow(int iFormel = 11, bool inch = false);
};

}  // namespace millingtest
