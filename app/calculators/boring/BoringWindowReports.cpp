// SPDX-License-Identifier: MIT
// The rows both boring windows write at the end of their print sheet and their report: spindle speed
// and power, then productivity and surface roughness under their sub-headings.
#include "app/calculators/boring/BoringWindow.h"
#include "app/calculators/skeleton/PrintSheet.h"
#include "app/calculators/skeleton/ReportText.h"
#include "app/calculators/skeleton/ReportValues.h"
#include "app/core/Language.h"
#include "app/core/SharedHelpers.h"

using modQuorix::GetText;
using modQuorix::TabString;

namespace {

// Writes the closing results twice, as items of a print sheet and as tabbed lines of a report.
// Both writers read the captions already on the window, so values appear rounded and in the units
// shown, and nothing is recalculated. Each value is paired with its unit label, which sits one
// lblRes index after the row's caption.
constexpr CellLook Section{.bold = true, .size = 10};
constexpr CellLook SubSection{.underline = true};
// Sheet items of a sub-section stand indented under its heading.
const std::string Indent = "  ";

}  // namespace

int BoringWindow::SheetHeading(PrintSheet& sheet, const std::string& heading) {
  return sheet.heading(UpperCase(heading), Section);
}

void BoringWindow::ReportHeading(ReportText& text, const std::string& heading) {
  // The first line() gives the empty line before the heading; the one after append() ends the
  // heading's own line.
  text.line();
  text.append(ReportText::Heading, UpperCase(heading));
  text.line();
}

void BoringWindow::ReportRow(ReportText& text, const std::string& caption, int tabs,
                             const std::string& value) {
  text.line(caption + TabString(tabs) + value);
}

void BoringWindow::ReportEmphasis(ReportText& text, const std::string& caption, int tabs,
                                  const std::string& value) {
  text.append(ReportText::Emphasis, caption + TabString(tabs) + value);
  text.line();
}

std::string BoringWindow::CuttingSpeedValue() const {
  // Index 0 is the row's caption, so its unit is 1.
  return WithUnit(lblVc.caption(), lblRes(1));
}

void BoringWindow::WriteSheetEstimatedResults(PrintSheet& sheet) {
  SheetHeading(sheet, Label1(5).caption());
  sheet.item(lblRes(2).caption(), WithUnit(lbln.caption(), lblRes(3)));
  // Power, at 8 and 9, is written before 4 to 7: the indices do not follow the order on paper, and
  // 10 and 11 are not used here.
  sheet.item(lblRes(8).caption(), WithUnit(lblPc.caption(), lblRes(9)));
  sheet.heading(GetText(1212), SubSection);
  sheet.item(Indent + lblRes(4).caption(), WithUnit(lblQ.caption(), lblRes(5)));
  // This row is written even when lblTc is empty, as it is when no length is given.
  sheet.item(Indent + lblRes(6).caption(), WithUnit(lblTc.caption(), lblRes(7)));
  sheet.heading(GetText(1213), SubSection);
  sheet.item(Indent + lblRes(12).caption(), WithUnit(lblRt.caption(), lblRes(13)));
  sheet.item(Indent + lblRes(14).caption(), WithUnit(lblRa.caption(), lblRes(15)));
  sheet.item(Indent + lblRes(16).caption(), WithUnit(lblRMS.caption(), lblRes(17)));
}

// The last section of the report: its sub-headings follow an empty line, and no empty line ends it.
void BoringWindow::WriteReportEstimatedResults(ReportText& text) {
  // Takes the unit as a label, so a row must name both indices correctly: caption 2 goes with unit
  // 3.
  auto row = [&](const std::string& caption, int tabs, const forms::Label& value, const forms::Label& unit) {
    ReportRow(text, caption, tabs, WithUnit(value.caption(), unit));
  };
  ReportHeading(text, Label1(5).caption());
  row(lblRes(2).caption(), 4, lbln, lblRes(3));
  row(lblRes(8).caption(), 5, lblPc, lblRes(9));
  // The indent is part of the caption passed to row, so it is not counted in the tabs argument:
  // the lblQ row is indent, caption, three tabs, then the value with its unit.
  const std::string indent = TabString(1);
  text.line();
  text.append(ReportText::SubHeading, GetText(1212));
  text.line();
  row(indent + lblRes(4).caption(), 3, lblQ, lblRes(5));
  row(indent + lblRes(6).caption(), 3, lblTc, lblRes(7));
  text.line();
  text.append(ReportText::SubHeading, GetText(1213));
  text.line();
  row(indent + lblRes(12).caption(), 2, lblRt, lblRes(13));
  row(indent + lblRes(14).caption(), 3, lblRa, lblRes(15));
  row(indent + lblRes(16).caption(), 1, lblRMS, lblRes(17));
}
