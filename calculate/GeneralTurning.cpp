// SPDX-License-Identifier: MIT
// General turning, facing and profiling from dMin to dMax, with the tool life or the passes given.
#include "calculate/RuntimeArithmetic.h"
#include "calculate/clsTurning.h"

namespace Rennick {

namespace {
// Every code except the two named, ToolLifeTooLong included, gets the default text.
const char* toolLifeText(int32_t code) {
  switch (code) {
    case turning_error::MaxRpmReached:
      return "out of range - max RPM would be reached!";
    case turning_error::ToolLifeTooShort:
      return "out of range - choose larger value!";
    default:
      return "out of range - choose smaller value!";
  }
}
}  // namespace

bool clsTurning::GeneralTurning() {
  return trapped([this] {
    Formulas f = createFormulas();
    Orvalis::ITurningCuttingEquations& eq = *f.eq;
    requireHardnessData();
    // Has to precede cornerCorrections: for a round insert (iC above 0) it replaces KappaR and re,
    // and the corrections are computed from both.
    roundInsert(*f.util);
    Corrections c = cornerCorrections(f);
    completeFeed(eq, c);
    double vc0 = baseSpeed(eq, c.hex_corr);
    double HB_comp = hardnessFactor(eq);
    double lm = eq.lm(dMin, dMax, lz);
    // With nap at 0 the tool life t is the input and nap the result; otherwise t is computed from
    // nap. Either branch sets VcRound, which speedRangeAt reads next.
    double Dn = nap == 0 ? toolLifeGiven(eq, vc0, HB_comp, lm) : passesGiven(eq, vc0, HB_comp, lm);

    speedRangeAt(eq, Dn);
    q = eq.Qz(lm, ap, dMin, dMax, Tc);
    Pc = eq.Pc(VcMax, ap, fn, Kc1, hm);  // at the largest diameter's speed
    // The wiper edge smooths only a pure longitudinal or a pure facing cut.
    bool straightCut = checked(checked(dMax - dMin) * lz) <= 0;
    Rt = Wiper && straightCut ? eq.Rt_Wiper(fn, re) : eq.Rt(fn, re);
    Ra = eq.Ra(Rt);
    RMS = eq.RMS(Rt);
    return true;
  });
}

double clsTurning::toolLifeGiven(Orvalis::ITurningCuttingEquations& eq, double vc0, double HB_comp,
                                 double lm) {
  vc = checked(vc0 * eq.t_comp(TLife, t, Alpha));
  vc = checked(vc * HB_comp);
  roundSpeed(Inch);
  double Dn = eq.D_n_max(VcRound, n_max);  // below this diameter n_max limits the speed
  // With Dn at or above dMax the whole cut runs at n_max. With Dn between the diameters the mean
  // covers only dMax to Dn, since cutTime passes n_max separately for the rest.
  double n_mean = Dn >= dMax  ? n_max
                  : Dn > dMin ? eq.n_mean(VcRound, dMax, Dn)
                              : eq.n_mean(VcRound, dMin, dMax);
  Tc = cutTime(eq, lm, Dn, n_mean);
  // The result lands in the field that selects the branch, so once it is non-zero a later run on
  // this object takes passesGiven unless nap is set back to 0.
  nap = eq.nap(t, Tc);
  // The accepted range includes its ends: with TLife 15, t may run from 5 to 45.
  if (checked(TLife / 3) > t) refuseToolLife(turning_error::ToolLifeTooShort);
  if (checked(3 * TLife) < t) refuseToolLife(turning_error::ToolLifeTooLong);
  return Dn;
}

double clsTurning::passesGiven(Orvalis::ITurningCuttingEquations& eq, double vc0, double HB_comp, double lm) {
  t = eq.T_opt(nap, lm, dMin, dMax, fn, vc0, TLife, Alpha, HB_comp);  // the tool life the passes use up
  // The shortest tool life whose speed at dMin stays within n_max; at dMin = 0 no tool life does.
  double T_min = dMin == 0 ? 1e10 : eq.T_min(vc0, HB_comp, TLife, Alpha, n_max, dMin);
  double tc = eq.t_comp(TLife, t, Alpha);
  if (t < T_min) refuseToolLife(turning_error::MaxRpmReached);
  if (checked(TLife / 3) > t) refuseToolLife(turning_error::ToolLifeTooShort);
  if (checked(3 * TLife) < t) refuseToolLife(turning_error::ToolLifeTooLong);
  vc = checked(vc0 * tc);
  vc = checked(vc * HB_comp);
  roundSpeed(Inch);
  double Dn = eq.D_n_max(VcRound, n_max);
  double n_mean = Dn >= dMax ? n_max : eq.n_mean(VcRound, dMin, dMax);
  Tc = cutTime(eq, lm, Dn, n_mean);
  return Dn;
}

// Resets t and nap before refusing, so the fields hold the reference tool life and no pass count
// rather than the rejected values.
void clsTurning::refuseToolLife(int32_t code) {
  t = TLife;
  nap = 0;
  refuse(code, toolLifeText(code));
}

double clsTurning::cutTime(Orvalis::ITurningCuttingEquations& eq, double lm, double Dn, double n_mean) const {
  // Both comparisons are strict: a Dn equal to dMin or dMax leaves a single speed regime, and the
  // plain formula applies.
  if (dMin < Dn && Dn < dMax) return eq.Tc2(lm, fn, dMin, dMax, Dn, n_mean, n_max);
  return eq.Tc(lm, fn, n_mean);
}

bool clsTurning::Calc_Vc_Turning(bool& bRadians) {
  return trapped([&] {
    Formulas f = createFormulas();
    Orvalis::ITurningCuttingEquations& eq = *f.eq;
    // A round insert gets its angle from roundInsert, already in radians, so bRadians matters only
    // without one. The conversion overwrites KappaR.
    if (iC > 0)
      roundInsert(*f.util);
    else if (KappaR > 0 && !bRadians)
      KappaR = f.util->Radians(KappaR).toDouble();
    Corrections c = cornerCorrections(f);
    if (fn > 0) {
      hex = eq.hex(fn, c.hex_corr);
    } else if (hm > 0) {
      fn = eq.fn__have_hm(hm, c.hm_corr);
      hex = eq.hex(fn, c.hex_corr);
    }
    double vc0 = baseSpeed(eq, c.hex_corr);
    double factor = hardnessFactor(eq);
    if (nap == 0) {
      vc = checked(vc0 * eq.t_comp(TLife, TLife, Alpha));
      // hardnessFactor returns 0 when data are missing; the test keeps that 0 from wiping out the
      // speed.
      if (hasHardnessData()) vc = checked(vc * factor);
    } else {
      double lm = eq.lm(dMin, dMax, lz);
      t = eq.T_opt(nap, lm, dMin, dMax, fn, vc0, TLife, Alpha, factor);
      vc = checked(checked(vc0 * eq.t_comp(TLife, t, Alpha)) * factor);
    }
    // Rounds in m/min whatever Inch says, and must come before D_n_max, which takes VcRound.
    roundSpeed(false);
    speedRangeAt(eq, eq.D_n_max(VcRound, n_max));
    return true;
  });
}

}  // namespace Rennick
