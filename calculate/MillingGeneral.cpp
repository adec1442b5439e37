// SPDX-License-Identifier: MIT
// clsMilling: general milling along a straight path (face, shoulder and slot milling).
#include "calculate/ErrorTrap.h"
#include "calculate/clsMilling.h"

namespace Rennick {

bool clsMilling::GeneralStraightInsert() {
  return TrapRunTimeErrors(ErrNum, ErrMsg, [&] { return General(Insert::Straight); });
}

bool clsMilling::GeneralRoundInsert() {
  return TrapRunTimeErrors(ErrNum, ErrMsg, [&] { return General(Insert::Round); });
}

bool clsMilling::General(Insert insert) {
  if (!CheckMillingInput()) return false;
  const Formulas f = CreateFormulas();
  auto& eq = *f.eq;
  InsertGeometry(insert, eq);
  if (!EngagementFits(eq)) return false;
  EngagementAngles(f);
  CompleteGeneralFeed(insert, eq);
  CuttingSpeed(eq);
  SpindleSpeedAndFeed(eq);
  if (ae >= Dap)
    q = insert == Insert::Round ? eq.Q__ae_eq_Dap__GeneralBallnose(d, ap, iC, vf)
                                : eq.Q__ae_eq_Dap(Dap, d, ap, vf);
  else
    q = eq.Q__ae_lt_Dap(ap, ae, vf);
  // Only the straight-insert cutters correct Kc1 for the hardness.
  PowerAndTorque(eq, insert == Insert::Round ? Kc1 : Kc1 * eq.HBCorrection_Kc1(Aks, HB, Bks));
  return true;
}

// The given feed is the first non-zero of fz, hm, hex; the other two are computed from it and hm is kept
// only when it was the given one. hex and fz go through the offset a of the engaged arc, hm through the
// engagement angle.
void clsMilling::CompleteGeneralFeed(Insert insert, Orvalis::IMillingCuttingEquations& eq) {
  const bool hmGiven = fz == 0 && hm != 0;
  if (fz != 0 || hm != 0)
    ChipThicknessGeneral(insert, eq);
  else
    fz = eq.fz__General(hex, KappaR, a, Dap);
  if (!hmGiven)
    hm = insert == Insert::Round ? eq.hm__GeneralRound(ae, fz, ap, Dap, fi_ae, iC)
                                 : eq.hm__GeneralStraight(ae, fz, KappaR, Dap, fi_ae);
}

// hex from fz when fz is given, else fz from hm first.
void clsMilling::ChipThicknessGeneral(Insert insert, Orvalis::IMillingCuttingEquations& eq) {
  if (fz == 0)
    fz = insert == Insert::Round ? eq.fz__GeneralRound_have_hm(ae, hm, ap, Dap, fi_ae, iC)
                                 : eq.fz__GeneralStraight_have_hm(ae, hm, KappaR, Dap, fi_ae);
  hex = eq.hex(fz, KappaR, a, Dap);
}

}  // namespace Rennick
