// SPDX-License-Identifier: MIT
// The milling window's part of the unit switch: its filled boxes and shown results converted from the
// texts they show, with the exact inch lengths kept beside the rounded texts.
#include "app/calculators/milling/frmMilling.h"
#include "app/calculators/skeleton/UnitConversions.h"
#include "platform/runtime/Conversions.h"

using namespace units;

void frmMilling::ConvertUnits(bool toInch) {
  const Conversion length = toInch ? MmToInch : InchToMm;
  // The other boxes' changes empty the aei or Dw box: its value is read first.
  const ShownValues::Shown aei = ShownIn(txtaeiDw, txtaeiDw.text());
  for (forms::TextBox* feed : {&txtfz, &txtHex, &txthm}) {
    ConvertBox(*feed, length, toInch ? "0.000" : "0.00");
    feed->setToolTipText("");
  }
  if (toInch && !txtd.text().empty()) inch_Dc = MmToInch(ValueOf(txtd));
  ConvertBox(txtd, length, toInch ? "0.0" : Whole);
  if (StraightInsert()) {
    // Entering angle and lead angle are each other's complement.
    if (!txtKriCD3.text().empty()) txtKriCD3.setText(runtime::numberToText(90 - ValueOf(txtKriCD3)));
    ShowAngleIcon(toInch);
  } else {
    if (toInch && !txtKriCD3.text().empty()) inch_iC = MmToInch(ValueOf(txtKriCD3));
    ConvertBox(txtKriCD3, length, toInch ? "0.000" : Whole);
  }
  ConvertBox(txtap, length, toInch ? "0.000" : "0.0");
  ConvertBox(txtaeDm, length, toInch ? "0.0" : Whole);
  ConvertBox(txtaeiDw, aei, length, toInch ? NumberFormat("0.0") : Whole);

  ConvertResult(lblVc, toInch ? MetresToFeetBy328 : FeetBy328ToMetres, Whole);
  ConvertResult(lblVf, length, Whole);
  ConvertResult(lblVfm, length, Whole);
  ConvertResult(lblQ, toInch ? Cm3ToIn3 : In3ToCm3, Whole);
  ConvertResult(lblPc, toInch ? KwToHp : HpToKw, Whole);
  ConvertResult(lblTorque, toInch ? NmToLbfFt : LbfFtToNm, "0.0");
}
