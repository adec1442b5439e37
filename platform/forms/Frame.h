// SPDX-License-Identifier: MIT
// A frame: a captioned container; its option buttons form one group.
#pragma once

#include "platform/forms/Control.h"

namespace forms {

struct FrameState {
  std::string caption;
  BorderStyle borderStyle = BorderStyle::FixedSingle;
};

class Frame : public Designed<Control, FrameState> {
 public:
  Frame(Form& form, std::string name, ArraySlot slot = {});

  const std::string& caption() const;
  void setCaption(std::string caption);
  BorderStyle borderStyle() const;
  void setBorderStyle(BorderStyle style);
};

}  // namespace forms
