// SPDX-License-Identifier: MIT
// What the tests of the threading window share: the calculator windows' fixture with a small material
// database of threads (a metric and an inch profile, pitches in one and in both directions, grades
// with a largest infeed, without one, and with 0), and the window with its calculation in reach.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/calculators/threading/frmThreading.h"
#include "tests/app/calculators/support/CalculatorTest.h"

namespace threadingtest {

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

// The inputs the component received, as the window wrote them.
struct ComponentInputs {
  double dMax = 0, ap = 0, Points = 0, Starts = 0, nap = 0, Pitch = 0, i_max = 0, Vcc = 0, Avc = 0, Bvc = 0,
         HB = 0;
  bool Inch = false;
  std::string standard;
};

class TestThreading : public frmThreading {
 public:
  // Stands in for the component's method when set (it fills the results and gives the answer).
  std::function<bool(Rennick::TurningComponent&)> results;
  std::optional<ComponentInputs> inputs;  // of the last calculation
  int calls = 0;
  const std::string& standard() const { return sStandard; }
  void setStandard(std::string standard) { sStandard = std::move(standard); }
  double stock() const { return dStock; }
  using CalculatorForm::WriteReportText;

 protected:
  bool CallComponent(Rennick::TurningComponent& c) override;
};

class ThreadingTest : public calculatortest::CalculatorTest {
 protected:
  ThreadingTest();
  ~ThreadingTest() override;

  // The threads database of these tests, open as gdbData; `extraSql` adds to it.
  void useFixtureDatabase(const std::string& extraSql = {});

  // Created and loaded as an opener does, with the thread given after the load.
  std::shared_ptr<TestThreading> loadWindow();
  // Loaded, given the thread (profile MM, pitch 1.5, external unless said otherwise) and units, then
  // shown: the first activation.
  std::shared_ptr<TestThreading> openWindow(bool inch = false, const std::string& threadType = "MM",
                                            double pitch = 1.5, bool internal = false);

  // Group P1 (or the material of `material`), grade and points chosen as a user does.
  void choose(TestThreading& w, const std::string& group, const std::string& grade,
              const std::string& points);

  // The cells of the infeed table below its two heading rows, row by row.
  static std::vector<std::vector<std::string>> passRows(const frmThreading& w);
  static std::vector<std::string> entries(const forms::ComboBox& list);

  // The picture folder of the test, with the profile pictures the fixture names.
  fs::path pictures() const { return folder() / "Help"; }
};

}  // namespace threadingtest
