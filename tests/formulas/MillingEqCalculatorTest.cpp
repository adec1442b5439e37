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

TEST_F(MillingEqCalculatorTest, TextbookValuesAndInverses) {
  const double ap = 3, ae = 10, vf = 1200, kc = 1800, Dap = 40, n = 2000, zc = 4;
  const double Pc = calc->Pc(ap, ae, vf, kc);
  expectClose(Pc, ap * ae * vf * kc / 60e6);
  expectClose(calc->Vf_Calc(ap, ae, kc, Pc), vf);
  expectClose(calc->vc(Dap, n), TruePi * Dap * n / 1000);
  expectClose(calc->vf(n, zc, 0.15), 1200);
  expectClose(calc->fz__General(1200, n, zc), 0.15);
  auto mce = create<Orvalis::IMillingCuttingEquations>("Orvalis.MillingCuttingEquations");
  expectClose(calc->Pc(ap, ae, vf, kc), mce->Pc(ap, ae, vf, kc));
}

// Kept as it has always computed, whatever its use: 10^6 * (Kc / 60) * (Pc / zc * fz).
TEST_F(MillingEqCalculatorTest, NewPcFormulaIsKeptAsItIs) {
  expectClose(calc->n__New_Pc(6, 4, 0.2, 1800), 1e6 * 30 * 0.3);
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
