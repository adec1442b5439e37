// SPDX-License-Identifier: MIT
// A calculator window as the auxiliary windows see it: the controls they read and write, and a record
// of the group-list clicks that a pick causes.
#pragma once

#include <string>
#include <vector>

#include "app/core/windows/CalculatorWindow.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"

class FakeCalculator : public forms::Form, public CalculatorWindow {
 public:
  explicit FakeCalculator(const std::vector<std::string>& groups = {}) : Form("frmFakeCalculator") {
    setCaption("Turning - General turning");
    cboQRG.setStyle(forms::ComboStyle::DropDownList);
    for (const std::string& group : groups) cboQRG.addItem(group);
    lblLabel(2).setCaption("HB");
    lblLabel(2).setTag("1070");
    lblLabel(5).setCaption("HB:");
    cboQRG.Click = [this] { clickedGroups.push_back(cboQRG.text()); };
  }

  forms::ComboBox cboQRG{*this, "cboQRG"};
  forms::TextBox txtHB{*this, "txtHB"};
  forms::ControlArray<forms::Label> lblLabel{*this, "lblLabel", 0, 5};
  forms::CommonDialog dlgCommonDialog{*this, "dlgCommonDialog"};
  std::vector<std::string> clickedGroups;

  forms::Form& calculatorForm() override { return *this; }
  forms::ComboBox& groupList() override { return cboQRG; }
  forms::TextBox& hardnessBox() override { return txtHB; }
  forms::Label& hardnessCaption() override { return lblLabel(2); }
  forms::Label& hardnessUnit() override { return lblLabel(5); }
  forms::CommonDialog& commonDialog() override { return dlgCommonDialog; }
};

// A window without bNoDefault, as the menus are.
class FakeMenu : public forms::Form {
 public:
  FakeMenu() : Form("frmFakeMenu") {}
};
