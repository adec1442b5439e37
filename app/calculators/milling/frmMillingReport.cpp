// SPDX-License-Identifier: MIT
// The milling window's rich-text report: the material lines with their labels and values set off,
// the parameters and the results with bold labels; no capitals, no header line.
#include "app/calculators/milling/frmMilling.h"
#include "app/calculators/skeleton/ReportText.h"
#include "app/calculators/skeleton/ReportValues.h"
#include "app/core/Language.h"
#include "app/core/SharedHelpers.h"
#include "app/core/modQuorix.h"

using namespace modQuorix;

namespace {

// The run lists of the milling report, in the order they are formatted.
enum MillingRun : std::size_t { Title, Heading, Value, LabelRun };

// "caption (a run), tabs, value" and its line break, or `breaks` of them.
void labelLine(ReportText& text, std::size_t run, const std::string& caption, int tabs,
               const std::string& value, int breaks = 1) {
  text.append(run, caption);
  text.append(TabString(tabs) + value + NewLines(breaks));
}

// A material line: the caption a heading run, the value after the tabs a value run.
void materialLine(ReportText& text, const std::string& caption, int tabs, const std::string& value,
                  int breaks = 1) {
  text.append(Heading, caption);
  text.append(TabString(tabs));
  text.append(Value, value);
  text.append(NewLines(breaks));
}

}  // namespace

std::vector<RunStyle> frmMilling::ReportRuns() const {
  return {
      {.bold = true, .size = 16, .capacity = 1},   // title
      {.bold = true, .size = 12, .capacity = 10},  // material and grade captions, section headings
      {.size = 12, .capacity = 10},                // material and grade values
      {.bold = true, .capacity = 20},              // parameter and result labels
  };
}

void frmMilling::WriteReportLines(ReportText& text) {
  const std::optional<std::string> description = GroupDescription();
  const std::string described = description ? "  " + *description : "";
  text.append(NewLines(2));
  text.append(TabString(7) + TodayText());
  text.append(NewLines(6));
  text.append(Title, GetText(1090));
  text.append(NewLines(2));
  if (gbFromHost) {
    text.append(gsProduct2.empty() ? gsProduct1 : gsProduct1 + ", " + gsProduct2);
    text.append(NewLines(2));
  }

  if (cboMtrlstnd.listIndex() < 0) {
    materialLine(text, lblLabel(1).caption(), 1, cboQRG.text() + described);
  } else {
    materialLine(text, lblLabel(4).caption(), 2, cboMtrlstnd.text());
    materialLine(text, lblLabel(3).caption(), 3, cboMaterial.text());
    text.append(Value, cboMaterial.toolTipText() + described);
    text.line();
  }
  // The hardness line stays in the body's style.
  text.append(lblLabel(2).caption() + TabString(4) + WithUnit(txtHB.text(), lblLabel(5)) + NewLines(3));
  materialLine(text, Label1(3).caption(), 2, cboGrade.text(), 3);

  text.append(Heading, GetText(1095));
  text.line();
  labelLine(text, LabelRun, lblParam(0).caption(), 2, WithUnit(txtfz.text(), lblParam(1)));
  labelLine(text, LabelRun, lblParam(2).caption(), 2, WithUnit(txtHex.text(), lblParam(3)));
  labelLine(text, LabelRun, lblParam(4).caption(), 2, WithUnit(txthm.text(), lblParam(5)));
  labelLine(text, LabelRun, lblParam(6).caption(), 3, WithUnit(txtd.text(), lblParam(7)));
  labelLine(text, LabelRun, lblParam(8).caption(), 2, WithUnit(txtKriCD3.text(), lblParam(9)));
  labelLine(text, LabelRun, lblParam(10).caption(), 2, WithUnit(txtz.text(), lblParam(11)));
  labelLine(text, LabelRun, lblParam(12).caption(), 3, WithUnit(txtap.text(), lblParam(13)));
  labelLine(text, LabelRun, lblParam(14).caption(), 2, WithUnit(txtaeDm.text(), lblParam(15)));
  labelLine(text, LabelRun, lblParam(16).caption(), 2, WithUnit(txtaeiDw.text(), lblParam(17)), 3);

  text.append(Heading, GetText(1031));
  text.line();
  labelLine(text, LabelRun, lblRes(0).caption(), 3, WithUnit(lblVc.caption(), lblRes(1)));
  labelLine(text, LabelRun, lblRes(2).caption(), 3, WithUnit(lbln.caption(), lblRes(3)));
  labelLine(text, LabelRun, lblRes(4).caption(), 3, WithUnit(lblVf.caption(), lblRes(5)));
  if (lblVfm.visible())
    labelLine(text, LabelRun, lblRes(6).caption(), 6, WithUnit(lblVfm.caption(), lblRes(7)));
  labelLine(text, LabelRun, lblRes(8).caption(), 1, WithUnit(lblPc.caption(), lblRes(9)));
  labelLine(text, LabelRun, lblRes(10).caption(), 3, WithUnit(lblQ.caption(), lblRes(11)));
  labelLine(text, LabelRun, lblRes(12).caption(), 3, WithUnit(lblTorque.caption(), lblRes(13)));
}
