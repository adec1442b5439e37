// SPDX-License-Identifier: MIT
// The holemaking window's design: its frames, controls, places in twips and events. The rows that
// only some drill types show (coolant system, pressure, volume, fluid advice) are hidden at design; the
// first activation shows them for their types.
#include "app/calculators/holemaking/frmDrilling.h"
#include "app/calculators/skeleton/WindowDesign.h"

namespace {

using windowdesign::FrameGrey;
using windowdesign::GradeListTop;
using windowdesign::place;
using windowdesign::RowHeight;

constexpr forms::Color Red = forms::rgb(0xFF, 0, 0);
constexpr int FrameWidth = 5535;

// The columns of the parameter and result rows: help icon, caption, box or value, unit, unit icon.
constexpr int IconColumn = 120;
constexpr int CaptionColumn = 420;
constexpr int BoxColumn = 2940;
constexpr int BoxWidth = 1095;
constexpr int UnitColumn = 4095;
constexpr int UnitIconColumn = 5220;  // room for "Polegada³/min"

// The shared looks, in this window's columns.
void captionLabel(forms::Label& label, forms::Control& frame, const char* textId, const char* designText,
                  int top) {
  windowdesign::captionLabel(label, frame, textId, designText, CaptionColumn, top + 45,
                             BoxColumn - CaptionColumn - 60);
}

void unitLabel(forms::Label& label, forms::Control& frame, const char* designText, int top) {
  windowdesign::unitLabel(label, frame, designText, UnitColumn, top, UnitIconColumn - UnitColumn - 60);
}

void numberBox(forms::TextBox& box, forms::Control& frame, int top) {
  windowdesign::numberBox(box, frame, BoxColumn, top, BoxWidth);
}

void helpIcon(forms::Image& icon, forms::Control& frame, int left, int top) {
  place(icon, frame, left, top + 38, 240, 240);
}

void resultValue(forms::Label& value, forms::Control& frame, int top) {
  windowdesign::resultValue(value, frame, BoxColumn, top, BoxWidth);
}

}  // namespace

frmDrilling::frmDrilling() : ComponentCalculator("frmDrilling") {
  designWindow();
  designFrames();
  designMaterialFrame();
  designGradeFrame();
  designParameterRows();
  designSliderRows();
  designCoolantSystem();
  designResultRows();
  designButtons();
  wireEvents();
  wireCommandEvents();
}

void frmDrilling::designWindow() {
  designCalculatorWindow("Drilling");
  setTag("1019");  // this window's own caption text
}

void frmDrilling::designFrames() {
  windowdesign::titledFrames(fraFrame, Label1,
                             {{0, 0, "1078", "Workpiece  Material", {120, 1320, FrameWidth, 1695}},
                              {1, 3, "1137", "Periphel Insert Grade", {120, 3120, FrameWidth, 615}},
                              {2, 1, "1095", " Parameters", {120, 3840, FrameWidth, 3615}},
                              {3, 2, "1031", " Result", {5760, 1320, FrameWidth, 5160}}});
}

void frmDrilling::designMaterialFrame() {
  CalculatorForm::designMaterialFrame(fraFrame(0), Label1(4), Line1);
  // A chosen material's group code stands where the group list is; the activation puts it there.
  place(lblQRG, fraFrame(0), 2880, 1800, 2535, RowHeight);
  lblQRG.setBorderStyle(forms::BorderStyle::FixedSingle);
  lblQRG.setBackColor(forms::colors::HighlightText);
}

void frmDrilling::designGradeFrame() {
  forms::Frame& frame = fraFrame(1);
  place(cboGrade, frame, 240, GradeListTop, 2535, RowHeight);
  place(cboWiper, frame, 2880, GradeListTop, 2175, RowHeight);
  cboWiper.setStyle(forms::ComboStyle::DropDownList);
  cboWiper.setEnabled(false);
  cboWiper.setVisible(false);
  place(imgHelpWiper, frame, 5160, GradeListTop + 38, 240, 240);
  imgHelpWiper.setVisible(false);
}

// Rows of the parameter frame: help icon, caption, box, unit.
void frmDrilling::designParameterRows() {
  forms::Frame& frame = fraFrame(2);
  helpIcon(imgHelp(0), frame, IconColumn, 300);
  captionLabel(lblParam(0), frame, "1061", "Dc : ", 300);
  numberBox(txtd, frame, 300);
  unitLabel(lblParam(1), frame, "mm", 300);

  helpIcon(imgHelp(1), frame, IconColumn, 660);
  captionLabel(lblParam(2), frame, "1136", "Hole depth:", 660);
  numberBox(txtDepth, frame, 660);
  unitLabel(lblParam(3), frame, "mm", 660);

  captionLabel(lblParam(10), frame, "1048", "Spindle speed (n):", 1830);
  numberBox(txtn, frame, 1830);
  unitLabel(lblParam(11), frame, "RPM", 1830);
  lblParam(11).setTag("1052");

  captionLabel(lblParam(6), frame, "1114", "vf:", 2970);
  numberBox(txtVf, frame, 2970);
  unitLabel(lblParam(7), frame, "mm/min", 2970);
}

// The cutting speed and the feed: caption, box and unit, and under them the slider over the
// recommended range with its percentage.
void frmDrilling::designSliderRows() {
  forms::Frame& frame = fraFrame(2);
  const struct {
    forms::Label& caption;
    const char* textId;
    const char* text;
    forms::TextBox& box;
    forms::Label& unit;
    const char* unitText;
    forms::Slider& slider;
    forms::Label& percent;
    int top;
  } rows[] = {
      {lblParam(8), "1047", "Cutting speed (Vc): ", txtVc, lblParam(9), "m/min", slVc, lblPr(0), 1050},
      {lblParam(4), "1104", "fn : ", txtfn, lblParam(5), "mm/rev", slfn, lblPr(1), 2190},
  };
  for (const auto& r : rows) {
    captionLabel(r.caption, frame, r.textId, r.text, r.top);
    numberBox(r.box, frame, r.top);
    unitLabel(r.unit, frame, r.unitText, r.top);
    place(r.slider, frame, CaptionColumn - 60, r.top + RowHeight + 15, BoxColumn - CaptionColumn, 330);
    r.slider.setToolTipText("Recomended intervall");
    r.slider.setTickFrequency(5);
    place(r.percent, frame, BoxColumn, r.top + RowHeight + 75, BoxWidth, 255);
    r.percent.setCaption("%");
    r.percent.setAlignment(forms::Alignment::Right);
    r.percent.setBackStyle(forms::BackStyle::Transparent);
  }
}

// The coolant system of the deep-hole drills, at the foot of the parameters, above the frame's bottom
// border.
void frmDrilling::designCoolantSystem() {
  place(Frame1, fraFrame(2), 60, 3300, FrameWidth - 120, 285);
  Frame1.setBorderStyle(forms::BorderStyle::None);
  Frame1.setBackColor(FrameGrey);
  Frame1.setVisible(false);
  place(optSTSEjector(0), Frame1, CaptionColumn - 60, 30, 1935, 255);
  optSTSEjector(0).setCaption("STS-system");
  optSTSEjector(0).setValue(true);
  place(imgHelpSTS, Frame1, 2340, 38, 240, 240);
  place(optSTSEjector(1), Frame1, 2820, 30, 1935, 255);
  optSTSEjector(1).setCaption("Ejector-system");
  place(imgHelpEjector, Frame1, 4800, 38, 240, 240);
  optSTSEjector.forEach([](forms::OptionButton& option) { option.setBackColor(FrameGrey); });
}

void frmDrilling::designResultRows() {
  forms::Frame& frame = fraFrame(3);
  // Caption (tag, design text), value, unit, help icon beside the caption, info icon beside the unit.
  const struct {
    int caption;
    const char* textId;
    const char* text;
    forms::Label& value;
    const char* unitText;
    int helpIcon;  // -1: none
    int unitIcon;
    int top;
  } rows[] = {
      {0, "1069", "Net power (Pc):", lblPc, "kW", -1, 6, 360},
      {2, "1108", "Ff", lblFf, "N", -1, 7, 720},
      {4, "1083", "Mc:", lblMc, "Nm", -1, 8, 1080},
      {6, "1064", "Q", lblQ, "cm3/min", -1, 9, 1440},
      {12, "1122", "t:", lblt, "sec", -1, -1, 1800},
      {14, "1182", "Hole depth:", lblHD, "xDc", 4, -1, 2160},
      {8, "1106", "q:", lblql, "l/min", 2, -1, 2520},
      {10, "1110", "p:", lblp, "MPa", 3, 5, 2880},
      {17, "1170", "V:", lblV, "l", -1, 10, 3240},
  };
  for (const auto& r : rows) {
    captionLabel(lblRes(r.caption), frame, r.textId, r.text, r.top);
    resultValue(r.value, frame, r.top);
    forms::Label& unit = lblRes(r.caption == 17 ? 16 : r.caption + 1);
    unitLabel(unit, frame, r.unitText, r.top);
    if (r.helpIcon >= 0) helpIcon(imgHelp(r.helpIcon), frame, IconColumn, r.top);
    if (r.unitIcon >= 0) helpIcon(imgHelp(r.unitIcon), frame, UnitIconColumn, r.top);
  }
  for (forms::Control* pressureAndVolume : std::initializer_list<forms::Control*>{
           &lblRes(10), &lblp, &lblRes(11), &lblRes(17), &lblV, &lblRes(16), &imgHelp(3), &imgHelp(5)})
    pressureAndVolume->setVisible(false);

  const struct {
    forms::Label& label;
    const char* textId;
    const char* text;
    int top;
  } notes[] = {
      {lblMsg, "1175", "Recomended max cutting fluid temperature: 40 C", 3630},
      {lblMsg2, "1259", "Use oil with EP-additives", 3930},
      {lblxDCWarn, "", "", 4290},
      {lblWarning, "", "", 4620},
  };
  for (const auto& n : notes) {
    place(n.label, frame, CaptionColumn, n.top, FrameWidth - CaptionColumn - 120, 255);
    if (*n.textId) n.label.setTag(n.textId);
    n.label.setCaption(n.text);
    n.label.setBackStyle(forms::BackStyle::Transparent);
  }
  lblMsg.setVisible(false);
  lblMsg2.setVisible(false);
  lblxDCWarn.setVisible(false);
  for (forms::Label* warning : {&lblxDCWarn, &lblWarning}) {
    warning->setForeColor(Red);
    warning->setFontBold(true);
  }
}

void frmDrilling::designButtons() {
  // Enter in a box runs that box's own step; Calculate is no default button.
  cmdCalc.setDefault(false);
  cmdCalc.move(5760, 6960, 1335, 375);
  cmdBack.move(9960, 6960, 1335, 375);
}

void frmDrilling::wireEvents() {
  WireBox(txtd, {.change = OnChange::ClearsResults});
  WireBox(txtDepth, {});
  WireBox(txtVc, {});
  WireBox(txtn, {.change = OnChange::AlwaysClearsResults});
  WireBox(txtfn, {});
  WireBox(txtVf, {.change = OnChange::ClearsResults});
  WireBox(txtHB, {.change = OnChange::AlwaysClearsResults});
  wireCoupledBoxes();
  wireSliders();
  cboWiper.Click = [this] { GeometryPicked(); };
  optSTSEjector.Click = [this](int index) { CoolantSystemChosen(index); };
}
