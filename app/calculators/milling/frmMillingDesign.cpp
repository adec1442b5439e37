// SPDX-License-Identifier: MIT
// The milling window's design: its frames, controls, places in twips and events.
#include "app/calculators/milling/frmMilling.h"
#include "app/calculators/skeleton/WindowDesign.h"

using namespace windowdesign;

namespace {

constexpr int RowPitch = 360;
constexpr int BoxLeft = 2160;
constexpr int BoxWidth = 1095;
constexpr int UnitLeft = 3360;

}  // namespace

frmMilling::frmMilling() : ComponentCalculator("frmMilling") {
  designWindow();
  designFrames();
  designMaterialFrame();
  designParameterFrame();
  designResultFrame();
  designMenus();
  wireEvents();
  wireCommandEvents();
}

void frmMilling::designWindow() {
  designCalculatorWindow("Calculate data for Milling");
  setTag("1018");
  // The controls need 7650 twips of height inside the frame, title and menu bar, the status bar below.
  setHeight(7650 + 315 + 345 + 45 + 300);
  // The buttons stand level with the foot of the parameter frame.
  cmdCalc.move(5760, 7155, 1335, 375);
  cmdBack.move(9960, 7155, 1335, 375);
}

void frmMilling::designFrames() {
  titledFrames(fraFrame, Label1,
               {
                   {0, 2, "1031", " Result", {5760, 1320, 5535, 3900}},
                   {1, 0, "1078", "Workpiece  Material", {120, 1320, 5535, 1695}},
                   {2, 1, "1153", " Parameters", {120, 3840, 5535, 3690}},
                   {3, 3, "1189", "Insert Grade", {120, 3120, 5535, 615}},
               });
}

void frmMilling::designMaterialFrame() {
  CalculatorForm::designMaterialFrame(fraFrame(1), Label1(4), Line1);
  place(cboGrade, fraFrame(3), 240, GradeListTop, 2535, RowHeight);
}

// Nine rows: help icon (not for hm and zc), name, box, unit.
void frmMilling::designParameterFrame() {
  forms::Frame& frame = fraFrame(2);
  const struct {
    forms::TextBox& box;
    int name;
    const char* textId;
    const char* designText;
    const char* unitText;
    int help;  // imgHelp index, -1 for none
  } rows[] = {
      {txtfz, 0, "1035", "fz : ", "mm", 0},      {txtHex, 2, "1034", "Hex : ", "mm", 1},
      {txthm, 4, "1036", "hm : ", "mm", -1},     {txtd, 6, "1038", "d: ", "mm", 2},
      {txtKriCD3, 8, "", "Kr, iC, D3", "", 3},   {txtz, 10, "1266", "zc: ", "pcs", -1},
      {txtap, 12, "1041", "ap: ", "mm", 4},      {txtaeDm, 14, "", "ae, Dm : ", "mm", 5},
      {txtaeiDw, 16, "", "aei, Dw : ", "mm", 6},
  };
  int top = 360;
  for (const auto& r : rows) {
    if (r.help >= 0) place(imgHelp(r.help), frame, 120, top + 30, 240, 240);
    captionLabel(lblParam(r.name), frame, r.textId, r.designText, 420, top + 45, 1650);
    numberBox(r.box, frame, BoxLeft, top, BoxWidth);
    unitLabel(lblParam(r.name + 1), frame, r.unitText, UnitLeft, top, 1200);
    top += RowPitch;
  }
  lblParam(11).setTag("1062");
  // The name of the shared box sizes itself, so that the angle symbol can stand right beside it.
  lblParam(8).setAutoSize(true);
  place(Image3, frame, 1500, 1800 + 30, 240, 240);
  Image3.setVisible(false);
  lblParam(9).setCaption("\u00B0");
  lblParam(9).setFontSize(12);
  lblParam(9).move(UnitLeft, 1800, 1200, RowHeight);
}

void frmMilling::designResultFrame() {
  forms::Frame& frame = fraFrame(0);
  const struct {
    forms::Label& value;
    const char* textId;
    const char* text;
    const char* unitText;
  } rows[] = {
      {lblVc, "1047", "Cutting speed (Vc): ", "m/min"},
      {lbln, "1048", "Spindle speed (n):", "RPM"},
      {lblVf, "1068", "Table feed (Vf): ", "mm/min"},
      {lblVfm, "1264", "vfm:", "mm/min"},
      {lblPc, "1187", "Net power (Pc):", "kW"},
      {lblQ, "1064", "Q", "cm3"},
      {lblTorque, "1188", "Torque", "Nm"},
  };
  // The unit column reaches the frame's right edge ("Polegada³/min"); the values end before it.
  constexpr int UnitColumn = 4395;
  int top = 480;
  for (int i = 0; i < 7; ++i) {
    captionLabel(lblRes(2 * i), frame, rows[i].textId, rows[i].text, 120, top + 45, 2400);
    resultValue(rows[i].value, frame, 2640, top, UnitColumn - 60 - 2640);
    unitLabel(lblRes(2 * i + 1), frame, rows[i].unitText, UnitColumn, top, 1095);
    top += 480;
  }
  lblRes(3).setTag("1052");
}

void frmMilling::designMenus() {
  // A command on the menu bar, between File and Options.
  mnuCalculationformulas.setCaption("1063");
  mnuCalculationformulas.setEnabled(false);
  placeMenuBefore(mnuCalculationformulas, mnuOptions);
  mnuPopUpValues.setCaption("Hidden values");  // the same in every language
}

void frmMilling::wireEvents() {
  const BoxHandlers geometry{.change = OnChange::Nothing};
  WireBox(txtfz, {.feedCode = 1, .leave = OnLeave::FeedBoxOnly});
  WireBox(txtHex, {.feedCode = 2, .leave = OnLeave::FeedBoxOnly});
  WireBox(txthm, {.feedCode = 3, .leave = OnLeave::FeedBoxOnly});
  WireBox(txtd, geometry);
  WireBox(txtKriCD3, geometry);
  WireBox(txtz, {.change = OnChange::AlwaysClearsResults});
  WireBox(txtap, geometry);
  // Any text may leave the two engagement boxes: letters read as 0.
  WireBox(txtaeDm, {.validateNumber = false});
  WireBox(txtaeiDw, {.validateNumber = false});
  txtd.Change = [this] { DcChanged(); };
  txtKriCD3.Change = [this] { KriCD3Changed(); };
  txtap.Change = [this] { apChanged(); };
  txtaeDm.Change = [this] { aeDmChanged(); };
  txtaeiDw.Change = [this] { aeiDwChanged(); };
}
