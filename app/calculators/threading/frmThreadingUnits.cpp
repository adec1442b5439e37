// SPDX-License-Identifier: MIT
// The threading window's unit captions, the headings of its infeed table, and its part of the unit
// switch: the diameter, the speed, the lead and the total infeed, converted from what they show. The
// infeed table shows millimetres and inches side by side and stays as it is.
#include "app/calculators/skeleton/UnitConversions.h"
#include "app/calculators/threading/frmThreading.h"
#include "app/core/Language.h"
#include "app/core/SharedHelpers.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"

using namespace modQuorix;
using namespace units;

void frmThreading::SetMetric() {
  lblParam(3).setCaption("mm");
  lblRes(1).setCaption("m/min");
  lblRes(5).setCaption("mm/" + GetText(1263));
  lblRes(9).setCaption("mm");
}

void frmThreading::SetInch() {
  const std::string inch = GetText(1046);
  lblParam(3).setCaption(inch);
  lblRes(1).setCaption("ft/min");
  lblRes(5).setCaption(inch + "/" + GetText(1263));
  lblRes(9).setCaption(inch);
}

// An empty table (results cleared) gets its headings back with the next calculation.
void frmThreading::SetInfeedTableHeader() {
  try {
    SetHeaderCaption(lblHeader, sHeaderText);
    FitHeaderFont();
    if (fgap.rows() >= 2) {
      const std::string units = "[mm] / [" + GetText(1046) + "]";
      const std::string headings[2][3] = {{GetText(1236), GetText(1237), GetText(1238)}, {"", units, units}};
      for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 3; ++col) {
          fgap.setTextMatrix(row, col, headings[row][col]);
          fgap.setRow(row);
          fgap.setCol(col);
          fgap.setCellAlignment(forms::Alignment::Center);
        }
      }
    }
    if (bInch)
      SetInch();
    else
      SetMetric();
  } catch (const std::exception& e) {
    ShowError(e);
  }
}

void frmThreading::ConvertUnits(bool toInch) {
  ConvertBox(txtd, toInch ? MmToInch : InchToMm, toInch ? "0.000" : "0.00");
  ConvertResult(lblVc, toInch ? MetresToFeet : FeetToMetres, Whole);
  ConvertResult(lblLeadHelix, toInch ? MmToInch : InchToMm, toInch ? "0.0000" : "0.00");
  // The total infeed comes from the millimetres it was read as, not from the rounded inches shown.
  if (!lblap.caption().empty()) {
    lblap.setCaption(toInch ? runtime::formatNumber(MmToInch(stockShown_), "0.000")
                            : runtime::numberToText(stockShown_));
    lblap.setToolTipText("");
  }
}
