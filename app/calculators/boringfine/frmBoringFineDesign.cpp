// SPDX-License-Identifier: MIT
// The fine boring window's design: the container under the banner with its frames and buttons, the
// parameter rows with the shank frame, places in twips and events.
#include "app/calculators/boringfine/frmBoringFine.h"
#include "app/calculators/skeleton/WindowDesign.h"

using namespace windowdesign;

namespace {

// The boxes of the parameter frame stand in one column, the feed boxes side by side.
constexpr int BoxLeft = 3840;
constexpr int BoxWidth = 735;
constexpr int UnitLeft = BoxLeft + BoxWidth + 60;
constexpr int CaptionWidth = 3400;

}  // namespace

frmBoringFine::frmBoringFine() : BoringWindow("frmBoringFine", 19) {
  designWindow();
  designContainer();
  designParameterFrame();
  designToolRows();
  wireEvents();
}

void frmBoringFine::designWindow() {
  designBoringWindow("Calculate data for Boring Fine");
  // 11595 twips of content and the frame around them, so that the scroll bar stands whole beside the
  // container; the height is the window's own, the container scrolls in what it leaves.
  setWidth(11595 + 2 * 45);
  setHeight(8490);
  Image1.move(120, 0, 9345, 1200);
  // Down to the status bar, not under it.
  scrWindow.move(11310, 1320, 255, 6165);
  scrWindow.setOrientation(forms::Orientation::Vertical);
  scrWindow.setMin(1200);
  scrWindow.setMax(2000);
  scrWindow.setSmallChange(100);
  scrWindow.setLargeChange(300);
  scrWindow.setValue(1200);
}

void frmBoringFine::designContainer() {
  picContainer.move(0, 1200, 11290, 7550);
  picContainer.setBorderStyle(forms::BorderStyle::None);
  picContainer.setBackColor(forms::colors::White);
  designFrames({{{5760, 120, 5535, 1695},
                 {120, 120, 5535, 1695},
                 {120, 2640, 5535, 4860},
                 {120, 1920, 5535, 615},
                 {5760, 1920, 5535, 3375}}},
               &picContainer);
  Label1(3).setTag("1256");
  place(cboWiper, fraFrame(3), 240, GradeListTop, 2535, RowHeight);
  cboWiper.setStyle(forms::ComboStyle::DropDownList);
  cboWiper.setEnabled(false);
  place(cboGrade, fraFrame(3), 2880, GradeListTop, 2535, RowHeight);
  designResultFrames({
      {2, "1048", "Spindle speed (n):", &lbln, ""},
      {18, "1068", "vf:", &lblvf, "mm/min"},
      {4, "1064", "Q", &lblQ, "cm3/min"},
      {6, "1122", "Tc:", &lblTc, "sec"},
      {8, "1069", "Net power (Pc):", &lblPc, "kW"},
      {12, "1156", "Rt:", &lblRt, "um"},
      {14, "1158", "Ra :", &lblRa, "um"},
      {16, "1159", "RMS :", &lblRMS, "um"},
  });
  place(cmdCalc, picContainer, 5880, 5760, 1335, 495);
  place(cmdBack, picContainer, 9720, 5760, 1335, 495);
}

void frmBoringFine::designParameterFrame() {
  forms::Frame& frame = fraFrame(2);
  place(lblParam(0), frame, 240, 405, 1500, 255);
  lblParam(0).setTag("1115");
  lblParam(0).setCaption("Kr");
  lblParam(0).setBackStyle(forms::BackStyle::Transparent);
  lblParam(0).setAutoSize(true);
  place(Image3, frame, 1200, 375, 240, 240);
  numberBox(txtKr, frame, BoxLeft, 360, BoxWidth);
  unitLabel(lblParam(1), frame, "", UnitLeft, 360);

  // Caption, box and unit of the rows below the angle, from the top; the last two limit the speed of
  // a boring bar.
  const struct {
    int caption;
    const char* textId;
    const char* designText;
    forms::TextBox& box;
    int top;
  } rows[] = {
      {2, "1124", "re:", txtre, 720},          {10, "1041", "ap: ", txtap, 1740},
      {12, "1204", "Dm: ", txtd, 2100},        {14, "1074", "L:", txtL, 2460},
      {16, "1202", "Max RPM:", txtMaxn, 2820}, {20, "1195", "L3:", txtL3, 4080},
      {18, "1194", "D21:", txtD21, 4440},
  };
  for (const auto& r : rows) {
    captionLabel(lblParam(r.caption), frame, r.textId, r.designText, 240, r.top + 45, CaptionWidth);
    numberBox(r.box, frame, BoxLeft, r.top, BoxWidth);
    unitLabel(lblParam(r.caption + 1), frame, "mm", UnitLeft, r.top);
  }
  // The machine's limit in the spindle speed's own unit word (text 1052), as the result shows it.
  lblParam(17).setTag("1052");
  lblParam(17).setCaption("rpm");

  // The feed per edge has the longest unit: inches per revolution in the language's words.
  designFeedBoxes(lblParam, frame, {{{4, 240, 1080}, {6, 2160, 840}, {8, BoxLeft, 855}}}, 1080, 1320,
                  BoxWidth);
  txtfz.setText("0.1");
}

// The shank of the boring bar, and the tab order of the window.
void frmBoringFine::designToolRows() {
  forms::Frame& frame = fraFrame(2);
  place(fraType, frame, 240, 3360, 3495, 615);
  fraType.setCaption("Type");
  fraType.setBackColor(frame.backColor());
  const char* shanks[][2] = {{"1197", "Steel"}, {"1198", "Carbide"}};
  for (int i = 0; i <= 1; ++i) {
    place(optType(i), fraType, 120 + 1680 * i, 240, 1560, 285);
    optType(i).setTag(shanks[i][0]);
    optType(i).setCaption(shanks[i][1]);
    optType(i).setBackColor(frame.backColor());
  }
  optType(0).setValue(true);
}

void frmBoringFine::wireEvents() {
  const BoxHandlers geometry{.change = OnChange::ClearsResults, .leave = OnLeave::RecalcFeed};
  WireBox(txtKr, geometry);
  WireBox(txtre, geometry);
  WireBox(txtfz, {.feedCode = 1, .leave = OnLeave::FeedBox});
  WireBox(txtHex, {.feedCode = 2, .leave = OnLeave::FeedBox});
  WireBox(txthm, {.feedCode = 3, .leave = OnLeave::FeedBox});
  WireTypedFeeds();
  for (forms::TextBox* box : {&txtap, &txtd, &txtL, &txtL3, &txtD21})
    WireBox(*box, {.change = OnChange::ClearsResults});
  WireBox(txtMaxn, {.change = OnChange::AlwaysClearsResults});
  cboWiper.Click = [this] { SelectGeometry(); };
  optType.Click = [this](int index) { SelectShank(index); };
  scrWindow.Change = [this] { ScrollContainer(); };
  wirePopUpMenus();
  WirePopUpMenu(picContainer);
}
