// SPDX-License-Identifier: MIT
// A calculator of the turning family as the turning choice window sees it: the members the hand-over
// sets, the input boxes of the turning or of the parting and grooving calculator, the navigation of a
// calculator window (its activation arms the flags, Back shows the choice window again), and a record
// of what happened to it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/core/CalculatorHandOver.h"
#include "app/core/ProgramLife.h"
#include "app/core/TurningHandOver.h"
#include "app/core/modQuorix.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Form.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TextBox.h"

// The calculators of the turning family that the fakes stand in for.
enum class TurningCalculator { Turning, PartGroov };

class FakeTurningCalculator : public forms::Form, public CalculatorHandOver, public TurningHandOver {
 public:
  explicit FakeTurningCalculator(TurningCalculator kind)
      : Form(kind == TurningCalculator::PartGroov ? "frmPartGroov" : "frmTurning"), kind_(kind) {
    setCaption(kind == TurningCalculator::PartGroov ? "Parting and grooving" : "Turning");
    for (forms::TextBox* box : boxes()) {
      box->setText("design");
      box->Change = [this, box] { writes.push_back(box->displayName() + (bClear ? " clearing" : "")); };
    }
    cmdBack.Click = [this] {
      modQuorix::gbBackToMenu = true;
      modQuorix::gbQuitOnUnload = false;
      unload();
    };
  }

  // The calculator's public variables.
  bool bInch = false;
  int32_t iFormel = 0;
  std::string sHeaderText;
  bool bClear = false;
  bool bRound = false;
  int32_t iFeedInput = 0;

  // What the fake saw: the area list at Load, the boxes written (with " clearing" while bClear).
  std::string areaAtLoad;
  std::vector<std::string> writes;
  int unloads = 0;
  // Failures to inject into the hand-over.
  std::function<void()> onLoad;
  std::function<void()> onActivate;

  forms::Image Image1{*this, "Image1"};
  forms::Label lblHeader{*this, "lblHeader"};
  forms::CommandButton cmdBack{*this, "cmdBack"};
  forms::Menu mnuFile{*this, "mnuFile"};
  forms::Menu mnuFileExit{mnuFile, "mnuFileExit"};
  forms::Menu mnuPopUp{*this, "mnuPopUp"};
  forms::Menu mnuPopUpClose{mnuPopUp, "mnuPopUpClose"};
  forms::CommandButton cmdCalc{*this, "cmdCalc"};
  forms::TextBox txtfn{*this, "txtfn"};
  forms::TextBox txtHex{*this, "txtHex"};
  forms::TextBox txthm{*this, "txthm"};
  forms::ControlArray<forms::TextBox> txtd{*this, "txtd", 0, 1};
  forms::TextBox txtKriC{*this, "txtKriC"};
  forms::TextBox txta{*this, "txta"};
  forms::ControlArray<forms::TextBox> txtre{*this, "txtre", 0, 1};
  forms::TextBox txtla{*this, "txtla"};
  forms::TextBox txtap{*this, "txtap"};
  forms::TextBox txtlz{*this, "txtlz"};
  forms::TextBox txtt{*this, "txtt"};
  forms::TextBox txtMaxn{*this, "txtMaxn"};
  forms::TextBox txtnap{*this, "txtnap"};

  forms::Form& window() override { return *this; }
  void setInch(bool value) override { bInch = value; }
  void setFormel(int32_t value) override { iFormel = value; }
  void setHeaderText(std::string value) override { sHeaderText = std::move(value); }
  void setClear(bool value) override { bClear = value; }
  void setFeedInput(int32_t value) override { iFeedInput = value; }
  forms::Image& bannerImage() override { return Image1; }
  forms::Label& headerLabel() override { return lblHeader; }
  forms::CommandButton& backButton() override { return cmdBack; }
  forms::Menu& fileExitItem() override { return mnuFileExit; }
  forms::Menu& popUpCloseItem() override { return mnuPopUpClose; }
  forms::CommandButton& calculateButton() override { return cmdCalc; }
  void presetBox(forms::TextBox& box, const std::string& text) override { box.setText(text); }

  void setRound(bool value) override { bRound = value; }

  // The boxes each calculator has: the parting and grooving calculator has no entering angle, depth,
  // length or passes; the turning calculator no side angle, second radius or insert width.
  forms::TextBox* inputBox(TurningBox box) override {
    const bool partGroov = kind_ == TurningCalculator::PartGroov;
    switch (box) {
      case TurningBox::fn:
        return &txtfn;
      case TurningBox::hex:
        return &txtHex;
      case TurningBox::hm:
        return &txthm;
      case TurningBox::d:
        return &txtd(0);
      case TurningBox::d2:
        return &txtd(1);
      case TurningBox::re:
        return &txtre(0);
      case TurningBox::t:
        return &txtt;
      case TurningBox::n_max:
        return &txtMaxn;
      case TurningBox::KriC:
        return partGroov ? nullptr : &txtKriC;
      case TurningBox::ap:
        return partGroov ? nullptr : &txtap;
      case TurningBox::lz:
        return partGroov ? nullptr : &txtlz;
      case TurningBox::nap:
        return partGroov ? nullptr : &txtnap;
      case TurningBox::a:
        return partGroov ? &txta : nullptr;
      case TurningBox::re2:
        return partGroov ? &txtre(1) : nullptr;
      case TurningBox::la:
        return partGroov ? &txtla : nullptr;
      case TurningBox::Starts:
        return nullptr;
    }
    return nullptr;
  }

 protected:
  void Form_Load() override {
    areaAtLoad = modQuorix::gsArea;
    bClear = true;
    if (onLoad) onLoad();
  }
  void Form_Activate() override {
    if (onActivate) onActivate();
    modQuorix::gbBackToMenu = false;
    modQuorix::gbQuitOnUnload = true;
  }
  void Form_Unload(bool&) override {
    ++unloads;
    if (modQuorix::gbQuitOnUnload) modQuorix::QuitProgram(*this);
    if (modQuorix::gbBackToMenu && modQuorix::gfrmMainTr) modQuorix::gfrmMainTr->show();
  }

 private:
  std::vector<forms::TextBox*> boxes() {
    return {&txtfn,    &txtHex, &txthm, &txtd(0), &txtd(1), &txtKriC, &txta,  &txtre(0),
            &txtre(1), &txtla,  &txtap, &txtlz,   &txtt,    &txtMaxn, &txtnap};
  }

  TurningCalculator kind_;
};
