// SPDX-License-Identifier: MIT
// The hidden-values window: a block of text with the coefficients and intermediate values behind a
// milling result, the window fitted to the text.
#pragma once

#include <memory>
#include <string>

#include "app/core/windows/CallerRef.h"
#include "app/core/windows/WindowDesign.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"

class frmValues : public forms::Form {
 public:
  frmValues();

  // The calculator's hidden values: the calculator's open window (`current`) is unloaded first, then
  // a new one is loaded with the text and shown modeless, without an owner; `current` keeps it.
  static void Open(std::shared_ptr<frmValues>& current, forms::Form& calculator, std::string text);

  CallerRef fFrm;

  forms::Label Label1{*this, "Label1"};

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(bool& cancel) override;

 private:
  void designWindow();
  FrameAllowance frame_;
};
