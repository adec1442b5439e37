// SPDX-License-Identifier: MIT
#include "formulas/TurningCuttingEquations.h"

#include <algorithm>
#include <limits>

#include "formulas/Trap.h"

namespace Orvalis {

// Each formula is written in its order of evaluation, which fixes the last bits of the results.

double TurningCuttingEquations::HBCorrection(double HB, double Avc, double Bvc) {
  // A negative Bvc with an HB of 0 raises inside Pow, so the correction becomes 0 and any speed
  // multiplied by it does too.
  return trapped([](Real HB, Real Avc, Real Bvc) { return Avc * Pow(HB, Bvc); }, HB, Avc, Bvc);
}

// A hex of 0 or less has the logarithm 0 here, so the law gives 10 ^ Vcc.
double TurningCuttingEquations::vc0_above_peak(double Vca, double hex, double Vcb, double Vcc) {
  return trapped(
      [this](Real Vca, Real hex, Real Vcb, Real Vcc) {
        Real L = Log10(hex);
        // A parabola in L, used as a power of ten. With Vca = -1, Vcb = -2, Vcc = 2 and hex = 0.1,
        // L is -1 and the exponent 1 * -1 + 2 + 2 = 3, a speed of 1000.
        return Pow(10, Vca * Pow(L, 2) + Vcb * L + Vcc);
      },
      Vca, hex, Vcb, Vcc);
}

// The inverse of n: 1000 rev/min on 100 mm gives about 314.16 m/min, the 1000 turning mm into m.
double TurningCuttingEquations::vc_StartStop(double n_StartEnd, double Dm_StartEnd) {
  return trapped([this](Real n, Real Dm) { return n * Dm * Pi() / 1000; }, n_StartEnd, Dm_StartEnd);
}

// The peak of the speed law; hex is not used.
double TurningCuttingEquations::vc0_below_peak(double Vca, double, double Vcb, double Vcc) {
  // The parabola of vc0_above_peak turns at L = -Vcb / (2 * Vca), where its value is Vcc - Vcb^2 /
  // (4 * Vca). Vca = -1, Vcb = -2, Vcc = 2 give 2 + 1 = 3, so 1000. It is a maximum only for a
  // negative Vca; a Vca of 0 divides by zero and gives 0.
  return trapped([](Real Vca, Real Vcb, Real Vcc) { return Pow(10, Vcc - Pow(Vcb, 2) / (Vca * 4)); }, Vca,
                 Vcb, Vcc);
}

double TurningCuttingEquations::Vc0_thread(double Vcc) {
  return trapped([](Real Vcc) { return Pow(10, Vcc); }, Vcc);
}

double TurningCuttingEquations::hex(double fn, double hex_corr) {
  return trapped([](Real fn, Real hex_corr) { return fn * hex_corr; }, fn, hex_corr);
}

// Undoes hex for the same hex_corr. A factor of 0 gives a feed of 0, which the caller cannot tell
// from a real zero.
double TurningCuttingEquations::fn__have_hex(double hex, double hex_corr) {
  return trapped([](Real hex, Real hex_corr) { return hex / hex_corr; }, hex, hex_corr);
}

double TurningCuttingEquations::fn__have_hm(double hm, double hm_corr) {
  return trapped([](Real hm, Real hm_corr) { return hm / hm_corr; }, hm, hm_corr);
}

// No tool life given (TLife or t of 0) leaves the speed as it is.
double TurningCuttingEquations::t_comp(double TLife, double t, double Alpha) {
  // Must come before the formula: with a positive Alpha a zero t would divide by zero and a zero
  // TLife would make the quotient 0, and either would wipe out the speed this factor multiplies.
  if (TLife == 0 || t == 0) return 1;
  // Equals (TLife / t) ^ Alpha, but the two powers are taken apart, so a negative life with a
  // fractional Alpha gives 0. TLife = 15, t = 60, Alpha = 0.5 give 0.5.
  return trapped([](Real TLife, Real t, Real Alpha) { return Pow(TLife, Alpha) / Pow(t, Alpha); }, TLife, t,
                 Alpha);
}

double TurningCuttingEquations::hm(double fn, double hm_corr) {
  return trapped([](Real fn, Real hm_corr) { return fn * hm_corr; }, fn, hm_corr);
}

// Depth over which the edge lies on a corner radius re with the entering angle kappa.
Real TurningCuttingEquations::cornerDepth(Real re, Real kappa) {
  // kappa is in radians: 0 gives no depth and a right angle gives the whole radius re.
  return (1 - Cos(kappa)) * re;
}

double TurningCuttingEquations::ap_r_max(double re, double kappa) {
  return trapped(cornerDepth, re, kappa);
}

double TurningCuttingEquations::ap_r1(double re1, double kappa1) {
  return trapped(cornerDepth, re1, kappa1);
}

// The speed formula of n taken at the mean of the two diameters: vc = 200 with 60 and 40 mm uses
// 50 mm and gives about 1273 rev/min.
double TurningCuttingEquations::n_mean(double vc, double dmStart, double dmStopMax) {
  return trapped([this](Real vc, Real dmStart,
                        Real dmStopMax) { return vc * 1000 / ((dmStart + dmStopMax) * Pi() / 2); },
                 vc, dmStart, dmStopMax);
}

double TurningCuttingEquations::ap_r2(double re2, double kappa2) {
  return trapped(cornerDepth, re2, kappa2);
}

// Solves n for the diameter: the one at which vc needs exactly n_max. vc = 200 and n_max = 2000
// give about 31.8 mm; a smaller diameter would need a faster spindle.
double TurningCuttingEquations::D_n_max(double vc, double n_max) {
  return trapped([this](Real vc, Real n_max) { return vc * 1000 / (Pi() * n_max); }, vc, n_max);
}

// ap_r = 0 gives ArcCos(1) = 0.
double TurningCuttingEquations::kappa_ap_r(double ap_r, double re) {
  // Inverts cornerDepth and so returns radians; ap_r = re gives a right angle. hm_corr needs the
  // angle in this unit.
  return trapped([this](Real ap_r, Real re) { return ArcCos(1 - ap_r / re); }, ap_r, re);
}

double TurningCuttingEquations::hex_corr(double ap_hex, double re) {
  return trapped([](Real ap_hex, Real re) { return Sqr(ap_hex * 2 / re - Pow(ap_hex / re, 2)); }, ap_hex, re);
}

double TurningCuttingEquations::hm_corr(double ap_r, double ap, double kappa, double re, double kappa_ap_r) {
  return trapped(
      [](Real ap_r, Real ap, Real kappa, Real re, Real kappa_ap_r) {
        // The divisor adds the arc length re * kappa_ap_r, hence radians, to the straight part ap
        // - ap_r. Without a corner (ap_r and kappa_ap_r both 0) the quotient is Sin(kappa).
        return (ap_r + (ap - ap_r) * Sin(kappa)) / (ap + re * kappa_ap_r - ap_r);
      },
      ap_r, ap, kappa, re, kappa_ap_r);
}

double TurningCuttingEquations::hm_corr_PG(double ap_r1, double ap_r2, double la, double kappa1,
                                           double kappa2, double re1, double re2) {
  return trapped(
      [](Real ap_r1, Real ap_r2, Real la, Real kappa1, Real kappa2, Real re1, Real re2) {
        // As in hm_corr, but with an arc at both ends of la. The straight part is what la leaves
        // after both corner depths, and its sine is that of kappa1; kappa2 enters through its arc
        // length alone.
        return ((la - ap_r1 - ap_r2) * Sin(kappa1) + (ap_r1 + ap_r2)) /
               (la + (kappa1 * re1 + kappa2 * re2) - ap_r1 - ap_r2);
      },
      ap_r1, ap_r2, la, kappa1, kappa2, re1, re2);
}

// Kr is in radians: a sixth of pi gives 2. Kr = 0 divides by zero and gives 0, not a very large
// factor.
double TurningCuttingEquations::fcomp_straight(double Kr) {
  return trapped([](Real Kr) { return 1 / Sin(Kr); }, Kr);
}

double TurningCuttingEquations::fcomp_round(double re, double ap) {
  return trapped([](Real re, Real ap) { return (re - ap) / Sqr(re * 2 / ap - 1); }, re, ap);
}

// vc in m/min, Dm in mm, result in rev/min; Dm = 0 gives 0.
double TurningCuttingEquations::n(double vc, double Dm) {
  return trapped([this](Real vc, Real Dm) { return vc * 1000 / (Pi() * Dm); }, vc, Dm);
}

// Threads per inch to pitch in mm.
double TurningCuttingEquations::P_mm(double Pitch) {
  // The quotient is its own inverse, so it also turns mm into threads per inch: 8 gives 3.175 and
  // 3.175 gives 8.
  return trapped([](Real Pitch) { return 25.4 / Pitch; }, Pitch);
}

double TurningCuttingEquations::LeadHelix(double Pitch, double Starts) {
  return trapped([](Real Pitch, Real Starts) { return Pitch * Starts; }, Pitch, Starts);
}

// Returns degrees, unlike the radians of kappa_ap_r. A lead of 6 on D2 = 20 gives about 5.45.
double TurningCuttingEquations::lambda(double lead, double D2) {
  return trapped([this](Real lead, Real D2) { return Degrees(Atn(lead / (Pi() * D2))); }, lead, D2);
}

// Cumulative depth after the first infeed pass, capped by the largest infeed i_max; nap = 1 gives 0.
double TurningCuttingEquations::ap_1(double ap, double nap, double i_max) {
  return trapped(
      [](Real ap, Real nap, Real i_max) {
        // Has the form of ap_x with 0.3 in place of the index: ap = 2 and nap = 5 give about
        // 0.548. A nap below 1 takes the root of a negative number and gives 0.
        Real r = Sqr(0.3) * ap / Sqr(nap - 1);
        return i_max < r ? i_max : r;
      },
      ap, nap, i_max);
}

// Cumulative depth after pass Index + 1; a pass deeper than i_max gives (Index + 1) * i_max, Index + 1
// counted in 32 bits.
double TurningCuttingEquations::ap_x(int32_t Index, double ap, double nap, double i_max, double old_ap) {
  return trapped(
      [Index](Real index, Real ap, Real nap, Real i_max, Real old_ap) {
        // The depth grows with the root of the index and reaches ap at index = nap - 1: ap = 2 and
        // nap = 5 give 1, 1.41, 1.73 and 2 for indexes 1 to 4.
        Real r = Sqr(index) * ap / Sqr(nap - 1);
        // old_ap is the cumulative depth before this pass, which the caller must carry from call
        // to call. An infeed of exactly i_max is still accepted.
        if (r - old_ap > i_max) {
          // Has to precede the sum, since signed overflow is undefined in C++. Raised inside the
          // trap, it ends as a result of 0.
          if (Index == std::numeric_limits<int32_t>::max()) automation::raise(automation::err::Overflow);
          // With r = 1, old_ap = 0.4 and i_max = 0.4, the infeed of 0.6 is too deep and index 1
          // gives 2 * 0.4 = 0.8. Both returns must be Real, as the lambda's return type is
          // deduced.
          return Real(Index + 1) * i_max;
        }
        return r;
      },
      Index, ap, nap, i_max, old_ap);
}

// Removal rate in cm3/min from vc in m/min, ap and fn in mm.
double TurningCuttingEquations::q(double vc, double ap, double fn) {
  return trapped([](Real vc, Real ap, Real fn) { return vc * ap * fn; }, vc, ap, fn);
}

// The 2000 holds the 2 of the mean diameter and the 1000 from mm3 to cm3: lm = 100, ap = 3,
// diameters 40 and 60 and Tc = 1 give about 47.1.
double TurningCuttingEquations::Qz(double lm, double ap, double DmMin, double DmMax, double Tc) {
  return trapped([this](Real lm, Real ap, Real DmMin, Real DmMax,
                        Real Tc) { return lm * ap * Pi() * (DmMin + DmMax) / (Tc * 2000); },
                 lm, ap, DmMin, DmMax, Tc);
}

double TurningCuttingEquations::Qz__Boring(double vc, double ap, double fn) {
  return q(vc, ap, fn);
}

// fn = 0.2 and re = 0.8 give 6.25; Rt_Wiper gives half of that for the same input.
double TurningCuttingEquations::Rt(double fn, double re) {
  return trapped([](Real fn, Real re) { return Pow(fn, 2) * 125 / re; }, fn, re);
}

// Rt = 0 gives 0.0343, not 0, so a failed Rt passed on here no longer shows as 0. RMS behaves
// alike with 0.0439.
double TurningCuttingEquations::Ra(double Rt) {
  return trapped([](Real Rt) { return Pow(Rt, 2) * 0.0021 + Rt * 0.1802 + 0.0343; }, Rt);
}

double TurningCuttingEquations::RMS(double Rt) {
  return trapped([](Real Rt) { return Pow(Rt, 2) * 0.0024 + Rt * 0.1945 + 0.0439; }, Rt);
}

double TurningCuttingEquations::Rt_Wiper(double fn, double re) {
  return trapped([](Real fn, Real re) { return Pow(fn, 2) * 62.5 / re; }, fn, re);
}

double TurningCuttingEquations::Tc(double lm, double fn, double n) {
  return trapped([](Real lm, Real fn, Real n) { return lm / (fn * n); }, lm, fn, n);
}

double TurningCuttingEquations::vf(double fz, double n, double zn) {
  return trapped([](Real fz, Real n, Real zn) { return fz * n * zn; }, fz, n, zn);
}

// Below D_n_max the spindle runs at n_max, above it at n_mean.
double TurningCuttingEquations::Tc2(double lm, double fn, double DmMin, double DmMax, double D_n_max,
                                    double n_mean, double n_max) {
  return trapped(
      [](Real lm, Real fn, Real DmMin, Real DmMax, Real D_n_max, Real n_mean, Real n_max) {
        // The first factor sums diameter over speed for both zones, the second spreads lm over the
        // diameter range. For lm = 40, fn = 0.2, diameters 20 to 100, D_n_max = 40, n_mean = 1000
        // and n_max = 2000 it is 0.07 * 2.5 = 0.175. D_n_max must lie between the diameters, or
        // one zone counts negative; equal diameters give 0.
        return ((D_n_max - DmMin) / n_max + (DmMax - D_n_max) / n_mean) * (lm / ((DmMax - DmMin) * fn));
      },
      lm, fn, DmMin, DmMax, D_n_max, n_mean, n_max);
}

double TurningCuttingEquations::T_min(double Vc0, double HB_comp, double TLife, double Alpha, double n_max,
                                      double DmMin) {
  return trapped(
      [this](Real Vc0, Real HB_comp, Real TLife, Real Alpha, Real n_max, Real DmMin) {
        // Solves Vc0 * HB_comp * (TLife / T) ^ Alpha = n_max * DmMin * Pi / 1000 for T, the life
        // at which the speed just meets the spindle limit on DmMin. Alpha = 0 gives 0.
        return Pow(Pow(TLife, Alpha) * (HB_comp * Vc0) * 1000 / (n_max * DmMin * Pi()), 1 / Alpha);
      },
      Vc0, HB_comp, TLife, Alpha, n_max, DmMin);
}

double TurningCuttingEquations::T_opt(double nap, double lm, double DmMin, double DmMax, double fn,
                                      double Vc0, double TLife, double Alpha, double HB_comp) {
  return trapped(
      [this](Real nap, Real lm, Real DmMin, Real DmMax, Real fn, Real Vc0, Real TLife, Real Alpha,
             Real HB_comp) {
        // Finds the life T that equals the cutting time of nap passes at the speed T itself
        // allows. That time grows with T ^ Alpha, which leaves T ^ (1 - Alpha) to solve for; Alpha
        // = 1 therefore gives 0.
        return Pow(nap * lm * (DmMin + DmMax) / 2 * Pi() / (Pow(TLife, Alpha) * (fn * Vc0) * HB_comp * 1000),
                   1 / (1 - Alpha));
      },
      nap, lm, DmMin, DmMax, fn, Vc0, TLife, Alpha, HB_comp);
}

// The hypotenuse over lz and the difference in radius, the 4 halving the diameters under the
// square: 40, 100 and lz = 40 give Sqr(1600 + 900) = 50.
double TurningCuttingEquations::lm(double DmMin, double DmMax, double lz) {
  return trapped([](Real DmMin, Real DmMax, Real lz) { return Sqr(Pow(lz, 2) + Pow(DmMax - DmMin, 2) / 4); },
                 DmMin, DmMax, lz);
}

// The same for (Dm1, Dm2) and (Dm2, Dm1).
double TurningCuttingEquations::Tc_PG1(double Dm1, double Dm2, double fn, double n_mean) {
  return trapped([](Real Dm1, Real Dm2, Real fn,
                    Real n_mean) { return (std::max(Dm1, Dm2) - std::min(Dm1, Dm2)) / (fn * 2 * n_mean); },
                 Dm1, Dm2, fn, n_mean);
}

// A plunge from Dm1 down to Dm2 that passes D_n_max: from Dm1 to D_n_max at n_mean, below it at the
// spindle limit. The limit is not passed in; with a constant cutting speed n * D is constant, and n_mean
// belongs to the mean diameter (Dm1 + D_n_max) / 2 of the first part, so the limit is
// n_mean * (Dm1 + D_n_max) / (2 * D_n_max).
double TurningCuttingEquations::Tc_PG2(double Dm1, double Dm2, double fn, double n_mean, double D_n_max) {
  return trapped(
      [](Real Dm1, Real Dm2, Real fn, Real n_mean, Real D_n_max) {
        Real n_max = n_mean * (Dm1 + D_n_max) / (2 * D_n_max);
        // Expects Dm1 >= D_n_max >= Dm2. From 100 to 20 with D_n_max = 60, fn = 0.1 and n_mean =
        // 1000, the limit is about 1333 and the time 0.2 + 0.15 = 0.35.
        return (Dm1 - D_n_max) / (fn * 2 * n_mean) + (D_n_max - Dm2) / (fn * 2 * n_max);
      },
      Dm1, Dm2, fn, n_mean, D_n_max);
}

// Net power in kW; hm = 0 gives 0.
double TurningCuttingEquations::Pc(double vc, double ap, double fn, double Kc, double hm) {
  // The power factor is 1 at hm = 0.4 and grows for thinner chips: vc = 200, ap = 3, fn = 0.3 and
  // Kc = 2000 give 6 kW there and about 7.3 kW at hm = 0.2.
  return trapped([](Real vc, Real ap, Real fn, Real Kc,
                    Real hm) { return Pow(0.4 / hm, 0.29) * (vc * ap * fn * Kc / 60000); },
                 vc, ap, fn, Kc, hm);
}

// The quotient is not rounded: t = 15 and Tc = 4 give 3.75.
double TurningCuttingEquations::nap(double t, double Tc) {
  return trapped([](Real t, Real Tc) { return t / Tc; }, t, Tc);
}

const automation::MemberTable& TurningCuttingEquations::memberTable() const {
  // Built on the first call and shared by all objects. Names and pointers are paired by hand, so a
  // new or renamed method has to be entered here too; the compiler does not notice a missing
  // entry.
  static const automation::MemberTable table =
      automation::MemberTableBuilder<TurningCuttingEquations>()
          .method("HBCorrection", &TurningCuttingEquations::HBCorrection)
          .method("vc0_above_peak", &TurningCuttingEquations::vc0_above_peak)
          .method("vc_StartStop", &TurningCuttingEquations::vc_StartStop)
          .method("vc0_below_peak", &TurningCuttingEquations::vc0_below_peak)
          .method("Vc0_thread", &TurningCuttingEquations::Vc0_thread)
          .method("hex", &TurningCuttingEquations::hex)
          .method("fn__have_hex", &TurningCuttingEquations::fn__have_hex)
          .method("fn__have_hm", &TurningCuttingEquations::fn__have_hm)
          .method("t_comp", &TurningCuttingEquations::t_comp)
          .method("hm", &TurningCuttingEquations::hm)
          .method("ap_r_max", &TurningCuttingEquations::ap_r_max)
          .method("ap_r1", &TurningCuttingEquations::ap_r1)
          .method("n_mean", &TurningCuttingEquations::n_mean)
          .method("ap_r2", &TurningCuttingEquations::ap_r2)
          .method("D_n_max", &TurningCuttingEquations::D_n_max)
          .method("kappa_ap_r", &TurningCuttingEquations::kappa_ap_r)
          .method("hex_corr", &TurningCuttingEquations::hex_corr)
          .method("hm_corr", &TurningCuttingEquations::hm_corr)
          .method("hm_corr_PG", &TurningCuttingEquations::hm_corr_PG)
          .method("fcomp_straight", &TurningCuttingEquations::fcomp_straight)
          .method("fcomp_round", &TurningCuttingEquations::fcomp_round)
          .method("n", &TurningCuttingEquations::n)
          .method("P_mm", &TurningCuttingEquations::P_mm)
          .method("LeadHelix", &TurningCuttingEquations::LeadHelix)
          .method("lambda", &TurningCuttingEquations::lambda)
          .method("ap_1", &TurningCuttingEquations::ap_1)
          .method("ap_x", &TurningCuttingEquations::ap_x)
          .method("q", &TurningCuttingEquations::q)
          .method("Qz", &TurningCuttingEquations::Qz)
          .method("Qz__Boring", &TurningCuttingEquations::Qz__Boring)
          .method("Rt", &TurningCuttingEquations::Rt)
          .method("Ra", &TurningCuttingEquations::Ra)
          .method("RMS", &TurningCuttingEquations::RMS)
          .method("Rt_Wiper", &TurningCuttingEquations::Rt_Wiper)
          .method("Tc", &TurningCuttingEquations::Tc)
          .method("vf", &TurningCuttingEquations::vf)
          .method("Tc2", &TurningCuttingEquations::Tc2)
          .method("T_min", &TurningCuttingEquations::T_min)
          .method("T_opt", &TurningCuttingEquations::T_opt)
          .method("lm", &TurningCuttingEquations::lm)
          .method("Tc_PG1", &TurningCuttingEquations::Tc_PG1)
          .method("Tc_PG2", &TurningCuttingEquations::Tc_PG2)
          .method("Pc", &TurningCuttingEquations::Pc)
          .method("nap", &TurningCuttingEquations::nap)
          .build();
  return table;
}

}  // namespace Orvalis
