// SPDX-License-Identifier: MIT
// The fine boring window's rich-text report: the lines of the print sheet's sections, with tabs that
// put the values on the box's tab stops.
#include "app/calculators/boringfine/frmBoringFine.h"
#include "app/calculators/skeleton/ReportText.h"
#include "app/calculators/skeleton/ReportValues.h"
#include "app/core/Language.h"

using modQuorix::GetText;

// Numbers and unit captions are both read from the window as it stands, with no conversion here.
// ConvertUnits and SetInch or SetMetric therefore have to change them together, or a row would
// pair a number with the wrong unit.
void frmBoringFine::WriteReportLines(ReportText& text) {
  const std::optional<std::string> description = GroupDescription();
  WriteReportHead(text, 1214);
  WriteReportMaterial(text, Label1(0), description);

  ReportHeading(text, GetText(1208));
  ReportRow(text, lblParam(0).caption(), 5, WithUnit(txtKr.text(), lblParam(1)));
  // Written for the single-edge tool too: its type frame is hidden, but ShowToolTypeTexts has
  // given it the captions read here.
  ReportRow(text, fraType.caption(), 4, ChosenToolType());
  if (lblParam(20).visible())
    ReportRow(text, lblParam(20).caption(), 5, WithUnit(txtL3.text(), lblParam(21)));
  // Visibility decides, not the text: after 25 is typed for steel and carbide is chosen, the box
  // still holds 25 but the row is left out.
  if (lblParam(18).visible())
    ReportRow(text, lblParam(18).caption(), 4, WithUnit(txtD21.text(), lblParam(19)));

  ReportHeading(text, GetText(1209));
  ReportRow(text, GetText(1130), 4, cboWiper.text());
  ReportRow(text, Label1(3).caption(), 3, cboGrade.text());
  ReportRow(text, lblParam(2).caption(), 4, WithUnit(txtre.text(), lblParam(3)));

  ReportHeading(text, Label1(2).caption());
  ReportEmphasis(text, lblRes(0).caption(), 3, CuttingSpeedValue());
  ReportEmphasis(text, lblParam(10).caption(), 3, WithUnit(txtap.text(), lblParam(11)));
  // Taken from the fz box even when the feed was entered as hex or hm.
  ReportEmphasis(text, lblParam(4).caption(), 2, WithUnit(txtfz.text(), lblParam(5)));

  ReportHeading(text, GetText(1210));
  ReportRow(text, lblParam(12).caption(), 4, WithUnit(txtd.text(), lblParam(13)));
  ReportRow(text, lblParam(14).caption(), 5, WithUnit(txtL.text(), lblParam(15)));
  ReportHeading(text, GetText(1211));
  // The unit switch leaves this unit caption alone, as a speed limit reads the same in both
  // systems.
  ReportRow(text, lblParam(16).caption(), 4, WithUnit(txtMaxn.text(), lblParam(17)));
  WriteReportEstimatedResults(text);
}
