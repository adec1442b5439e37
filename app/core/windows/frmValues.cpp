// SPDX-License-Identifier: MIT
// The hidden-values window: a block of text with the coefficients and intermediate values behind a
// milling result, the window fitted to the text.
#include "app/core/windows/frmValues.h"

#include "app/core/Language.h"
#include "app/core/SharedHelpers.h"
#include "app/core/modQuorix.h"
#include "app/core/windows/WindowDesign.h"
#include "platform/forms/Application.h"

using namespace modQuorix;

frmValues::frmValues() : Form("frmValues") {
  designWindow();
}

void frmValues::designWindow() {
  setCaption("Hidden values");
  setTag("1084");
  designAuxWindow(*this, 3435, 1350, forms::FormBorderStyle::FixedToolWindow);
  Label1.setCaption("Label1");
  Label1.setAutoSize(true);
  Label1.move(0, 0, 495, 195);
}

void frmValues::Open(std::shared_ptr<frmValues>& current, forms::Form& calculator, std::string text) {
  if (current && current->isLoaded()) current->unload();
  current = calculator.app().create<frmValues>();
  current->load();
  current->fFrm = calculator;
  current->Label1.setCaption(std::move(text));
  current->show(forms::ShowMode::Modeless);
}

void frmValues::Form_Load() {
  frame_.measure(*this);
  LocalizeForm(*this);
}

void frmValues::Form_Activate() {
  LocalizeForm(*this);
  frame_.fitAround(*this, Label1);
}

void frmValues::Form_Unload(bool&) {
  fFrm.setNoDefault();
}
