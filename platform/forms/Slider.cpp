// SPDX-License-Identifier: MIT
#include "platform/forms/Slider.h"

#include <algorithm>

#include "platform/automation/AutomationError.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"

namespace forms {

// Holds a value between two limits and tells the program when the user moves it. The property
// setters only assign state, while a drag enters through slideTo, which wraps userValue in mouse
// events; userValue is the one place that raises Scroll. Both paths clamp the value, and the limit
// setters keep Min at or below Max.
Slider::Slider(Form& form, std::string name, ArraySlot slot)
    : Designed(form, std::move(name), ControlKind::Slider, slot) {}

int Slider::min() const {
  return read(s_.min);
}

void Slider::setMin(int min) {
  touch();
  // Refused before anything is assigned, so Min never passes Max; std::clamp in setValue and
  // userValue is undefined for crossed limits.
  if (min > s_.max) automation::raise(automation::err::InvalidPropertyValue, displayName());
  assign(s_.min, min, Property::Range);
  // A value left below the new Min follows it: with value 3, setMin(5) makes it 5.
  if (s_.value < min) assign(s_.value, min, Property::Value);
}

int Slider::max() const {
  return read(s_.max);
}

void Slider::setMax(int max) {
  touch();
  if (max < s_.min) automation::raise(automation::err::InvalidPropertyValue, displayName());
  assign(s_.max, max, Property::Range);
  if (s_.value > max) assign(s_.value, max, Property::Value);
}

int Slider::value() const {
  return read(s_.value);
}

void Slider::setValue(int value) {
  assign(s_.value, std::clamp(value, s_.min, s_.max), Property::Value);
}

int Slider::smallChange() const {
  return read(s_.smallChange);
}
void Slider::setSmallChange(int change) {
  assign(s_.smallChange, change, Property::Style);
}
int Slider::largeChange() const {
  return read(s_.largeChange);
}
void Slider::setLargeChange(int change) {
  assign(s_.largeChange, change, Property::Style);
}
int Slider::tickFrequency() const {
  return read(s_.tickFrequency);
}
void Slider::setTickFrequency(int frequency) {
  assign(s_.tickFrequency, frequency, Property::Style);
}

void Slider::userValue(int value) {
  touch();
  // Scroll depends on the result of assign; a drag to 15 with Max 10 is assigned as 10.
  if (!assign(s_.value, std::clamp(value, s_.min, s_.max), Property::Value)) return;
  // The slider's own handler wins; the control array's shared one is used only when this slot is
  // empty.
  if (Scroll)
    app().raise([this] { Scroll(); });
  else if (arrayEvents() && arrayEvents()->Scroll)
    app().raise([this] { arrayEvents()->Scroll(index()); });
}

void Slider::slideTo(int value) {
  if (!beginUserAction()) return;
  raiseMouseDown(mouse::Left, 0, 0, 0);
  userValue(value);
  raiseMouseUp(mouse::Left, 0, 0, 0);
  raiseClick();
}

// A click on the slider reaches the program as Click only; the value moves with the user's drag.
void Slider::userClick() {
  raiseClick();
}

}  // namespace forms
