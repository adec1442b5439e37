// SPDX-License-Identifier: MIT
// Rough step boring with several edges and fine boring with a boring bar or a single-edge tool.
#include "calculate/RuntimeArithmetic.h"
#include "calculate/clsTurning.h"

namespace Rennick {

bool clsTurning::BoringRough() {
  return trapped([this] {
    Formulas f = createFormulas();
    Orvalis::ITurningCuttingEquations& eq = *f.eq;
    if (checked(dMax - dMin) == 0) refuse(turning_error::SameDiameters, "At least two different Dc!");
    requireHardnessData();
    ap = checked(dMax - dMin) / 2;
    if (fz > 0) fn = checked(zn * fz);
    Corrections c = cornerCorrections(f);
    // Chip thicknesses belong to one edge: they follow from the feed per edge, and a feed per edge taken
    // from them gives the feed per revolution over all zn edges.
    if (fn > 0) {
      hex = eq.hex(fz, c.hex_corr);
      hm = eq.hm(fz, c.hm_corr);
    } else if (hex > 0) {
      fz = eq.fn__have_hex(hex, c.hex_corr);
      fn = checked(zn * fz);
      hm = eq.hm(fz, c.hm_corr);
    } else if (hm > 0) {
      fz = eq.fn__have_hm(hm, c.hm_corr);
      fn = checked(zn * fz);
      hex = eq.hex(fz, c.hex_corr);
    }
    boringSpeed(eq, c.hex_corr);
    roundSpeed(Inch);
    boringResults(eq);
    return true;
  });
}

bool clsTurning::BoringFine() {
  return trapped([this] {
    Formulas f = createFormulas();
    Orvalis::ITurningCuttingEquations& eq = *f.eq;
    if (!SingleEdge) {
      if (L3 == 0) refuse(turning_error::MissingValue, "L3");
      // Only the steel bar's speed limit uses the bar diameter.
      if (ToolType == 0 && D21 == 0) refuse(turning_error::MissingValue, "D21");
    }
    requireHardnessData();
    if (fz > 0) fn = checked(zn * fz);
    Corrections c = cornerCorrections(f);
    bool feedDerived = !(fn > 0) && (hex > 0 || hm > 0);
    completeFeed(eq, c);
    if (feedDerived) fz = divide(fn, zn);
    boringSpeed(eq, c.hex_corr);
    capBarSpeed();
    roundSpeed(Inch);
    boringResults(eq);
    return true;
  });
}

void clsTurning::boringSpeed(Orvalis::ITurningCuttingEquations& eq, double hex_corr) {
  double vc0 = baseSpeed(eq, hex_corr);
  vc = checked(vc0 * hardnessFactor(eq)) / 2;
}

void clsTurning::capBarSpeed() {
  if (SingleEdge) return;
  // Limits in m/min against the unrounded speed, also in inch mode.
  if (ToolType == 0) {
    if (divide(L3, D21) > 4 && vc > 90)
      vc = 90;
    else if (vc > 120)
      vc = 120;
  } else {
    if (L3 < 16 && vc > 60)
      vc = 60;
    else if (L3 < 49 && vc > 75)
      vc = 75;
    else if (vc > 120)
      vc = 120;
  }
}

void clsTurning::boringResults(Orvalis::ITurningCuttingEquations& eq) {
  n = eq.n(VcRound, dMax);
  Tc = eq.Tc(lz, fn, n);
  vf = eq.vf(fz, n, zn);
  q = eq.Qz__Boring(VcRound, ap, fn);
  Pc = eq.Pc(VcRound, ap, fn, Kc1, hm);
  Rt = eq.Rt(fn, re);
  Ra = eq.Ra(Rt);
  RMS = eq.RMS(Rt);
}

}  // namespace Rennick
