// SPDX-License-Identifier: MIT
// The turning window's design: its frames, controls, places in twips and events.
#include "app/calculators/skeleton/WindowDesign.h"
#include "app/calculators/turning/frmTurning.h"

using namespace windowdesign;

namespace {

// The feed boxes of the parameter frame.
constexpr int FeedLeft[] = {420, 2295, 3885};
// Each feed box is followed, 45 twips on, by its unit, so a box and its gap take 825 of the
// distance to the next entry of FeedLeft; widening the box eats into the unit's room.
constexpr int FeedBoxWidth = 780;
// The unit column of the result frames, up to their right edge: "Polegada³/min"; the values end
// before it.
constexpr int ResultUnitLeft = 4395;
// The unit column ends at 4395 + 1095 = 5490, just inside the 5535 wide result frames.
constexpr int ResultUnitWidth = 1095;
// Values end at 4335, which leaves a gap of 60 before the units.
constexpr int ResultValueRight = ResultUnitLeft - 60;

}  // namespace

// The frames come first because the later steps place their controls in them. Events are wired
// last, so the handlers assigned there do not run while the design sets captions and places.
frmTurning::frmTurning() : ComponentCalculator("frmTurning") {
  designWindow();
  designFrames();
  designMaterialFrame();
  designGradeFrame();
  designParameterFrame();
  designParameterRows();
  designResultFrames();
  designButtons();
  wireEvents();
  wireCommandEvents();
}

void frmTurning::designWindow() {
  designCalculatorWindow("Calculate data for Turning");
}

void frmTurning::designFrames() {
  // Each row gives the frame's index, the index of its title in Label1, the text number, the
  // English title and the place as left, top, width, height. The columns are 105 apart (120 + 5535
  // = 5655, next at 5760), as are the stacked frames. The print sheet and the report take headings
  // from Label1(2) and Label1(5), so the title indexes must stay as they are.
  titledFrames(fraFrame, Label1,
               {
                   {0, 2, "1031", " Result", {5760, 1320, 5535, 1695}},
                   {1, 0, "1078", "Workpiece  Material", {120, 1320, 5535, 1695}},
                   {2, 1, "1153", " Parameters", {120, 3840, 5535, 3615}},
                   {3, 3, "1162", "Insert Grade", {120, 3120, 5535, 615}},
                   {4, 5, "1169", "Estimated Result", {5760, 3120, 5535, 3495}},
               });
}

void frmTurning::designMaterialFrame() {
  // The qualifier is needed: this class's method of the same name hides the base one, which takes
  // the frame, the label and the line.
  CalculatorForm::designMaterialFrame(fraFrame(1), Label1(4), Line1);
}

void frmTurning::designGradeFrame() {
  place(cboGrade, fraFrame(3), 240, GradeListTop, 2535, RowHeight);
  place(cboWiper, fraFrame(3), 2880, GradeListTop, 2535, RowHeight);
  // With a fixed list the text can only be a listed entry or empty, which the comparisons with
  // "Wiper" rely on. The list stays disabled until GradesListed or GradeChosen enables it.
  cboWiper.setStyle(forms::ComboStyle::DropDownList);
  cboWiper.setEnabled(false);
}

// Rows of the parameter frame: help icon, caption, box, unit.
void frmTurning::designParameterFrame() {
  forms::Frame& frame = fraFrame(2);
  // Icons 2, 3 and 4 share the top 1080 because the three feed boxes stand in one row.
  const int rowTop[] = {360, 720, 1080, 1080, 1080, 1740, 2100, 2460};  // by help icon
  for (int i = 0; i <= 7; ++i) place(imgHelp(i), frame, 120, rowTop[i] + 30, 240, 240);
  // The loop put all icons at the left edge, where 2, 3 and 4 would lie on top of each other. The
  // second and third feed icons move to 300 left of their boxes, at 1995 and 3585.
  imgHelp(3).move(FeedLeft[1] - 300, 1080 + 30);
  imgHelp(4).move(FeedLeft[2] - 300, 1080 + 30);
  // Hidden at the start, as the help table has a picture for hm only in the profiling column.
  imgHelp(4).setVisible(false);

  place(lblParam(8), frame, 420, 405, 1500, 255);
  lblParam(8).setCaption("Kr, iC");
  lblParam(8).setBackStyle(forms::BackStyle::Transparent);
  lblParam(8).setAutoSize(true);
  place(Image3, frame, 1500, 390, 240, 240);
  Image3.setVisible(false);
  numberBox(txtKriC, frame, 2160, 360, 1095);
  // The unit starts empty because the box beside it holds either an angle or, for round inserts, a
  // diameter.
  unitLabel(lblParam(9), frame, "", 3360, 360);
  lblParam(9).setFontSize(12);
  lblParam(9).move(3360, 360, 900, RowHeight);

  captionLabel(lblParam(10), frame, "1124", "re:", 420, 765, 1650);
  numberBox(txtre, frame, 2160, 720, 1095);
  unitLabel(lblParam(11), frame, "mm", 3360, 720);

  // The three coupled feed boxes side by side, their captions above them. The feed's unit is the
  // longest (inches per revolution in the language's words: "Tomme/omdr").
  const struct {
    // The control members are references, so the loop below places the form's own controls.
    forms::Label& caption;
    const char* textId;
    const char* text;
    forms::TextBox& box;
    forms::Label& unit;
    int unitWidth;
  } feeds[] = {
      {lblParam(0), "1104", "fn : ", txtfn, lblParam(1), 1005},
      {lblParam(2), "1034", "Hex : ", txtHex, lblParam(3), 720},
      {lblParam(4), "1036", "hm : ", txthm, lblParam(5), 780},
  };
  for (int i = 0; i < 3; ++i) {
    const auto& f = feeds[i];
    captionLabel(f.caption, frame, f.textId, f.text, FeedLeft[i], 1125, 1200);
    numberBox(f.box, frame, FeedLeft[i], 1380, FeedBoxWidth);
    // The widths just fit: the first unit runs from 1245 to 2250, before the next box at 2295; the
    // second from 3120 to 3840, before 3885; the third from 4710 to 5490, inside the frame's 5535.
    unitLabel(f.unit, frame, "mm", FeedLeft[i] + FeedBoxWidth + 45, 1380, f.unitWidth);
  }
}

void frmTurning::designParameterRows() {
  forms::Frame& frame = fraFrame(2);
  captionLabel(lblParam(12), frame, "1041", "ap: ", 420, 1785, 1650);
  numberBox(txtap, frame, 2160, 1740, 1095);
  unitLabel(lblParam(13), frame, "mm", 3360, 1740);

  captionLabel(lblParam(14), frame, "1160", "Dm: ", 420, 2145, 1650);
  // Either box may hold the larger diameter: the calculation sorts them by size, but uses their
  // order to decide which end of a result range is shown first.
  numberBox(txtd(0), frame, 2160, 2100, 1095);
  numberBox(txtd(1), frame, 3360, 2100, 1095);
  unitLabel(lblParam(15), frame, "mm", 4560, 2100);

  captionLabel(lblParam(16), frame, "1154", "lz:", 420, 2505, 1650);
  numberBox(txtlz, frame, 2160, 2460, 1095);
  unitLabel(lblParam(17), frame, "mm", 3360, 2460);

  // Highest spindle speed, then the tool life and the passes that the grade's tool life brings.
  captionLabel(lblParam(18), frame, "1202", "Max RPM:", 420, 2865, 1500);
  numberBox(txtMaxn, frame, 420, 3120, 900);
  // Up to the line before the tool life: "omw/min".
  captionLabel(lblParam(20), frame, "1052", "rpm", 1365, 3165, 690);
  captionLabel(lblParam(6), frame, "1129", "Toollife:", 2220, 2865, 1500);
  numberBox(txtt, frame, 2220, 3120, 900);
  unitLabel(lblParam(7), frame, "min", 3180, 3120);
  // Ends the unit at 3180 + 480 = 3660, before the dividing line at 3720.
  lblParam(7).setWidth(480);
  captionLabel(lblParam(19), frame, "1073", "Number of passes:", 3780, 2865, 1700);
  numberBox(txtnap, frame, 3780, 3120, 900);
  Line2.setContainer(frame);
  Line2.setPoints(2100, 2865, 2100, 3435);
  Line3.setContainer(frame);
  Line3.setPoints(3720, 2865, 3720, 3435);
  // These seven controls appear together once a grade with a tool life is chosen. GradeChosen
  // holds the same list, so a control added here must be added there too. The input rules also
  // test whether txtt is visible before they check tool life and passes.
  for (forms::Control* c : std::initializer_list<forms::Control*>{&lblParam(6), &lblParam(7), &lblParam(19),
                                                                  &txtt, &txtnap, &Line2, &Line3})
    c->setVisible(false);
}

void frmTurning::designResultFrames() {
  captionLabel(lblRes(0), fraFrame(0), "1047", "Cutting speed (Vc): ", 120, 765, 2400);
  resultValue(lblVc, fraFrame(0), 2640, 720, ResultValueRight - 2640);
  unitLabel(lblRes(1), fraFrame(0), "m/min", ResultUnitLeft, 720, ResultUnitWidth);

  const struct {
    // Index of the caption in lblRes; the unit takes the next index, so row 10 uses lblRes(10) and
    // lblRes(11). The print sheet and the report depend on this pairing.
    int caption;
    const char* textId;
    const char* text;
    forms::Label& value;
    // Set for the speeds, which may show a range of two values: they get 4335 - 2640 = 1695 twips,
    // the others 4335 - 3120 = 1215.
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
  // Eight rows at steps of 375 put the last one at 360 + 7 * 375 = 2985, within the frame's height
  // of 3495.
  int top = 360;
  for (const auto& r : rows) {
    captionLabel(lblRes(r.caption), fraFrame(4), r.textId, r.text, 120, top + 45, 2400);
    const int valueLeft = r.wide ? 2640 : 3120;
    resultValue(r.value, fraFrame(4), valueLeft, top, ResultValueRight - valueLeft);
    unitLabel(lblRes(r.caption + 1), fraFrame(4), r.unitText, ResultUnitLeft, top, ResultUnitWidth);
    top += 375;
  }
  // The row table has no text number for units, so the spindle speed's unit gets its number here,
  // the same 1052 that lblParam(20) has.
  lblRes(3).setTag("1052");
  lblRes(3).setCaption("RPM");
}

void frmTurning::designButtons() {
  // The buttons line up with the right column: this one starts at its left edge, and cmdBack ends
  // at 9960 + 1335 = 11295, the right edge of the frames.
  cmdCalc.move(5760, 6960, 1335, 375);
  cmdBack.move(9960, 6960, 1335, 375);
}

void frmTurning::wireEvents() {
  // Shared by the three boxes whose values tie fn, hex and hm together: a change makes the results
  // stale, and leaving the box asks for the feeds to be worked out again.
  const BoxHandlers geometry{.change = OnChange::ClearsResults, .leave = OnLeave::RecalcFeed};
  WireBox(txtKriC, geometry);
  WireBox(txtre, geometry);
  WireBox(txtap, geometry);
  // The feed codes 1, 2 and 3 tell the coupled boxes apart.
  WireBox(txtfn, {.feedCode = 1, .leave = OnLeave::FeedBox});
  WireBox(txtHex, {.feedCode = 2, .leave = OnLeave::FeedBox});
  WireBox(txthm, {.feedCode = 3, .leave = OnLeave::FeedBox});
  WireBox(txtd(0), {.change = OnChange::ClearsResults});
  WireBox(txtd(1), {.change = OnChange::ClearsResults});
  WireBox(txtlz, {.change = OnChange::ClearsResults});
  WireBox(txtMaxn, {.change = OnChange::AlwaysClearsResults});
  // The general number check is off because the tool life has its own validation, assigned next.
  // The handlers set by hand follow the WireBox call so that they are the ones that stay.
  WireBox(txtt, {.validateNumber = false});
  txtt.Validate = [this](bool& cancel) { ValidateToolLife(txtt, cancel); };
  // Tool life and passes exclude each other, so each box's change acts on the other. The
  // calculation takes the tool life when it is above 0, otherwise the passes.
  txtt.Change = [this] { ExclusiveWithOther(txtnap); };
  WireBox(txtnap, {});
  txtnap.Change = [this] { ExclusiveWithOther(txtt); };
  cboWiper.Click = [this] { ClearResults(); };
}
