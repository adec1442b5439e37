// SPDX-License-Identifier: MIT
// A picture box: a picture at its top left corner, and a container for other controls.
#pragma once

#include "platform/forms/Control.h"
#include "platform/forms/Picture.h"

namespace forms {

struct PictureBoxState {
  Picture picture;
  bool autoSize = false;
  BorderStyle borderStyle = BorderStyle::FixedSingle;
};

class PictureBox : public Designed<Control, PictureBoxState> {
 public:
  PictureBox(Form& form, std::string name, ArraySlot slot = {});

  const Picture& picture() const;
  // With AutoSize the box takes the picture's size.
  void setPicture(Picture picture);
  bool autoSize() const;
  void setAutoSize(bool autoSize);
  BorderStyle borderStyle() const;
  void setBorderStyle(BorderStyle style);
};

}  // namespace forms
