// SPDX-License-Identifier: MIT
// The design both boring windows share: banner, frames with their grey titles, the material frame, the
// result rows, and the look of captions, boxes and result values.
#include "app/calculators/boring/BoringWindow.h"

namespace {

constexpr forms::Color FrameGrey = forms::rgb(0xE0, 0xE0, 0xE0);
constexpr forms::Color TitleGrey = forms::rgb(0x80, 0x80, 0x80);
constexpr int TitleHeight = 240;
constexpr int ResultRowStep = 375;
// The unit column of the results, up to the frames' right edge: room for the longest inch units
// ("Polegada³/min").
constexpr int ResultUnitLeft = 4395;
constexpr int ResultUnitWidth = 1095;
// A feed unit stands 45 twips after its box.
constexpr int UnitGap = 45;

}  // namespace

void BoringWindow::Place(forms::Control& control, forms::Control& container, int left, int top, int width,
                         int height) {
  control.setContainer(container);
  control.move(left, top, width, height);
}

void BoringWindow::CaptionLabel(forms::Label& label, forms::Control& frame, const char* textId,
                                const char* designText, int left, int top, int width) {
  Place(label, frame, left, top, width, 255);
  label.setTag(textId);
  label.setCaption(designText);
  label.setBackStyle(forms::BackStyle::Transparent);
}

void BoringWindow::UnitLabel(forms::Label& label, forms::Control& frame, const char* designText, int left,
                             int top, int width) {
  Place(label, frame, left, top + 45, width, 255);
  label.setCaption(designText);
  label.setBackStyle(forms::BackStyle::Transparent);
}

void BoringWindow::NumberBox(forms::TextBox& box, forms::Control& frame, int left, int top, int width) {
  Place(box, frame, left, top, width, RowHeight);
  box.setAlignment(forms::Alignment::Right);
}

void BoringWindow::ResultValue(forms::Label& value, forms::Control& frame, int left, int top, int width) {
  Place(value, frame, left, top, width, RowHeight);
  value.setAlignment(forms::Alignment::Right);
  value.setBorderStyle(forms::BorderStyle::FixedSingle);
  value.setForeColor(forms::colors::Blue);
  value.setBackColor(forms::colors::HighlightText);
}

void BoringWindow::designBoringWindow(const char* designCaption) {
  setTag("1101");
  setCaption(designCaption);
  setBackColor(forms::colors::White);
  setBorderStyle(forms::FormBorderStyle::FixedSingle);
  setMaxButton(false);
  setStartUpPosition(forms::StartUpPosition::CenterScreen);
  Image1.setStretch(true);
  lblHeader.move(1200, 720, 7000, 360);
  lblHeader.setBackStyle(forms::BackStyle::Transparent);
  lblHeader.setFont({.name = "MS Sans Serif", .size = 13.5, .bold = true});
  lblHeader.setForeColor(forms::colors::HighlightText);
  lblHeader.setAutoSize(true);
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
    const forms::Rect& at = places[static_cast<size_t>(i)];
    frame.move(at.left, at.top, at.width, at.height);
    frame.setBackColor(FrameGrey);
    forms::Label& title = Label1(titles[i].title);
    Place(title, frame, 0, 0, at.width, TitleHeight);
    title.setTag(titles[i].textId);
    title.setCaption(titles[i].designText);
    title.setAlignment(forms::Alignment::Center);
    title.setFont({.name = "MS Sans Serif", .size = 8.25, .bold = true});
    title.setForeColor(forms::colors::White);
    title.setBackColor(TitleGrey);
  }
  Place(Label1(4), fraFrame(1), 0, TitleHeight, places[1].width, 225);
  Label1(4).setTag("1076");
  Label1(4).setCaption("(choose)");
  Label1(4).setAlignment(forms::Alignment::Center);
  Label1(4).setForeColor(forms::colors::White);
  Label1(4).setBackColor(TitleGrey);
}

void BoringWindow::designResultFrames(std::initializer_list<ResultRow> estimated) {
  const int firstRow = 360;
  auto row = [this](forms::Frame& frame, const ResultRow& r, int top) {
    CaptionLabel(lblRes(r.caption), frame, r.textId, r.designText, 120, top + 45, 2880);
    if (auto* value = dynamic_cast<forms::Label*>(r.value))
      ResultValue(*value, frame, ResultValueLeft, top, ResultValueWidth);
    UnitLabel(lblRes(r.caption + 1), frame, r.unitText, ResultUnitLeft, top, ResultUnitWidth);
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
    CaptionLabel(parameters(at.caption), frame, feeds[i].textId, feeds[i].designText, at.left, captionTop,
                 1200);
    NumberBox(feeds[i].box, frame, at.left, boxTop, boxWidth);
    UnitLabel(parameters(at.caption + 1), frame, feeds[i].unit, at.left + boxWidth + UnitGap, boxTop,
              at.unitWidth);
  }
}

void BoringWindow::wirePopUpMenus() {
  fraFrame.forEach([this](forms::Frame& frame) { WirePopUpMenu(frame); });
  lblRes.forEach([this](forms::Label& label) { WirePopUpMenu(label); });
}

void BoringWindow::SetTabOrder(std::initializer_list<forms::Control*> order) {
  int index = 0;
  for (forms::Control* control : order) control->setTabIndex(index++);
}
