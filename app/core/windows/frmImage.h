// SPDX-License-Identifier: MIT
// The picture window: one help picture from the picture folder, the window fitted to it; a click on
// the picture closes it.
#pragma once

#include <string_view>

#include "app/core/windows/CallerRef.h"
#include "app/core/windows/WindowDesign.h"
#include "platform/forms/Form.h"
#include "platform/forms/Image.h"

class frmImage : public forms::Form {
 public:
  frmImage();

  CallerRef ParentForm;

  forms::Image Image1{*this, "Image1"};

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(bool& cancel) override;

 private:
  void designWindow();
  FrameAllowance frame_;
};

// Shows the picture `file` (relative to the picture folder gsPicPath) modal in a new picture window;
// `parent` is the calling window, or nullptr. A missing, unreadable or outside picture raises its
// error to the caller before any window is loaded, with the mouse pointer back to the default.
void ShowPicture(forms::Form* parent, std::string_view file);
