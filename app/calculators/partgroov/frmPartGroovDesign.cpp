// SPDX-License-Identifier: MIT
// The parting and grooving window's design: its frames, controls, places in twips and events.
#include "app/calculators/partgroov/frmPartGroov.h"
#include "app/calculators/skeleton/WindowDesign.h"

#include <algorithm>

using windowdesign::FrameGrey;
using windowdesign::place;
using windowdesign::TitleGrey;

namespace {

// This window's rows are lower than the other calculators' (its captions and boxes as designed).
constexpr int FrameWidth = 5535;
// Twips, 1440 to the inch, like the other sizes and places here.
constexpr int BoxWidth = 735;
constexpr int BoxHeight = 285;
constexpr int FeedBoxWidth = 645;
constexpr int ListHeight = 315;
constexpr int CaptionHeight = 225;
// Columns of the parameter rows: the first box of a pair, every other box, the unit.
constexpr int FirstBoxLeft = 3000;
// The second box of a pair leaves 105 twips after the first: 3000 + 735 = 3735, then 3840. The
// unit column keeps the same gap: 3840 + 735 + 105 = 4680.
constexpr int BoxLeft = 3840;
constexpr int UnitLeft = 4680;

// A caption on a frame's grey, beside the row whose box stands at `top`, its text id in the tag.
void captionLabel(forms::Label& label, forms::Control& frame, const char* textId, const char* designText,
                  int left, int top, int width) {
  // The 30 twips centre the caption on its box: (285 - 225) / 2 = 30. Callers pass the box's top,
  // not the caption's own.
  place(label, frame, left, top + 30, width, CaptionHeight);
  label.setTag(textId);
  label.setCaption(designText);
  label.setBackStyle(forms::BackStyle::Transparent);
}

// Sets no tag, unlike captionLabel, so such a caption carries no text id. ShowUnitCaptions later
// writes the units that depend on the system; the text given here is only what stands until then.
void unit(forms::Label& label, forms::Control& frame, const char* designText, int left, int top, int width) {
  place(label, frame, left, top + 30, width, CaptionHeight);
  label.setCaption(designText);
  label.setBackStyle(forms::BackStyle::Transparent);
}

void numberBox(forms::TextBox& box, forms::Control& frame, int left, int top) {
  place(box, frame, left, top, BoxWidth, BoxHeight);
  box.setAlignment(forms::Alignment::Right);
}

// An icon ends 30 twips before a caption placed 240 to its right, and takes the same 30 down as
// captionLabel, so both start level.
void helpIcon(forms::Image& icon, forms::Control& frame, int left, int top) {
  place(icon, frame, left, top + 30, 210, 225);
  icon.setStretch(true);
}

// Takes `top` unshifted and is 255 high, so it ends level with its caption: 360 + 255 = 390 + 225
// = 615. Blue is only the starting colour: ShowPartGroovResults turns lbln red when a speed
// reaches n_max.
void resultValue(forms::Label& value, forms::Control& frame, int left, int top, int width) {
  place(value, frame, left, top, width, 255);
  value.setAlignment(forms::Alignment::Right);
  value.setBorderStyle(forms::BorderStyle::FixedSingle);
  value.setForeColor(forms::colors::Blue);
  value.setBackColor(forms::colors::HighlightText);
}

}  // namespace

// Controls get their frames and places before the two wiring steps attach handlers. No input value
// is set here; example values and the units of the current system come from ApplyDefaults.
frmPartGroov::frmPartGroov() : ComponentCalculator("frmPartGroov") {
  designWindow();
  designFrames();
  designMaterialFrame();
  designParameterRows();
  designFeedRows();
  designResultFrames();
  designButtons();
  wireEvents();
  wireCommandEvents();
}

void frmPartGroov::designWindow() {
  designCalculatorWindow("Calculate data for Turning");
}

void frmPartGroov::designFrames() {
  // Title indexes differ from frame indexes, so each row pairs them. Label1(4) is absent because
  // it is a second bar in the material frame. Both columns and the stacked frames stand 105 twips
  // apart: 120 + 5535 + 105 = 5760, and 1320 + 1695 + 105 = 3120.
  const struct {
    int frame, title;
    const char* textId;
    const char* designText;
    forms::Rect place;
  } frames[] = {
      {0, 2, "1031", " Result", {5760, 1320, FrameWidth, 1695}},
      {1, 0, "1078", "Workpiece  Material", {120, 1320, FrameWidth, 1695}},
      {2, 1, "1153", " Parameters", {120, 3840, FrameWidth, 3615}},
      {3, 3, "1162", "Insert Grade", {120, 3120, FrameWidth, 615}},
      {4, 5, "1169", " Result", {5760, 3120, FrameWidth, 3495}},
  };
  for (const auto& f : frames) {
    forms::Frame& frame = fraFrame(f.frame);
    frame.move(f.place.left, f.place.top, f.place.width, f.place.height);
    frame.setBackColor(FrameGrey);
    forms::Label& title = Label1(f.title);
    place(title, frame, 0, 0, 5520, CaptionHeight);
    title.setTag(f.textId);
    title.setCaption(f.designText);
    title.setAlignment(forms::Alignment::Center);
    title.setFont({.name = "MS Sans Serif", .size = 8.25, .bold = true});
    title.setForeColor(forms::colors::White);
    title.setBackColor(TitleGrey);
  }
  // Starts at CaptionHeight, directly under the frame's title bar, and continues its grey.
  place(Label1(4), fraFrame(1), 0, CaptionHeight, 5520, CaptionHeight);
  Label1(4).setTag("1076");
  Label1(4).setCaption("(choose)");
  Label1(4).setAlignment(forms::Alignment::Center);
  Label1(4).setForeColor(forms::colors::White);
  Label1(4).setBackColor(TitleGrey);
  // The grade frame holds just this list below its title, so it has no design step of its own.
  place(cboGrade, fraFrame(3), 2160, 240, 1215, ListHeight);
}

void frmPartGroov::designMaterialFrame() {
  forms::Frame& frame = fraFrame(1);
  place(lblLabel(4), frame, 120, 480, 2175, CaptionHeight);
  place(cboMtrlstnd, frame, 120, 720, 2175, ListHeight);
  place(lblLabel(3), frame, 120, 1080, 2175, CaptionHeight);
  place(cboMaterial, frame, 120, 1320, 2175, ListHeight);
  // 450 rather than 480, because helpIcon adds 30 and the icon must stand level with the caption
  // at 480.
  helpIcon(imgHelpQRG, frame, 3240, 450);
  place(lblLabel(1), frame, 3480, 480, 1935, CaptionHeight);
  place(cboQRG, frame, 3480, 720, 1575, ListHeight);
  helpIcon(imgHelpHB, frame, 3240, 1050);
  place(lblLabel(2), frame, 3480, 1080, 1935, CaptionHeight);
  place(txtHB, frame, 3480, 1320, BoxWidth, BoxHeight);
  place(lblLabel(5), frame, 4320, 1350, 1155, CaptionHeight);
  lblLabel.forEach([](forms::Label& label) { label.setBackStyle(forms::BackStyle::Transparent); });
  // The bracket right of the standard and material lists joins them.
  for (int i = 0; i <= 2; ++i) Line1(i).setContainer(frame);
  // Two short arms meet the vertical line at 2400. They start at 2280, just inside the lists'
  // right edge of 120 + 2175 = 2295, so no gap shows.
  Line1(0).setPoints(2280, 840, 2400, 840);
  Line1(1).setPoints(2400, 840, 2400, 1440);
  Line1(2).setPoints(2280, 1440, 2400, 1440);
}

// The insert rows (a, re and re2, la) and the path and machine rows (Dm1 and Dm2, n_max, tool life).
void frmPartGroov::designParameterRows() {
  forms::Frame& frame = fraFrame(2);
  // Room up to the first box of a pair, less 60 twips: 240 + 2700 = 2940. Rows with a single box
  // use the same width, which keeps the captions uniform.
  const int captionWidth = FirstBoxLeft - 240 - 60;
  const int unitWidth = FrameWidth - UnitLeft - 60;

  helpIcon(imgHelp(0), frame, 0, 360);
  captionLabel(lblParam(8), frame, "1167", "a", 240, 360, captionWidth);
  numberBox(txta, frame, BoxLeft, 360);
  // The degree sign, written at the first activation.
  place(lblParam(9), frame, UnitLeft, 330, unitWidth, 315);
  // Placed by hand instead of through unit(), since the sign needs a larger font and a taller
  // label.
  lblParam(9).setBackStyle(forms::BackStyle::Transparent);
  lblParam(9).setFontSize(12);
  lblParam(9).setCaption("\u00BA");

  helpIcon(imgHelp(1), frame, 0, 720);
  captionLabel(lblParam(10), frame, "1124", "re:", 240, 720, captionWidth);
  numberBox(txtre(0), frame, FirstBoxLeft, 720);
  numberBox(txtre(1), frame, BoxLeft, 720);
  unit(lblParam(11), frame, "mm", UnitLeft, 720, unitWidth);

  helpIcon(imgHelp(2), frame, 0, 1080);
  captionLabel(lblParam(12), frame, "1165", "la: ", 240, 1080, captionWidth);
  numberBox(txtla, frame, BoxLeft, 1080);
  unit(lblParam(13), frame, "mm", UnitLeft, 1080, unitWidth);

  // The rows jump from 1080 to 2520 because designFeedRows fills the space between, at 1560 and
  // 2040. The icon index follows the Pictures table, not the order on the window.
  helpIcon(imgHelp(6), frame, 0, 2520);
  captionLabel(lblParam(14), frame, "1160", "Dm: ", 240, 2520, captionWidth);
  numberBox(txtd(0), frame, FirstBoxLeft, 2520);
  numberBox(txtd(1), frame, BoxLeft, 2520);
  unit(lblParam(15), frame, "mm", UnitLeft, 2520, unitWidth);

  captionLabel(lblParam(16), frame, "1166", "n_max:", 240, 2880, captionWidth);
  numberBox(txtn_max, frame, BoxLeft, 2880);
  // A unit, yet made with captionLabel: "rpm" has a text id, and ShowUnitCaptions does not write
  // it.
  captionLabel(lblParam(17), frame, "1052", "rpm", UnitLeft, 2880, unitWidth);

  // Shown only for a grade with a tool life.
  captionLabel(lblParam(6), frame, "1129", "Toollife:", 240, 3240, captionWidth);
  numberBox(txtt, frame, BoxLeft, 3240);
  unit(lblParam(7), frame, "min", UnitLeft, 3240, unitWidth);
  // All three start hidden together. InputRules asks txtt.visible() and adds the tool life rule
  // only while the box shows, so visibility also decides what is checked.
  for (forms::Control* c : std::initializer_list<forms::Control*>{&lblParam(6), &txtt, &lblParam(7)})
    c->setVisible(false);
}

// The three feed values side by side, their captions above them; the user gives one of them.
void frmPartGroov::designFeedRows() {
  forms::Frame& frame = fraFrame(2);
  const struct {
    forms::Image& icon;
    forms::Label& caption;
    const char* textId;
    const char* text;
    forms::TextBox& box;
    forms::Label& unit;
    int left;
  } feeds[] = {
      {imgHelp(3), lblParam(0), "1104", "fn : ", txtfn, lblParam(1), 240},
      {imgHelp(4), lblParam(2), "1034", "Hex : ", txtHex, lblParam(3), 2040},
      {imgHelp(5), lblParam(4), "1036", "hm : ", txthm, lblParam(5), 3840},
  };
  for (const auto& f : feeds) {
    // Columns are 1800 apart, with the icon in the 240 twips left of its caption. A caption ends
    // at 240 + 1500 = 1740, before the next icon at 1800.
    helpIcon(f.icon, frame, f.left - 240, 1560);
    captionLabel(f.caption, frame, f.textId, f.text, f.left, 1560, 1500);
    // Narrower than the other boxes, so that an inch feed unit such as "Polegada/rot" fits beside.
    place(f.box, frame, f.left, 2040, FeedBoxWidth, BoxHeight);
    f.box.setAlignment(forms::Alignment::Right);
    const int unitLeft = f.left + FeedBoxWidth + 60;
    // The unit stops 30 twips before the next column or the frame's edge, whichever comes first.
    // For fn: 2040 - 945 - 30 = 1065. For hm the next column would be 5640, past the frame, so
    // 5535 - 4545 - 30 = 960.
    unit(f.unit, frame, "mm", unitLeft, 2040, std::min(f.left + 1800, FrameWidth) - unitLeft - 30);
  }
}

void frmPartGroov::designResultFrames() {
  const int unitLeft = 4380, unitWidth = FrameWidth - unitLeft - 60;
  captionLabel(lblRes(0), fraFrame(0), "1047", "Cutting speed (vc): ", 120, 360, 3360);
  resultValue(lblVc, fraFrame(0), 3600, 360, 735);
  unit(lblRes(1), fraFrame(0), "m/min", unitLeft, 360, unitWidth);

  // Each unit label is the caption's index plus one, so caption indexes are even.
  const struct {
    int caption;
    const char* textId;
    const char* text;
    forms::Label& value;
    bool range;  // a value or a range from start to stop
    const char* unitText;
  } rows[] = {
      {2, "1047", "Cutting speed (vc): ", lblVcStartStop, true, "m/min"},
      {4, "1048", "Spindle speed (n):", lbln, true, "RPM"},
      {6, "1069", "Net power (Pc):", lblPc, false, "kW"},
      {8, "1064", "Q", lblQ, false, "cm3/min"},
      {10, "1155", "Tc:", lblTc, false, "min"},
  };
  int top = 360;
  for (const auto& r : rows) {
    // A range such as "2674 - 10000" takes a wider value than one number.
    captionLabel(lblRes(r.caption), fraFrame(4), r.textId, r.text, 120, top, r.range ? 2820 : 3420);
    // Both widths end at the same right edge, 3000 + 1335 = 3600 + 735 = 4335, which lets all rows
    // share one unit column.
    resultValue(r.value, fraFrame(4), r.range ? 3000 : 3600, top, r.range ? 1335 : 735);
    unit(lblRes(r.caption + 1), fraFrame(4), r.unitText, unitLeft, top, unitWidth);
    top += 360;
  }
  // The loop's unit() left this label without a text id; it gets the one lblParam(17) uses for
  // rpm.
  lblRes(5).setTag("1052");
}

void frmPartGroov::designButtons() {
  // The buttons end level with the parameter frame, 6960 + 495 = 3840 + 3615 = 7455, and cmdBack
  // ends with the right-hand frames at 11295.
  cmdCalc.move(5760, 6960, 1335, 495);
  cmdBack.move(9960, 6960, 1335, 495);
}

void frmPartGroov::wireEvents() {
  // The angle, n_max and tool life, whose units are the same in both systems, use
  // AlwaysClearsResults; the boxes with lengths use ClearsResults.
  WireBox(txta, {.change = OnChange::AlwaysClearsResults});
  txtre.forEach([this](forms::TextBox& box) { WireBox(box, {.change = OnChange::ClearsResults}); });
  WireBox(txtla, {.change = OnChange::ClearsResults});
  // Codes 1 to 3 follow the order of FeedBoxes(): fn, hex, hm. Keep the two in step.
  WireBox(txtfn, {.feedCode = 1, .leave = OnLeave::FeedBox});
  WireBox(txtHex, {.feedCode = 2, .leave = OnLeave::FeedBox});
  WireBox(txthm, {.feedCode = 3, .leave = OnLeave::FeedBox});
  txtd.forEach([this](forms::TextBox& box) { WireBox(box, {.change = OnChange::ClearsResults}); });
  WireBox(txtn_max, {.change = OnChange::AlwaysClearsResults});
  // The general number check is switched off because ValidateToolLife, assigned next, checks this
  // box instead.
  WireBox(txtt, {.change = OnChange::AlwaysClearsResults, .validateNumber = false});
  txtt.Validate = [this](bool& cancel) { ValidateToolLife(txtt, cancel); };
}
