// SPDX-License-Identifier: MIT
// clsMilling: circular interpolation, internal (a bore Dw opened to Dm) and external (a spigot Dw turned
// down to Dm). These methods raise run-time errors to their caller instead of keeping them.
#include "calculate/clsMilling.h"

#include <cmath>

namespace Rennick {

bool clsMilling::InternalStraightInsert() {
  return Circular(Path::Internal, Insert::Straight);
}
bool clsMilling::ExternalStraightInsert() {
  return Circular(Path::External, Insert::Straight);
}
bool clsMilling::InternalRoundInsert() {
  return Circular(Path::Internal, Insert::Round);
}
bool clsMilling::ExternalRoundInsert() {
  return Circular(Path::External, Insert::Round);
}

bool clsMilling::Circular(Path path, Insert insert) {
  if (!CheckMillingInput()) return false;
  const Formulas f = CreateFormulas();
  auto& eq = *f.eq;
  InsertGeometry(insert, eq);
  if (path == Path::Internal && !CheckDiameters()) return false;
  if (!CompleteCircularFeed(path, insert, f)) return false;
  CuttingSpeed(eq);
  SpindleSpeedAndFeed(eq);
  if (path == Path::Internal) {
    Vfm = eq.Vfm__Internal(vf, Dm, Dap);
    q = eq.Q__Internal(ap, vf, Dm, Dw, Dap);
  } else {
    Vfm = eq.Vfm__External(vf, Dm, Dap);
    q = eq.Q__External(ap, vf, Dm, Dw, Dap);
  }
  PowerAndTorque(eq, Kc1);
  return true;
}

// The first failing test wins; a radial depth equal to Dap passes.
bool clsMilling::CheckDiameters() {
  if (Dap >= Dm) return Refuse(kDiameter, "Dc too big!");
  if (RadialDepth(Path::Internal) > Dap) return Refuse(kDiameter, "Dc too small!");
  return true;
}

// The given feed is the first non-zero of fz, hm, hex. In the fz branch the chip thickness comes first,
// then ae, then hm; in the hm branch ae first; in the hex branch fz first, then ae, then hm.
bool clsMilling::CompleteCircularFeed(Path path, Insert insert, const Formulas& f) {
  auto& eq = *f.eq;
  if (fz != 0) {
    if (!ChipThicknessFromFeed(path, insert, eq)) return false;
    RadialEngagement(path, insert, eq);
    MeanChipThickness(path, insert, f);
  } else if (hm != 0) {
    if (!FeedFromMeanChipThickness(path, insert, f, true)) return false;
    if (!ReachableFeed()) return RefuseFailedFeedSearch();
  } else {
    FeedFromChipThickness(path, insert, eq);
    if (!ReachableFeed()) return RefuseFailedFeedSearch();
    RadialEngagement(path, insert, eq);
    MeanChipThickness(path, insert, f);
  }
  return true;
}

// A path the cutter cannot mill (a pre-hole much smaller than the cutter) leaves the arc cosines of the
// feed formulas out of their range: the formulas then give 0, which is no feed to calculate with.
bool clsMilling::ReachableFeed() const {
  return fz != 0 && std::isfinite(fz);
}

// hex for the given fz: internal round inserts take it straight from the entering angle, the others
// search it along the path.
bool clsMilling::ChipThicknessFromFeed(Path path, Insert insert, Orvalis::IMillingCuttingEquations& eq) {
  if (path == Path::Internal && insert == Insert::Round) {
    hex = eq.hex__have_fz(fz, KappaR);
    return true;
  }
  auto found = Solve_fz(path, fz, eq);
  if (!found) return RefuseFailedFeedSearch();
  hex = *found;
  return true;
}

// ae, then fz and hex for the given hm. Internally, a cutter larger than the mean of the two diameters
// takes hex as pi / 2 hm, and fz from that hex only when completeFz asks for it.
bool clsMilling::FeedFromMeanChipThickness(Path path, Insert insert, const Formulas& f, bool completeFz) {
  auto& eq = *f.eq;
  RadialEngagement(path, insert, eq);
  if (path == Path::Internal && !PathTest()) {
    hex = f.util->Pi() / 2 * hm;
    if (completeFz) FeedFromChipThickness(path, insert, eq);
    return true;
  }
  fz = FeedFormulaFromHm(path, insert, eq);
  auto found = Solve_fz(path, fz, eq);
  if (!found) return RefuseFailedFeedSearch();
  hex = *found;
  return true;
}

// External round inserts never engage more than half the effective diameter.
void clsMilling::RadialEngagement(Path path, Insert insert, Orvalis::IMillingCuttingEquations& eq) {
  ae = path == Path::Internal ? eq.ae_Intern(Dm, Dw, Dap) : eq.ae_Extern(Dm, Dw, Dap);
  if (path == Path::External && insert == Insert::Round && ae > Dap / 2) ae = Dap / 2;
}

// External round inserts always use their formula; the others fall back to 2 hex / pi when the cutter is
// larger than the mean of the two diameters.
void clsMilling::MeanChipThickness(Path path, Insert insert, const Formulas& f) {
  const bool alwaysFormula = path == Path::External && insert == Insert::Round;
  hm = alwaysFormula || PathTest() ? MeanChipThicknessFormula(path, insert, *f.eq) : 2 / f.util->Pi() * hex;
}

double clsMilling::MeanChipThicknessFormula(Path path, Insert insert, Orvalis::IMillingCuttingEquations& eq) {
  if (path == Path::Internal)
    return insert == Insert::Round ? eq.hm__InternalRound(fz, Dap, Dm, Dw, ap, iC, ae)
                                   : eq.hm__InternalStraight(fz, Dap, Dm, Dw, ae);
  return insert == Insert::Round ? eq.hm__ExternalRound(fz, Dap, Dm, Dw, ap, iC, ae)
                                 : eq.hm__ExternalStraight(fz, Dap, Dm, Dw, ae);
}

double clsMilling::FeedFormulaFromHm(Path path, Insert insert, Orvalis::IMillingCuttingEquations& eq) {
  if (path == Path::Internal)
    return insert == Insert::Round ? eq.fz__InternalRound_have_hm(hm, Dap, Dm, Dw, ae, ap, iC)
                                   : eq.fz__InternalStraight_have_hm(hm, Dap, Dm, Dw, ae);
  return insert == Insert::Round ? eq.fz__ExternalRound_have_hm(hm, Dap, Dm, Dw, ae, ap, iC)
                                 : eq.fz__ExternalStraight_have_hm(hm, Dap, Dm, Dw, ae);
}

// fz from hex: through the path angle per tooth while the cutter reaches the middle of the cut
// (Dap / 2 >= r; external round inserts always), else the plain feed of a straight cut.
void clsMilling::FeedFromChipThickness(Path path, Insert insert, Orvalis::IMillingCuttingEquations& eq) {
  const bool centrePath = (path == Path::External && insert == Insert::Round) || Dap / 2 >= RadialDepth(path);
  if (!centrePath) {
    fz = eq.fz(hex, KappaR);
  } else if (path == Path::Internal) {
    z_fz = eq.z_fz_Intern(Dw, Dm, Dap, hex);
    fz = eq.fz__Internal(z_fz, Dm, Dap, KappaR);
  } else {
    z_fz = eq.z_fz_Extern(Dw, Dm, Dap, hex);
    fz = eq.fz__External(z_fz, Dm, Dap, KappaR);
  }
}

}  // namespace Rennick
