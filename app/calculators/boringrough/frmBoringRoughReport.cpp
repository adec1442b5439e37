// SPDX-License-Identifier: MIT
// The rough boring window's rich-text report: the lines of the print sheet's sections, with tabs that
// put the values on the box's tab stops.
#include "app/calculators/boringrough/frmBoringRough.h"
#include "app/calculators/skeleton/ReportText.h"
#include "app/calculators/skeleton/ReportValues.h"
#include "app/core/Language.h"

using modQuorix::GetText;

// Writes the same sections in the same order as LayOutPrintSheet, again from the shown captions
// and texts, so a row added to one usually belongs in the other too. The number passed with each
// row sets the tabs between its caption and value.
void frmBoringRough::WriteReportLines(ReportText& text) {
  const std::optional<std::string> description = GroupDescription();
  WriteReportHead(text, 1207);
  WriteReportMaterial(text, Label1(0), description);

  ReportHeading(text, GetText(1208));
  ReportRow(text, lblParam(8).caption(), 5, WithUnit(txtKr.text(), lblParam(9)));
  ReportHeading(text, GetText(1209));
  ReportRow(text, Label1(3).caption(), 3, cboGrade.text());
  ReportRow(text, lblParam(10).caption(), 4, WithUnit(txtre.text(), lblParam(11)));

  ReportHeading(text, Label1(2).caption());
  // These three rows, cutting speed, total ap and feed per edge, are the ones the print sheet puts
  // in its frame.
  ReportEmphasis(text, lblRes(0).caption(), 3, CuttingSpeedValue());
  ReportEmphasis(text, lblRes(20).caption(), 3, WithUnit(TotalStepDepth(), lblRes(21)));
  ReportEmphasis(text, lblParam(0).caption(), 2, WithUnit(txtfz.text(), lblParam(1)));

  ReportHeading(text, GetText(1210));
  // All diameters share one row and one unit, smallest first, as in "50, 60, 80".
  ReportRow(text, lblParam(14).caption(), 4, WithUnit(DiameterTexts(), lblParam(15)));
  ReportRow(text, lblParam(16).caption(), 5, WithUnit(txtL.text(), lblParam(17)));
  ReportHeading(text, GetText(1211));
  ReportRow(text, lblParam(18).caption(), 4, WithUnit(txtMaxn.text(), lblParam(20)));
  WriteReportEstimatedResults(text);
}
