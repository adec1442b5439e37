// SPDX-License-Identifier: MIT
// A calculator of the holemaking family as its openers see it: the generic hand-over and the family's
// part, with the boxes, list and options of the drilling, fine boring or rough boring window, the two
// material lists, the boxes written in order, and how often the diameter box was left.
#pragma once

#include <string>
#include <vector>

#include "app/core/HolemakingHandOver.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/TextBox.h"
#include "support/CalculatorStandIn.h"

namespace testsupport {

class HolemakingCalculatorStandIn : public CalculatorStandIn, public HolemakingHandOver {
 public:
  explicit HolemakingCalculatorStandIn(HolemakingWindow kind)
      : CalculatorStandIn(HolemakingWindowName(kind)), kind_(kind) {
    setCaption(HolemakingWindowName(kind));
    for (forms::TextBox* box : boxes()) {
      box->setText("design");
      box->Change = [this, box] { writes.push_back(box->displayName() + (bClear ? " clearing" : "")); };
    }
    lstDc.setSorted(true);
    optType(0).setValue(true);
    optSTSEjector(0).setValue(true);
    optType.Click = [this](int index) { writes.push_back("optType(" + std::to_string(index) + ")"); };
    txtd.LostFocus = [this] { ++diameterSteps; };
    cboQRG.addItem("P1.1");
    cboGrade.addItem("GC1");
  }

  HolemakingWindow kind() const { return kind_; }

  // The boxes written (with " clearing" while bClear) and option clicks, in order.
  std::vector<std::string> writes;
  // Times the focus left txtd.
  int diameterSteps = 0;

  forms::TextBox txtKr{*this, "txtKr"};
  forms::TextBox txtre{*this, "txtre"};
  forms::TextBox txtzn{*this, "txtzn"};
  forms::TextBox txtfz{*this, "txtfz"};
  forms::TextBox txtHex{*this, "txtHex"};
  forms::TextBox txthm{*this, "txthm"};
  forms::TextBox txtap{*this, "txtap"};
  forms::TextBox txtd{*this, "txtd"};
  forms::TextBox txtL{*this, "txtL"};
  forms::TextBox txtMaxn{*this, "txtMaxn"};
  forms::TextBox txtL3{*this, "txtL3"};
  forms::TextBox txtD21{*this, "txtD21"};
  forms::TextBox txtDepth{*this, "txtDepth"};
  forms::ListBox lstDc{*this, "lstDc"};
  forms::ControlArray<forms::OptionButton> optType{*this, "optType", 0, 1};
  forms::ControlArray<forms::OptionButton> optSTSEjector{*this, "optSTSEjector", 0, 1};
  forms::ComboBox cboQRG{*this, "cboQRG"};
  forms::ComboBox cboGrade{*this, "cboGrade"};

  // Each window's own boxes: drilling txtd and txtDepth; fine boring all but txtzn and txtDepth;
  // rough boring the feed boxes, txtKr, txtre, txtzn, txtL and txtMaxn.
  forms::TextBox* inputBox(HolemakingBox box) override {
    const bool drilling = kind_ == HolemakingWindow::Drilling;
    const bool fine = kind_ == HolemakingWindow::BoringFine;
    switch (box) {
      case HolemakingBox::txtd:
        return drilling || fine ? &txtd : nullptr;
      case HolemakingBox::txtDepth:
        return drilling ? &txtDepth : nullptr;
      case HolemakingBox::txtzn:
        return kind_ == HolemakingWindow::BoringRough ? &txtzn : nullptr;
      case HolemakingBox::txtap:
        return fine ? &txtap : nullptr;
      case HolemakingBox::txtL3:
        return fine ? &txtL3 : nullptr;
      case HolemakingBox::txtD21:
        return fine ? &txtD21 : nullptr;
      case HolemakingBox::txtKr:
        return drilling ? nullptr : &txtKr;
      case HolemakingBox::txtre:
        return drilling ? nullptr : &txtre;
      case HolemakingBox::txtfz:
        return drilling ? nullptr : &txtfz;
      case HolemakingBox::txtHex:
        return drilling ? nullptr : &txtHex;
      case HolemakingBox::txthm:
        return drilling ? nullptr : &txthm;
      case HolemakingBox::txtL:
        return drilling ? nullptr : &txtL;
      case HolemakingBox::txtMaxn:
        return drilling ? nullptr : &txtMaxn;
    }
    return nullptr;
  }
  forms::ListBox* diameterList() override {
    return kind_ == HolemakingWindow::BoringRough ? &lstDc : nullptr;
  }
  forms::OptionButton* carbideShankOption() override {
    return kind_ == HolemakingWindow::BoringFine ? &optType(1) : nullptr;
  }
  forms::OptionButton* ejectorOption() override {
    return kind_ == HolemakingWindow::Drilling ? &optSTSEjector(1) : nullptr;
  }
  int32_t groupListIndex() override { return cboQRG.listIndex(); }
  int32_t gradeListIndex() override { return cboGrade.listIndex(); }

 private:
  std::vector<forms::TextBox*> boxes() {
    return {&txtKr, &txtre, &txtzn,   &txtfz, &txtHex, &txthm,   &txtap,
            &txtd,  &txtL,  &txtMaxn, &txtL3, &txtD21, &txtDepth};
  }

  HolemakingWindow kind_;
};

}  // namespace testsupport
