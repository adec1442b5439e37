// SPDX-License-Identifier: MIT
#include "platform/forms/Frame.h"

namespace forms {

// Forwards the caption and border style of a captioned container to the inherited read and assign
// helpers, so that each setter names the property it changes; no checks are made here.
Frame::Frame(Form& form, std::string name, ArraySlot slot)
    : Designed(form, std::move(name), ControlKind::Frame, slot) {}

const std::string& Frame::caption() const {
  return read(s_.caption);
}
void Frame::setCaption(std::string caption) {
  assign(s_.caption, std::move(caption), Property::Caption);
}
BorderStyle Frame::borderStyle() const {
  return read(s_.borderStyle);
}
void Frame::setBorderStyle(BorderStyle style) {
  assign(s_.borderStyle, style, Property::Style);
}

}  // namespace forms
