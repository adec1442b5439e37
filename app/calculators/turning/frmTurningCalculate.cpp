// SPDX-License-Identifier: MIT
// The turning calculation: the checks of the Calculate button, the inputs written to clsTurning
// (always metric), and the results shown in the window's units.
#include "app/calculators/skeleton/UnitConversions.h"
#include "app/calculators/turning/frmTurning.h"
#include "app/core/Language.h"
#include "app/core/SharedHelpers.h"
#include "app/core/modQuorix.h"
#include "platform/automation/Variant.h"
#include "platform/forms/Application.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"

using namespace modQuorix;
using forms::colors::Blue;
using forms::colors::Red;
using units::MetresPerFoot;
using units::MmPerInch;
using units::ShownNumber;
using units::NumberFormat;
using units::Whole;

// The checks in their order; the first that fails shows its message and takes the focus to its box.
bool frmTurning::CheckCalculationInputs() {
  if (ValueOf(txtfn) == 0 && ValueOf(txtHex) == 0 && ValueOf(txthm) == 0)
    return RefuseInput("fn, hex or hm " + GetText(1253), txtfn);
  // The component works from the feed entered last.
  KeepFeedTypedLast();
  if (bRound) {
    if (ValueOf(txtKriC) == 0) return RefuseInput(GetText(1268), txtKriC);
  } else {
    if (ValueOf(txtre) == 0) return RefuseInput(GetText(1126), txtre);
    if (txtKriC.text().empty()) return RefuseInput(GetText(1066), txtKriC);
  }
  if (ValueOf(txtd(0)) == 0 && ValueOf(txtd(1)) == 0)
    return RefuseInput("Dm1, Dm2 " + GetText(1253), txtd(0));
  if (ValueOf(txtap) == 0) return RefuseInput(lblParam(12).caption() + " " + GetText(1253), txtap);
  return true;
}

// What the formulas can take: an entering angle that a cut can have (the lead angle is its complement),
// every length above 0 where one is needed; a second diameter, the length, the speed limit, the tool
// life and the passes may stay empty or 0, where they mean "none".
std::vector<inputs::InputRule> frmTurning::InputRules() {
  using namespace inputs;
  auto caption = [this](int label) { return CaptionName(lblParam(label).caption()); };
  std::vector<InputRule> rules;
  if (bRound) {
    rules.push_back(AboveZero(txtKriC, caption(8)));
  } else {
    rules.push_back(bInch ? Between(txtKriC, caption(8), -90, 90) : Between(txtKriC, caption(8), 0, 180));
    rules.push_back(AboveZero(txtre, caption(10)));
  }
  rules.push_back(ZeroOrAbove(txtfn, caption(0)));
  rules.push_back(ZeroOrAbove(txtHex, caption(2)));
  rules.push_back(ZeroOrAbove(txthm, caption(4)));
  rules.push_back(AboveZero(txtap, caption(12)));
  rules.push_back(ZeroOrAbove(txtd(0), "Dm1"));
  rules.push_back(ZeroOrAbove(txtd(1), "Dm2"));
  rules.push_back(ZeroOrAbove(txtlz, caption(16)));
  rules.push_back(ZeroOrAbove(txtMaxn, caption(18)));
  if (txtt.visible()) {
    rules.push_back(ZeroOrAbove(txtt, caption(6)));
    rules.push_back(ZeroOrAbove(txtnap, caption(19)));
  }
  return rules;
}

// Lengths in mm and angles in radians whatever the window shows; in inch units the Kr box holds the
// lead angle. Any failure is reported here and abandons the calculation.
bool frmTurning::SetComponentInputs(Rennick::TurningComponent& c) {
  try {
    const double factor = bInch ? MmPerInch : 1;
    c.TLife = rsGrade.fields("TLife").toDouble();
    c.fz = 0, c.hex = 0, c.hm = 0;
    const double fn = ValueOf(txtfn), hex = ValueOf(txtHex), hm = ValueOf(txthm);
    if (bInch) {
      if (fn > 0) c.fn = fn * factor;
      if (hex > 0) c.hex = hex * factor;
      if (hm > 0) c.hm = hm * factor;
    } else {
      c.fn = fn, c.hex = hex, c.hm = hm;
    }
    c.ap = ValueOf(txtap) * factor;
    const double dm1 = ValueOf(txtd(0)), dm2 = ValueOf(txtd(1));
    c.dMax = (dm1 > dm2 ? dm1 : dm2) * factor;
    c.dMin = (dm1 > dm2 ? dm2 : dm1) * factor;
    if (bRound) {
      c.iC = ValueOf(txtKriC) * factor;
    } else {
      c.KappaR = oUtil->Radians(bInch ? 90 - ValueOf(txtKriC) : ValueOf(txtKriC)).toDouble();
      c.re = ValueOf(txtre) * factor;
    }
    c.lz = ValueOf(txtlz) * factor;
    c.n_max = ValueOf(txtMaxn);
    if (ValueOf(txtt) > 0)
      c.t = ValueOf(txtt);
    else
      c.nap = ValueOf(txtnap);
    c.Vcb = GradeCoefficient("VCB");
    c.Vca = GradeCoefficient("VCA");
    c.Vcc = GradeCoefficient("VCC");
    const dao::Recordset& group = cboMaterial.listIndex() < 0 ? rsQRG : rsMaterial;
    c.Avc = group.fields("Avc").toDouble();
    c.Bvc = group.fields("Bvc").toDouble();
    c.Kc1 = group.fields("Kc").toDouble();
    c.Alpha = rsGrade.fields("Alpha").toDouble();
    c.HB = lHB;
    if (cboWiper.text() == "Wiper") c.Wiper = true;
    c.Inch = bInch;
    return true;
  } catch (const std::exception& e) {
    ShowError(e);
    return false;
  }
}

void frmTurning::BeforeRefusalShown(Rennick::TurningComponent& c) {
  txtt.setText(runtime::formatNumber(c.t, "0.0"));
  txtt.setToolTipText("");
  txtnap.setText("");
}

// After a tool-life range error the user corrects the tool life.
void frmTurning::AfterRefusalShown(Rennick::TurningComponent& c) {
  const uint32_t err = static_cast<uint32_t>(c.Err);
  if (err >= 0x80040203u && err <= 0x80040205u && txtt.canTakeFocus()) txtt.setFocus();
}

void frmTurning::ShowComponentResults(Rennick::TurningComponent& c) {
  bClear = false;
  try {
    ShowTurningResults(c);
  } catch (const std::exception& e) {
    ShowError(e);
  }
  bClear = true;
}

void frmTurning::ShowTurningResults(Rennick::TurningComponent& c) {
  for (forms::Label* roughness : {&lblRt, &lblRa, &lblRMS}) roughness->setForeColor(Blue);
  const bool speedLimit = c.nMin >= c.n_max || c.nMax >= c.n_max;
  lbln.setForeColor(speedLimit ? Red : Blue);
  if (speedLimit) c.nap = 0;

  const double dm1 = ValueOf(txtd(0)), dm2 = ValueOf(txtd(1));
  const bool inward = dm1 > dm2;  // the first value of a range belongs to Dm1
  if (runtime::toLong(c.nMax) == runtime::toLong(c.nMin))
    ShowResult(lbln, c.nMin, Whole);
  else if (inward)
    ShowResultRange(lbln, c.nMin, c.nMax, Whole);
  else
    ShowResultRange(lbln, c.nMax, c.nMin, Whole);

  const double speed = bInch ? MetresPerFoot : 1;
  if (bInch)
    ShowResult(lblVc, c.VcRound / speed, Whole);
  else
    ShowResult(lblVc, runtime::numberToText(c.VcRound), c.VcRound);
  // The speeds at both ends come back from the spindle speeds and differ in their last bits where they
  // are one speed: compared as whole m/min, as the range shows them, in both systems.
  const bool oneSpeed = runtime::toLong(c.VcMax) == runtime::toLong(c.VcMin);
  if (oneSpeed)
    ShowResult(lblVcStartStop, c.VcMin / speed, Whole);
  else if (inward)
    ShowResultRange(lblVcStartStop, c.VcMax / speed, c.VcMin / speed, Whole);
  else
    ShowResultRange(lblVcStartStop, c.VcMin / speed, c.VcMax / speed, Whole);

  // Removal rate and cutting time belong to a cut path: a length, or two diameters apart. Without one
  // the component gives 0 for both, which the window does not show as a result.
  const bool cutPath = dm1 != dm2 || ValueOf(txtlz) != 0;
  if (!cutPath)
    lblQ.setCaption("");
  else
    ShowResult(lblQ, bInch ? units::Cm3ToIn3(c.q) : c.q, bInch ? NumberFormat("0.0") : Whole);
  const double power = bInch ? c.Pc * units::HpPerKw : c.Pc;
  ShowResult(lblPc, power, units::NumberFormat::DisplayRule());
  lblTc.setCaption(cutPath ? runtime::formatNumber(c.Tc, "0.00") : "");
  if (!cutPath)
    for (forms::Label* result : {&lblQ, &lblTc}) result->setToolTipText("");

  if (cboWiper.text() == "Wiper" && (dm1 - dm2) * ValueOf(txtlz) != 0)
    for (forms::Label* roughness : {&lblRt, &lblRa, &lblRMS}) roughness->setForeColor(Red);
  if (bInch) {
    ShowResult(lblRt, c.Rt * 1000 / MmPerInch, Whole);
    ShowResult(lblRa, c.Ra * 1000 / MmPerInch, Whole);
    ShowResult(lblRMS, c.RMS * 1000 / MmPerInch, Whole);
  } else {
    ShowResult(lblRt, c.Rt, "0.0");
    ShowResult(lblRa, c.Ra, "0.00");
    ShowResult(lblRMS, c.RMS, "0.00");
  }

  // The feed box the user gave keeps its text; the two computed ones are filled.
  const std::pair<forms::TextBox*, double> feeds[] = {{&txtHex, c.hex}, {&txtfn, c.fn}, {&txthm, c.hm}};
  for (auto [box, value] : feeds)
    if (ValueOf(*box) == 0) ShowInBox(*box, bInch ? value / MmPerInch : value, bInch ? "0.000" : "0.00");

  txtt.setText(runtime::formatNumber(c.t, "0.0"));
  if (c.nap == 0) {
    txtnap.setText("");
    txtnap.setToolTipText("");
  } else {
    txtnap.setText(c.nap < 10 ? runtime::formatNumber(c.nap, "0.0") : ShownNumber(c.nap, Whole));
  }
  if (gbShowTooltip) ShowResultTips(c, power);
}

// The unrounded values, in the window's units, while Ctrl+F9 has them on.
void frmTurning::ShowResultTips(const Rennick::TurningComponent& c, double power) {
  const double length = bInch ? MmPerInch : 1;
  auto tip = [](forms::Control& control, double value) {
    control.setToolTipText(runtime::numberToText(value));
  };
  tip(lblVc, c.vc / (bInch ? MetresPerFoot : 1));
  // A result the window does not show has no unrounded value either.
  if (!lblQ.caption().empty()) tip(lblQ, bInch ? units::Cm3ToIn3(c.q) : c.q);
  tip(txtHex, c.hex / length);
  tip(txtfn, c.fn / length);
  tip(txthm, c.hm / length);
  for (auto [label, value] : {std::pair{&lblRt, c.Rt}, {&lblRa, c.Ra}, {&lblRMS, c.RMS}})
    tip(*label, bInch ? value * 1000 / MmPerInch : value);
  tip(lblPc, power);
  if (!lblTc.caption().empty()) tip(lblTc, c.Tc);
  tip(txtt, c.t);
  tip(txtnap, c.nap);
}
