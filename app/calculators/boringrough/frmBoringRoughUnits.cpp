// SPDX-License-Identifier: MIT
// The rough boring window's part of the unit switch: its boxes, the diameter list, a diameter not yet
// added, and the results with the ap list, converted from the texts they show; empty boxes stay empty.
#include "app/calculators/boringrough/frmBoringRough.h"
#include "app/calculators/skeleton/UnitConversions.h"

using namespace units;

void frmBoringRough::ConvertUnits(bool toInch) {
  const Conversion length = toInch ? MmToInch : InchToMm;
  const NumberFormat diameter = toInch ? NumberFormat("0.000") : Whole;
  ConvertCommonBoxes(toInch);
  // Entries keep their places, so the list stays in order and keeps its selection.
  lstDc.rewrite([&](const std::string& entry) { return ShownNumber(length(ValueOfText(entry)), diameter); });
  ConvertBox(txtDc, length, diameter);
  ConvertCommonResults(toInch, Whole);
  for (int i = 0; i < cboap.listCount(); ++i)
    cboap.setList(i, ShownNumber(length(ValueOfText(cboap.list(i))), toInch ? "0.000" : "0.0"));
}
