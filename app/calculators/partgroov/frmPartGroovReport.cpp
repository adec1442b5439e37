// SPDX-License-Identifier: MIT
// The parting and grooving window's rich-text report: the lines of the print sheet's sections, with
// tabs that put the values on the box's tab stops.
#include "app/calculators/partgroov/frmPartGroov.h"
#include "app/calculators/skeleton/ReportText.h"
#include "app/calculators/skeleton/ReportValues.h"
#include "app/core/Language.h"
#include "app/core/SharedHelpers.h"

using modQuorix::GetText;
using modQuorix::TabString;

namespace {

// Taking the address with auto* compiles only while ReportText::row is a static member with a
// single overload; calls through the pointer must pass each argument, since defaults are lost.
constexpr auto* row = &ReportText::row;

}  // namespace

// Copies the captions and box texts as they stand and computes nothing, so values come out in the
// unit system and rounding on display. Sections follow the order of LayOutPrintSheet, so a line
// added here usually belongs there too.
void frmPartGroov::WriteReportLines(ReportText& text) {
  const std::optional<std::string> description = GroupDescription();
  WriteReportHead(text, 1090);
  WriteReportMaterial(text, Label1(0), description);

  // The insert's lengths and angle carry their unit without a blank.
  text.headingLine(ReportText::Heading, UpperCase(GetText(1209)));
  text.line(row(Label1(3).caption(), 3, cboGrade.text()));
  text.line(row(lblParam(12).caption(), 4, txtla.text() + lblParam(13).caption()));
  text.line(row(lblParam(8).caption(), 5, txta.text() + lblParam(9).caption()));
  // The unit follows the second value only: 0.2 and 0.4 with the caption mm give "0.2 - 0.4mm".
  text.line(
      row(lblParam(10).caption(), 4, txtre(0).text() + " - " + txtre(1).text() + lblParam(11).caption()));

  text.headingLine(ReportText::Heading, UpperCase(Label1(2).caption()));
  // Both strings are built before the first is written, and the braced list keeps them alive for
  // the loop's reference.
  for (const std::string& emphasised : {row(lblRes(0).caption(), 3, WithUnit(lblVc.caption(), lblRes(1))),
                                        row(lblParam(0).caption(), 4, WithUnit(txtfn.text(), lblParam(1)))}) {
    text.append(ReportText::Emphasis, emphasised);
    text.line();
  }

  text.headingLine(ReportText::Heading, UpperCase(GetText(1210)));
  text.line(row(lblParam(14).caption(), 2, txtd(0).text() + "-" + WithUnit(txtd(1).text(), lblParam(15))));
  text.headingLine(ReportText::Heading, UpperCase(GetText(1211)));
  text.line(row(lblParam(16).caption(), 2, WithUnit(txtn_max.text(), lblParam(17))));

  text.headingLine(ReportText::Heading, UpperCase(Label1(5).caption()));
  text.line(row(lblRes(2).caption(), 4, WithUnit(lblVcStartStop.caption(), lblRes(3))));
  text.line(row(lblRes(4).caption(), 4, WithUnit(lbln.caption(), lblRes(5))));
  text.line(row(lblRes(6).caption(), 5, WithUnit(lblPc.caption(), lblRes(7))));
  text.headingLine(ReportText::SubHeading, GetText(1212));
  // The indent goes before the finished row, so it shifts caption and value alike.
  const std::string indent = TabString(1);
  text.line(indent + row(lblRes(8).caption(), 3, WithUnit(lblQ.caption(), lblRes(9))));
  text.line(indent + row(lblRes(10).caption(), 3, WithUnit(lblTc.caption(), lblRes(11))));
}
