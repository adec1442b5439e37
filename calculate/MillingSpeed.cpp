// SPDX-License-Identifier: MIT
// clsMilling.Calc_Vc: the speed part of a calculation, without input check.
#include "calculate/ErrorTrap.h"
#include "calculate/RuntimeArithmetic.h"
#include "calculate/clsMilling.h"

namespace Rennick {

// iType 0 general milling, 1 internal, 2 external circular interpolation; any other value computes the
// speed from the chip thickness as it stands. Returns VcRound, or 0 after a refusal or run-time error.
double clsMilling::Calc_Vc(int32_t iType, bool bRound, bool bRadians) {
  return TrapRunTimeErrors(ErrNum, ErrMsg, [&]() -> double {
    const Formulas f = CreateFormulas();
    auto& eq = *f.eq;
    const Insert insert = bRound ? Insert::Round : Insert::Straight;
    if (insert == Insert::Straight && !bRadians) KappaR = f.util->Radians(KappaR).toDouble();
    InsertGeometry(insert, eq);
    bool ok = true;
    if (iType == 0) ok = SpeedFeedGeneral(insert, f);
    if (iType == 1) ok = SpeedFeedCircular(Path::Internal, insert, f);
    if (iType == 2) ok = SpeedFeedCircular(Path::External, insert, f);
    if (!ok) return 0;
    vc = eq.vc(Vc0, Cvc, hex, ae, Dap);
    // Unlike the calculation methods, the speed is corrected only when all three values are there.
    if (HB != 0 && Avc != 0 && Bvc != 0) vc = checked(eq.HBCorrection(HB, Avc, Bvc) * vc);
    VcRound = RoundSpeed(vc);
    return VcRound;
  });
}

bool clsMilling::SpeedFeedGeneral(Insert insert, const Formulas& f) {
  auto& eq = *f.eq;
  if (!EngagementFits(eq)) return false;
  EngagementAngles(f);
  if (fz != 0 || hm != 0) ChipThicknessGeneral(insert, eq);
  return true;
}

// With hex given nothing is completed and ae keeps the caller's value.
bool clsMilling::SpeedFeedCircular(Path path, Insert insert, const Formulas& f) {
  auto& eq = *f.eq;
  if (path == Path::Internal && !CheckDiameters()) return false;
  if (fz != 0) {
    if (!ChipThicknessFromFeed(path, insert, eq)) return false;
    RadialEngagement(path, insert, eq);
  } else if (hm != 0) {
    return FeedFromMeanChipThickness(path, insert, f, false);
  }
  return true;
}

}  // namespace Rennick
