// SPDX-License-Identifier: MIT
// The holemaking window's rich-text report: the window's header as the first heading, the material and
// grade lines, the coolant system of the deep-hole drills, the parameters and the results, as the window
// shows them, with tabs that put the values on the box's tab stops.
#include "app/calculators/holemaking/frmDrilling.h"
#include "app/calculators/skeleton/ReportText.h"
#include "app/calculators/skeleton/ReportValues.h"
#include "app/core/Language.h"
#include "app/core/SharedHelpers.h"
#include "app/core/modQuorix.h"

using namespace modQuorix;

namespace {

// The report's run lists, in the order they are formatted.
enum Run : std::size_t { Title, Heading, Row, Bold };

// "label, tabs, value unit": a parameter or result line without its line end.
std::string line(const forms::Label& label, int tabs, const std::string& value, const forms::Label& unit) {
  return label.caption() + TabString(tabs) + WithUnit(value, unit);
}

}  // namespace

std::vector<RunStyle> frmDrilling::ReportRuns() const {
  return {
      {.bold = true, .size = 16, .capacity = 1},   // the title
      {.bold = true, .size = 12, .capacity = 10},  // the headings
      {.size = 12, .capacity = 10},                // the material and grade lines' parts
      {.bold = true, .capacity = 20},              // the coolant system
  };
}

void frmDrilling::WriteReportLines(ReportText& text) {
  const std::optional<std::string> description = GroupDescription();
  text.append(NewLines(2));
  text.append(TabString(7) + TodayText());
  text.append(NewLines(6));
  text.append(Title, GetText(1092));
  text.append(NewLines(3));
  if (gbFromHost) {
    text.append(gsProduct2.empty() ? gsProduct1 : gsProduct1 + ", " + gsProduct2);
    text.append(NewLines(3));
  }
  text.append(Heading, GetText(1254) + TabString(3) + lblHeader.caption());
  text.append(NewLines(3));
  WriteMaterialLines(text, description);

  text.append(NewLines(2));
  text.append(Heading, GetText(1095));
  text.line();
  if (Frame1.visible()) {
    text.append(Bold, optSTSEjector(0).value() ? optSTSEjector(0).caption() : optSTSEjector(1).caption());
    text.line();
  }
  text.line(line(lblParam(0), 2, txtd.text(), lblParam(1)));
  text.line(line(lblParam(2), 3, txtDepth.text(), lblParam(3)));
  text.line(line(lblParam(8), 2, txtVc.text(), lblParam(9)));
  text.line(line(lblParam(10), 2, txtn.text(), lblParam(11)));
  text.line(line(lblParam(4), 3, txtfn.text(), lblParam(5)));
  text.append(line(lblParam(6), 3, txtVf.text(), lblParam(7)) + NewLines(3));

  text.append(Heading, Label1(2).caption());
  text.line();
  text.line(line(lblRes(0), 3, lblPc.caption(), lblRes(1)));
  text.line(line(lblRes(2), 3, lblFf.caption(), lblRes(3)));
  text.line(line(lblRes(4), 3, lblMc.caption(), lblRes(5)));
  text.append(line(lblRes(6), 2, lblQ.caption(), lblRes(7)) + NewLines(2));
  // The coolant flow also where the window hides its row.
  text.line(line(lblRes(8), 2, lblql.caption(), lblRes(9)));
  if (lblp.visible()) {
    text.line(line(lblRes(10), 1, lblp.caption(), lblRes(11)));
    text.line(line(lblRes(17), 2, lblV.caption(), lblRes(16)));
    text.line(lblMsg.caption());
  }
  text.line();
  text.line(line(lblRes(12), 1, lblt.caption(), lblRes(13)));
  text.line(line(lblRes(14), 3, lblHD.caption(), lblRes(15)));
}

// Each label and value a run of its own: the group with its description (none without one), or the
// standard, the material and the material's group; the grade, and the geometry in one run.
void frmDrilling::WriteMaterialLines(ReportText& text, const std::optional<std::string>& description) {
  auto labelled = [&](const forms::Label& label, int tabs, const std::string& value) {
    text.append(Row, label.caption());
    text.append(TabString(tabs));
    text.append(Row, value);
    text.line();
  };
  if (cboMtrlstnd.listIndex() < 0) {
    labelled(lblLabel(1), 3, description ? cboQRG.text() + "  " + *description : "");
  } else {
    labelled(lblLabel(4), 1, cboMtrlstnd.text());
    labelled(lblLabel(3), 2, cboMaterial.text());
    text.append(Row, cboMaterial.toolTipText() + (description ? "  " + *description : ""));
    text.line();
  }
  labelled(Label1(3), 1, cboGrade.text());
  if (cboWiper.visible()) {
    text.append(Row, GetText(1255) + TabString(2) + cboWiper.text());
    text.line();
  }
}
