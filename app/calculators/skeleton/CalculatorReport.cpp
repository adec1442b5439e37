// SPDX-License-Identifier: MIT
// The rich-text report of a calculator window: Save as, the frame of the report text, and the head and
// material section that every window of the turning family writes; each window writes its own lines.
// Both reports take the group's description from here.
#include "app/calculators/skeleton/CalculatorForm.h"
#include "app/calculators/skeleton/ReportText.h"
#include "app/calculators/skeleton/ReportValues.h"
#include "app/core/Language.h"
#include "app/core/SharedHelpers.h"
#include "app/core/modQuorix.h"
#include "app/core/windows/frmUtskr.h"
#include "platform/automation/AutomationError.h"

using namespace modQuorix;

namespace {

// The two paragraph indents of the whole report, in millimetres.
constexpr double LeftIndent = 10;
constexpr double RightIndent = 15;

constexpr const char* DescriptionQuery =
    "SELECT rwkl_vOlmara_QRGdescription.Text "
    "FROM rwkl_tblMaterial_Data "
    "INNER JOIN rwkl_vOlmara_QRGdescription ON rwkl_tblMaterial_Data.QRG_ID = "
    "rwkl_vOlmara_QRGdescription.QRG_ID "
    "Where (rwkl_vOlmara_QRGdescription.LangID = ?) And (rwkl_tblMaterial_Data.QRG_Name = ?)";

}  // namespace

// A report that could not be written is not saved: its error ends the Save as after the error box.
void CalculatorForm::SaveReportAs() {
  frmUtskr::SaveReportAs(*this, [this](frmUtskr& report) { WriteReportText(report); });
}

void CalculatorForm::WriteReportText(frmUtskr& report) {
  richtext::RichTextBox& box = report.rtxtPrint;
  ReportText text(box, ReportRuns());
  WriteReportLines(text);
  text.applyRuns();
  report.setScaleMode(richtext::ScaleMode::Millimetres);
  box.setSelStart(0);
  box.setSelLength(box.length());
  box.setSelIndent(LeftIndent);
  box.setSelRightIndent(RightIndent);
  box.setSelLength(0);
}

std::vector<RunStyle> CalculatorForm::ReportRuns() const {
  return ReportText::StandardRuns();
}

void CalculatorForm::WriteReportHead(ReportText& text, int16_t titleId) {
  text.append(NewLines(2));
  text.append(TabString(7) + TodayText());
  text.append(NewLines(6));
  text.append(ReportText::Title, UpperCase(GetText(titleId)));
  text.append(NewLines(1) + lblHeader.caption());
  text.append(NewLines(3));
  if (gbFromHost) {
    text.append(gsProduct2.empty() ? gsProduct1 : gsProduct1 + ", " + gsProduct2);
    text.append(NewLines(3));
  }
}

void CalculatorForm::WriteReportMaterial(ReportText& text, const forms::Label& heading,
                                         const std::optional<std::string>& groupDescription) {
  text.append(ReportText::Heading, UpperCase(heading.caption()));
  text.line();
  if (cboMtrlstnd.listIndex() < 0) {
    text.append(lblLabel(1).caption() + " " + cboQRG.text());
  } else {
    text.line(lblLabel(4).caption() + TabString(5) + cboMtrlstnd.text());
    text.line(lblLabel(3).caption() + TabString(5) + cboMaterial.text());
    text.append(cboMaterial.toolTipText());
  }
  if (groupDescription) text.append(TabString(1) + *groupDescription);
  text.line();
  text.line(lblLabel(2).caption() + TabString(5) + WithUnit(txtHB.text(), lblLabel(5)));
}

// The group is the one the group recordset stands on: the chosen group, or the group of the chosen
// material, whose choice leaves the group list without a selection. Both values are bound.
std::optional<std::string> CalculatorForm::GroupDescription() const {
  if (!rsQRG || rsQRG.eof() || rsQRG.bof()) return std::nullopt;
  const automation::Variant group = rsQRG.fields("QRG_Name");
  if (group.isNull()) return std::nullopt;
  try {
    dao::QueryDef query = gdbData.createQueryDef(DescriptionQuery);
    query.setParameter(0, automation::Variant(gsLanguage));
    query.setParameter(1, group);
    dao::Recordset rows = query.openRecordset();
    std::optional<std::string> description;
    if (!rows.eof()) {
      const automation::Variant text = rows.fields("Text");
      description = text.isNull() ? std::string() : text.toString();
    }
    rows.close();
    query.close();
    return description;
  } catch (const automation::AutomationError& e) {
    // A closed object is passed over, as everywhere in the reports: the report goes on without it.
    if (e.number() != automation::err::ObjectClosed) throw;
    return std::nullopt;
  }
}
