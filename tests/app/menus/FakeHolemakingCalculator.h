// SPDX-License-Identifier: MIT
// A calculator of the holemaking family as the holemaking choice window sees it: the stand-in's boxes,
// list and options, the navigation of a calculator window (its activation arms the flags, Back shows
// the choice window again), and the area list it found at its load.
#pragma once

#include <functional>
#include <string>

#include "app/core/ProgramLife.h"
#include "app/core/modQuorix.h"
#include "support/HolemakingCalculatorStandIn.h"

class FakeHolemakingCalculator : public testsupport::HolemakingCalculatorStandIn {
 public:
  explicit FakeHolemakingCalculator(HolemakingWindow kind) : HolemakingCalculatorStandIn(kind) {
    cmdCalc.setEnabled(false);
    cmdBack.Click = [this] {
      modQuorix::gbBackToMenu = true;
      modQuorix::gbQuitOnUnload = false;
      unload();
    };
  }

  std::string areaAtLoad;
  // A failure to inject into the first activation.
  std::function<void()> onActivate;

 protected:
  void Form_Load() override {
    areaAtLoad = modQuorix::gsArea;
    HolemakingCalculatorStandIn::Form_Load();
  }
  void Form_Activate() override {
    if (onActivate) onActivate();
    modQuorix::gbBackToMenu = false;
    modQuorix::gbQuitOnUnload = true;
  }
  void Form_Unload(bool& cancel) override {
    HolemakingCalculatorStandIn::Form_Unload(cancel);
    if (modQuorix::gbQuitOnUnload) modQuorix::QuitProgram(*this);
    if (modQuorix::gbBackToMenu && modQuorix::gfrmMainDr) modQuorix::gfrmMainDr->show();
  }
};
