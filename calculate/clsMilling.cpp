// SPDX-License-Identifier: MIT
// clsMilling: members, input check, the steps every calculation shares, Calc_Dap and the feed search.
#include "calculate/clsMilling.h"

#include "calculate/ErrorTrap.h"
#include "calculate/FeedSearch.h"
#include "calculate/RuntimeArithmetic.h"
#include "calculate/modQuorix.h"
#include "platform/automation/CreateObject.h"
#include "platform/automation/MemberTableBuilder.h"
#include "platform/runtime/Conversions.h"

namespace Rennick {

using automation::err::objectError;

const automation::MemberTable& clsMilling::memberTable() const {
  using C = MillingComponent;
  static const automation::MemberTable table =
      automation::MemberTableBuilder<C>()
          .method("Calc_Dap", &C::Calc_Dap)
          .method("Calc_Vc", &C::Calc_Vc)
          .readOnly("VcRound", &C::VcRound)
          .property("Vfm", &C::Vfm)
          .readOnly("z_fz", &C::z_fz)
          .property("Dw", &C::Dw)
          .property("Dm", &C::Dm)
          .property("iC", &C::iC)
          .readOnly("Dap", &C::Dap)
          .readOnly("fi_ae", &C::fi_ae)
          .readOnly("a", &C::a)
          .readOnly("fi_eo", &C::fi_eo)
          .readOnly("fi_ei", &C::fi_ei)
          .property("aei", &C::aei)
          .readOnly("aeo", &C::aeo)
          .property("Alfas", &C::Alfas)
          .property("Kc1", &C::Kc1)
          .property("Mc", &C::Mc)
          .readOnly("Kc", &C::Kc)
          .readOnly("Pc", &C::Pc)
          .readOnly("q", &C::q)
          .readOnly("vc", &C::vc)
          .property("HB", &C::HB)
          .property("Bvc", &C::Bvc)
          .property("Avc", &C::Avc)
          .readOnly("ErrMsg", &C::ErrMsg)
          .readOnly("ErrNum", &C::ErrNum)
          .property("ap", &C::ap)
          .property("hm", &C::hm)
          .property("fz", &C::fz)
          .property("hex", &C::hex)
          .property("Cvc", &C::Cvc)
          .property("Vc0", &C::Vc0)
          .readOnly("vf", &C::vf)
          .readOnly("n", &C::n)
          .property("KappaR", &C::KappaR)
          .property("z", &C::z)
          .property("d", &C::d)
          .property("ae", &C::ae)
          .method("GeneralStraightInsert", &C::GeneralStraightInsert)
          .method("InternalStraightInsert", &C::InternalStraightInsert)
          .method("ExternalStraightInsert", &C::ExternalStraightInsert)
          .method("InternalRoundInsert", &C::InternalRoundInsert)
          .method("ExternalRoundInsert", &C::ExternalRoundInsert)
          .method("GeneralRoundInsert", &C::GeneralRoundInsert)
          .property("Bks", &C::Bks)
          .property("Aks", &C::Aks)
          .build();
  return table;
}

clsMilling::Formulas clsMilling::CreateFormulas() {
  Formulas f;
  f.util = automation::createTyped<Orvalis::IUtil>("Orvalis.Util");
  f.eq = automation::createTyped<Orvalis::IMillingCuttingEquations>("Orvalis.MillingCuttingEquations");
  return f;
}

bool clsMilling::Refuse(int32_t code, const char* text) {
  ErrNum = objectError(code);
  ErrMsg = text;
  return false;
}

// A search that cannot reach the wanted feed (for example a pre-hole smaller than the cutter) is refused
// rather than carried on with a chip thickness of 0.
bool clsMilling::RefuseFailedFeedSearch() {
  return Refuse(kDiameter, "fz cannot be reached - check Dc, Dm and Dw!");
}

// Every test compares with 0 for equality: negative inputs pass.
bool clsMilling::CheckMillingInput() {
  const struct {
    bool missing;
    const char* text;
  } checks[] = {
      {hex == 0 && fz == 0 && hm == 0, "fz, hex, or hm"},
      {z == 0, "z"},
      {KappaR == 0 && iC == 0, "KappaR/iC"},
      {Vc0 == 0, "Vc0"},
      {Cvc == 0, "Cvc"},
      {ap == 0, "ap"},
      {HB == 0, "HB"},
      {Kc1 == 0, "Kc1"},
  };
  for (const auto& check : checks)
    if (check.missing) return Refuse(kMissingInput, check.text);
  return true;
}

// Round inserts take their entering angle from the depth of cut and overwrite KappaR.
void clsMilling::InsertGeometry(Insert insert, Orvalis::IMillingCuttingEquations& eq) {
  if (insert == Insert::Round) {
    KappaR = eq.Kr(ap, iC);
    Dap = eq.Dap__Round(d, iC, KappaR);
  } else {
    Dap = eq.Dap_Straight(d, ap, KappaR);
  }
}

// aeo = Dap, a cut that ends exactly at the cutter's edge, passes.
bool clsMilling::EngagementFits(Orvalis::IMillingCuttingEquations& eq) {
  aeo = eq.aeo(aei, ae);
  if (aeo > Dap) return Refuse(kMissingInput, "ae + aei; value to high");
  return true;
}

void clsMilling::EngagementAngles(const Formulas& f) {
  fi_ei = f.eq->fi_ei(aei, Dap);
  fi_eo = aeo == Dap ? f.util->Pi() : f.eq->fi_eo(aeo, Dap);
  fi_ae = f.eq->fi_ae(fi_eo, fi_ei);
  // a is the distance of the engaged arc from the centre line; 0 when the arc crosses it.
  const double right = f.util->Radians(90).toDouble();
  if (fi_ei <= right && fi_eo >= right)
    a = 0;
  else if (fi_eo < right)
    a = f.eq->a_le_90(Dap, ae, aei);
  else
    a = f.eq->a_gt_90(Dap, aei);
}

// The hardness correction is applied whatever Avc is: the material database always supplies it.
void clsMilling::CuttingSpeed(Orvalis::IMillingCuttingEquations& eq) {
  vc = eq.vc(Vc0, Cvc, hex, ae, Dap);
  vc = checked(eq.HBCorrection(HB, Avc, Bvc) * vc);
  VcRound = RoundSpeed(vc);
}

// From 50 m/min by fives, below to whole numbers with halves to even (49.5 -> 50, 48.5 -> 48).
int32_t clsMilling::RoundSpeed(double& speed) {
  return speed >= 50 ? RoundToFive(speed) : runtime::toLong(speed);
}

void clsMilling::SpindleSpeedAndFeed(Orvalis::IMillingCuttingEquations& eq) {
  n = eq.n(VcRound, Dap);
  vf = eq.vf(n, z, fz);
}

// kc1 is Kc1, hardness-corrected or not as the method decides; the rake-angle correction is always 0.
void clsMilling::PowerAndTorque(Orvalis::IMillingCuttingEquations& eq, double kc1) {
  Kc = eq.Kc(kc1, hm, Alfas, 0);
  Pc = eq.Pc(ap, ae, vf, Kc);
  Mc = eq.Mc(Pc, Dap, VcRound);
}

bool clsMilling::Calc_Dap(bool Round) {
  return TrapRunTimeErrors(ErrNum, ErrMsg, [&] {
    auto eq = automation::createTyped<Orvalis::IMillingCuttingEquations>("Orvalis.MillingCuttingEquations");
    InsertGeometry(Round ? Insert::Round : Insert::Straight, *eq);
    return true;
  });
}

double clsMilling::RadialDepth(Path path) const {
  return path == Path::Internal ? (Dm - Dw) / 2 : (Dw - Dm) / 2;
}

// The feed at the tool centre follows the path angle per tooth while the cutter reaches past the middle
// of the cut (Dap / 2 > r, strictly, unlike the calculation methods' own choice); else it is the plain
// feed of a straight cut.
std::optional<double> clsMilling::Solve_fz(Path path, double W, Orvalis::IMillingCuttingEquations& eq) {
  const bool centrePath = Dap / 2 > RadialDepth(path);
  return SearchChipThickness(W, [&](double h) {
    if (!centrePath) return eq.fz(h, KappaR);
    if (path == Path::Internal) return eq.fz__Internal(eq.z_fz_Intern(Dw, Dm, Dap, h), Dm, Dap, KappaR);
    return eq.fz__External(eq.z_fz_Extern(Dw, Dm, Dap, h), Dm, Dap, KappaR);
  });
}

}  // namespace Rennick
