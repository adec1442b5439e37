// SPDX-License-Identifier: MIT
// The steps of a boring calculation that both windows take: the feed check, the inputs of the speed
// law, the completion of the feed boxes, and the results as they are shown (always computed metric).
#include "app/calculators/boring/BoringWindow.h"
#include "app/calculators/skeleton/UnitConversions.h"
#include "app/core/Language.h"
#include "app/core/SharedHelpers.h"
#include "app/core/modQuorix.h"
#include "platform/automation/Variant.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"

using namespace modQuorix;
using units::MetresPerFoot;
using units::MmPerInch;

namespace {

// The wet coefficient where the grade has one, else the dry one: the windows have no coolant choice.
double coefficient(const dao::Recordset& grade, const std::string& name) {
  const automation::Variant wet = grade.fields(name + "_wet");
  return (wet.isNull() ? grade.fields(name + "_dry") : wet).toDouble();
}

// µm shown as microinches, in the order of the result display.
double microinches(double micrometres) {
  return micrometres * 1000 / MmPerInch;
}

void tip(forms::Control& control, double value) {
  control.setToolTipText(runtime::numberToText(value));
}

}  // namespace

// A negative feed counts as none: the component would calculate without any.
std::vector<inputs::InputRule> BoringWindow::SharedRules(const forms::ControlArray<forms::Label>& captions,
                                                         SharedCaptions at) {
  using namespace inputs;
  auto caption = [&captions](int label) { return CaptionName(captions(label).caption()); };
  return {bInch ? Between(txtKr, caption(at.angle), -90, 90) : Between(txtKr, caption(at.angle), 0, 180),
          AboveZero(txtre, caption(at.radius)),
          ZeroOrAbove(txtfz, caption(at.firstFeed)),
          ZeroOrAbove(txtHex, caption(at.firstFeed + 2)),
          ZeroOrAbove(txthm, caption(at.firstFeed + 4)),
          ZeroOrAbove(txtL, caption(at.length)),
          ZeroOrAbove(txtMaxn, caption(at.speedLimit))};
}

bool BoringWindow::CheckFeedInput() {
  const std::array<forms::TextBox*, 3> feeds = FeedBoxes();
  auto given = [&](int code) { return ValueOf(*feeds[static_cast<size_t>(code - 1)]) > 0; };
  if (!given(1) && !given(2) && !given(3)) return RefuseInput(GetText(1051), txtfz);
  if (iFeedInput >= 1 && iFeedInput <= 3 && given(iFeedInput))
    for (int code = 1; code <= 3; ++code)
      if (code != iFeedInput) feeds[static_cast<size_t>(code - 1)]->setText("");
  for (int code = 1; code <= 3; ++code)
    if (given(code)) {
      iFeedInput = code;
      break;
    }
  return true;
}

double BoringWindow::InMillimetres(const forms::TextBox& box) const {
  return ValueOf(box) * (bInch ? MmPerInch : 1);
}

double BoringWindow::EnteringAngle() const {
  return oUtil->Radians(bInch ? 90 - ValueOf(txtKr) : ValueOf(txtKr)).toDouble();
}

// Metric feeds go over as typed, whatever their sign; inch ones only when above 0. The coefficients
// are the chosen grade's and the group's, or the chosen material's row.
bool BoringWindow::SetComponentInputs(Rennick::TurningComponent& c) {
  try {
    SetBoringInputs(c);
    c.fz = 0, c.hex = 0, c.hm = 0;
    double* feeds[] = {&c.fz, &c.hex, &c.hm};
    const forms::TextBox* boxes[] = {&txtfz, &txtHex, &txthm};
    for (int i = 0; i < 3; ++i) {
      const double value = ValueOf(*boxes[i]);
      if (!bInch)
        *feeds[i] = value;
      else if (value > 0)
        *feeds[i] = value * MmPerInch;
    }
    c.KappaR = EnteringAngle();
    c.re = InMillimetres(txtre);
    c.lz = InMillimetres(txtL);
    c.n_max = ValueOf(txtMaxn);
    c.Vcb = coefficient(rsGrade, "VCB");
    c.Vca = coefficient(rsGrade, "VCA");
    c.Vcc = coefficient(rsGrade, "VCC");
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

// An empty box that the user focused last gives no feed: the feed that is there counts.
int BoringWindow::CompanionFeed() const {
  const double values[] = {ValueOf(txtfz), ValueOf(txtHex), ValueOf(txthm)};
  if (iFeedInput >= 1 && iFeedInput <= 3 && values[iFeedInput - 1] > 0) return iFeedInput;
  for (int code = 1; code <= 3; ++code)
    if (values[code - 1] > 0) return code;
  return 0;
}

void BoringWindow::CompleteFeeds(Rennick::TurningComponent& c, int feed, double edges, double ap) {
  // Nothing is completed from a value the formulas cannot take, nor written over it: Calculate names it.
  for (const inputs::InputRule& rule : InputRules()) {
    const bool used = rule.box == &txtre || rule.box == &txtKr || rule.box == &txtfz || rule.box == &txtHex ||
                      rule.box == &txthm;
    if (used && inputs::Judge(rule, rule.box->text(), ValueOf(*rule.box)) != inputs::Verdict::Accepted) return;
  }
  if (feed == 1)
    c.fn = edges * InMillimetres(txtfz);
  else if (feed == 2)
    c.hex = InMillimetres(txtHex);
  else
    c.hm = InMillimetres(txthm);
  c.re = InMillimetres(txtre);
  c.KappaR = EnteringAngle();
  c.ap = ap;
  if (!c.Calc_hex_hm()) {
    ShowError(c.Err, c.ErrMsg);
    return;
  }
  const double unit = bInch ? MmPerInch : 1;
  const char* pattern = bInch ? "0.000" : "0.00";
  const forms::TextBox* given = FeedBoxes()[static_cast<size_t>(feed - 1)];
  const std::pair<forms::TextBox*, double> completed[] = {
      {&txtfz, c.fn / edges / unit}, {&txtHex, c.hex / unit}, {&txthm, c.hm / unit}};
  for (auto [box, value] : completed) {
    const std::string text = runtime::formatNumber(value, pattern);
    if (box != given || ValueOfText(text) == ValueOf(*box)) ShowInBox(*box, text, value);
  }
}

void BoringWindow::ShowComponentResults(Rennick::TurningComponent& c) {
  bClear = false;
  try {
    ShowBoringResults(c);
  } catch (const std::exception& e) {
    ShowError(e);
  }
  bClear = true;
}

void BoringWindow::ShowCommonResults(const Rennick::TurningComponent& c, QuantityFormats removalRate) {
  for (forms::Label* roughness : {&lblRt, &lblRa, &lblRMS}) roughness->setForeColor(forms::colors::Blue);
  lbln.setForeColor(c.n >= c.n_max ? forms::colors::Red : forms::colors::Blue);
  ShowResult(lbln, c.n, units::Whole);
  if (bInch)
    ShowResult(lblVc, c.VcRound / MetresPerFoot, units::Whole);
  else
    ShowResult(lblVc, runtime::numberToText(c.VcRound), c.VcRound);
  ShowResult(lblvf, bInch ? c.vf / MmPerInch : c.vf, bInch ? units::NumberFormat("0.00") : units::Whole);
  if (bInch)
    ShowResult(lblQ, units::Cm3ToIn3(c.q), removalRate.inch);
  else
    ShowResult(lblQ, c.q, removalRate.metric);
  const double power = bInch ? c.Pc * units::HpPerKw : c.Pc;
  ShowResult(lblPc, power, units::NumberFormat::DisplayRule());
  // The cutting time is that of the length L; without one there is none to show.
  if (c.lz > 0) {
    lblTc.setCaption(runtime::formatNumber(c.Tc * 60, "0.0"));
  } else {
    lblTc.setCaption("");
    lblTc.setToolTipText("");
  }
  ShowRoughness(c);
}

void BoringWindow::ShowRoughness(const Rennick::TurningComponent& c) {
  if (bInch) {
    ShowResult(lblRt, microinches(c.Rt), units::Whole);
    ShowResult(lblRa, microinches(c.Ra), units::Whole);
    ShowResult(lblRMS, microinches(c.RMS), units::Whole);
  } else {
    ShowResult(lblRt, c.Rt, "0.0");
    ShowResult(lblRa, c.Ra, "0.00");
    ShowResult(lblRMS, c.RMS, "0.00");
  }
}

// The feed the user gave keeps its text; the two computed from it are filled.
void BoringWindow::FillEmptyFeeds(const Rennick::TurningComponent& c, double edges,
                                  units::NumberFormat inchFormat) {
  const std::pair<forms::TextBox*, double> feeds[] = {
      {&txtHex, c.hex}, {&txtfz, c.fn / edges}, {&txthm, c.hm}};
  for (auto [box, value] : feeds)
    if (ValueOf(*box) == 0) ShowInBox(*box, bInch ? value / MmPerInch : value, bInch ? inchFormat : "0.00");
}

void BoringWindow::ShowResultTips(const Rennick::TurningComponent& c, double edges) {
  const double length = bInch ? MmPerInch : 1;
  tip(lblVc, c.vc / (bInch ? MetresPerFoot : 1));
  tip(lblvf, c.vf / length);
  tip(lblQ, bInch ? units::Cm3ToIn3(c.q) : c.q);
  for (auto [label, value] : {std::pair{&lblRt, c.Rt}, {&lblRa, c.Ra}, {&lblRMS, c.RMS}})
    tip(*label, bInch ? microinches(value) : value);
  tip(txtHex, c.hex / length);
  tip(txtfz, c.fn / edges / length);
  tip(txthm, c.hm / length);
  tip(lblPc, bInch ? c.Pc * units::HpPerKw : c.Pc);
  if (c.lz > 0) tip(lblTc, c.Tc * 60);
}
