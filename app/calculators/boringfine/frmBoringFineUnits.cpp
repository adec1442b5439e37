// SPDX-License-Identifier: MIT
// The fine boring window's part of the unit switch: its boxes, hidden ones included, and the results,
// converted from the texts they show; empty boxes stay empty, the removal rate and the power keep
// decimals.
#include "app/calculators/boringfine/frmBoringFine.h"
#include "app/calculators/skeleton/UnitConversions.h"

using namespace units;

void frmBoringFine::ConvertUnits(bool toInch) {
  const Conversion length = toInch ? MmToInch : InchToMm;
  ConvertCommonBoxes(toInch);
  ConvertBox(txtap, length, toInch ? "0.000" : "0.0");
  for (forms::TextBox* box : {&txtd, &txtD21, &txtL3})
    ConvertBox(*box, length, toInch ? NumberFormat("0.000") : Whole);
  ConvertCommonResults(toInch, toInch ? "0.00" : "0.0");
}
