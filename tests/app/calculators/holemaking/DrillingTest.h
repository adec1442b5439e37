// SPDX-License-Identifier: MIT
// What the tests of the drilling window share: the calculator windows' fixture with a small material
// database of the holemaking tables, and the window with its state and its calculation object in reach.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/calculators/holemaking/frmDrilling.h"
#include "tests/app/calculators/support/CalculatorTest.h"

namespace drillingtest {

// A calculation object that records what the window set and called, and answers with results given
// by the test.
class RecordingDrilling : public Rennick::DrillingComponent {
 public:
  std::vector<std::string> calls;
  bool holeAnswer = true;
  bool coolantAnswer = true;
  // Written into the results by the hole method.
  std::function<void(RecordingDrilling&)> results;

  bool CalcHole(bool deepHole) override { return hole(deepHole ? "CalcHole(True)" : "CalcHole(False)"); }
  bool CalcHoleTamberDrill() override { return hole("CalcHoleTamberDrill"); }
  bool Calc_Fluid_KestraV() override { return coolant("Calc_Fluid_KestraV"); }
  bool Calc_Fluid_Kestra() override { return coolant("Calc_Fluid_Kestra"); }
  bool Calc_Fluid_Tamber() override { return coolant("Calc_Fluid_Tamber"); }
  bool Calc_Fluid_Deep() override { return coolant("Calc_Fluid_Deep"); }
  bool Calc_Fluid_DeepTolvekSTS() override { return coolant("Calc_Fluid_DeepTolvekSTS"); }
  bool Calc_Fluid_DeepTSTS() override { return coolant("Calc_Fluid_DeepTSTS"); }
  bool Calc_fn_teeth() override { return record("Calc_fn_teeth"); }
  bool Calc_Vc() override { return record("Calc_Vc"); }
  bool Calc_n_from_vc() override { return record("Calc_n_from_vc"); }
  bool Calc_Vc_from_n() override { return record("Calc_Vc_from_n"); }
  bool Calc_Vf_from_fn_n() override { return record("Calc_Vf_from_fn_n"); }
  bool Calc_fn_from_Vf() override { return record("Calc_fn_from_Vf"); }
  bool CalcHoleTreepanning() override { return record("CalcHoleTreepanning"); }

  std::string progId() const override { return ProgId; }
  const automation::MemberTable& memberTable() const override;

 private:
  bool record(const char* method) {
    calls.emplace_back(method);
    return true;
  }
  bool hole(const char* method) {
    calls.emplace_back(method);
    if (results) results(*this);
    return holeAnswer;
  }
  bool coolant(const char* method) {
    calls.emplace_back(method);
    return coolantAnswer;
  }
};

// The drilling window with its private state and steps in reach of a test; with `recorder` set, its
// calculations run on that object.
class TestDrilling : public frmDrilling {
 public:
  std::shared_ptr<RecordingDrilling> recorder;

  using CalculatorForm::WriteReportText;
  using frmDrilling::bGeometryChanged;
  using frmDrilling::dKr;
  using frmDrilling::GetStartFeed;
  using frmDrilling::HelpPicture;
  using frmDrilling::sGeometry;
  using frmDrilling::sGrade;

 protected:
  std::shared_ptr<Rennick::DrillingComponent> CalculationComponent() override {
    return recorder ? recorder : frmDrilling::CalculationComponent();
  }
};

class DrillingTest : public calculatortest::CalculatorTest {
 protected:
  explicit DrillingTest(const std::string& area = "'QN'");

  // The small material database of these tests, with `moreSql`, open as gdbData.
  void useFixtureDatabase(const std::string& moreSql = "");

  // Loaded with the area list of its drill type, given its code and units, and shown.
  std::shared_ptr<TestDrilling> openWindow(int iFormel, bool inch = false);
  // The same, a group and a grade chosen.
  std::shared_ptr<TestDrilling> openWithGrade(int iFormel, const std::string& group, const std::string& grade,
                                              bool inch = false);
};

std::vector<std::string> entries(const forms::ComboBox& list);

}  // namespace drillingtest
