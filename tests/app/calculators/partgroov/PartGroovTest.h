// SPDX-License-Identifier: MIT
// What the tests of the parting and grooving window share: the calculator windows' fixture with a small
// material database of the window's area 'VG'.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/calculators/partgroov/frmPartGroov.h"
#include "platform/richtext/RichTextBox.h"
#include "tests/app/calculators/support/CalculatorTest.h"

namespace partgroovtest {

namespace fs = std::filesystem;

// The window with its calculation and its protected steps in reach of a test: `results` can stand in
// for the component's method (it fills the results and gives the method's answer).
class TestPartGroov : public frmPartGroov {
 public:
  std::function<bool(Rennick::TurningComponent&)> results;
  int calls = 0;  // how often the component's method ran
  int32_t toolLifeMin() const { return lTLifeMin; }
  int32_t toolLifeMax() const { return lTLifeMax; }
  int feedInput() const { return iFeedInput; }
  using CalculatorForm::WriteReportText;
  using frmPartGroov::HelpPicture;

 protected:
  bool CallComponent(Rennick::TurningComponent& c) override {
    ++calls;
    return results ? results(c) : frmPartGroov::CallComponent(c);
  }
};

// What a component gives back, all metric: a plunge from 100 to 20 mm reaching no spindle limit.
struct Results {
  double VcRound = 150, vc = 151.37, VcMax = 150, VcMin = 62.83, nMax = 1000, nMin = 477.5;
  double n_max = 10000, q = 59.9, Pc = 2.34, Tc = 0.456, fn = 0.1, hex = 0.1, hm = 0.093;
};

// The inputs a component received, copied before the window lets it go.
struct SeenInputs {
  double TLife = -1, n_max = -1, fz = -1, fn = -1, hex = -1, hm = -1, la = -1, dMax = -1, dMin = -1;
  double re = -1, re2 = -1, a = -1, t = -1, Vcb = 0, Vca = 0, Vcc = 0, Avc = 0, Bvc = 0, Kc1 = 0;
  double Alpha = 0, HB = 0;
  bool Inch = false;
  static SeenInputs of(const Rennick::TurningComponent& c) {
    return {c.TLife, c.n_max, c.fz,  c.fn,  c.hex, c.hm,  c.la,  c.dMax, c.dMin,  c.re, c.re2,
            c.a,     c.t,     c.Vcb, c.Vca, c.Vcc, c.Avc, c.Bvc, c.Kc1,  c.Alpha, c.HB, c.Inch};
  }
};

class PartGroovTest : public calculatortest::CalculatorTest {
 protected:
  PartGroovTest();

  // The small material database of these tests, open as gdbData. Area 'VG': groups N1 (tensile
  // strength), P1 (grades with tool lives 15, 20, 7.5, 0 and none), P2 and P3 (a grade without a speed
  // coefficient); K1 has data for turning ('VN') only. P2's G15 has another row in 'VH'. Standards AISI
  // and EN; JIS holds K1's material only. Descriptions of P1 (English, Czech) and P2 (English).
  void useFixtureDatabase();

  // A stand-in of the turning choice window in gfrmMainTr, as a host entry or the menu leaves it.
  std::shared_ptr<testsupport::ChoiceWindowStandIn> installChoiceMenu();

  std::shared_ptr<TestPartGroov> loadWindow();
  // Loaded, given the code 30 and its units, and shown (the first activation).
  std::shared_ptr<TestPartGroov> openWindow(bool inch = false);
  // Group P1, grade G15, the example inputs (ShowDefault on), and a calculation whose results `r` gives.
  std::shared_ptr<TestPartGroov> calculated(bool inch = false, Results r = {});
  // Calculates with the component's results standing in.
  static void calculate(TestPartGroov& w, Results r);

  static std::vector<std::string> entries(const forms::ComboBox& list);
};

}  // namespace partgroovtest
