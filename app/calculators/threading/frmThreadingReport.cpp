// SPDX-License-Identifier: MIT
// The threading window's rich-text report, and the values both its reports write: the units line,
// the profile code, the notes, and the diameter, pitch and lead converted into the other system where
// the thread's standard is not the window's.
#include "app/calculators/skeleton/ReportText.h"
#include "app/calculators/skeleton/ReportValues.h"
#include "app/calculators/skeleton/UnitConversions.h"
#include "app/calculators/threading/frmThreading.h"
#include "app/core/Language.h"
#include "app/core/SharedHelpers.h"
#include "app/core/modQuorix.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"

using namespace modQuorix;
using units::MmPerInch;

namespace {

// The run lists: the title, the four section headings, the result lines (8 and one per pass) and
// the two underlined result lines (the table's caption and its unit row).
constexpr std::size_t Title = ReportText::Title;
constexpr std::size_t Heading = ReportText::Heading;
constexpr std::size_t Result = ReportText::Emphasis;
constexpr std::size_t Underlined = ReportText::SubHeading;
constexpr std::size_t FixedResults = 8;

std::string row(const std::string& caption, int tabs, const std::string& value) {
  return caption + TabString(tabs) + value;
}

void headingLine(ReportText& text, const std::string& heading) {
  text.line();
  text.append(Heading, heading);
  text.line();
}

}  // namespace

std::string frmThreading::UnitsLine() const {
  return GetText(bInch ? 1046 : 1045) + " " + GetText(1240) + " (" + LowerCase(GetText(1200)) + "=" +
         sStandard + ")";
}

std::string frmThreading::ShimNote() const {
  return GetText(lblShim.caption() == "1" ? 1241 : 1251);
}

std::string frmThreading::UnitNote() const {
  return GetText(bInch ? 1242 : 1243);
}

// In inch units a standard other than "I" is shown in mm first; in metric units one other than "M" in
// inches first.
std::string frmThreading::DiameterValue() const {
  const std::string shown = WithUnit(txtd.text(), lblParam(3));
  const double d = ValueOf(txtd);
  if (bInch)
    return sStandard == "I" ? shown : runtime::formatNumber(d * MmPerInch, "0.00") + " mm (" + shown + ")";
  return sStandard == "M"
             ? shown
             : runtime::formatNumber(d / MmPerInch, "0.000") + " " + GetText(1046) + " (" + shown + ")";
}

// The sheet writes the mm of an inch pitch with the unit caption of the total infeed.
std::string frmThreading::PitchValue(bool sheet) const {
  const std::string pitch = runtime::numberToText(dPitch);
  const std::string perThread = "/" + GetText(1250);
  if (bInch && sStandard != "I")
    return pitch + " mm" + perThread + " (" + runtime::formatNumber(MmPerInch / dPitch, "0.00") + " t.p.i)";
  if (!bInch && sStandard != "M")
    return pitch + " t.p.i (" + runtime::formatNumber(MmPerInch / dPitch, "0.00") + " " +
           (sheet ? lblRes(9).caption() : std::string("mm")) + perThread + ")";
  return bInch ? pitch + " t.p.i" : pitch + " mm" + perThread;
}

// The sheet writes the per-revolution unit by its text, the rich text as "r".
std::string frmThreading::LeadValue(bool sheet) const {
  const std::string shown = lblLeadHelix.caption();
  const double lead = ValueOfText(shown);
  const std::string revolution = sheet ? GetText(1263) : "r";
  if (bInch && sStandard != "I")
    return runtime::formatNumber(lead * MmPerInch, "0.00") + " mm/" + revolution + " (" + shown + " " +
           (sheet ? lblRes(5).caption() : GetText(1046) + "/r") + ")";
  if (!bInch && sStandard != "M")
    return runtime::formatNumber(lead / MmPerInch, "0.0000") + " " + GetText(1046) + "/" + revolution + " (" +
           shown + " " + (sheet ? lblRes(5).caption() : std::string("mm/r")) + ")";
  return WithUnit(shown, lblRes(5));
}

// The result list grows with the table: a long single-point table is written whole.
std::vector<RunStyle> frmThreading::ReportRuns() const {
  const std::size_t passes = fgap.rows() > 2 ? static_cast<std::size_t>(fgap.rows() - 2) : 0;
  return {
      {.bold = true, .size = 16, .capacity = 1},
      {.bold = true, .size = 12, .capacity = 4},
      {.size = 12, .capacity = FixedResults + passes},
      {.size = 12, .underline = true, .capacity = 2},
  };
}

void frmThreading::WriteReportLines(ReportText& text) {
  const std::optional<std::string> description = GroupDescription();
  text.append(NewLines(2));
  text.append(UnitsLine() + TabString(6) + TodayText());
  text.append(NewLines(2));
  text.append(Title, GetText(1090) + " " + UpperCase(GetText(1077)));
  text.append(NewLines(1) + lblHeader.caption());
  text.append(NewLines(3));
  if (gbFromHost) {
    text.append(gsProduct2.empty() ? gsProduct1 : gsProduct1 + ", " + gsProduct2);
    text.append(NewLines(3));
  }
  WriteReportMaterial(text, Label1(0), description);

  headingLine(text, UpperCase(GetText(1209)));
  text.line(row(Label1(3).caption(), 4, cboGrade.text()));
  text.line(row(GetText(1247), 5, ProfileCode()));
  text.line(row(lblParam(1).caption(), 4, cboPoints.text()));

  headingLine(text, UpperCase(GetText(1248)));
  text.line(row(lblParam(2).caption(), 4, DiameterValue()));
  text.line(row(GetText(1220), 5, PitchValue(false)));
  text.line(row(lblParam(4).caption(), 4, txtStarts.text()));
  text.line(row(lblRes(4).caption(), 4, LeadValue(false)));
  text.line(row(lblRes(6).caption(), 5, WithUnit(lblHelixAngle.caption(), lblRes(7))));

  headingLine(text, UpperCase(Label1(2).caption()));
  for (const std::string& result :
       {row(lblRes(0).caption(), 3, WithUnit(lblVc.caption(), lblRes(1))),
        row(lblRes(2).caption(), 3, WithUnit(lbln.caption(), lblRes(3))),
        row(lblRes(8).caption(), 3, WithUnit(lblShim.caption(), lblRes(7)) + "(" + ShimNote() + ")"),
        row(lblParam(6).caption(), 2, txtnap.text()),
        row(lblRes(10).caption(), 4, WithUnit(lblap.caption(), lblRes(9)))}) {
    text.append(Result, result);
    text.line();
  }
  text.line(UnitNote());
  text.line(GetText(1252));
  text.line();
  text.append(Underlined, lblRes(11).caption());
  text.line();
  for (int r = 0; r < fgap.rows(); ++r) {
    const std::string pass = r < 2 ? fgap.textMatrix(r, 0) : std::to_string(r - 1);
    text.append(r == 1 ? Underlined : Result,
                row(pass, 3, fgap.textMatrix(r, 1)) + TabString(r == 1 ? 1 : 2) + fgap.textMatrix(r, 2));
    text.line();
  }
}
