// SPDX-License-Identifier: MIT
// MillingEqCalculator: power, feed and speed recomputed from one another.
#include "FormulaTest.h"
#include "Orvalis/IMillingCuttingEquations.h"
#include "Orvalis/IMillingEqCalculator.h"

namespace {

using Calculator = Orvalis::IMillingEqCalculator;

class MillingEqCalculatorTest : public FormulaTest {
 protected:
  void SetUp() override {
    FormulaTest::SetUp();
    calc = create<Calculator>("Orvalis.MillingEqCalculator");
  }
  std::shared_ptr<Calculator> calc;
};

// A worked example of the handbook's milling formulas, by hand:
//   net power Pc = ap ae vf kc / (60 * 10^6) = 3 * 10 * 1200 * 1800 / 60 000 000 = 64 800 000 / 60 000 000
//                = 1.08 kW; and back, vf = Pc * 60 * 10^6 / (ap ae kc) = 1200 mm/min
//   cutting speed vc = pi Dap n / 1000 = pi * 40 * 2000 / 1000 = 80 pi = 251.327412287183 m/min
//   table feed vf = fz zc n = 0.15 * 4 * 2000 = 1200 mm/min; and back, fz = 1200 / (4 * 2000) = 0.15 mm
TEST_F(MillingEqCalculatorTest, TextbookValuesAndInverses) {
  const double ap = 3, ae = 10, vf = 1200, kc = 1800, Dap = 40, n = 2000, zc = 4;
  const double Pc = calc->Pc(ap, ae, vf, kc);
  expectClose(Pc, 1.08);
  expectClose(calc->Vf_Calc(ap, ae, kc, 1.08), vf);
  expectClose(calc->vc(Dap, n), 251.327412287183);
  expectClose(calc->vf(n, zc, 0.15), 1200);
  expectClose(calc->fz__General(1200, n, zc), 0.15);
  auto mce = create<Orvalis::IMillingCuttingEquations>("Orvalis.MillingCuttingEquations");
  expectClose(calc->Pc(ap, ae, vf, kc), mce->Pc(ap, ae, vf, kc));
}

// No handbook formula gives this "spindle speed for a new power"; the test pins today's behaviour,
// 10^6 * (Kc / 60) * (Pc / zc * fz), by hand: Kc / 60 = 1800 / 60 = 30; Pc / zc * fz = 6 / 4 * 0.2 = 0.3;
// 10^6 * 30 * 0.3 = 9 000 000.
TEST_F(MillingEqCalculatorTest, NewPcFormulaIsKeptAsItIs) {
  expectClose(calc->n__New_Pc(6, 4, 0.2, 1800), 9e6);
}

TEST_F(MillingEqCalculatorTest, ErrorsGiveZero) {
  struct Case {
    const char* name;
    double value;
  } cases[] = {
      {"Vf_Calc at Kc 0", calc->Vf_Calc(3, 10, 0, 5)},
      {"Vf_Calc 0 / 0", calc->Vf_Calc(3, 0, 1800, 0)},
      {"fz__General at n 0", calc->fz__General(1200, 0, 4)},
      {"n__New_Pc at zc 0", calc->n__New_Pc(6, 0, 0.2, 1800)},
      {"Pc overflow", calc->Pc(1e200, 1e200, 1, 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.value, 0);
  }
}

}  // namespace
