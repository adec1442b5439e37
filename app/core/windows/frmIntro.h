// SPDX-License-Identifier: MIT
// The introduction window that the main window shows at start while the ShowIntro setting is on.
#pragma once

#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Form.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"

namespace forms {
class Application;
}

class frmIntro : public forms::Form {
 public:
  frmIntro();

  // Shows the introduction modal, without an owner; gbShowIntro holds the answer when it returns.
  static void Open(forms::Application& app);

  forms::Image Image1{*this, "Image1"};
  forms::Label Label2{*this, "Label2"};
  forms::ControlArray<forms::Label> Label1{*this, "Label1", 0, 2};
  forms::Label Label4{*this, "Label4"};
  forms::Label Label3{*this, "Label3"};
  forms::CheckBox chkShow{*this, "chkShow"};
  forms::CommandButton cmdClose{*this, "cmdClose"};

 protected:
  void Form_Load() override;

 private:
  void designWindow();
  void designTexts();
  void chkShow_Click();
};
