// SPDX-License-Identifier: MIT
// The fine boring window's own part of the calculator life: its defaults by kind, the shank choice,
// the scrolling container, the texts a language change gives it, and its unit captions.
#include "app/calculators/boringfine/frmBoringFine.h"

#include "app/calculators/skeleton/UnitConversions.h"
#include "app/core/Language.h"
#include "app/core/WindowRegistry.h"
#include "app/core/modQuorix.h"
#include "platform/forms/Application.h"
#include "platform/runtime/Format.h"

using namespace modQuorix;

namespace {

// The single-edge tool's window is narrower and its parameter frame and container lower.
constexpr int SingleEdgeWidth = 11450;
constexpr int SingleEdgeParameterHeight = 3615;
constexpr int SingleEdgeContainerHeight = 6285;

}  // namespace

void frmBoringFine::Register() {
  RegisterWindow("frmBoringFine", [] { return forms::Application::current().create<frmBoringFine>(); });
}

forms::TextBox* frmBoringFine::inputBox(HolemakingBox box) {
  switch (box) {
    case HolemakingBox::txtap:
      return &txtap;
    case HolemakingBox::txtd:
      return &txtd;
    case HolemakingBox::txtL3:
      return &txtL3;
    case HolemakingBox::txtD21:
      return &txtD21;
    default:
      return BoringWindow::inputBox(box);
  }
}

void frmBoringFine::presetBox(forms::TextBox& box, const std::string& text) {
  const bool feedGiven = HostPreset(txtfz) || HostPreset(txtHex) || HostPreset(txthm);
  BoringWindow::presetBox(box, text);
  if (feedGiven || text.empty()) return;
  const std::array<forms::TextBox*, 3> feeds = FeedBoxes();
  for (int code = 1; code <= 3; ++code)
    if (feeds[static_cast<size_t>(code - 1)] == &box) setFeedInput(code);
}

void frmBoringFine::BeforeLists() {
  lblParam(1).setCaption("\u00B0");
}

void frmBoringFine::LoadExtraLists() {
  SetScrollEnd();
}

// No example values; a host's values come after the activation and stay as the host wrote them.
void frmBoringFine::ApplyDefaults() {
  txtMaxn.setText("10000");
  if (SingleEdge()) ApplySingleEdgeLayout();
  ShowToolTypeTexts();
  if (bInch) {
    if (!gbFromHost) {
      txtfz.setText(runtime::formatNumber(units::MmToInch(ValueOf(txtfz)), "0.000"));
      // Hundredths of an inch shown with three decimals: an empty box becomes "0.000".
      txtap.setText(runtime::formatNumber(units::MmToInch(ValueOf(txtap)), "0.00") + "0");
    }
    SetInch();
  } else {
    // The design's "um" and "cm3/min" would differ from what a switch back to metric writes.
    SetMetric();
  }
  mnuMetric.setChecked(!bInch);
  mnuInch.setChecked(bInch);
  if (!gbFromHost) CalcFeedFields();
}

void frmBoringFine::ApplySingleEdgeLayout() {
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &fraType, &scrWindow, &txtD21, &txtL3, &lblParam(18), &lblParam(19), &lblParam(20), &lblParam(21)})
    c->setVisible(false);
  setWidth(SingleEdgeWidth);
  fraFrame(2).setHeight(SingleEdgeParameterHeight);
  picContainer.setHeight(SingleEdgeContainerHeight);
  SetScrollEnd();
}

// The hidden type frame of the single-edge tool has its own texts, which its sheet and report copy.
void frmBoringFine::ShowToolTypeTexts() {
  if (iFormel != 31 && iFormel != 32) return;
  const int first = SingleEdge() ? 1199 : 1196;
  fraType.setCaption(GetText(static_cast<int16_t>(first)));
  optType(0).setCaption(GetText(static_cast<int16_t>(first + 1)));
  optType(1).setCaption(GetText(static_cast<int16_t>(first + 2)));
}

void frmBoringFine::RefreshTexts() {
  ShowToolTypeTexts();
  BoringWindow::RefreshTexts();
}

// The bar diameter counts only for the steel shank; its box keeps its text while hidden.
void frmBoringFine::SelectShank(int index) {
  const bool steel = index == 0;
  for (forms::Control* c : std::initializer_list<forms::Control*>{&lblParam(18), &txtD21, &lblParam(19)})
    c->setVisible(steel);
}

std::string frmBoringFine::ChosenToolType() const {
  return optType(optType(0).value() ? 0 : 1).caption();
}

void frmBoringFine::ScrollContainer() {
  picContainer.setTop(scrWindow.value());
}

// Below the start of the range when the container is taller than the room under the banner: moving
// the thumb down then moves the container up.
void frmBoringFine::SetScrollEnd() {
  scrWindow.setMax(scaleHeight() - sbStatusBar.height() - picContainer.height());
}

void frmBoringFine::SetMetric() {
  ShowAngleCaption(false, lblParam(0));
  lblParam(5).setCaption("mm/rev");
  for (int i : {3, 7, 9, 11, 13, 15, 19, 21}) lblParam(i).setCaption("mm");
  ShowResultUnits(false);
}

void frmBoringFine::SetInch() {
  const std::string inch = GetText(1046);
  ShowAngleCaption(true, lblParam(0));
  lblParam(5).setCaption(inch + "/rev");
  for (int i : {3, 7, 9, 11, 13, 15, 19, 21}) lblParam(i).setCaption(inch);
  ShowResultUnits(true);
}
