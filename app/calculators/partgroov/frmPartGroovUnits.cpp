// SPDX-License-Identifier: MIT
// The parting and grooving window's part of the unit switch: its lengths and results, converted from
// the texts they show into the other system. Angle, spindle speeds, tool life and time keep theirs.
#include "app/calculators/partgroov/frmPartGroov.h"
#include "app/calculators/skeleton/UnitConversions.h"

using namespace units;

void frmPartGroov::ConvertUnits(bool toInch) {
  const Conversion length = toInch ? MmToInch : InchToMm;
  const NumberFormat inchLength = "0.000";
  for (forms::TextBox* insert : {&txtre(0), &txtre(1), &txtla})
    ConvertBox(*insert, length, toInch ? inchLength : "0.0");
  for (forms::TextBox* feed : {&txtfn, &txtHex, &txthm}) {
    ConvertBox(*feed, length, toInch ? inchLength : "0.00");
    feed->setToolTipText("");
  }
  for (forms::TextBox* diameter : {&txtd(0), &txtd(1)})
    ConvertBox(*diameter, length, toInch ? inchLength : Whole);

  ConvertResult(lblVc, toInch ? MetresToFeet : FeetToMetres, Whole);
  ConvertResult(lblVcStartStop, toInch ? MetresToFeet : FeetToMetres, Whole, false);
  ConvertResult(lblQ, toInch ? Cm3ToIn3 : In3ToCm3, Whole);
  ConvertResult(lblPc, toInch ? KwToHp : HpToKw, Whole);
}
