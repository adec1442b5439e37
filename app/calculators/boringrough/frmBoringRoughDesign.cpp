// SPDX-License-Identifier: MIT
// The rough boring window's design: its frames, parameter rows, the diameter list, places in twips and
// events.
#include "app/calculators/boringrough/frmBoringRough.h"
#include "app/calculators/skeleton/WindowDesign.h"

using namespace windowdesign;

// Builds the window in one pass: the frames and result rows first, then the parameter and diameter
// rows, then the events. designParameterFrame and designDiameterRows both fill fraFrame(2), one
// above the other, so a row moved in one step can run into the other. Inside designWindow the ap
// list takes its top from lblRes(20), so designResultFrames has to run before cboap is placed.
// Texts set during the design, such as the speed limit, are in place before wireEvents connects
// the boxes.
frmBoringRough::frmBoringRough() : BoringWindow("frmBoringRough", 21) {
  designWindow();
  designParameterFrame();
  designDiameterRows();
  wireEvents();
  wireCommandEvents();
}

void frmBoringRough::designWindow() {
  designBoringWindow("Calculate data for Boring Rough");
  // Each entry is left, top, width and height of fraFrame(0) to fraFrame(4). The gaps are 105
  // twips: the left column ends at 120 + 5535 = 5655 and the right one begins at 5760. Resizing
  // one frame means moving those below it.
  designFrames({{{5760, 1320, 5535, 1335},
                 {120, 1320, 5535, 1695},
                 {120, 3840, 5535, 3615},
                 {120, 3120, 5535, 615},
                 {5760, 2760, 5535, 3735}}},
               nullptr);
  place(cboGrade, fraFrame(3), 240, GradeListTop, 2535, RowHeight);
  // The first number is the caption's index in lblRes, and the reports read the ap unit from the
  // next one, lblRes(21). The ap row passes nullptr for its value label because cboap shows the
  // values there.
  designResultFrames({
      {2, "1048", "Spindle speed (n):", &lbln, ""},
      {18, "1068", "vf:", &lblvf, "mm/min"},
      {4, "1064", "Q", &lblQ, "cm3/min"},
      {20, "1041", "ap:", nullptr, "mm"},
      {6, "1122", "Tc:", &lblTc, "sec"},
      {8, "1069", "Net power (Pc):", &lblPc, "kW"},
      {12, "1156", "Rt:", &lblRt, "um"},
      {14, "1158", "Ra :", &lblRa, "um"},
      {16, "1159", "RMS :", &lblRMS, "um"},
  });
  // The ap list stands in the ap row, in the blue of the results.
  place(cboap, fraFrame(4), ResultValueLeft, lblRes(20).top() - 45, ResultValueWidth, RowHeight);
  // A result: Tab passes it by.
  cboap.setTabStop(false);
  cboap.setStyle(forms::ComboStyle::DropDownList);
  cboap.setForeColor(forms::colors::Blue);
  cmdCalc.move(5760, 6960, 1335, 495);
  cmdBack.move(9960, 6960, 1335, 495);
  // Enter in the diameter box adds the diameter; it does not calculate.
  cmdCalc.setDefault(false);
}

// Rows of the parameter frame: help icon, caption, box, unit.
void frmBoringRough::designParameterFrame() {
  forms::Frame& frame = fraFrame(2);
  // One icon each for the Kr, re, feed and diameter rows, in the order of the help pictures, since
  // HelpPicture picks by the same index. The zn row at 1080 has none.
  const int iconTop[] = {360, 720, 1680, 2160};
  for (int i = 0; i <= 3; ++i) place(imgHelp(i), frame, 120, iconTop[i] + 30, 240, 240);

  place(lblParam(8), frame, 420, 405, 1500, 255);
  lblParam(8).setTag("1115");
  lblParam(8).setCaption("Kr");
  lblParam(8).setBackStyle(forms::BackStyle::Transparent);
  lblParam(8).setAutoSize(true);
  place(Image3, frame, 1500, 390, 240, 240);
  numberBox(txtKr, frame, 2160, 360, 1095);
  unitLabel(lblParam(9), frame, "", 3360, 360);

  captionLabel(lblParam(10), frame, "1124", "re:", 420, 765, 1650);
  numberBox(txtre, frame, 2160, 720, 1095);
  unitLabel(lblParam(11), frame, "mm", 3360, 720);

  captionLabel(lblParam(12), frame, "1203", "zn: ", 420, 1125, 1650);
  numberBox(txtzn, frame, 2160, 1080, 1095);
  unitLabel(lblParam(13), frame, "pcs", 3360, 1080);

  // The feed per edge has the longest unit: inches per revolution in the language's words.
  designFeedBoxes(lblParam, frame, {{{0, 420, 1005}, {2, 2295, 720}, {4, 3885, 780}}}, 1485, 1680, 780);
}

void frmBoringRough::designDiameterRows() {
  forms::Frame& frame = fraFrame(2);
  captionLabel(lblParam(14), frame, "1204", "Dm: ", 420, 2205, 1650);
  place(lstDc, frame, 2160, 2160, 1095, 645);
  numberBox(txtDc, frame, 3360, 2160, 1095);
  unitLabel(lblParam(15), frame, "mm", 4560, 2160);

  captionLabel(lblParam(16), frame, "1074", "L:", 420, 2925, 1650);
  numberBox(txtL, frame, 2160, 2880, 1095);
  unitLabel(lblParam(17), frame, "mm", 3360, 2880);

  captionLabel(lblParam(18), frame, "1202", "Max RPM:", 420, 3285, 1650);
  numberBox(txtMaxn, frame, 2160, 3240, 1095);
  txtMaxn.setText("10000");
  // This unit has a text id, so it is made as a caption, set 45 twips below the box top like the
  // captions beside it.
  captionLabel(lblParam(20), frame, "1052", "rpm", 3360, 3285, 900);
}

void frmBoringRough::wireEvents() {
  const BoxHandlers geometry{.change = OnChange::ClearsResults, .leave = OnLeave::RecalcFeed};
  WireBox(txtKr, geometry);
  WireBox(txtre, geometry);
  WireBox(txtzn, {.change = OnChange::ClearsResults});
  WireBox(txtfz, {.feedCode = 1, .leave = OnLeave::FeedBox});
  WireBox(txtHex, {.feedCode = 2, .leave = OnLeave::FeedBox});
  WireBox(txthm, {.feedCode = 3, .leave = OnLeave::FeedBox});
  WireTypedFeeds();
  // The general number check is off because txtDc_Validate and txtDc_KeyDown call ValidateNumber
  // themselves. Validate also refuses values not above 0 and keeps the focus, so LostFocus adds a
  // diameter only after that check.
  WireBox(txtDc, {.change = OnChange::ClearsResults, .validateNumber = false});
  txtDc.KeyDown = [this](int& keyCode, int shift) { txtDc_KeyDown(keyCode, shift); };
  txtDc.Validate = [this](bool& cancel) { txtDc_Validate(cancel); };
  txtDc.LostFocus = [this] { txtDc_LostFocus(); };
  lstDc.KeyDown = [this](int& keyCode, int shift) { lstDc_KeyDown(keyCode, shift); };
  WireBox(txtL, {.change = OnChange::ClearsResults});
  WireBox(txtMaxn, {.change = OnChange::AlwaysClearsResults});
  cboap.Click = [this] { cboap_Click(); };
}
