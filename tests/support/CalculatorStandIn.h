// SPDX-License-Identifier: MIT
// A window that takes a calculator's hand-over: the public variables and the controls an opener sets,
// host values written as they come, and a record of its loads and unloads. The menus' and the host
// entries' tests open it where a calculator window would be.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/core/CalculatorHandOver.h"
#include "app/core/modQuorix.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TextBox.h"

namespace testsupport {

class CalculatorStandIn : public forms::Form, public CalculatorHandOver {
 public:
  explicit CalculatorStandIn(std::string name) : Form(std::move(name)) {}

  // The calculator's public variables.
  bool bInch = false;
  int32_t iFormel = 0;
  std::string sHeaderText;
  bool bClear = false;
  int32_t iFeedInput = 0;

  // What happened to it: loads, unloads and the navigation flags its unload found.
  int loads = 0;
  int unloads = 0;
  bool quitAtUnload = false;
  bool backAtUnload = false;
  // A failure to inject into its load.
  std::function<void()> onLoad;

  forms::Image Image1{*this, "Image1"};
  forms::Label lblHeader{*this, "lblHeader"};
  forms::CommandButton cmdBack{*this, "cmdBack"};
  forms::CommandButton cmdCalc{*this, "cmdCalc"};
  forms::Menu mnuFile{*this, "mnuFile"};
  forms::Menu mnuFileExit{mnuFile, "mnuFileExit"};
  forms::Menu mnuPopUp{*this, "mnuPopUp"};
  forms::Menu mnuPopUpClose{mnuPopUp, "mnuPopUpClose"};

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

 protected:
  void Form_Load() override {
    ++loads;
    bClear = true;
    if (onLoad) onLoad();
  }
  void Form_Unload(bool&) override {
    ++unloads;
    quitAtUnload = modQuorix::gbQuitOnUnload;
    backAtUnload = modQuorix::gbBackToMenu;
  }
};

}  // namespace testsupport
