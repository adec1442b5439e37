// SPDX-License-Identifier: MIT
// The About window: program and database version, the introduction setting, the system-information
// program, and the credits behind a double-click on the picture.
#pragma once

#include "app/core/windows/CallerRef.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Form.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/Line.h"

class frmAbout : public forms::Form {
 public:
  frmAbout();

  // Help > About of a menu or calculator: modal, owned by the caller.
  static void Open(forms::Form& caller);

  // The notice under the separator.
  static const char* const Disclaimer;

  CallerRef ParentForm;

  // Starts the system-information program of this machine, or says that there is none.
  void StartSysInfo();

  forms::Label lblTitle{*this, "lblTitle"};
  forms::Label lblVersion{*this, "lblVersion"};
  forms::Label lblDBVersion{*this, "lblDBVersion"};
  forms::Label lblDescription{*this, "lblDescription"};
  forms::Image Image1{*this, "Image1"};
  forms::Label Label3{*this, "Label3"};
  forms::Label Label5{*this, "Label5"};
  forms::CheckBox chkIntro{*this, "chkIntro"};
  forms::ControlArray<forms::Line> Line1{*this, "Line1", 0, 1};
  forms::Label lblDisclaimer{*this, "lblDisclaimer"};
  forms::CommandButton cmdOK{*this, "cmdOK"};
  forms::CommandButton cmdSysInfo{*this, "cmdSysInfo"};

 protected:
  void Form_Load() override;
  void Form_Unload(bool& cancel) override;

 private:
  void designWindow();
  void designTexts();
  void designButtons();
  void chkIntro_Click();
};
