// SPDX-License-Identifier: MIT
// The holemaking window's part of the unit switch: its boxes, results and sliders converted from what
// they show (speeds by 3.28 feet per metre), and the diameter range looked up again in the new units.
#include "app/calculators/holemaking/frmDrilling.h"
#include "app/calculators/skeleton/UnitConversions.h"
#include "platform/runtime/Conversions.h"

using namespace units;

namespace {

double hpFromKw(double kw) {
  return kw * HpPerKw;
}
double kwFromHp(double hp) {
  return hp / HpPerKw;
}
double lbsFromN(double n) {
  return n * LbfPerN;
}
double nFromLbs(double lbs) {
  return lbs / LbfPerN;
}
double gallonsFromLitres(double l) {
  return l * GallonPerLitre;
}
double litresFromGallons(double gallons) {
  return gallons / GallonPerLitre;
}
double psiFromMpa(double mpa) {
  return mpa * PsiPerMpa;
}
double mpaFromPsi(double psi) {
  return psi / PsiPerMpa;
}
// The feed slider's units: hundredths of a millimetre, ten-thousandths of an inch.
double feedStepsToInch(double steps) {
  return steps / 100 / MmPerInch * 10000;
}
double feedStepsToMetric(double steps) {
  return steps / 10000 * MmPerInch * 100;
}

// The limits in the order that keeps the minimum below the maximum: towards inch the maximum first,
// towards metric the minimum first.
void setLimits(forms::Slider& slider, bool toInch, int min, int max) {
  if (toInch) {
    slider.setMax(max);
    slider.setMin(min);
  } else {
    slider.setMin(min);
    slider.setMax(max);
  }
}

}  // namespace

// The limits in the new units, the thumb in the middle until its box gives it a value.
bool frmDrilling::RescaleSlider(forms::Slider& slider, forms::Label& percent, SwitchedLimits& limits, bool toInch,
                                Conversion convert, const forms::TextBox& box, const std::string& boxBefore) {
  const SwitchedLimits before{slider.min(), slider.max(), slider.value(), 0, 0, percent.caption(), box.text(), true};
  if (limits.kept && limits.min == slider.min() && limits.max == slider.max() && limits.boxText == boxBefore) {
    setLimits(slider, toInch, limits.beforeMin, limits.beforeMax);
    slider.setValue(limits.beforeValue);
    percent.setCaption(limits.beforePercent);
    limits = before;
    limits.min = slider.min(), limits.max = slider.max();
    return true;
  }
  setLimits(slider, toInch, runtime::toLong(convert(slider.min())), runtime::toLong(convert(slider.max())));
  limits = before;
  limits.min = slider.min(), limits.max = slider.max();
  slider.setValue(runtime::toLong((slider.max() + slider.min()) / 2.0));
  return false;
}

void frmDrilling::ConvertUnits(bool toInch) {
  const Conversion length = toInch ? MmToInch : InchToMm;
  const Conversion speed = toInch ? MetresToFeetBy328 : FeetBy328ToMetres;
  // An empty box gives its slider no value to show: the slider stays in the middle of its new range
  // and its percentage keeps its text.
  const bool speedShown = ValueOf(txtVc) > 0;
  const std::string speedText = txtVc.text(), feedText = txtfn.text();
  const bool feedShown = ValueOf(txtfn) > 0;
  ConvertBox(txtd, length, toInch ? "0.000" : "0.0");
  ConvertBox(txtDepth, length, toInch ? NumberFormat("0.0") : Whole);
  ConvertBox(txtVc, speed, Whole);
  txtVc.setToolTipText("");
  const bool speedBack = RescaleSlider(slVc, lblPr(0), speedLimits_, toInch, speed, txtVc, speedText);
  SpreadTicks(slVc);
  ConvertBox(txtfn, length, toInch ? "0.000" : "0.00");
  const bool feedBack = RescaleSlider(slfn, lblPr(1), feedLimits_, toInch,
                                      toInch ? feedStepsToInch : feedStepsToMetric, txtfn, feedText);
  SpreadTicks(slfn);
  ConvertBox(txtVf, length, Whole);
  // Thumb, box and percentage agree again: each slider takes its box's converted value.
  if (speedShown && !speedBack) SyncSlider(slVc, lblPr(0), ValueOf(txtVc));
  if (feedShown && !feedBack) SyncSlider(slfn, lblPr(1), ValueOf(txtfn) * (toInch ? 10000 : 100));

  const NumberFormat rule = NumberFormat::DisplayRule();
  ConvertResult(lblPc, toInch ? hpFromKw : kwFromHp, rule);
  ConvertResult(lblFf, toInch ? lbsFromN : nFromLbs, rule);
  ConvertResult(lblMc, toInch ? NmToLbfFt : LbfFtToNm, rule);
  ConvertResult(lblQ, toInch ? Cm3ToIn3 : In3ToCm3, toInch ? NumberFormat("0.0") : Whole);
  ConvertResult(lblql, toInch ? gallonsFromLitres : litresFromGallons, toInch ? NumberFormat("0.0") : Whole);
  ConvertResult(lblp, toInch ? psiFromMpa : mpaFromPsi, toInch ? Whole : NumberFormat("0.0"));
  ConvertResult(lblV, toInch ? gallonsFromLitres : litresFromGallons, toInch ? NumberFormat("0.0") : Whole);

  // The range is looked up in the new units; with a group but no grade its tool tips stay.
  bInch = toInch;
  ShowDiameterRange();
}
