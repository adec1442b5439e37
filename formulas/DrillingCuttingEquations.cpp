// SPDX-License-Identifier: MIT
#include "formulas/DrillingCuttingEquations.h"

#include "formulas/Trap.h"

namespace Orvalis {

// Each formula is written in its order of evaluation, left to right. Results are returned unchecked:
// a negative pressure for a very large drill, for instance, stays negative.

double DrillingCuttingEquations::HBCorrection(double HB, double Avc, double Bvc) {
  // A power law in the hardness: with Bvc = -1 and Avc = 200, HB 200 gives 1 and HB 400 gives 0.5.
  return trapped([](Real HB, Real Avc, Real Bvc) { return Pow(HB, Bvc) * Avc; }, HB, Avc, Bvc);
}

// The grade's speed law; a hex of 0 or less has the logarithm 0, so the result is 10 ^ Vcc.
double DrillingCuttingEquations::vc(double Vca, double Vcb, double Vcc, double hex) {
  return trapped(
      [this](Real Vca, Real Vcb, Real Vcc, Real hex) {
        // The exponent is a parabola in the logarithm of hex, where Vca belongs to the square and
        // Vcb to the linear term. For hex = 0.1, L is -1 and the result is 10 ^ (Vca - Vcb + Vcc).
        Real L = Log10(hex);
        return Pow(10, Vcb * L + Vca * Pow(L, 2) + Vcc);
      },
      Vca, Vcb, Vcc, hex);
}

double DrillingCuttingEquations::AD(double ap, double fn) {
  // With both in mm this is the chip area in mm²: 10 * 0.2 = 2.
  return trapped([](Real ap, Real fn) { return ap * fn; }, ap, fn);
}

double DrillingCuttingEquations::q(double AD, double vc) {
  // For vc in m/min the result is in cm³/min. The half stands for the speed falling to zero at the
  // centre, so it fits a drill cutting its full radius: Dc = 20, fn = 0.2 and vc = 100 give AD = 2
  // and q = 100.
  return trapped([](Real AD, Real vc) { return AD * vc / 2; }, AD, vc);
}

// Coolant flow in l/min for the drill diameter Dc in mm.
double DrillingCuttingEquations::q_Volume_KestraV(double Dc) {
  // The parabola has its lowest value, about 0.71, near Dc = 5 and rises again below that, up to
  // 3.1 at 0. Dc = 20 gives 21.86.
  return trapped([](Real Dc) { return Pow(Dc, 2) * 0.0944 - Dc * 0.95 + 3.1; }, Dc);
}

double DrillingCuttingEquations::q_Volume_Kestra(double Dc) {
  return trapped([](Real Dc) { return Dc * 0.45; }, Dc);
}

double DrillingCuttingEquations::q_Volume_Tamber(double Dc) {
  // Amounts to 0.8 * Dc, so 20 mm gives 16 l/min.
  return trapped([](Real Dc) { return Dc - Dc * 0.2; }, Dc);
}

double DrillingCuttingEquations::q_Volume_Deep(double Dc) {
  return trapped([](Real Dc) { return Dc * 2.25; }, Dc);
}

double DrillingCuttingEquations::q_Volume_DeepTolvekTSTS(double Dc) {
  // Twice the flow of q_Volume_Deep: 90 instead of 45 l/min at 20 mm.
  return trapped([](Real Dc) { return Dc * 4.5; }, Dc);
}

// Coolant pressure in MPa; Dc of 0 or less gives 0 where a logarithm is taken.
double DrillingCuttingEquations::p_Tamber(double Dc) {
  // Real(100) keeps the division out of integer arithmetic, where 1 / 100 would be 0 and so would
  // the pressure. Dc = 20 gives about 0.298; above roughly 209 mm the result is negative.
  return trapped([](Real Dc) { return (33 - Dc * 0.158) * (1 / Real(100)); }, Dc);
}

double DrillingCuttingEquations::p_Deep(double Dc) {
  // The pressure falls with the logarithm of the diameter: 2.9 at 1 mm, about 1.55 at 20 mm. As
  // the logarithm counts as 0 for Dc of 0 or less, such input also gives 2.9.
  return trapped([](Real Dc) { return 2.9 - Ln(Dc) * 0.45; }, Dc);
}

double DrillingCuttingEquations::p_DeepTolvekTSTS(double Dc) {
  // Starts higher and falls faster than p_Deep: 6.5 at 1 mm, about 3.35 at 20 mm.
  return trapped([](Real Dc) { return 6.5 - Ln(Dc) * 1.05; }, Dc);
}

// Tank volume in l for a flow q in l/min.
double DrillingCuttingEquations::V_Tamber(double q) {
  // The tank holds ten minutes of flow: 16 l/min needs 160 l.
  return trapped([](Real q) { return q * 10; }, q);
}

double DrillingCuttingEquations::Vc_Start(double VcMin, double VcMax) {
  // The middle of the range, so swapping the two limits does not change it.
  return trapped([](Real VcMin, Real VcMax) { return (VcMin + VcMax) / 2; }, VcMin, VcMax);
}

double DrillingCuttingEquations::Vc_from_n(double Dc, double n) {
  // Inverse of n(): the 1000 turns mm into m, so 20 mm at 1592 rev/min gives about 100 m/min.
  return trapped([this](Real Dc, Real n) { return Pi() * Dc * n / 1000; }, Dc, n);
}

double DrillingCuttingEquations::Vf__Drilling(double fn, double n) {
  return trapped([](Real fn, Real n) { return fn * n; }, fn, n);
}

double DrillingCuttingEquations::fn(double vf, double n) {
  // Inverse of Vf__Drilling, with the speed n as the divisor; n is not checked for 0 here.
  return trapped([](Real vf, Real n) { return vf / n; }, vf, n);
}

double DrillingCuttingEquations::fn__teeth(double fz, double z) {
  return trapped([](Real fz, Real z) { return fz * z; }, fz, z);
}

// Feed forces in N.
double DrillingCuttingEquations::Ff(double ap, double fn, double kcfz, double Kr) {
  // ap = 10, fn = 0.2, kcfz = 2000 and a sine of 1 give 10 * 0.5 * 0.2 * 2000 = 2000 N.
  return trapped([](Real ap, Real fn, Real kcfz, Real Kr) { return ap * 0.5 * fn * kcfz * Sin(Kr); }, ap, fn,
                 kcfz, Kr);
}

double DrillingCuttingEquations::Ff__Solid_Drilling(double Dc, double fn, double kcfz, double Kr) {
  // Same as Ff with ap = Dc / 2, since a solid drill cuts from the centre to its full radius.
  return trapped([](Real Dc, Real fn, Real kcfz, Real Kr) { return Dc / 2 * 0.5 * fn * kcfz * Sin(Kr); }, Dc,
                 fn, kcfz, Kr);
}

double DrillingCuttingEquations::Ff__Deep_Drilling(double Dc, double fn, double kcfz, double Kr) {
  // The factor 0.65 in place of 0.5 makes the force 30 % larger than in Ff__Solid_Drilling.
  return trapped([](Real Dc, Real fn, Real kcfz, Real Kr) { return Dc / 2 * 0.65 * fn * kcfz * Sin(Kr); }, Dc,
                 fn, kcfz, Kr);
}

// Torques in Nm.
double DrillingCuttingEquations::Mc__Drilling(double Dc, double fn, double kcfz, double ap) {
  // The cutting force ap * fn * kcfz acts at the middle of the cut, on a radius of (Dc - ap) / 2,
  // and the 1000 within 2000 turns Nmm into Nm. Dc = 20, fn = 0.2, kcfz = 2000 and ap = 10 give
  // 0.5 * 40 = 20 Nm.
  return trapped(
      [](Real Dc, Real fn, Real kcfz, Real ap) { return (1 - ap / Dc) * (Dc * fn * kcfz * ap / 2000); }, Dc,
      fn, kcfz, ap);
}

double DrillingCuttingEquations::Mc__DeepDrilling(double Dc, double fn, double kcfz, double ap) {
  // With ap = Dc / 2 the first factor is 0.67 instead of 0.5, which is 1.34 times the torque of
  // Mc__Drilling, the same ratio that Pc__DeepHole applies to the power.
  return trapped(
      [](Real Dc, Real fn, Real kcfz, Real ap) { return (1.17 - ap / Dc) * (Dc * fn * kcfz * ap / 2000); },
      Dc, fn, kcfz, ap);
}

// Net powers in kW.
double DrillingCuttingEquations::Pc(double ap, double fn, double kcfz, double vc, double Dc) {
  // The 60 turns minutes into seconds and the 10 ^ 3 turns W into kW. Note that ap comes first and
  // Dc last, the reverse of the torques.
  return trapped([](Real ap, Real fn, Real kcfz, Real vc,
                    Real Dc) { return ap * fn * kcfz * vc / (Pow(10, 3) * 60) * (1 - ap / Dc); },
                 ap, fn, kcfz, vc, Dc);
}

double DrillingCuttingEquations::Pc__ShortHole(double Dc, double fn, double kcfz, double vc) {
  // Pc with ap = Dc / 2 put in: the two halves turn the 60 into 240. Dc = 20, fn = 0.2, kcfz =
  // 2000 and vc = 100 give about 3.33 kW either way.
  return trapped(
      [](Real Dc, Real fn, Real kcfz, Real vc) { return Dc * fn * kcfz * vc / (Pow(10, 3) * 240); }, Dc, fn,
      kcfz, vc);
}

double DrillingCuttingEquations::Pc__DeepHole(double Dc, double fn, double kcfz, double vc) {
  return trapped(
      [](Real Dc, Real fn, Real kcfz, Real vc) { return Dc * fn * kcfz * vc / (Pow(10, 3) * 240) * 1.34; },
      Dc, fn, kcfz, vc);
}

// Kc scaled to the chip thickness fz * sin(Kr) against 0.4 mm.
double DrillingCuttingEquations::kcfz__Drilling(double Kc, double fz, double Kr) {
  // A chip of exactly 0.4 mm returns Kc itself, and a thinner one raises it: at 0.1 mm the factor
  // is 4 ^ 0.22, about 1.36. A zero fz or sine would make the divisor 0, and neither is checked
  // here.
  return trapped([](Real Kc, Real fz, Real Kr) { return Pow(0.4 / (Sin(Kr) * fz), 0.22) * Kc; }, Kc, fz, Kr);
}

// Theoretical roughness in um.
double DrillingCuttingEquations::RMax(double fn, double re) {
  // The 125 is 1000 / 8: the height fn² / (8 * re) in mm, turned into um. fn = 0.2 and re = 0.8
  // give 6.25.
  return trapped([](Real fn, Real re) { return Pow(fn, 2) / re * 125; }, fn, re);
}

// Note the order (Dc, vc), unlike n(vc, D) of the other formula classes.
double DrillingCuttingEquations::n(double Dc, double vc) {
  // Both arguments are plain doubles, so the compiler does not notice them swapped. Dc = 20 and vc
  // = 100 give about 1592 rev/min.
  return trapped([this](Real Dc, Real vc) { return vc * 1000 / (Pi() * Dc); }, Dc, vc);
}

// Machining time in s.
double DrillingCuttingEquations::t(double HoleDepth, double vf) {
  // With the depth in mm and vf in mm/min the quotient is in minutes, hence the 60: 50 mm at 300
  // mm/min takes 10 s.
  return trapped([](Real HoleDepth, Real vf) { return HoleDepth / vf * 60; }, HoleDepth, vf);
}

double DrillingCuttingEquations::HD(double L, double Dc) {
  // Depth as a multiple of the diameter: 100 mm deep at 20 mm gives 5.
  return trapped([](Real L, Real Dc) { return L / Dc; }, L, Dc);
}

double DrillingCuttingEquations::hex(double fn, double Kr) {
  // Chip thickness from the feed, in the form that vc takes as its hex; it equals fn when the sine
  // is 1.
  return trapped([](Real fn, Real Kr) { return Sin(Kr) * fn; }, fn, Kr);
}

const automation::MemberTable& DrillingCuttingEquations::memberTable() const {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // and all objects share one table. The names are plain strings: renaming a method in C++ leaves
  // its entry's name as it was, and a new method needs its own entry here.
  static const automation::MemberTable table =
      automation::MemberTableBuilder<DrillingCuttingEquations>()
          .method("HBCorrection", &DrillingCuttingEquations::HBCorrection)
          .method("vc", &DrillingCuttingEquations::vc)
          .method("AD", &DrillingCuttingEquations::AD)
          .method("q", &DrillingCuttingEquations::q)
          .method("q_Volume_KestraV", &DrillingCuttingEquations::q_Volume_KestraV)
          .method("q_Volume_Kestra", &DrillingCuttingEquations::q_Volume_Kestra)
          .method("q_Volume_Tamber", &DrillingCuttingEquations::q_Volume_Tamber)
          .method("q_Volume_Deep", &DrillingCuttingEquations::q_Volume_Deep)
          .method("q_Volume_DeepTolvekTSTS", &DrillingCuttingEquations::q_Volume_DeepTolvekTSTS)
          .method("p_Tamber", &DrillingCuttingEquations::p_Tamber)
          .method("p_Deep", &DrillingCuttingEquations::p_Deep)
          .method("p_DeepTolvekTSTS", &DrillingCuttingEquations::p_DeepTolvekTSTS)
          .method("V_Tamber", &DrillingCuttingEquations::V_Tamber)
          .method("Vc_Start", &DrillingCuttingEquations::Vc_Start)
          .method("Vc_from_n", &DrillingCuttingEquations::Vc_from_n)
          .method("Vf__Drilling", &DrillingCuttingEquations::Vf__Drilling)
          .method("fn", &DrillingCuttingEquations::fn)
          .method("fn__teeth", &DrillingCuttingEquations::fn__teeth)
          .method("Ff", &DrillingCuttingEquations::Ff)
          .method("Ff__Solid_Drilling", &DrillingCuttingEquations::Ff__Solid_Drilling)
          .method("Ff__Deep_Drilling", &DrillingCuttingEquations::Ff__Deep_Drilling)
          .method("Mc__Drilling", &DrillingCuttingEquations::Mc__Drilling)
          .method("Mc__DeepDrilling", &DrillingCuttingEquations::Mc__DeepDrilling)
          .method("Pc", &DrillingCuttingEquations::Pc)
          .method("Pc__ShortHole", &DrillingCuttingEquations::Pc__ShortHole)
          .method("Pc__DeepHole", &DrillingCuttingEquations::Pc__DeepHole)
          .method("kcfz__Drilling", &DrillingCuttingEquations::kcfz__Drilling)
          .method("RMax", &DrillingCuttingEquations::RMax)
          .method("n", &DrillingCuttingEquations::n)
          .method("t", &DrillingCuttingEquations::t)
          .method("HD", &DrillingCuttingEquations::HD)
          .method("hex", &DrillingCuttingEquations::hex)
          .build();
  return table;
}

}  // namespace Orvalis
