// SPDX-License-Identifier: MIT
// The credits window: rows of credit lines that scroll down continuously; a click closes it.
#pragma once

#include "platform/forms/ControlArray.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/Timer.h"

namespace forms {
class Application;
}

class frmMadeBy : public forms::Form {
 public:
  frmMadeBy();

  // Shows the credits modal, without an owner.
  static void Open(forms::Application& app);

  // Rows move down this far at each tick and start again at this top.
  static constexpr int ScrollStep = 30;
  static constexpr int TopRow = 120;

  forms::ControlArray<forms::Label> lblRad{*this, "lblRad", 0, 7};
  forms::Timer Timer1{*this, "Timer1"};

 protected:
  void Form_Click() override { unload(); }

 private:
  void designWindow();
  void designRows();
  void scrollStep();
};
