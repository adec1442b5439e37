// SPDX-License-Identifier: MIT
// The threading window's design: its frames, controls, places in twips and events.
#include "app/calculators/skeleton/WindowDesign.h"
#include "app/calculators/threading/frmThreading.h"

using namespace windowdesign;

namespace {

// The grid of passes: three columns, no rows until a calculation.
constexpr int InfeedColumns = 3;
// Equals the width ShowThreadingResults gives a table of at most nine rows; a longer one is
// widened to 4505 there, so the two files must agree.
constexpr int InfeedTableWidth = 4300;

}  // namespace

// The frames come first because the later steps place their controls in them. The events come
// last, so the starting text of txtStarts is set before its change handler exists.
frmThreading::frmThreading() : ComponentCalculator("frmThreading") {
  designWindow();
  designFrames();
  CalculatorForm::designMaterialFrame(fraFrame(1), Label1(4), Line1);
  designGradeFrame();
  designParameterFrame();
  designResultFrame();
  designButtons();
  wireEvents();
}

void frmThreading::designWindow() {
  designCalculatorWindow("Calculate data for Threading");
}

void frmThreading::designFrames() {
  // Each row gives the frame's index, its title's index in Label1, the text and left, top, width,
  // height. The two indexes differ: frame 0 has title 2. Frames are 105 twips apart: material ends
  // at 1320 + 1695 = 3015 and the grade frame starts at 3120.
  titledFrames(fraFrame, Label1,
               {
                   {0, 2, "1031", " Result", {5760, 1320, 5535, 5535}},
                   {1, 0, "1078", "Workpiece  Material", {120, 1320, 5535, 1695}},
                   {2, 1, "1095", " Parameters", {120, 6000, 5535, 1455}},
                   {3, 3, "1162", "Insert Grade", {120, 3120, 5535, 2775}},
               });
}

// Grade and number of points over the profile code and the profile's picture.
void frmThreading::designGradeFrame() {
  forms::Frame& frame = fraFrame(3);
  captionLabel(lblParam(0), frame, "1223", "Grade:", 240, 405, 1815);
  place(cboGrade, frame, 2160, 360, 2535, RowHeight);
  captionLabel(lblParam(1), frame, "1224", "Number of points:", 240, 765, 1815);
  place(cboPoints, frame, 2160, 720, 1095, RowHeight);
  // The text can only be a listed entry, which matters because SelectPoints compares it with "1"
  // and puts it into the infeed query.
  cboPoints.setStyle(forms::ComboStyle::DropDownList);
  cboPoints.setSorted(true);
  // Stays disabled until GradeChosen, even though ListPoints may already have filled it.
  cboPoints.setEnabled(false);
  place(imgHelp(0), frame, 3360, 750, 240, 240);
  captionLabel(Label2, frame, "1247", "profile code", 240, 1200, 1560);
  place(lblCode, frame, 240, 1455, 1560, RowHeight);
  lblCode.setCaption("Code");
  lblCode.setAlignment(forms::Alignment::Center);
  lblCode.setBorderStyle(forms::BorderStyle::FixedSingle);
  lblCode.setBackColor(forms::colors::HighlightText);
  lblCode.setFontBold(true);
  place(Image2, frame, 1920, 1200, 1695, 1455);
  Image2.setStretch(true);
}

void frmThreading::designParameterFrame() {
  forms::Frame& frame = fraFrame(2);
  const struct {
    int caption;
    const char* textId;
    const char* designText;
    forms::TextBox& box;
    int top;
  } rows[] = {
      {2, "1225", "Thread diameter:", txtd, 360},
      {4, "1226", "Number of starts:", txtStarts, 720},
      {6, "1230", "Number of infeeds (nap):", txtnap, 1080},
  };
  for (const auto& r : rows) {
    captionLabel(lblParam(r.caption), frame, r.textId, r.designText, 240, r.top + 45, 2760);
    numberBox(r.box, frame, 3120, r.top, 1095);
  }
  unitLabel(lblParam(3), frame, "mm", 4320, 360);
  txtStarts.setText("1");
  // SelectPoints enables it for points "1" only; other inserts take their number of infeeds from
  // the stored row.
  txtnap.setEnabled(false);
}

// Six rows of caption, value and unit over the infeed table and its note.
void frmThreading::designResultFrame() {
  forms::Frame& frame = fraFrame(0);
  // Both numbers are indexes into lblRes, and the unit is not always caption + 1: the shim uses 8
  // and 12, the total infeed 10 and 9. The two empty units receive their degree signs in
  // BeforeLists.
  const struct {
    int caption;
    const char* textId;
    const char* designText;
    forms::Label& value;
    int unit;
    const char* unitText;
  } rows[] = {
      {0, "1047", "Cutting speed (Vc): ", lblVc, 1, "m/min"},
      {2, "1048", "Spindle speed (n):", lbln, 3, "RPM"},
      {4, "1227", "Lead of helix:", lblLeadHelix, 5, "mm/r"},
      {6, "1228", "Helix angle:", lblHelixAngle, 7, ""},
      {8, "1229", "Recommended Shim:", lblShim, 12, ""},
      {10, "1231", "Total infeed (ap):", lblap, 9, "mm"},
  };
  int top = 360;
  for (const auto& r : rows) {
    captionLabel(lblRes(r.caption), frame, r.textId, r.designText, 120, top + 45, 2820);
    resultValue(r.value, frame, 3000, top, 1095);
    unitLabel(lblRes(r.unit), frame, r.unitText, 4200, top);
    // 4200 + 1215 = 5415, which stays inside the frame's width of 5535.
    lblRes(r.unit).setWidth(1215);
    top += 345;
  }
  lblRes(3).setTag("1052");
  captionLabel(lblRes(11), frame, "1234", "Infeed table:", 120, 2490, 4300);
  place(fgap, frame, 120, 2760, InfeedTableWidth, 2295);
  fgap.setCols(InfeedColumns);
  // No rows is the empty state that ClearResults also restores; the two heading rows are added and
  // fixed with the first results.
  fgap.setRows(0);
  fgap.setFixedRows(0);
  fgap.setFixedCols(0);
  captionLabel(lblNote, frame, "1239", "Note:", 120, 5100, 4095);
}

void frmThreading::designButtons() {
  // Level with each other, 105 below the result frame (1320 + 5535 = 6855); cmdBack ends at its
  // right edge, 11295.
  cmdCalc.move(5760, 6960, 1335, 495);
  cmdBack.move(9960, 6960, 1335, 495);
}

void frmThreading::wireEvents() {
  for (forms::TextBox* box : {&txtd, &txtnap, &txtStarts}) WireBox(*box, {.change = OnChange::ClearsResults});
  // ApplyPointsPreset only sets the list index, so a host's preset also relies on this event to
  // read the infeed row and enable Calculate.
  cboPoints.Click = [this] { SelectPoints(); };
  imgHelp.Click = [this](int index) { ShowHelpPicture(index); };
  fraFrame.forEach([this](forms::Frame& frame) { WirePopUpMenu(frame); });
  lblRes.forEach([this](forms::Label& label) { WirePopUpMenu(label); });
  WirePopUpMenu(lblNote);
  WirePopUpMenu(fgap);
}
