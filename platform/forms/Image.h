// SPDX-License-Identifier: MIT
// An image: shows a picture, stretched to its size or at the picture's own size.
#pragma once

#include "platform/forms/Control.h"
#include "platform/forms/Picture.h"

namespace forms {

struct ImageState {
  Picture picture;
  bool stretch = false;
  BorderStyle borderStyle = BorderStyle::None;
};

class Image : public Designed<Control, ImageState> {
 public:
  Image(Form& form, std::string name, ArraySlot slot = {});

  const Picture& picture() const;
  // Without Stretch the image takes the picture's size.
  void setPicture(Picture picture);
  bool stretch() const;
  void setStretch(bool stretch);
  BorderStyle borderStyle() const;
  void setBorderStyle(BorderStyle style);
};

}  // namespace forms
