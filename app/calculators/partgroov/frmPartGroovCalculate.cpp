// SPDX-License-Identifier: MIT
// The parting and grooving calculation: the checks of the Calculate button, the inputs written to
// clsTurning (always metric), and the results shown in the window's units.
#include "app/calculators/partgroov/frmPartGroov.h"
#include "app/calculators/skeleton/UnitConversions.h"
#include "app/core/Language.h"
#include "app/core/SharedHelpers.h"
#include "app/core/modQuorix.h"
#include "platform/automation/Variant.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"

using namespace modQuorix;
using forms::colors::Blue;
using forms::colors::Red;
using units::MetresPerFoot;
using units::MmPerInch;
using units::ShownNumber;
using units::Whole;

// A feed value and a diameter; the component completes the feed from the value entered last.
bool frmPartGroov::CheckCalculationInputs() {
  if (ValueOf(txtfn) == 0 && ValueOf(txtHex) == 0 && ValueOf(txthm) == 0)
    return RefuseInput("fn, hex or hm " + GetText(1253), txtfn);
  KeepFeedTypedLast();
  // One diameter of 0 is a plunge from or to the centre.
  if (ValueOf(txtd(0)) == 0 && ValueOf(txtd(1)) == 0)
    return RefuseInput("Dm1, Dm2 " + GetText(1253), txtd(0));
  return true;
}

// What the formulas can take: a side angle that leaves both corners an entering angle between 0 and
// 180 degrees (empty: a straight edge); no value below 0. A sharp corner, an empty width, speed limit
// or tool life and one diameter of 0 reach the component as they always did, and the feed boxes other
// than the one given stay empty or 0.
std::vector<inputs::InputRule> frmPartGroov::InputRules() {
  using namespace inputs;
  auto caption = [this](int label) { return CaptionName(lblParam(label).caption()); };
  std::vector<InputRule> rules{MayBeEmpty(Between(txta, caption(8), -90, 90)),
                              ZeroOrAbove(txtre(0), caption(10)),
                              ZeroOrAbove(txtre(1), caption(10) + "2"),
                              ZeroOrAbove(txtla, caption(12)),
                              ZeroOrAbove(txtfn, caption(0)),
                              ZeroOrAbove(txtHex, caption(2)),
                              ZeroOrAbove(txthm, caption(4)),
                              ZeroOrAbove(txtd(0), "Dm1"),
                              ZeroOrAbove(txtd(1), "Dm2"),
                              ZeroOrAbove(txtn_max, caption(16))};
  if (txtt.visible()) rules.push_back(ZeroOrAbove(txtt, caption(6)));
  return rules;
}

// Lengths in mm and the angle in radians whatever the window shows. Any failure is reported here and
// abandons the calculation.
bool frmPartGroov::SetComponentInputs(Rennick::TurningComponent& c) {
  try {
    const double factor = bInch ? MmPerInch : 1;
    c.TLife = GradeToolLife();
    c.n_max = ValueOf(txtn_max);
    c.fz = 0, c.hex = 0, c.hm = 0;
    const double fn = ValueOf(txtfn), hex = ValueOf(txtHex), hm = ValueOf(txthm);
    if (bInch) {
      if (fn > 0) c.fn = fn * factor;
      if (hex > 0) c.hex = hex * factor;
      if (hm > 0) c.hm = hm * factor;
    } else {
      c.fn = fn, c.hex = hex, c.hm = hm;
    }
    c.la = ValueOf(txtla) * factor;
    const double dm1 = ValueOf(txtd(0)) * factor, dm2 = ValueOf(txtd(1)) * factor;
    c.dMax = dm1 > dm2 ? dm1 : dm2;
    c.dMin = dm1 > dm2 ? dm2 : dm1;
    c.re = ValueOf(txtre(0)) * factor;
    c.re2 = ValueOf(txtre(1)) * factor;
    c.a = oUtil->Radians(ValueOf(txta)).toDouble();
    c.t = ValueOf(txtt);
    c.Vcb = GradeCoefficient("VCB");
    c.Vca = GradeCoefficient("VCA");
    c.Vcc = GradeCoefficient("VCC");
    const dao::Recordset& group = cboMaterial.listIndex() < 0 ? rsQRG : rsMaterial;
    c.Avc = group.fields("Avc").toDouble();
    c.Bvc = group.fields("Bvc").toDouble();
    c.Kc1 = group.fields("Kc").toDouble();
    c.Alpha = rsGrade.fields("Alpha").toDouble();
    c.HB = lHB;
    c.Inch = bInch;
    return true;
  } catch (const std::exception& e) {
    ShowError(e);
    return false;
  }
}

// What was shown before an error stays shown; the calculation counts as done.
void frmPartGroov::ShowComponentResults(Rennick::TurningComponent& c) {
  try {
    ShowPartGroovResults(c);
  } catch (const std::exception& e) {
    ShowError(e);
  }
}

void frmPartGroov::ShowPartGroovResults(const Rennick::TurningComponent& c) {
  lbln.setForeColor(c.nMin >= c.n_max || c.nMax >= c.n_max ? Red : Blue);
  const bool inward = ValueOf(txtd(0)) > ValueOf(txtd(1));  // the first value of a range belongs to Dm1
  if (runtime::toLong(c.nMax) == runtime::toLong(c.nMin))
    ShowResult(lbln, c.nMin, Whole);
  else if (inward)
    ShowResultRange(lbln, c.nMin, c.nMax, Whole);
  else
    ShowResultRange(lbln, c.nMax, c.nMin, Whole);

  const double speed = bInch ? MetresPerFoot : 1;
  if (bInch) {
    // Feet per minute from the unrounded speed: whole below 50, else to fives.
    const double feet = c.vc / MetresPerFoot;
    ShowResult(lblVc, feet < 50 ? ShownNumber(feet, Whole) : std::to_string(RoundToFive(feet)), feet);
  } else {
    ShowResult(lblVc, runtime::numberToText(c.VcRound), c.VcRound);
  }
  const bool oneSpeed = bInch ? runtime::toLong(c.VcMax) == runtime::toLong(c.VcMin) : c.VcMax == c.VcMin;
  if (oneSpeed)
    ShowResult(lblVcStartStop, c.VcMin / speed, Whole);
  else if (inward)
    ShowResultRange(lblVcStartStop, c.VcMax / speed, c.VcMin / speed, Whole);
  else
    ShowResultRange(lblVcStartStop, c.VcMin / speed, c.VcMax / speed, Whole);

  ShowResult(lblQ, bInch ? units::Cm3ToIn3(c.q) : c.q, bInch ? units::NumberFormat("0.0") : Whole);
  const double power = bInch ? c.Pc * units::HpPerKw : c.Pc;
  ShowResult(lblPc, power, units::NumberFormat::DisplayRule());
  lblTc.setCaption(runtime::formatNumber(c.Tc, "0.00"));

  // The feed box the user gave keeps its text; the empty ones show what the component completed.
  const std::pair<forms::TextBox*, double> feeds[] = {{&txtHex, c.hex}, {&txtfn, c.fn}, {&txthm, c.hm}};
  for (auto [box, value] : feeds)
    if (ValueOf(*box) == 0) ShowInBox(*box, bInch ? value / MmPerInch : value, bInch ? "0.000" : "0.00");
  if (gbShowTooltip) ShowResultTips(c, power);
}

// The unrounded values, in the window's units, while Ctrl+F9 has them on.
void frmPartGroov::ShowResultTips(const Rennick::TurningComponent& c, double power) {
  const double length = bInch ? MmPerInch : 1;
  auto tip = [](forms::Control& control, double value) {
    control.setToolTipText(runtime::numberToText(value));
  };
  tip(lblVc, c.vc / (bInch ? MetresPerFoot : 1));
  tip(lblQ, bInch ? units::Cm3ToIn3(c.q) : c.q);
  tip(txtHex, c.hex / length);
  tip(txtfn, c.fn / length);
  tip(txthm, c.hm / length);
  tip(lblPc, power);
  tip(lblTc, c.Tc);
}
