// SPDX-License-Identifier: MIT
// The turning window's design: its frames, controls, places in twips and events.
#include "app/calculators/turning/frmTurning.h"

namespace {

constexpr forms::Color FrameGrey = forms::rgb(0xE0, 0xE0, 0xE0);
constexpr forms::Color TitleGrey = forms::rgb(0x80, 0x80, 0x80);
constexpr int RowHeight = 315;

void place(forms::Control& control, forms::Control& container, int left, int top, int width, int height) {
  control.setContainer(container);
  control.move(left, top, width, height);
}

// A label on a frame's light grey, with its text id in the tag.
void captionLabel(forms::Label& label, forms::Control& frame, const char* textId, const char* designText,
                  int left, int top, int width) {
  place(label, frame, left, top, width, 255);
  label.setTag(textId);
  label.setCaption(designText);
  label.setBackStyle(forms::BackStyle::Transparent);
}

void unit(forms::Label& label, forms::Control& frame, const char* designText, int left, int top) {
  place(label, frame, left, top + 45, 900, 255);
  label.setCaption(designText);
  label.setBackStyle(forms::BackStyle::Transparent);
}

void numberBox(forms::TextBox& box, forms::Control& frame, int left, int top, int width) {
  place(box, frame, left, top, width, RowHeight);
  box.setAlignment(forms::Alignment::Right);
}

void resultValue(forms::Label& value, forms::Control& frame, int left, int top, int width) {
  place(value, frame, left, top, width, RowHeight);
  value.setAlignment(forms::Alignment::Right);
  value.setBorderStyle(forms::BorderStyle::FixedSingle);
  value.setForeColor(forms::colors::Blue);
  value.setBackColor(forms::colors::HighlightText);
}

}  // namespace

frmTurning::frmTurning() : ComponentCalculator("frmTurning") {
  designWindow();
  designFrames();
  LayOutMaterialFrame(fraFrame(1), Line1);
  designGradeFrame();
  designParameterFrame();
  designParameterRows();
  designResultFrames();
  designButtons();
  wireEvents();
  wireCommandEvents();
}

void frmTurning::designWindow() {
  setTag("1020");
  setCaption("Calculate data for Turning");
  setBackColor(forms::colors::White);
  setBorderStyle(forms::FormBorderStyle::FixedSingle);
  setMaxButton(false);
  setStartUpPosition(forms::StartUpPosition::CenterScreen);
  // The controls need 11355 by 7830 twips inside the frame, title and menu bar.
  setWidth(11355 + 2 * 45);
  setHeight(7830 + 345 + 45 + 300);
  Image1.move(120, 0, 9225, 1200);
  Image1.setStretch(true);
  lblHeader.move(1200, 720, 7000, 360);
  lblHeader.setBackStyle(forms::BackStyle::Transparent);
  lblHeader.setFont({.name = "MS Sans Serif", .size = 13.5, .bold = true});
  lblHeader.setForeColor(forms::colors::HighlightText);
  lblHeader.setAutoSize(true);
}

void frmTurning::designFrames() {
  const struct {
    int frame, title;
    const char* textId;
    const char* designText;
    forms::Rect place;
  } frames[] = {
      {0, 2, "1031", " Result", {5760, 1320, 5535, 1695}},
      {1, 0, "1078", "Workpiece  Material", {120, 1320, 5535, 1695}},
      {2, 1, "1153", " Parameters", {120, 3840, 5535, 3615}},
      {3, 3, "1162", "Insert Grade", {120, 3120, 5535, 615}},
      {4, 5, "1169", "Estimated Result", {5760, 3120, 5535, 3495}},
  };
  for (const auto& f : frames) {
    forms::Frame& frame = fraFrame(f.frame);
    frame.move(f.place.left, f.place.top, f.place.width, f.place.height);
    frame.setBackColor(FrameGrey);
    forms::Label& title = Label1(f.title);
    place(title, frame, 0, 0, f.place.width, 240);
    title.setTag(f.textId);
    title.setCaption(f.designText);
    title.setFont({.name = "MS Sans Serif", .size = 8.25, .bold = true});
    title.setForeColor(forms::colors::White);
    title.setBackColor(TitleGrey);
  }
  place(Label1(4), fraFrame(1), 0, 240, 5535, 225);
  Label1(4).setTag("1076");
  Label1(4).setCaption("(choose)");
  Label1(4).setForeColor(forms::colors::White);
  Label1(4).setBackColor(TitleGrey);
}

void frmTurning::designGradeFrame() {
  place(cboGrade, fraFrame(3), 240, 285, 2535, RowHeight);
  place(cboWiper, fraFrame(3), 2880, 285, 2535, RowHeight);
  cboWiper.setStyle(forms::ComboStyle::DropDownList);
  cboWiper.setEnabled(false);
}

// Rows of the parameter frame: help icon, caption, box, unit.
void frmTurning::designParameterFrame() {
  forms::Frame& frame = fraFrame(2);
  const int rowTop[] = {360, 720, 1080, 1080, 1080, 1740, 2100, 2460};  // by help icon
  for (int i = 0; i <= 7; ++i) place(imgHelp(i), frame, 120, rowTop[i] + 30, 240, 240);
  imgHelp(3).move(1920, 1080 + 30);
  imgHelp(4).move(3660, 1080 + 30);
  imgHelp(4).setVisible(false);

  place(lblParam(8), frame, 420, 405, 1500, 255);
  lblParam(8).setCaption("Kr, iC");
  lblParam(8).setBackStyle(forms::BackStyle::Transparent);
  lblParam(8).setAutoSize(true);
  place(Image3, frame, 1500, 390, 240, 240);
  Image3.setVisible(false);
  numberBox(txtKriC, frame, 2160, 360, 1095);
  unit(lblParam(9), frame, "", 3360, 360);
  lblParam(9).setFontSize(12);
  lblParam(9).move(3360, 360, 900, RowHeight);

  captionLabel(lblParam(10), frame, "1124", "re:", 420, 765, 1650);
  numberBox(txtre, frame, 2160, 720, 1095);
  unit(lblParam(11), frame, "mm", 3360, 720);

  // The three coupled feed boxes side by side, their captions above them.
  const struct {
    forms::Label& caption;
    const char* textId;
    const char* text;
    forms::TextBox& box;
    forms::Label& unit;
    int left;
  } feeds[] = {
      {lblParam(0), "1104", "fn : ", txtfn, lblParam(1), 420},
      {lblParam(2), "1034", "Hex : ", txtHex, lblParam(3), 2220},
      {lblParam(4), "1036", "hm : ", txthm, lblParam(5), 3960},
  };
  for (const auto& f : feeds) {
    captionLabel(f.caption, frame, f.textId, f.text, f.left, 1125, 1200);
    numberBox(f.box, frame, f.left, 1380, 900);
    unit(f.unit, frame, "mm", f.left + 960, 1380);
    f.unit.setWidth(780);
  }
}

void frmTurning::designParameterRows() {
  forms::Frame& frame = fraFrame(2);
  captionLabel(lblParam(12), frame, "1041", "ap: ", 420, 1785, 1650);
  numberBox(txtap, frame, 2160, 1740, 1095);
  unit(lblParam(13), frame, "mm", 3360, 1740);

  captionLabel(lblParam(14), frame, "1160", "Dm: ", 420, 2145, 1650);
  numberBox(txtd(0), frame, 2160, 2100, 1095);
  numberBox(txtd(1), frame, 3360, 2100, 1095);
  unit(lblParam(15), frame, "mm", 4560, 2100);

  captionLabel(lblParam(16), frame, "1154", "lz:", 420, 2505, 1650);
  numberBox(txtlz, frame, 2160, 2460, 1095);
  unit(lblParam(17), frame, "mm", 3360, 2460);

  // Highest spindle speed, then the tool life and the passes that the grade's tool life brings.
  captionLabel(lblParam(18), frame, "1202", "Max RPM:", 420, 2865, 1500);
  numberBox(txtMaxn, frame, 420, 3120, 1095);
  captionLabel(lblParam(20), frame, "1052", "rpm", 1560, 3165, 480);
  captionLabel(lblParam(6), frame, "1129", "Toollife:", 2220, 2865, 1500);
  numberBox(txtt, frame, 2220, 3120, 900);
  unit(lblParam(7), frame, "min", 3180, 3120);
  lblParam(7).setWidth(480);
  captionLabel(lblParam(19), frame, "1073", "Number of passes:", 3780, 2865, 1700);
  numberBox(txtnap, frame, 3780, 3120, 900);
  Line2.setContainer(frame);
  Line2.setPoints(2100, 2865, 2100, 3435);
  Line3.setContainer(frame);
  Line3.setPoints(3720, 2865, 3720, 3435);
  for (forms::Control* c : std::initializer_list<forms::Control*>{&lblParam(6), &lblParam(7), &lblParam(19),
                                                                  &txtt, &txtnap, &Line2, &Line3})
    c->setVisible(false);
}

void frmTurning::designResultFrames() {
  captionLabel(lblRes(0), fraFrame(0), "1047", "Cutting speed (Vc): ", 120, 765, 2400);
  resultValue(lblVc, fraFrame(0), 2640, 720, 1815);
  unit(lblRes(1), fraFrame(0), "m/min", 4560, 720);

  const struct {
    int caption;
    const char* textId;
    const char* text;
    forms::Label& value;
    bool wide;
    const char* unitText;
  } rows[] = {
      {10, "1047", "Cutting speed (Vc): ", lblVcStartStop, true, "m/min"},
      {2, "1048", "Spindle speed (n):", lbln, true, ""},
      {4, "1064", "Q", lblQ, false, "cm3/min"},
      {6, "1155", "Tc:", lblTc, false, "min"},
      {8, "1069", "Net power (Pc):", lblPc, false, "kW"},
      {12, "1156", "Rt:", lblRt, false, "um"},
      {14, "1158", "Ra :", lblRa, false, "um"},
      {16, "1159", "RMS :", lblRMS, false, "um"},
  };
  int top = 360;
  for (const auto& r : rows) {
    captionLabel(lblRes(r.caption), fraFrame(4), r.textId, r.text, 120, top + 45, 2400);
    resultValue(r.value, fraFrame(4), r.wide ? 2640 : 3120, top, r.wide ? 1815 : 1335);
    unit(lblRes(r.caption + 1), fraFrame(4), r.unitText, 4560, top);
    top += 375;
  }
  lblRes(3).setTag("1052");
  lblRes(3).setCaption("RPM");
}

void frmTurning::designButtons() {
  cmdCalc.move(5760, 6960, 1335, 375);
  cmdBack.move(9960, 6960, 1335, 375);
}

void frmTurning::wireEvents() {
  const BoxHandlers geometry{.change = OnChange::ClearsResults, .leave = OnLeave::RecalcFeed};
  WireBox(txtKriC, geometry);
  WireBox(txtre, geometry);
  WireBox(txtap, geometry);
  WireBox(txtfn, {.feedCode = 1, .leave = OnLeave::FeedBox});
  WireBox(txtHex, {.feedCode = 2, .leave = OnLeave::FeedBox});
  WireBox(txthm, {.feedCode = 3, .leave = OnLeave::FeedBox});
  WireBox(txtd(0), {.change = OnChange::ClearsResults});
  WireBox(txtd(1), {.change = OnChange::ClearsResults});
  WireBox(txtlz, {.change = OnChange::ClearsResults});
  WireBox(txtMaxn, {.change = OnChange::AlwaysClearsResults});
  WireBox(txtt, {.validateNumber = false});
  txtt.Validate = [this](bool& cancel) { ValidateToolLife(txtt, cancel); };
  txtt.Change = [this] { ExclusiveWithOther(txtnap); };
  WireBox(txtnap, {});
  txtnap.Change = [this] { ExclusiveWithOther(txtt); };
  cboWiper.Click = [this] { ClearResults(); };
}
