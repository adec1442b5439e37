// SPDX-License-Identifier: MIT
// The boring windows' shared part of the calculator life: their choice window and their results.
#include "app/calculators/boring/BoringWindow.h"

#include "app/core/modQuorix.h"

using namespace modQuorix;

// Holds the parts of the window's life that need no calculation: construction, clearing and box
// lookup. The window passes the last lblRes index because the number of result captions differs
// between windows, while the other shared controls have fixed ranges.
BoringWindow::BoringWindow(std::string name, int lastResultLabel)
    : ComponentCalculator(std::move(name)), lblRes(*this, "lblRes", 0, lastResultLabel) {}

BoringWindow::ChoiceMenuRef BoringWindow::OwnChoiceMenu() const {
  return {"frmMainDr", gfrmMainDr};
}

void BoringWindow::ClearResults() {
  for (forms::Label* result : {&lblVc, &lbln, &lblvf, &lblQ, &lblTc, &lblPc, &lblRt, &lblRa, &lblRMS}) {
    // The tool tip goes too, since ShowResultTips may have put an unrounded value there that would
    // outlive its caption.
    result->setCaption("");
    result->setToolTipText("");
  }
  ClearOwnResults();
}

forms::TextBox* BoringWindow::inputBox(HolemakingBox box) {
  switch (box) {
    case HolemakingBox::txtKr:
      return &txtKr;
    case HolemakingBox::txtre:
      return &txtre;
    case HolemakingBox::txtfz:
      return &txtfz;
    case HolemakingBox::txtHex:
      return &txtHex;
    case HolemakingBox::txthm:
      return &txthm;
    case HolemakingBox::txtL:
      return &txtL;
    case HolemakingBox::txtMaxn:
      return &txtMaxn;
    // A null pointer means the box is not one of the shared seven.
    default:
      return nullptr;
  }
}
