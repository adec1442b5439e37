// SPDX-License-Identifier: MIT
#include "platform/forms/Label.h"

#include "platform/forms/Application.h"

namespace forms {

// Holds a caption and its look, and fits an auto-sized label to its text. A new caption, a change
// of auto-size and a font change reported through changed() all lead to fitToText, which measures
// the caption through the application's services and moves the control.
Label::Label(Form& form, std::string name, ArraySlot slot)
    : Designed(form, std::move(name), ControlKind::Label, slot) {}

const std::string& Label::caption() const {
  return read(s_.caption);
}

void Label::setCaption(std::string caption) {
  // An equal caption ends here, with no new size and no Change.
  if (!assign(s_.caption, std::move(caption), Property::Caption)) return;
  // The size comes before the event, so that a Change handler already finds the new bounds.
  fitToText();
  raiseChange();
}

Alignment Label::alignment() const {
  return read(s_.alignment);
}
void Label::setAlignment(Alignment alignment) {
  assign(s_.alignment, alignment, Property::Style);
}
BorderStyle Label::borderStyle() const {
  return read(s_.borderStyle);
}
void Label::setBorderStyle(BorderStyle style) {
  assign(s_.borderStyle, style, Property::Style);
}
BackStyle Label::backStyle() const {
  return read(s_.backStyle);
}
void Label::setBackStyle(BackStyle style) {
  assign(s_.backStyle, style, Property::Style);
}
bool Label::autoSize() const {
  return read(s_.autoSize);
}
void Label::setAutoSize(bool autoSize) {
  // Switching it off also gets here, but fitToText then returns at once and the last size stays.
  if (assign(s_.autoSize, autoSize, Property::Style)) fitToText();
}
bool Label::wordWrap() const {
  return read(s_.wordWrap);
}
void Label::setWordWrap(bool wordWrap) {
  assign(s_.wordWrap, wordWrap, Property::Style);
}

void Label::changed(Property property) {
  if (property == Property::Font) fitToText();
}

// An auto-sized label takes the width and height of its caption in its font; a single border adds a
// pixel on each side.
void Label::fitToText() {
  if (!s_.autoSize) return;
  TextExtent extent = app().services().textExtent(font(), s_.caption);
  int frame = s_.borderStyle == BorderStyle::FixedSingle ? 2 * TwipsPerPixelAt96Dpi : 0;
  Rect r = bounds();
  // With word wrap the width stays as it was set and just the height follows the text.
  if (s_.wordWrap) {
    r.height = extent.height + frame;
  } else {
    r.width = extent.width + frame;
    r.height = extent.height + frame;
  }
  move(r.left, r.top, r.width, r.height);
}

}  // namespace forms
