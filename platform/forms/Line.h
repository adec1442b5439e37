// SPDX-License-Identifier: MIT
// A line between two points of its container, in twips.
#pragma once

#include "platform/forms/Control.h"

namespace forms {

struct LineState {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Color borderColor = colors::WindowText;
  int borderWidth = 1;
};

class Line : public Designed<Control, LineState> {
 public:
  Line(Form& form, std::string name, ArraySlot slot = {});

  int x1() const;
  int y1() const;
  int x2() const;
  int y2() const;
  void setPoints(int x1, int y1, int x2, int y2);
  Color borderColor() const;
  void setBorderColor(Color color);
  int borderWidth() const;  // pixels
  void setBorderWidth(int width);
};

}  // namespace forms
