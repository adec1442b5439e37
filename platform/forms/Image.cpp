// SPDX-License-Identifier: MIT
#include "platform/forms/Image.h"

namespace forms {

// Keeps a picture with its stretch and border options in s_, and gives the control the picture's
// own size when one is set without stretch.
Image::Image(Form& form, std::string name, ArraySlot slot)
    : Designed(form, std::move(name), ControlKind::Image, slot) {}

const Picture& Image::picture() const {
  return read(s_.picture);
}

void Image::setPicture(Picture picture) {
  assign(s_.picture, std::move(picture), Property::Picture);
  // An empty picture leaves the bounds as they are. Otherwise the top left corner stays put, and
  // 100 by 40 pixels become 1500 by 600 twips.
  if (!s_.stretch && !s_.picture.empty()) {
    Rect r = bounds();
    move(r.left, r.top, s_.picture.widthTwips(), s_.picture.heightTwips());
  }
}

bool Image::stretch() const {
  return read(s_.stretch);
}
void Image::setStretch(bool stretch) {
  assign(s_.stretch, stretch, Property::Style);
}
BorderStyle Image::borderStyle() const {
  return read(s_.borderStyle);
}
void Image::setBorderStyle(BorderStyle style) {
  assign(s_.borderStyle, style, Property::Style);
}

}  // namespace forms
