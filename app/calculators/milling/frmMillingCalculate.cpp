// SPDX-License-Identifier: MIT
// The milling calculation: the checks of the Calculate button, the diameters of circular
// interpolation, the inputs written to the window's clsMilling (always metric), the method of the
// application, and the results shown in the window's units.
#include <cstdint>

#include "app/calculators/milling/frmMilling.h"
#include "app/calculators/skeleton/UnitConversions.h"
#include "app/core/Language.h"
#include "app/core/SharedHelpers.h"
#include "app/core/modQuorix.h"
#include "platform/automation/Variant.h"
#include "platform/forms/Application.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"

using namespace modQuorix;
using units::MmPerInch;

namespace {

// The component's own refusals carry an object error (0x80040000 + code); any other number is a
// run-time error that the general methods caught.
bool IsRefusal(int32_t number) {
  return (static_cast<uint32_t>(number) & 0xFFFF0000u) == 0x80040000u;
}

}  // namespace

// The checks in their order; the first that fails shows its message and takes the focus to its box.
// The feed entered last is the one the calculation gets: the other two are emptied, also when a later
// check fails.
bool frmMilling::CheckCalculationInputs() {
  gdDap = 0;
  gdKc = 0;
  if (txtfz.text().empty() && txtHex.text().empty() && txthm.text().empty())
    return RefuseInput(GetText(1051), txtfz);
  const std::array<forms::TextBox*, 3> feeds = FeedBoxes();
  if (iFeedInput >= 1 && iFeedInput <= 3 && ValueOf(*feeds[iFeedInput - 1]) > 0) {
    for (int code = 1; code <= 3; ++code)
      if (code != iFeedInput) feeds[code - 1]->setText("");
    feeds[iFeedInput - 1]->setToolTipText("");
  }
  if (ValueOf(txtd) == 0 && txtd.visible()) return RefuseInput(GetText(1056), txtd);
  if (txtKriCD3.text().empty()) return RefuseInput(GetText(1066), txtKriCD3);
  if (ValueOf(txtz) == 0) return RefuseInput(GetText(1265), txtz);
  const double ap = ValueOf(txtap), kricd3 = ValueOf(txtKriCD3);
  if (ap == 0) return RefuseInput(GetText(1057), txtap);
  if (ValueOf(txtaeDm) == 0 && iFormel > 10 && iFormel < 20) return RefuseInput(GetText(1055), txtaeDm);
  if (txtaeiDw.text().empty() && iFormel > 20) {
    app().beep();
    return RefuseInput(GetText(1043), txtaeiDw);
  }
  const bool roundInsert = iFormel == 12 || iFormel == 22 || iFormel == 32;
  if (roundInsert && ap > kricd3 / 2) return RefuseInput(GetText(1183), txtap);
  // Only a straight insert's box holds an angle: an insert or ball diameter may well exceed 90.
  if (iFormel == 11 && (kricd3 < 0 || kricd3 > 90)) return RefuseInput(GetText(1147), txtKriCD3);
  if (KnownCode() && InsertType() != 1 && ap >= kricd3) return RefuseInput(GetText(1148), txtKriCD3);
  return true;
}

// What the formulas can take. A straight insert's entering angle lies within its geometry, within the
// 0..90 of general milling where a face cut cannot go beyond; the feed boxes other than the one given
// stay empty or 0; an entry engagement and an external path's workpiece diameter may be 0.
std::vector<inputs::InputRule> frmMilling::InputRules() {
  using namespace inputs;
  auto caption = [this](int label) { return CaptionName(lblParam(label).caption()); };
  std::vector<InputRule> rules{ZeroOrAbove(txtfz, caption(0)), ZeroOrAbove(txtHex, caption(2)),
                               ZeroOrAbove(txthm, caption(4))};
  if (txtd.visible()) rules.push_back(AboveZero(txtd, caption(6)));
  if (InsertType() != 1) {
    rules.push_back(AboveZero(txtKriCD3, caption(8)));
  } else if (iFormel == 11) {
    // The lead angle is the complement: 0 is an entering angle of 90, 90 one of 0.
    InputRule angle = Between(txtKriCD3, caption(8), 0, 90);
    (bInch ? angle.lowIncluded : angle.highIncluded) = true;
    rules.push_back(angle);
  } else {
    rules.push_back(bInch ? Between(txtKriCD3, caption(8), -90, 90) : Between(txtKriCD3, caption(8), 0, 180));
  }
  rules.push_back(AboveZero(txtz, caption(10)));
  rules.push_back(AboveZero(txtap, caption(12)));
  rules.push_back(AboveZero(txtaeDm, caption(14)));
  rules.push_back(ZeroOrAbove(txtaeiDw, caption(16)));
  return rules;
}

// A code outside the nine has no calculation; a failed diameter check passes nothing to the component.
CalculatorForm::Outcome frmMilling::Calculate() {
  if (!KnownCode() || !CheckDiameters()) return Outcome::Failed;
  return ComponentCalculator::Calculate();
}

// The diameters of circular interpolation as typed (no unit conversion); equal diameters fail. An
// internal ball-nose path also needs a ball that fits the bore, whatever the hidden diameter box shows.
bool frmMilling::CheckDiameters() {
  const double dm = ValueOf(txtaeDm), dw = ValueOf(txtaeiDw);
  if (MillingType() == 2) {
    if (!(dm > dw)) return RefuseInput("Dm > Dw", txtaeDm);
    if (iFormel == 23 && ValueOf(txtKriCD3) > dw) return RefuseInput("Dw > D3", txtKriCD3);
  } else if (MillingType() == 3) {
    if (!(dw > dm)) return RefuseInput("Dw > Dm", txtaeDm);
  }
  return true;
}

// ---- Inputs ----

// An error here (a Null coefficient, a recordset without a current row) is reported and the
// calculation fails: the component never runs on a mix of new and earlier values.
bool frmMilling::SetComponentInputs(Rennick::MillingComponent& c) {
  try {
    switch (iFormel) {
      case 11:
        SetGeneralStraightInputs(c);
        break;
      case 12:
      case 13:
        SetGeneralRoundInputs(c);
        break;
      case 21:
      case 31:
        SetCircularStraightInputs(c);
        break;
      default:
        SetCircularRoundInputs(c);
        break;
    }
    return true;
  } catch (const std::exception& e) {
    ShowError(e);
    return false;
  }
}

// A length in mm: the box's value, in inch units the exact value behind the rounded text when there
// is one (above 0), else the box's value, times 25.4.
double frmMilling::Length(const forms::TextBox& box, double exactInch) const {
  if (!bInch) return ValueOf(box);
  return (exactInch > 0 ? exactInch : ValueOf(box)) * MmPerInch;
}

void frmMilling::SetGeneralStraightInputs(Rennick::MillingComponent& c) {
  SetGeometryInputs(c, Engagement::General, false);
}

void frmMilling::SetCircularStraightInputs(Rennick::MillingComponent& c) {
  SetGeometryInputs(c, Engagement::CircularStraight, false);
}

// The round-insert methods compute the entering angle themselves: KappaR is left alone.
void frmMilling::SetCircularRoundInputs(Rennick::MillingComponent& c) {
  SetGeometryInputs(c, Engagement::Circular, true);
}

void frmMilling::SetGeneralRoundInputs(Rennick::MillingComponent& c) {
  SetGeometryInputs(c, Engagement::General, true);
}

// The feeds and the speed law start from 0; then the lengths of the application: ae and aei in general
// milling, Dm and Dw in circular interpolation, where a straight insert needs a Dw (an empty or 0 box
// counts as 0.001 of its unit); the insert or ball diameter for round inserts and ball-nose cutters.
void frmMilling::SetGeometryInputs(Rennick::MillingComponent& c, Engagement engagement, bool roundInsert) {
  c.fz = 0, c.hex = 0, c.hm = 0, c.Cvc = 0, c.Vc0 = 0;
  c.d = Length(txtd, inch_Dc);
  if (engagement == Engagement::General) {
    c.ae = Length(txtaeDm, inch_ae);
    c.aei = Length(txtaeiDw, inch_aei);
  } else {
    c.Dm = Length(txtaeDm, inch_ae);
    double dw = ValueOf(txtaeiDw);
    if (engagement == Engagement::CircularStraight && dw == 0) dw = 0.001;
    c.Dw = bInch ? (inch_aei > 0 ? inch_aei : dw) * MmPerInch : dw;
  }
  c.ap = Length(txtap, inch_ap);
  if (roundInsert) c.iC = Length(txtKriCD3, inch_iC);
  SetCommonInputs(c);
}

// Feeds, the entering angle of straight inserts (the box holds the lead angle in inch units), the
// grade's speed law, the teeth and the material's coefficients: from the material's row when a
// material is chosen, else from the group's.
void frmMilling::SetCommonInputs(Rennick::MillingComponent& c) {
  const double feedFactor = bInch ? MmPerInch : 1;
  if (!txtfz.text().empty()) c.fz = ValueOf(txtfz) * feedFactor;
  if (!txtHex.text().empty()) c.hex = ValueOf(txtHex) * feedFactor;
  if (!txthm.text().empty()) c.hm = ValueOf(txthm) * feedFactor;
  if (StraightInsert()) {
    const double angle = ValueOf(txtKriCD3);
    c.KappaR = oUtil->Radians(bInch ? 90 - angle : angle).toDouble();
  }
  if (const automation::Variant cvc = rsGrade.fields("VCB_dry"); !cvc.isNull()) c.Cvc = cvc.toDouble();
  if (const automation::Variant vc0 = rsGrade.fields("VCA_dry"); !vc0.isNull()) c.Vc0 = vc0.toDouble();
  c.z = ValueOf(txtz);
  c.Avc = rsQRG.fields("Avc").toDouble();
  c.Bvc = rsQRG.fields("Bvc").toDouble();
  c.Aks = rsQRG.fields("Aks").toDouble();
  c.Bks = rsQRG.fields("Bks").toDouble();
  const dao::Recordset& coefficients = cboMaterial.listIndex() < 0 ? rsQRG : rsMaterial;
  c.Kc1 = coefficients.fields("Kcm").toDouble();
  c.Alfas = coefficients.fields("Alfas").toDouble();
  c.HB = lHB;
}

// ---- The method and its answer ----

bool frmMilling::CallComponent(Rennick::MillingComponent& c) {
  switch (iFormel) {
    case 11:
      return c.GeneralStraightInsert();
    case 12:
    case 13:
      return c.GeneralRoundInsert();
    case 21:
      return c.InternalStraightInsert();
    case 22:
    case 23:
      return c.InternalRoundInsert();
    case 31:
      return c.ExternalStraightInsert();
    default:
      return c.ExternalRoundInsert();
  }
}

// The general methods answer False also after a run-time error: that one is no refusal of the inputs
// but a failed calculation.
CalculatorForm::Outcome frmMilling::ComponentRefused(Rennick::MillingComponent& c) {
  if (IsRefusal(c.ErrNum)) return ComponentCalculator::ComponentRefused(c);
  ShowError(c.ErrNum, c.ErrMsg);
  return Outcome::Failed;
}

void frmMilling::CalculatedItems() {
  if (MillingType() == 1) mnuCalculationformulas.setEnabled(true);
}

void frmMilling::ShowComponentResults(Rennick::MillingComponent& c) {
  ShowMillingResults(c);
}

// The results in the window's units: the inch speed from the speed n was computed with (the rounded
// vc), with 3.28 ft per metre and rounded to tens, so that speed and spindle speed agree; power and torque by the display rule. The feed boxes the user left empty (or at 0)
// get the component's values.
void frmMilling::ShowMillingResults(Rennick::MillingComponent& c) {
  const double length = bInch ? MmPerInch : 1;
  const double power = bInch ? c.Pc * units::HpPerKw : c.Pc;
  const double torque = bInch ? c.Mc * units::LbfFtPerNm : c.Mc;
  ShowResult(lbln, c.n, units::Whole);
  ShowResult(lblVf, c.vf / length, units::Whole);
  ShowResult(lblVfm, c.Vfm / length, units::Whole);
  const double speed = bInch ? c.VcRound * units::FeetPerMetre : c.VcRound;
  ShowResult(lblVc, std::to_string(bInch ? RoundToTen(speed) : c.VcRound), speed);
  ShowResult(lblQ, bInch ? units::Cm3ToIn3(c.q) : c.q, bInch ? units::NumberFormat("0.0") : units::Whole);
  ShowResult(lblPc, power, units::NumberFormat::DisplayRule());
  ShowResult(lblTorque, torque, units::NumberFormat::DisplayRule());

  const char* feedPattern = bInch ? "0.0000" : "0.00";
  for (auto [box, value] : {std::pair{&txtHex, c.hex}, {&txtfz, c.fz}, {&txthm, c.hm}})
    if (ValueOf(*box) == 0) ShowInBox(*box, value / length, feedPattern);

  if (gbShowTooltip) {
    auto tip = [](forms::Control& control, double value) {
      control.setToolTipText(runtime::numberToText(value));
    };
    tip(lblVf, c.vf / length);
    tip(lblVfm, c.Vfm / length);
    tip(lblVc, bInch ? c.vc * units::FeetPerMetre : c.vc);
    tip(lblQ, bInch ? units::Cm3ToIn3(c.q) : c.q);
    tip(txtHex, c.hex / length);
    tip(txtfz, c.fz / length);
    tip(txthm, c.hm / length);
    tip(lbln, c.n);
    tip(lblPc, power);
    tip(lblTorque, torque);
  }
  gdDap = c.Dap;
  gdKc = c.Kc;
}
