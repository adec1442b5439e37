// SPDX-License-Identifier: MIT
// DrillingCuttingEquations: worked coolant values, error rows and textbook checks.
#include <cmath>
#include <functional>

#include "FormulaTest.h"
#include "Orvalis/IDrillingCuttingEquations.h"

namespace {

using Drilling = Orvalis::IDrillingCuttingEquations;

// Checks the drilling formulas through their typed interface, on an object that the fixture
// creates anew for every test. Most tests are tables of named calls with expected values, which
// expectRows runs one by one; the last test instead feeds results such as n and vf into later
// calls. Expected values are compared with a relative tolerance of 1e-12, except that an expected
// 0 must be met exactly.
class DrillingCuttingEquationsTest : public FormulaTest {
 protected:
  void SetUp() override {
    // The base comes first: it sets the program folder that creation uses and pins the locale.
    FormulaTest::SetUp();
    dce = create<Drilling>("Orvalis.DrillingCuttingEquations");
  }
  std::shared_ptr<Drilling> dce;
};

struct Case {
  const char* name;
  std::function<double(Drilling&)> call;
  double expected;
};

// The comparison does not abort the test, so one run reports every failing row under its name.
void expectRows(Drilling& dce, std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    expectClose(c.call(dce), c.expected);
  }
}

TEST_F(DrillingCuttingEquationsTest, CoolantWorkedValues) {
  expectRows(*dce, {
                       {"KestraV flow of 10", [](Drilling& d) { return d.q_Volume_KestraV(10); }, 3.04},
                       {"Kestra flow", [](Drilling& d) { return d.q_Volume_Kestra(20); }, 9},
                       {"Tamber flow of 20", [](Drilling& d) { return d.q_Volume_Tamber(20); }, 16},
                       {"deep-hole flow", [](Drilling& d) { return d.q_Volume_Deep(20); }, 45},
                       {"Tolvek flow", [](Drilling& d) { return d.q_Volume_DeepTolvekTSTS(20); }, 90},
                       {"Tamber pressure of 20", [](Drilling& d) { return d.p_Tamber(20); }, 0.2984},
                       {"Tamber pressure beyond 208.9 mm stays negative",
                        [](Drilling& d) { return d.p_Tamber(300); }, -0.144},
                       {"deep-hole pressure of 1", [](Drilling& d) { return d.p_Deep(1); }, 2.9},
                       {"deep-hole pressure of 20", [](Drilling& d) { return d.p_Deep(20); },
                        2.9 - std::log(20.0) * 0.45},
                       {"Tolvek pressure of 1", [](Drilling& d) { return d.p_DeepTolvekTSTS(1); }, 6.5},
                       {"tank volume", [](Drilling& d) { return d.V_Tamber(16); }, 160},
                   });
}

// The rows expect a plain 0 and no raised error. In the last one the exponent 400 asks for 10 ^
// 400, beyond the largest double of about 1.8e308.
TEST_F(DrillingCuttingEquationsTest, ErrorsGiveZero) {
  expectRows(*dce,
             {
                 {"deep-hole pressure of 0", [](Drilling& d) { return d.p_Deep(0); }, 0},
                 {"Tolvek pressure of a negative Dc", [](Drilling& d) { return d.p_DeepTolvekTSTS(-5); }, 0},
                 {"n at Dc 0", [](Drilling& d) { return d.n(0, 100); }, 0},
                 {"fn at n 0", [](Drilling& d) { return d.fn(200, 0); }, 0},
                 {"time at vf 0", [](Drilling& d) { return d.t(50, 0); }, 0},
                 {"depth ratio at Dc 0", [](Drilling& d) { return d.HD(50, 0); }, 0},
                 {"roughness at re 0", [](Drilling& d) { return d.RMax(0.2, 0); }, 0},
                 {"kcfz at fz 0", [](Drilling& d) { return d.kcfz__Drilling(2000, 0, 1); }, 0},
                 {"kcfz at Kr 0", [](Drilling& d) { return d.kcfz__Drilling(2000, 0.1, 0); }, 0},
                 {"torque at Dc 0", [](Drilling& d) { return d.Mc__Drilling(0, 0.2, 2000, 5); }, 0},
                 {"power at Dc 0", [](Drilling& d) { return d.Pc(5, 0.2, 2000, 100, 0); }, 0},
                 {"0 to a negative Bvc", [](Drilling& d) { return d.HBCorrection(0, 1.5, -0.3); }, 0},
                 {"speed law overflow", [](Drilling& d) { return d.vc(0, 0, 400, 0.1); }, 0},
             });
}

// At hex 0.1 the base-10 logarithm is -1, so the expected exponent is -0.2 * 1 + -0.5 * -1 + 2.2 =
// 2.5, a speed of about 316. At hex 0 there is no logarithm, and the constant 2.2 stands alone.
TEST_F(DrillingCuttingEquationsTest, SpeedLaw) {
  expectRows(*dce, {
                       {"hex 0 gives 10 ^ Vcc", [](Drilling& d) { return d.vc(-0.2, -0.5, 2.2, 0); },
                        std::pow(10.0, 2.2)},
                       {"hex 0.1", [](Drilling& d) { return d.vc(-0.2, -0.5, 2.2, 0.1); },
                        std::pow(10.0, 0.5 - 0.2 + 2.2)},
                       {"hardness factor", [](Drilling& d) { return d.HBCorrection(200, 1.5, -0.3); },
                        1.5 * std::pow(200.0, -0.3)},
                       {"start speed", [](Drilling& d) { return d.Vc_Start(80, 120); }, 100},
                   });
}

// Independent checks against the textbook forms, with the true pi.
TEST_F(DrillingCuttingEquationsTest, TextbookValues) {
  // With these inputs n is about 1909.9 and vf about 477.5; later checks take both as input, so a
  // wrong n makes several of them fail.
  const double Dc = 20, vc = 120, fn = 0.25, kc = 2000;
  const double n = dce->n(Dc, vc);  // note the order (Dc, vc)
  expectClose(n, 1000 * vc / (TruePi * Dc));
  expectClose(dce->Vc_from_n(Dc, n), vc);
  const double vf = dce->Vf__Drilling(fn, n);
  expectClose(vf, fn * n);
  expectClose(dce->fn(vf, n), fn);
  expectClose(dce->fn__teeth(0.125, 2), fn);
  // Solid drilling: Pc = fn * vc * Dc * kc / 240000 kW; Mc = Pc * 30000 / (pi * n) Nm.
  const double Pc = dce->Pc__ShortHole(Dc, fn, kc, vc);
  // The numbers give 0.25 * 120 * 20 * 2000 / 240000 = 5.
  expectClose(Pc, fn * vc * Dc * kc / 240e3);
  expectClose(dce->Mc__Drilling(Dc, fn, kc, Dc / 2), Pc * 30e3 / (TruePi * n));
  // Both forms of the torque come to 25: 5 * 30000 / 6000, where 6000 is pi * n, and 400 * 0.25 *
  // 2000 / 8000.
  expectClose(dce->Mc__Drilling(Dc, fn, kc, Dc / 2), Dc * Dc * fn * kc / 8000);
  expectClose(dce->Pc(Dc / 2, fn, kc, vc, Dc), Pc);
  expectClose(dce->Pc__DeepHole(Dc, fn, kc, vc), Pc * 1.34);
  // The factor matches the one for power: 0.67 / 4000 is 1.34 / 8000, so 25 becomes 33.5.
  expectClose(dce->Mc__DeepDrilling(Dc, fn, kc, Dc / 2), 0.67 * Dc * Dc * fn * kc / 4000);
  // Feed force on both edges of a drill with point angle 2 * Kr.
  expectClose(dce->Ff__Solid_Drilling(Dc, fn, kc, TruePi / 2), Dc / 2 * fn / 2 * kc);
  // At a right angle the sine is 1, so these two expect 2500 and 3250; the next check uses 30
  // degrees, whose sine halves 1250 to 625.
  expectClose(dce->Ff__Deep_Drilling(Dc, fn, kc, TruePi / 2), Dc / 2 * 0.65 * fn * kc);
  expectClose(dce->Ff(5, fn, kc, TruePi / 6), 5 * fn / 2 * kc / 2);
  // Removal rate: chip section ap * fn times vc over both edges.
  expectClose(dce->q(dce->AD(Dc / 2, fn), vc), Dc * fn * vc / 4);
  // The factor 60 turns minutes into seconds: 50 / 477.5 * 60 is about 6.28.
  expectClose(dce->t(50, vf), 50 / vf * 60);
  expectClose(dce->HD(100, Dc), 5);
  expectClose(dce->hex(fn, TruePi / 6), fn / 2);
  // The factor 1000 turns millimetres into micrometres: 0.04 / 6.4 * 1000 = 6.25.
  expectClose(dce->RMax(0.2, 0.8), 0.2 * 0.2 / (8 * 0.8) * 1000);
  expectClose(dce->kcfz__Drilling(kc, 0.4, TruePi / 2), kc);  // 0.4 mm chip: no correction
  // Half the 0.4 mm reference chip raises the value by 2 ^ 0.22, from 2000 to about 2329.
  expectClose(dce->kcfz__Drilling(kc, 0.2, TruePi / 2), kc * std::pow(2.0, 0.22));
}

}  // namespace
