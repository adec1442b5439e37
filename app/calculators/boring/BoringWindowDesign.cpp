// SPDX-License-Identifier: MIT
// The design both boring windows share: banner, frames with their grey titles, the material frame, the
// result rows, and the look of captions, boxes and result values.
#include "app/calculators/boring/BoringWindow.h"
#include "app/calculators/skeleton/WindowDesign.h"

using namespace windowdesign;

namespace {

constexpr int TitleHeight = 240;
constexpr int ResultRowStep = 375;
// The unit column of the results, up to the frames' right edge: room for the longest inch units
// ("Polegada³/min").
constexpr int ResultUnitLeft = 4395;
constexpr int ResultUnitWidth = 1095;
// A feed unit stands 45 twips after its box.
constexpr int UnitGap = 45;

}  // namespace

void BoringWindow::designBoringWindow(const char* designCaption) {
  designCalculatorWindow(designCaption);
  setTag("1101");
}

void BoringWindow::designFrames(const std::array<forms::Rect, 5>& places, forms::Control* container) {
  // Frame index, title index, title text id and design text.
  const struct {
    int title;
    const char* textId;
    const char* designText;
  } titles[] = {
      {2, "1031", " Result"},      {0, "1078", "Workpiece  Material"}, {1, "1030", " Parameters"},
      {3, "1028", "Insert Grade"}, {5, "1169", "Estimated Result"},
  };
  for (int i = 0; i < 5; ++i) {
    forms::Frame& frame = fraFrame(i);
    if (container) frame.setContainer(*container);
    forms::Label& title = Label1(titles[i].title);
    titledFrame(frame, places[static_cast<size_t>(i)], title, titles[i].textId, titles[i].designText);
    title.setAlignment(forms::Alignment::Center);
  }
  designMaterialFrame(fraFrame(1), Label1(4), Line1);
  Label1(4).setAlignment(forms::Alignment::Center);
}

void BoringWindow::designResultFrames(std::initializer_list<ResultRow> estimated) {
  const int firstRow = 360;
  auto row = [this](forms::Frame& frame, const ResultRow& r, int top) {
    captionLabel(lblRes(r.caption), frame, r.textId, r.designText, 120, top + 45, 2880);
    if (auto* value = dynamic_cast<forms::Label*>(r.value))
      resultValue(*value, frame, ResultValueLeft, top, ResultValueWidth);
    unitLabel(lblRes(r.caption + 1), frame, r.unitText, ResultUnitLeft, top, ResultUnitWidth);
  };
  // The cutting speed in the middle of its own frame.
  const int speedTop = (fraFrame(0).height() + TitleHeight - RowHeight) / 2;
  row(fraFrame(0), {0, "1047", "Cutting speed (Vc): ", &lblVc, "m/min"}, speedTop);
  int top = firstRow;
  for (const ResultRow& r : estimated) {
    row(fraFrame(4), r, top);
    top += ResultRowStep;
  }
  lblRes(3).setTag("1052");
  lblRes(3).setCaption("RPM");
}

void BoringWindow::designFeedBoxes(const forms::ControlArray<forms::Label>& parameters, forms::Control& frame,
                                   const std::array<FeedColumn, 3>& columns, int captionTop, int boxTop,
                                   int boxWidth) {
  const struct {
    const char* textId;
    const char* designText;
    forms::TextBox& box;
    const char* unit;
  } feeds[] = {
      {"1035", "fz : ", txtfz, "mm/rev"}, {"1034", "hex : ", txtHex, "mm"}, {"1036", "hm : ", txthm, "mm"}};
  for (int i = 0; i < 3; ++i) {
    const FeedColumn& at = columns[static_cast<size_t>(i)];
    captionLabel(parameters(at.caption), frame, feeds[i].textId, feeds[i].designText, at.left, captionTop,
                 1200);
    numberBox(feeds[i].box, frame, at.left, boxTop, boxWidth);
    unitLabel(parameters(at.caption + 1), frame, feeds[i].unit, at.left + boxWidth + UnitGap, boxTop,
              at.unitWidth);
  }
}

void BoringWindow::wirePopUpMenus() {
  fraFrame.forEach([this](forms::Frame& frame) { WirePopUpMenu(frame); });
  lblRes.forEach([this](forms::Label& label) { WirePopUpMenu(label); });
}
