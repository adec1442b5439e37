// SPDX-License-Identifier: MIT
#include "platform/forms/PictureBox.h"

namespace forms {

// Keeps a picture with its auto-size and border options, and fits the box to the picture when one
// is set with auto-size on.
PictureBox::PictureBox(Form& form, std::string name, ArraySlot slot)
    : Designed(form, std::move(name), ControlKind::PictureBox, slot) {}

const Picture& PictureBox::picture() const {
  return read(s_.picture);
}

void PictureBox::setPicture(Picture picture) {
  assign(s_.picture, std::move(picture), Property::Picture);
  if (s_.autoSize && !s_.picture.empty()) {
    Rect r = bounds();
    // A single border adds four pixels in all to each dimension. The bounds include it, so the
    // picture's own size alone would be too small.
    int frame = s_.borderStyle == BorderStyle::FixedSingle ? 4 * TwipsPerPixelAt96Dpi : 0;
    move(r.left, r.top, s_.picture.widthTwips() + frame, s_.picture.heightTwips() + frame);
  }
}

bool PictureBox::autoSize() const {
  return read(s_.autoSize);
}
void PictureBox::setAutoSize(bool autoSize) {
  assign(s_.autoSize, autoSize, Property::Style);
}
BorderStyle PictureBox::borderStyle() const {
  return read(s_.borderStyle);
}
void PictureBox::setBorderStyle(BorderStyle style) {
  assign(s_.borderStyle, style, Property::Style);
}

}  // namespace forms
