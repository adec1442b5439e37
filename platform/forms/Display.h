// SPDX-License-Identifier: MIT
// The runtime tells the display what to mirror: forms shown, hidden, unloaded, and every property change.
// The Qt view implements it; without a display the runtime runs headless (tests).
#pragma once

#include "platform/forms/Types.h"

namespace forms {

class Control;
class Form;

// Thickness of a form's frame, title and menu bar, in twips.
struct FrameMetrics {
  int sides = 60;
  int title = 345;
  int bottom = 60;
  int menuBar = 300;
};

// The thickness the runtime assumes for each border style when no display tells otherwise; the Qt view
// keeps it, so that the inner size of a form is the same with and without a display.
FrameMetrics defaultFrameMetrics(FormBorderStyle style);

class Display {
 public:
  virtual ~Display() = default;
  // A form starts loading with its designed look: a display may prepare what showing it will need.
  virtual void formLoading(Form&) {}
  virtual void formShown(Form& form) = 0;
  virtual void formHidden(Form& form) = 0;
  virtual void formUnloaded(Form& form) = 0;
  virtual void formChanged(Form& form, Property property) = 0;
  virtual void controlChanged(Control& control, Property property) = 0;
  virtual void focusChanged(Form& form, Control* control) = 0;
  virtual void activated(Form& form) = 0;
  virtual FrameMetrics frameMetrics(const Form& form) const = 0;
  // No handler runs any more: what a display gathered while they ran is due now.
  virtual void chainsEnded() {}
};

}  // namespace forms
