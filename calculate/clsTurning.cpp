// SPDX-License-Identifier: MIT
// The turning calculation class: its member table, formula objects and error convention.
#include "calculate/clsTurning.h"

#include "platform/automation/CreateObject.h"
#include "platform/automation/MemberTableBuilder.h"

namespace Rennick {

// Supplies what the turning calculations share: the table that publishes their members by name,
// the formula objects they compute with, and the way they refuse an input. A refusal travels as an
// exception: refuse throws it, and the trapped template in the header catches it, stores number
// and text in Err and ErrMsg, and returns False. A calculation therefore has to create its
// formulas and make its checks inside the body it passes to trapped if errors are to end up in
// those fields.
const automation::MemberTable& clsTurning::memberTable() const {
  using C = TurningComponent;
  // Initialised once, on the first call, and then shared by every instance. The entries point to
  // members of the TurningComponent interface, so a renamed or retyped field there must be matched
  // here, while the quoted name is what callers look up.
  static const automation::MemberTable table =
      automation::MemberTableBuilder<C>()
          .method("Calc_Vc_Turning", &C::Calc_Vc_Turning)
          .property("i_max", &C::i_max)
          .property("Points", &C::Points)
          .property("TotInfeed", &C::TotInfeed)
          .readOnly("Shim", &C::Shim)
          .readOnly("lambda", &C::lambda)
          .readOnly("LeadHelix", &C::LeadHelix)
          .property("Starts", &C::Starts)
          .property("Pitch", &C::Pitch)
          .property("standard", &C::standard)
          .property("SingleEdge", &C::SingleEdge)
          .property("D21", &C::D21)
          .property("L3", &C::L3)
          .method("Threading", &C::Threading)
          .method("Calc_Vc_Threading", &C::Calc_Vc_Threading)
          .method("Get_ap_x", &C::Get_ap_x)
          .property("ToolType", &C::ToolType)
          .property("fz", &C::fz)
          .readOnly("vf", &C::vf)
          .property("zn", &C::zn)
          .property("Wiper", &C::Wiper)
          .property("Inch", &C::Inch)
          .property("lz", &C::lz)
          .readOnly("nMin", &C::nMin)
          .readOnly("nMax", &C::nMax)
          .readOnly("VcMin", &C::VcMin)
          .readOnly("VcMax", &C::VcMax)
          .property("n_max", &C::n_max)
          .property("nap", &C::nap)
          .property("dMax", &C::dMax)
          .property("la", &C::la)
          .property("re2", &C::re2)
          .property("a", &C::a)
          .readOnly("VcRound", &C::VcRound)
          .readOnly("RMS", &C::RMS)
          .readOnly("Ra", &C::Ra)
          .property("hex", &C::hex)
          .readOnly("Tc", &C::Tc)
          .property("t", &C::t)
          .property("hm", &C::hm)
          .property("Vcb", &C::Vcb)
          .property("Alpha", &C::Alpha)
          .readOnly("Rt", &C::Rt)
          .property("re", &C::re)
          .property("HB", &C::HB)
          .property("Vcc", &C::Vcc)
          .property("TLife", &C::TLife)
          .property("Vca", &C::Vca)
          .property("KappaR", &C::KappaR)
          .property("Kc1", &C::Kc1)
          .property("Bvc", &C::Bvc)
          .property("Avc", &C::Avc)
          .readOnly("ErrMsg", &C::ErrMsg)
          .readOnly("Err", &C::Err)
          .method("GeneralTurning", &C::GeneralTurning)
          .method("BoringRough", &C::BoringRough)
          .method("BoringFine", &C::BoringFine)
          .method("PartingGrooving", &C::PartingGrooving)
          .method("Calc_Vc_PartingGrooving", &C::Calc_Vc_PartingGrooving)
          .method("Calc_hex_hm", &C::Calc_hex_hm)
          .readOnly("Pc", &C::Pc)
          .readOnly("q", &C::q)
          .readOnly("n", &C::n)
          .readOnly("vc", &C::vc)
          .property("dMin", &C::dMin)
          .property("iC", &C::iC)
          .property("fn", &C::fn)
          .property("ap", &C::ap)
          .build();
  return table;
}

clsTurning::Formulas clsTurning::createFormulas(bool withUtil) {
  Formulas f;
  // With withUtil false, util stays an empty pointer, so a caller that passes false must not use
  // it; eq is created either way.
  if (withUtil) f.util = automation::createTyped<Orvalis::IUtil>("Orvalis.Util");
  f.eq = automation::createTyped<Orvalis::ITurningCuttingEquations>("Orvalis.TurningCuttingEquations");
  return f;
}

// Does not return and does not touch Err or ErrMsg itself; trapped fills them when it catches the
// exception. Being const, it can also be called from const checks.
void clsTurning::refuse(int32_t code, std::string text) const {
  // The code is an offset that objectError places on the automation error base: 0x212 with the
  // text "HB" reports a missing HB. The text becomes ErrMsg unchanged.
  throw automation::AutomationError(automation::err::objectError(code), progId(), std::move(text));
}

}  // namespace Rennick
