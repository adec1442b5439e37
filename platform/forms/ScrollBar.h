// SPDX-License-Identifier: MIT
// A horizontal or vertical scroll bar; a changed Value raises Change, also from code.
#pragma once

#include "platform/forms/Control.h"

namespace forms {

enum class Orientation { Horizontal, Vertical };

struct ScrollBarState {
  Orientation orientation = Orientation::Horizontal;
  int min = 0;
  int max = 32767;
  int value = 0;
  int smallChange = 1;
  int largeChange = 1;
};

class ScrollBar : public Designed<Control, ScrollBarState> {
 public:
  ScrollBar(Form& form, std::string name, ArraySlot slot = {});

  std::function<void()> Scroll;

  Orientation orientation() const;
  void setOrientation(Orientation orientation);
  int min() const;
  void setMin(int min);
  int max() const;
  void setMax(int max);
  int value() const;
  // Raises Change when the value differs; 380 outside Min..Max.
  void setValue(int value);
  int smallChange() const;
  void setSmallChange(int change);
  int largeChange() const;
  void setLargeChange(int change);

  bool focusable() const override { return true; }

  // The user scrolls to `value`: the value (Change), as releasing the thumb there does.
  void scrollTo(int value);

 protected:
  void userClick() override {}
};

}  // namespace forms
