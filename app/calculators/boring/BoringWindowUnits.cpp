// SPDX-License-Identifier: MIT
// The boring windows' shared part of the unit switch: the result units, the angle caption with its
// symbol, and the boxes and results both convert in place.
#include "app/calculators/boring/BoringWindow.h"
#include "app/calculators/skeleton/UnitConversions.h"
#include "app/core/Language.h"
#include "platform/automation/CreateObject.h"
#include "platform/runtime/Conversions.h"

using namespace units;
using modQuorix::GetText;

namespace {

constexpr int SymbolGap = 50;

}  // namespace

void BoringWindow::ShowResultUnits(bool inch) {
  const std::string length = inch ? GetText(1046) : "cm";
  lblRes(1).setCaption(inch ? "ft/min" : "m/min");
  lblRes(5).setCaption(length + "\u00B3/min");
  lblRes(9).setCaption(inch ? "HP" : "kW");
  for (int i : {13, 15, 17}) lblRes(i).setCaption(inch ? "\u00B5in" : "\u00B5m");
  lblRes(19).setCaption(inch ? GetText(1046) + "/min" : "mm/min");
}

void BoringWindow::ShowAngleCaption(bool inch, forms::Label& angleCaption) {
  angleCaption.setCaption(GetText(inch ? 1161 : 1115));
  PlaceAngleSymbol(inch, angleCaption);
}

// A missing icon raises to the caller, which reports it.
void BoringWindow::PlaceAngleSymbol(bool inch, const forms::Label& angleCaption) {
  Image3.setPicture(forms::loadPicture(automation::programFolder() / (inch ? "Yr.ico" : "KappaR.ico")));
  Image3.setLeft(angleCaption.left() + angleCaption.width() + SymbolGap);
}

void BoringWindow::ConvertCommonBoxes(bool toInch) {
  const Conversion length = toInch ? MmToInch : InchToMm;
  // Entering angle and lead angle are each other's complement.
  if (!txtKr.text().empty()) txtKr.setText(runtime::numberToText(90 - ValueOf(txtKr)));
  ConvertBox(txtre, length, toInch ? "0.000" : "0.0");
  for (forms::TextBox* feed : {&txtfz, &txtHex, &txthm}) {
    ConvertBox(*feed, length, toInch ? "0.000" : "0.00");
    feed->setToolTipText("");
  }
  ConvertBox(txtL, length, toInch ? NumberFormat("0.000") : Whole);
}

void BoringWindow::ConvertCommonResults(bool toInch, NumberFormat rateAndPower) {
  ConvertResult(lblVc, toInch ? MetresToFeet : FeetToMetres, Whole);
  ConvertResult(lblvf, toInch ? MmToInch : InchToMm, toInch ? NumberFormat("0.00") : Whole);
  ConvertResult(lblQ, toInch ? Cm3ToIn3 : In3ToCm3, rateAndPower);
  ConvertResult(lblPc, toInch ? KwToHp : HpToKw, rateAndPower);
  const Conversion roughness = toInch ? MicrometresToMicroinches : MicroinchesToMicrometres;
  ConvertResult(lblRt, roughness, toInch ? Whole : "0.0");
  ConvertResult(lblRa, roughness, toInch ? Whole : "0.00");
  ConvertResult(lblRMS, roughness, toInch ? Whole : "0.00");
}
