// SPDX-License-Identifier: MIT
// The holemaking calculation: the checks of the Calculate button, the inputs written to clsDrilling
// (always metric) for the drill type's hole and coolant methods, the results in the window's units,
// and the mark of a result inside or outside the recommended range of the two sliders.
#include "app/calculators/holemaking/frmDrilling.h"
#include "app/calculators/skeleton/UnitConversions.h"
#include "app/core/Language.h"
#include "app/core/SharedHelpers.h"
#include "app/core/modQuorix.h"
#include "platform/automation/Variant.h"
#include "platform/forms/Application.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"

using namespace modQuorix;
using units::NumberFormat;

namespace {

constexpr forms::Color LightRed = forms::rgb(0xFF, 0xC0, 0xC0);
// Deepest hole of the single-tube and of the ejector system, in drill diameters.
constexpr double SingleTubeDepth = 150;
constexpr double EjectorDepth = 100;

std::string shown(double value, NumberFormat format) {
  return units::ShownNumber(value, format);
}

// The wet coefficient where the grade has one, else the dry one; neither: none.
std::optional<double> coefficient(const dao::Recordset& grade, const std::string& name) {
  for (const char* kind : {"_wet", "_dry"}) {
    const automation::Variant value = grade.fields(name + kind);
    if (!value.isNull()) return value.toDouble();
  }
  return std::nullopt;
}

// Machining time: "0.00" below 10 s, "0.0" below 60 s, whole seconds above; inch always "0.00".
NumberFormat timeFormat(double t, bool inch) {
  if (inch || t < 10) return "0.00";
  return t < 60 ? NumberFormat("0.0") : units::Whole;
}

// Hole depth in diameters: whole above 50, "0.0" above 10, else "0.00".
NumberFormat depthRatioFormat(double ratio) {
  if (ratio > 50) return units::Whole;
  return ratio > 10 ? NumberFormat("0.0") : NumberFormat("0.00");
}

}  // namespace

// Dc and fn must be above 0: a negative one would give negative speeds, power and time.
bool frmDrilling::CheckCalculationInputs() {
  if (!(ValueOf(txtd) > 0)) return RefuseInput(GetText(1056), txtd);
  if (!(ValueOf(txtfn) > 0)) {
    app().beep();
    return RefuseInput(GetText(1151), txtfn);
  }
  return true;
}

// No speed, depth or feed rate below 0; an empty hole depth is none, and an empty cutting speed, spindle
// speed or feed rate is one the window has not derived yet.
std::vector<inputs::InputRule> frmDrilling::InputRules() {
  using namespace inputs;
  auto caption = [this](int label) { return CaptionName(lblParam(label).caption()); };
  return {AboveZero(txtd, caption(0)),    ZeroOrAbove(txtDepth, caption(2)), ZeroOrAbove(txtVc, caption(8)),
          AboveZero(txtfn, caption(4)),   ZeroOrAbove(txtn, caption(10)),    ZeroOrAbove(txtVf, caption(6))};
}

bool frmDrilling::SetComponentInputs(Rennick::DrillingComponent& c) {
  try {
    c.d = LengthToMm(ValueOf(txtd));
    c.fn = LengthToMm(ValueOf(txtfn));
    if (iFormel == 13) FollowGeometryChange(c);
    c.KappaR = oUtil->Radians(dKr).toDouble();
    c.vc = bInch ? ValueOf(txtVc) / units::FeetPerMetre : ValueOf(txtVc);
    // An empty hole depth passes nothing: time and depth ratio come out 0.
    if (!txtDepth.text().empty()) c.HoleDepth = LengthToMm(ValueOf(txtDepth));
    const bool halfFeedPerEdge = iFormel == 11 || iFormel == 12 || iFormel == 14;
    c.fz = halfFeedPerEdge ? c.fn / 2 : c.fn;
    c.ap = c.d / 2;
    c.Epa = 2 * c.KappaR;
    c.Kc = (cboMaterial.listIndex() >= 0 ? rsMaterial : rsQRG).fields("Kc").toDouble();
    if (auto v = coefficient(rsGrade, "VCA")) c.Vca = *v;
    if (auto v = coefficient(rsGrade, "VCB")) c.Vcb = *v;
    if (auto v = coefficient(rsGrade, "VCC")) c.Vcc = *v;
    return true;
  } catch (const std::exception& e) {
    ShowError(e);
    return false;
  }
}

// After a geometry pick the feed slider comes to the feed, unless the last results are marked out of
// the recommended range (then it waits for a result inside it).
void frmDrilling::FollowGeometryChange(Rennick::DrillingComponent& c) {
  if (!bGeometryChanged || ResultMarkedOutOfRange()) return;
  const double feed = bInch ? units::MmToInch(c.fn) : c.fn;
  slfn.setValue(runtime::toLong(feed * FeedSliderScale()));
  txtfn.setText(runtime::numberToText(feed));
  bGeometryChanged = false;
}

// The hole method of the drill type, then its coolant method. A failed hole calculation is the
// calculation's failure; a failed coolant calculation leaves only the coolant rows empty.
bool frmDrilling::CallComponent(Rennick::DrillingComponent& c) {
  bool deepHole = DeepHole();
  const bool hole = iFormel == 13 ? c.CalcHoleTamberDrill() : c.CalcHole(deepHole);
  if (!hole) return false;
  switch (iFormel) {
    case 12:
      coolantCalculated_ = c.Calc_Fluid_Kestra();
      break;
    case 13:
      coolantCalculated_ = c.Calc_Fluid_Tamber();
      break;
    case 21:
    case 22:
      coolantCalculated_ = Ejector() ? c.Calc_Fluid_Deep() : c.Calc_Fluid_DeepTolvekSTS();
      break;
    case 23:
      coolantCalculated_ = Ejector() ? c.Calc_Fluid_Deep() : c.Calc_Fluid_DeepTSTS();
      break;
    default:
      coolantCalculated_ = c.Calc_Fluid_KestraV();
      break;
  }
  return true;
}

// The hole methods answer False only after a run-time error (an overflow, a missing formula class):
// its number and text in the error box, and nothing is shown.
CalculatorForm::Outcome frmDrilling::ComponentRefused(Rennick::DrillingComponent& c) {
  ShowError(c.ErrNum, c.ErrMsg);
  return Outcome::Failed;
}

void frmDrilling::ShowComponentResults(Rennick::DrillingComponent& c) {
  try {
    ShowDrillingResults(c);
  } catch (const std::exception& e) {
    ShowError(e);
  }
}

// Each value is compared with the display's thresholds as shown, in inch units converted.
void frmDrilling::ShowDrillingResults(Rennick::DrillingComponent& c) {
  const NumberFormat rule = NumberFormat::DisplayRule();
  ShowResult(lblFf, bInch ? c.Ff * units::LbfPerN : c.Ff, rule);
  ShowResult(lblMc, bInch ? c.Mc * units::LbfFtPerNm : c.Mc, rule);
  ShowResult(lblPc, bInch ? c.Pc * units::HpPerKw : c.Pc, rule);
  ShowResult(lblQ, bInch ? units::Cm3ToIn3(c.q) : c.q, bInch ? NumberFormat("0.0") : units::Whole);
  // Time and depth ratio are those of the hole depth; without one there are none to show.
  const bool depthGiven = c.HoleDepth > 0;
  lblt.setCaption(depthGiven ? shown(c.t, timeFormat(c.t, bInch)) : "");
  if (coolantCalculated_) {
    if (iFormel != 11 && iFormel != 14)
      ShowResult(lblp, bInch ? c.p * units::PsiPerMpa : c.p, bInch ? units::Whole : NumberFormat("0.0"));
    ShowResult(lblql, bInch ? c.ql * units::GallonPerLitre : c.ql, bInch ? NumberFormat("0.0") : rule);
    ShowResult(lblV, bInch ? c.V * units::GallonPerLitre : c.V, bInch ? NumberFormat("0.0") : units::Whole);
  } else {
    // No coolant data rather than another calculation's.
    for (forms::Label* coolant : {&lblp, &lblql, &lblV}) coolant->setCaption("");
  }
  lblHD.setCaption(depthGiven ? shown(c.HDxDC, depthRatioFormat(c.HDxDC)) : "");
  if (!depthGiven)
    for (forms::Label* result : {&lblt, &lblHD}) result->setToolTipText("");

  // The deepest hole of the coolant system; the short-hole drills keep the single-tube limit and show
  // the line without a text.
  lblxDCWarn.setVisible(false);
  lblxDCWarn.setCaption(txtDepth.toolTipText());
  depthWarningText_ = DepthLimitText();
  const double limit = (Ejector() ? EjectorDepth : SingleTubeDepth) * c.d;
  if (c.HoleDepth > limit) lblxDCWarn.setVisible(true);
  if (gbShowTooltip) ShowResultTips(c);
}

// The unrounded values, in the window's units, while Ctrl+F9 has them on.
void frmDrilling::ShowResultTips(const Rennick::DrillingComponent& c) {
  auto tip = [](forms::Label& label, double value) { label.setToolTipText(runtime::numberToText(value)); };
  tip(lblFf, bInch ? c.Ff * units::LbfPerN : c.Ff);
  tip(lblMc, bInch ? c.Mc * units::LbfFtPerNm : c.Mc);
  tip(lblPc, bInch ? c.Pc * units::HpPerKw : c.Pc);
  tip(lblQ, bInch ? units::Cm3ToIn3(c.q) : c.q);
  if (lblp.visible()) tip(lblp, bInch ? c.p * units::PsiPerMpa : c.p);
  tip(lblql, bInch ? c.ql * units::GallonPerLitre : c.ql);
  tip(lblV, bInch ? c.V * units::GallonPerLitre : c.V);
  if (c.HoleDepth > 0) {
    tip(lblt, c.t);
    tip(lblHD, c.HDxDC);
  }
}

// The range mark follows every calculation that got past the checks, also a failed one.
void frmDrilling::AfterCalculation(Outcome) {
  MarkResult(ResultInRange());
}

// Inside when cutting speed and feed lie within both sliders' ranges (ends included); a disabled
// slider knows no range.
bool frmDrilling::ResultInRange() const {
  if (!slfn.enabled() || !slVc.enabled()) return false;
  const double vc = ValueOf(txtVc), fn = ValueOf(txtfn), k = FeedSliderScale();
  return slVc.min() <= vc && vc <= slVc.max() && slfn.min() / k <= fn && fn <= slfn.max() / k;
}

void frmDrilling::MarkResult(bool inRange) {
  Label1(2).setCaption(GetText(inRange ? 1031 : 1152));
  Label1(2).setForeColor(inRange ? forms::colors::White : LightRed);
  lblWarning.setCaption(inRange ? "" : GetText(1174));
}

bool frmDrilling::ResultMarkedOutOfRange() const {
  return Label1(2).foreColor() == LightRed;
}
