// SPDX-License-Identifier: MIT
// The steps that several turning calculations share: insert geometry, feed completion, speed law,
// hardness factor, rounding of the cutting speed and the speed range over the diameters.
#include <cmath>

#include "calculate/RuntimeArithmetic.h"
#include "calculate/clsTurning.h"
#include "calculate/modQuorix.h"
#include "platform/runtime/Conversions.h"

namespace Rennick {

void clsTurning::roundInsert(Orvalis::IUtil& util) {
  if (iC <= 0) return;
  KappaR = util.Radians(180).toDouble();
  re = iC / 2;
}

clsTurning::Corrections clsTurning::cornerCorrections(const Formulas& f) {
  Orvalis::ITurningCuttingEquations& eq = *f.eq;
  double ap_r_max = eq.ap_r_max(re, KappaR);
  double ap_r = ap < ap_r_max ? ap : ap_r_max;
  // Below 90 degrees the chip thins over the straight edge too; from 90 degrees on only the radius counts.
  double limit = KappaR < f.util->Radians(90).toDouble() ? ap_r_max : re;
  double ap_hex = ap < limit ? ap : limit;
  double kappa_ap_r = eq.kappa_ap_r(ap_r, re);
  return {eq.hex_corr(ap_hex, re), eq.hm_corr(ap_r, ap, KappaR, re, kappa_ap_r)};
}

void clsTurning::completeFeed(Orvalis::ITurningCuttingEquations& eq, const Corrections& c) {
  if (fn > 0) {
    hex = eq.hex(fn, c.hex_corr);
    hm = eq.hm(fn, c.hm_corr);
  } else if (hex > 0) {
    fn = eq.fn__have_hex(hex, c.hex_corr);
    hm = eq.hm(fn, c.hm_corr);
  } else if (hm > 0) {
    fn = eq.fn__have_hm(hm, c.hm_corr);
    hex = eq.hex(fn, c.hex_corr);
  }
}

double clsTurning::baseSpeed(Orvalis::ITurningCuttingEquations& eq, double hex_corr) const {
  if (Vca >= 0) return eq.vc0_above_peak(Vca, hex, Vcb, Vcc);
  // The law is a parabola in log10(hex) with its peak at this chip thickness; a feed at or below the
  // peak's feed gets the peak speed.
  double peak = checked(std::pow(10.0, divide(-Vcb, checked(2 * Vca))));
  if (divide(peak, hex_corr) >= fn) return eq.vc0_below_peak(Vca, hex, Vcb, Vcc);
  return eq.vc0_above_peak(Vca, hex, Vcb, Vcc);
}

bool clsTurning::hasHardnessData() const {
  return HB != 0 && Avc != 0 && Bvc != 0;
}

void clsTurning::requireHardnessData() const {
  // Without them the speed would silently come out 0 (or stay from an earlier call).
  if (HB == 0) refuse(turning_error::MissingValue, "HB");
  if (Avc == 0) refuse(turning_error::MissingValue, "Avc");
  if (Bvc == 0) refuse(turning_error::MissingValue, "Bvc");
}

double clsTurning::hardnessFactor(Orvalis::ITurningCuttingEquations& eq) const {
  return hasHardnessData() ? eq.HBCorrection(HB, Avc, Bvc) : 0;
}

void clsTurning::roundSpeed(bool inch) {
  if (!inch) {
    VcRound = vc >= 50 ? RoundToFive(vc) : runtime::toLong(vc);
    return;
  }
  // Rounded in feet per minute and given back in m/min.
  double w = checked(vc / 0.3048);
  VcRound = (w >= 50 ? RoundToFive(w) : runtime::toLong(w)) * 0.3048;
}

void clsTurning::speedRangeAt(Orvalis::ITurningCuttingEquations& eq, double Dn) {
  nMax = dMin <= Dn ? n_max : eq.n(VcRound, dMin);
  nMin = dMax <= Dn ? n_max : eq.n(VcRound, dMax);
  VcMin = eq.vc_StartStop(nMax, dMin);
  VcMax = eq.vc_StartStop(nMin, dMax);
}

}  // namespace Rennick
