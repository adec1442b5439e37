// SPDX-License-Identifier: MIT
// A slider: whole-number Min, Max and Value. Setting its properties from code raises none of its events.
#pragma once

#include "platform/forms/Control.h"

namespace forms {

struct SliderState {
  int min = 0;
  int max = 10;
  int value = 0;
  int smallChange = 1;
  int largeChange = 5;
  int tickFrequency = 1;
};

class Slider : public Designed<Control, SliderState> {
 public:
  Slider(Form& form, std::string name, ArraySlot slot = {});

  std::function<void()> Scroll;

  int min() const;
  void setMin(int min);  // a Min above Max raises 380 and changes nothing
  int max() const;
  void setMax(int max);  // a Max below Min raises 380 and changes nothing
  int value() const;
  void setValue(int value);  // held within Min and Max
  int smallChange() const;
  void setSmallChange(int change);
  int largeChange() const;
  void setLargeChange(int change);
  int tickFrequency() const;
  void setTickFrequency(int frequency);

  bool focusable() const override { return true; }

  // The user drags the thumb to `value` with the left button: MouseDown, the value, Scroll, MouseUp, Click.
  void slideTo(int value);
  // The view reports a value the user gave the slider (Scroll, no Click).
  void userValue(int value);

 protected:
  void userClick() override;
};

}  // namespace forms
