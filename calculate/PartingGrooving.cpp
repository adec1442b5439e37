// SPDX-License-Identifier: MIT
// Parting and grooving with a two-corner insert, and the feed completion the windows use while typing.
#include "calculate/RuntimeArithmetic.h"
#include "calculate/clsTurning.h"

namespace Rennick {

bool clsTurning::PartingGrooving() {
  return trapped([this] {
    Formulas f = createFormulas();
    Orvalis::ITurningCuttingEquations& eq = *f.eq;
    Corrections c = groovingCorrections(f);
    completeFeed(eq, c);
    double tc = eq.t_comp(TLife, t, Alpha);
    vc = baseSpeed(eq, c.hex_corr);
    // Without hardness data the speed goes uncorrected rather than to 0.
    vc = hasHardnessData() ? checked(checked(tc * vc) * eq.HBCorrection(HB, Avc, Bvc)) : checked(vc * tc);
    roundSpeed(Inch);
    double Dn = eq.D_n_max(VcRound, n_max);
    limitedSpeeds(eq, Dn);
    n = eq.n(VcRound, dMin);  // not limited by n_max
    nMax = dMin <= Dn ? n_max : eq.n(VcMin, dMin);
    nMin = dMax <= Dn ? n_max : eq.n(VcMax, dMax);
    q = eq.q(VcRound, la, fn);
    double n_mean = Dn < dMax ? eq.n_mean(VcRound, dMin, dMax) : eq.n_mean(VcRound, dMin, Dn);
    // The plunge time leaves the spindle limit aside; Tc_PG2 only when all three diameters are equal.
    if (Dn > dMin)
      Tc = eq.Tc_PG1(dMin, dMax, fn, n_mean);
    else if (Dn >= dMax)
      Tc = eq.Tc_PG2(dMin, dMax, fn, n_mean, Dn);
    else
      Tc = eq.Tc_PG1(dMin, dMax, fn, n_mean);
    Pc = eq.Pc(VcRound, la, fn, Kc1, hm);
    return true;
  });
}

bool clsTurning::Calc_Vc_PartingGrooving(bool& bRadians) {
  return trapped([&] {
    Formulas f = createFormulas();
    Orvalis::ITurningCuttingEquations& eq = *f.eq;
    if (!bRadians) a = f.util->Radians(a).toDouble();
    Corrections c = groovingCorrections(f);
    completeFeed(eq, c);
    double tc = eq.t_comp(TLife, t, Alpha);
    vc = baseSpeed(eq, c.hex_corr);
    if (hasHardnessData()) vc = checked(checked(tc * vc) * eq.HBCorrection(HB, Avc, Bvc));
    roundSpeed(false);
    limitedSpeeds(eq, eq.D_n_max(VcRound, n_max));
    return true;
  });
}

clsTurning::Corrections clsTurning::groovingCorrections(const Formulas& f) {
  Orvalis::ITurningCuttingEquations& eq = *f.eq;
  double right = f.util->Radians(90).toDouble();
  double kappa1 = checked(right + a);
  double kappa2 = checked(right - a);
  double ap_r1 = eq.ap_r1(re, kappa1);
  double ap_r2 = eq.ap_r2(re2, kappa2);
  // The main edge lies across the feed, so the maximum chip thickness is the feed itself.
  return {1, eq.hm_corr_PG(ap_r1, ap_r2, la, kappa1, kappa2, re, re2)};
}

void clsTurning::limitedSpeeds(Orvalis::ITurningCuttingEquations& eq, double Dn) {
  // At Dn the spindle limit is just reached, so the rounded speed holds there too.
  VcMin = Dn > dMin ? eq.vc_StartStop(n_max, dMin) : VcRound;
  VcMax = Dn > dMax ? eq.vc_StartStop(n_max, dMax) : VcRound;
}

bool clsTurning::Calc_hex_hm() {
  // These refusals only name the box to fill; Err stays as it was.
  if (KappaR == 0 && iC == 0) {
    ErrMsg = "Kr/iC";
    return false;
  }
  if (KappaR > 0 && re == 0) {
    ErrMsg = "re";
    return false;
  }
  if (ap == 0) {
    ErrMsg = "ap";
    return false;
  }
  return trapped([this] {
    Formulas f = createFormulas();
    roundInsert(*f.util);
    completeFeed(*f.eq, cornerCorrections(f));
    return true;
  });
}

}  // namespace Rennick
