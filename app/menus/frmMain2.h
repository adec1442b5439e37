// SPDX-License-Identifier: MIT
// The milling choice window: the kind of milling (general milling, circular interpolation internal or
// external), the kind of tool (straight inserts, round inserts, ball-nose cutter) and the unit system;
// "Recommended milling data" opens the milling calculator for that combination and hands it the
// application code, the area list, the unit flag, the header and, in a host start, the host's values.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/core/CalculatorHandOver.h"
#include "app/core/MillingHandOver.h"
#include "app/menus/MenuWindow.h"
#include "platform/forms/Frame.h"

class frmMain2 : public MenuWindow, public MillingChoice {
 public:
  frmMain2();

  // The choice window of the milling calculator: frmMain2 by name.
  static void Register();

  forms::ControlArray<forms::Frame> Frame2{*this, "Frame2", 0, 1};  // milling types, insert types
  forms::ControlArray<forms::Label> Label1{*this, "Label1", 0, 1};  // their heading bands
  forms::ControlArray<forms::OptionButton> optMilling{*this, "optMilling", 0, 2};
  forms::ControlArray<forms::OptionButton> optInsert{*this, "optInsert", 0, 2};
  forms::ControlArray<forms::Image> Image4{*this, "Image4", 0, 5};  // a picture beside each option
  forms::Image imgHelpStraight{*this, "imgHelpStraight"};
  forms::Image imgHelpRound{*this, "imgHelpRound"};
  forms::ControlArray<forms::Image> Image3{*this, "Image3", 0, 3};  // decoration
  forms::ControlArray<forms::Frame> Frame1{*this, "Frame1", {2}};   // the unit frame
  forms::Label Label2{*this, "Label2"};
  forms::CommandButton cmdCalc{*this, "cmdCalc"};

  // "¤" and the tag of the milling type of 11..19, 21..29 or 31..39, then " ¤" and the tag of the
  // insert type of the last digit 1, 2 or 3; nullopt for a code of no milling type.
  std::optional<std::string> HeaderTokens(int32_t iFormel) override;

  // ---- What the host entry sets (MillingChoice) ----
  void selectInsert(int index) override { optInsert(index).setValue(true); }
  void disableClose() override;

 protected:
  void SetHelpIcons() override;
  void RestoreChoices() override;
  void SaveChoices() override;

 private:
  void designTypes();
  void designInserts();
  void designButtons();
  void wireEvents();

  void PickOptionImage(int index);
  void ShowHelpPicture(const char* picture);

  void OpenMillingCalculator();
  void WriteHostValues(CalculatorHandOver& calculator, int32_t iFormel);

  // The calculator this window opened last; replaced by the next one.
  std::shared_ptr<forms::Form> fMilling;
};
