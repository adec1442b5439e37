// SPDX-License-Identifier: MIT
// The turning window's rich-text report: the lines of the print sheet's sections, with tabs that put
// the values on the box's tab stops.
#include "app/calculators/skeleton/ReportText.h"
#include "app/calculators/skeleton/ReportValues.h"
#include "app/calculators/turning/frmTurning.h"
#include "app/core/Language.h"
#include "app/core/SharedHelpers.h"

using modQuorix::GetText;
using modQuorix::TabString;

namespace {

// A short name for the static function that joins caption, tabs and value. The number in each call
// is chosen for its caption, so a changed caption may need another number to keep its value
// aligned.
constexpr auto* row = &ReportText::row;

}  // namespace

// Uses the same controls, order and conditions as LayOutPrintSheet; a section changed in one has
// to be changed in the other to keep them alike.
void frmTurning::WriteReportLines(ReportText& text) {
  const std::optional<std::string> description = GroupDescription();
  WriteReportHead(text, 1090);
  WriteReportMaterial(text, Label1(0), description);

  // Skipped for round inserts, whose diameter follows under the tool, and for codes from 40 up.
  if (!bRound && iFormel < 40) {
    text.headingLine(ReportText::Heading, UpperCase(GetText(1208)));
    text.line(row(lblParam(8).caption(), 5, WithUnit(txtKriC.text(), lblParam(9))));
  }
  text.headingLine(ReportText::Heading, UpperCase(GetText(1209)));
  // A line has one value, so grade and wiper are joined with a space where the print sheet uses
  // two cells.
  if (cboWiper.text().starts_with("Wiper"))
    text.line(row(Label1(3).caption(), 3, cboGrade.text() + " " + cboWiper.text()));
  else
    text.line(row(GetText(1028), 3, cboGrade.text()));
  if (bRound)
    text.line(row(lblParam(8).caption(), 4, WithUnit(txtKriC.text(), lblParam(9))));
  else
    text.line(row(lblParam(10).caption(), 4, WithUnit(txtre.text(), lblParam(11))));

  text.headingLine(ReportText::Heading, UpperCase(Label1(2).caption()));
  // These three lines are the ones the print sheet puts in a frame; here emphasis marks them
  // instead. The strings are built before the loop starts and live until it ends, so the reference
  // stays valid.
  for (const std::string& emphasised : {row(lblRes(0).caption(), 3, WithUnit(lblVc.caption(), lblRes(1))),
                                        row(lblParam(12).caption(), 3, WithUnit(txtap.text(), lblParam(13))),
                                        row(lblParam(0).caption(), 4, WithUnit(txtfn.text(), lblParam(1)))}) {
    text.append(ReportText::Emphasis, emphasised);
    // The append above adds only the text; this call ends the line.
    text.line();
  }

  text.headingLine(ReportText::Heading, UpperCase(GetText(1210)));
  // Diameters 50 and 20 give "50-20" with the unit after the second. The dash is written even when
  // one of the boxes is empty.
  text.line(row(lblParam(14).caption(), 2, txtd(0).text() + "-" + WithUnit(txtd(1).text(), lblParam(15))));
  text.line(row(lblParam(16).caption(), 4, WithUnit(txtlz.text(), lblParam(17))));
  text.headingLine(ReportText::Heading, UpperCase(GetText(1211)));
  // As in the sheet, the unit comes from lblParam(20), since lblParam(19) belongs to the passes.
  text.line(row(GetText(1166), 5, WithUnit(txtMaxn.text(), lblParam(20))));

  text.headingLine(ReportText::Heading, UpperCase(Label1(5).caption()));
  text.line(row(lblRes(10).caption(), 4, WithUnit(lblVcStartStop.caption(), lblRes(11))));
  text.line(row(lblRes(2).caption(), 4, WithUnit(lbln.caption(), lblRes(3))));
  text.line(row(lblRes(8).caption(), 5, WithUnit(lblPc.caption(), lblRes(9))));
  text.headingLine(ReportText::SubHeading, GetText(1212));
  // One tab shifts the items under their sub-heading, so the tabs counted in each row start one
  // stop further right.
  const std::string indent = TabString(1);
  text.line(indent + row(lblRes(4).caption(), 3, WithUnit(lblQ.caption(), lblRes(5))));
  text.line(indent + row(lblRes(6).caption(), 3, WithUnit(lblTc.caption(), lblRes(7))));
  // A host may open the window with a code above 40: the report then ends with the cutting time.
  if (iFormel > 40) return;
  // Reached for code 40 as well, which has no angle section but does report tool life, passes and
  // roughness.
  text.line(indent + row(lblParam(6).caption(), 5, WithUnit(txtt.text(), lblParam(7))));
  text.line(indent + row(lblParam(19).caption(), 3, txtnap.text()));
  text.headingLine(ReportText::SubHeading, GetText(1213));
  text.line(indent + row(lblRes(12).caption(), 2, WithUnit(lblRt.caption(), lblRes(13))));
  text.line(indent + row(lblRes(14).caption(), 3, WithUnit(lblRa.caption(), lblRes(15))));
  text.line(indent + row(lblRes(16).caption(), 1, WithUnit(lblRMS.caption(), lblRes(17))));
}
