// SPDX-License-Identifier: MIT
// The turning window's part of the unit switch: its boxes and results, converted from the texts they
// show into the other system.
#include "app/calculators/skeleton/UnitConversions.h"
#include "app/calculators/turning/frmTurning.h"
#include "platform/runtime/Conversions.h"

using namespace units;

void frmTurning::ConvertUnits(bool toInch) {
  const Conversion length = toInch ? MmToInch : InchToMm;
  const NumberFormat inchLength = "0.000";
  // Entering angle and lead angle are each other's complement; the box keeps it while hidden too.
  if (bRound)
    ConvertBox(txtKriC, length, toInch ? inchLength : "0.0");
  else if (!txtKriC.text().empty())
    txtKriC.setText(runtime::numberToText(90 - ValueOf(txtKriC)));
  if (txtre.visible()) ConvertBox(txtre, length, toInch ? inchLength : "0.0");
  for (forms::TextBox* feed : {&txtfn, &txtHex, &txthm}) {
    ConvertBox(*feed, length, toInch ? inchLength : "0.00");
    feed->setToolTipText("");
  }
  ConvertBox(txtap, length, toInch ? inchLength : "0.0");
  for (forms::TextBox* path : {&txtd(0), &txtd(1), &txtlz})
    ConvertBox(*path, length, toInch ? inchLength : Whole);

  const Conversion speed = toInch ? MetresToFeet : FeetToMetres;
  ConvertResult(lblVc, speed, Whole);
  ConvertResult(lblVcStartStop, speed, Whole, false);
  ConvertResult(lblQ, toInch ? Cm3ToIn3 : In3ToCm3, Whole);
  ConvertResult(lblPc, toInch ? KwToHp : HpToKw, Whole);
  const Conversion roughness = toInch ? MicrometresToMicroinches : MicroinchesToMicrometres;
  ConvertResult(lblRt, roughness, toInch ? Whole : "0.0");
  ConvertResult(lblRa, roughness, toInch ? Whole : "0.00");
  ConvertResult(lblRMS, roughness, toInch ? Whole : "0.00");
}
