// SPDX-License-Identifier: MIT
// The engagement picture chooser: three pictures of how a milling cutter can sit across the
// workpiece; a click answers the inner radial engagement aei of that picture into the milling window.
#pragma once

#include <string_view>

#include "app/core/windows/CallerRef.h"
#include "app/core/windows/WindowDesign.h"
#include "platform/forms/Form.h"
#include "platform/forms/Image.h"

class EngagementCaller;

class frm3Image : public forms::Form {
 public:
  frm3Image();

  CallerRef ParentForm;

  forms::Image Image1{*this, "Image1"};  // aei = Dap - ae
  forms::Image Image2{*this, "Image2"};  // aei = (Dap - ae) / 2
  forms::Image Image3{*this, "Image3"};  // aei = 0

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(bool& cancel) override;

 private:
  void designWindow();
  // The answer of the first (exactInch: the caller's exact inch lengths) or second picture.
  void AnswerFromDap(bool first);
  EngagementCaller* Caller() const;

  int frameHeight_ = 0;
  int frameWidth_ = 0;
};

// Shows the three pictures (relative to the picture folder gsPicPath) modal in a new chooser whose
// caller is `parent`. A picture that cannot be read raises its error before any window is loaded,
// with the mouse pointer back to the default.
void ShowThreePictures(forms::Form& parent, std::string_view first, std::string_view second,
                       std::string_view third);
