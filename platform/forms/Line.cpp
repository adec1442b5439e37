// SPDX-License-Identifier: MIT
#include "platform/forms/Line.h"

#include <algorithm>
#include <cstdlib>

namespace forms {

Line::Line(Form& form, std::string name, ArraySlot slot)
    : Designed(form, std::move(name), ControlKind::Line, slot) {
  setTabStop(false);
}

int Line::x1() const {
  return read(s_.x1);
}
int Line::y1() const {
  return read(s_.y1);
}
int Line::x2() const {
  return read(s_.x2);
}
int Line::y2() const {
  return read(s_.y2);
}

// The bounds follow the two ends, so that the view can place the line like any other control.
void Line::setPoints(int x1, int y1, int x2, int y2) {
  touch();
  s_.x1 = x1;
  s_.y1 = y1;
  s_.x2 = x2;
  s_.y2 = y2;
  move(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
  notify(Property::Line);
}

Color Line::borderColor() const {
  return read(s_.borderColor);
}
void Line::setBorderColor(Color color) {
  assign(s_.borderColor, color, Property::Line);
}
int Line::borderWidth() const {
  return read(s_.borderWidth);
}
void Line::setBorderWidth(int width) {
  assign(s_.borderWidth, width, Property::Line);
}

}  // namespace forms
