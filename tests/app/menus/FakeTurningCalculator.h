// SPDX-License-Identifier: MIT
// A calculator of the turning family as the turning choice window sees it: the generic hand-over and
// the turning family's part, the input boxes of the turning or of the parting and grooving calculator,
// the navigation of a calculator window (its activation arms the flags, Back shows the choice window
// again), and a record of what happened to it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/core/ProgramLife.h"
#include "app/core/ThreadingHandOver.h"
#include "app/core/TurningHandOver.h"
#include "app/core/modQuorix.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/TextBox.h"
#include "support/CalculatorStandIn.h"

// The calculators of the turning family that the fakes stand in for.
enum class TurningCalculator { Turning, PartGroov, Threading };

inline const char* windowName(TurningCalculator kind) {
  switch (kind) {
    case TurningCalculator::PartGroov:
      return "frmPartGroov";
    case TurningCalculator::Threading:
      return "frmThreading";
    case TurningCalculator::Turning:
      break;
  }
  return "frmTurning";
}

// The thread values reach every fake; only the threading calculator's are asked for (FamilyPart).
class FakeTurningCalculator : public testsupport::CalculatorStandIn, public TurningHandOver {
 public:
  explicit FakeTurningCalculator(TurningCalculator kind) : CalculatorStandIn(windowName(kind)), kind_(kind) {
    setCaption(kind == TurningCalculator::PartGroov   ? "Parting and grooving"
               : kind == TurningCalculator::Threading ? "Threading"
                                                      : "Turning");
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

  bool bRound = false;

  // What the fake saw: the area list at Load, the boxes written (with " clearing" while bClear).
  std::string areaAtLoad;
  std::vector<std::string> writes;
  // A failure to inject into the hand-over.
  std::function<void()> onActivate;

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
  forms::TextBox txtStarts{*this, "txtStarts"};

  void setRound(bool value) override { bRound = value; }

  // The boxes each calculator has: the parting and grooving calculator has no entering angle, depth,
  // length or passes; the turning calculator no side angle, second radius or insert width.
  forms::TextBox* inputBox(TurningBox box) override {
    if (kind_ == TurningCalculator::Threading) {
      if (box == TurningBox::d) return &txtd(0);
      return box == TurningBox::Starts ? &txtStarts : nullptr;
    }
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
    CalculatorStandIn::Form_Load();
  }
  void Form_Activate() override {
    if (onActivate) onActivate();
    modQuorix::gbBackToMenu = false;
    modQuorix::gbQuitOnUnload = true;
  }
  void Form_Unload(bool& cancel) override {
    CalculatorStandIn::Form_Unload(cancel);
    if (modQuorix::gbQuitOnUnload) modQuorix::QuitProgram(*this);
    if (modQuorix::gbBackToMenu && modQuorix::gfrmMainTr) modQuorix::gfrmMainTr->show();
  }

 private:
  std::vector<forms::TextBox*> boxes() {
    return {&txtfn,    &txtHex, &txthm, &txtd(0), &txtd(1), &txtKriC, &txta,   &txtre(0),
            &txtre(1), &txtla,  &txtap, &txtlz,   &txtt,    &txtMaxn, &txtnap, &txtStarts};
  }

  TurningCalculator kind_;
};

// The threading calculator as the choice window sees it: the threading part of the hand-over too.
class FakeThreadingCalculator : public FakeTurningCalculator, public ThreadingHandOver {
 public:
  FakeThreadingCalculator() : FakeTurningCalculator(TurningCalculator::Threading) {}

  std::string sThreadType;
  double dPitch = 0;
  bool bTPI = false;
  bool bInternal = false;
  int32_t lNoOfPoints = 0;
  forms::Label lblCode{*this, "lblCode"};

  void setThreadType(std::string value) override { sThreadType = std::move(value); }
  void setPitch(double value) override { dPitch = value; }
  void setTPI(bool value) override { bTPI = value; }
  void setInternal(bool value) override { bInternal = value; }
  void setNoOfPoints(int32_t value) override { lNoOfPoints = value; }
  forms::Label& codeLabel() override { return lblCode; }
};
