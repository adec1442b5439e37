// SPDX-License-Identifier: MIT
#include "platform/forms/ScrollBar.h"

#include <algorithm>

#include "platform/automation/AutomationError.h"
#include "platform/forms/Application.h"

namespace forms {

// Keeps a range, a value and the step sizes, and raises Change when the value changes. Code sets
// the value through setValue, which rejects one outside the range; the user's scrolling arrives in
// scrollTo, which clamps it first and then takes the same way, so Change is raised in one place.
ScrollBar::ScrollBar(Form& form, std::string name, ArraySlot slot)
    : Designed(form, std::move(name), ControlKind::ScrollBar, slot) {}

Orientation ScrollBar::orientation() const {
  return read(s_.orientation);
}
void ScrollBar::setOrientation(Orientation orientation) {
  assign(s_.orientation, orientation, Property::Style);
}

int ScrollBar::min() const {
  return read(s_.min);
}
void ScrollBar::setMin(int min) {
  assign(s_.min, min, Property::Range);
}
int ScrollBar::max() const {
  return read(s_.max);
}
void ScrollBar::setMax(int max) {
  assign(s_.max, max, Property::Range);
}

int ScrollBar::value() const {
  return read(s_.value);
}

// Min may lie above Max (the bar then runs the other way); the value must lie between them.
void ScrollBar::setValue(int value) {
  touch();
  // With a min of 100 and a max of 0, 40 is accepted and 101 raises the error.
  if (value < std::min(s_.min, s_.max) || value > std::max(s_.min, s_.max))
    automation::raise(automation::err::InvalidPropertyValue, displayName());
  // Assigning the value it already has raises nothing.
  if (assign(s_.value, value, Property::Value)) raiseChange();
}

int ScrollBar::smallChange() const {
  return read(s_.smallChange);
}
void ScrollBar::setSmallChange(int change) {
  assign(s_.smallChange, change, Property::Style);
}
int ScrollBar::largeChange() const {
  return read(s_.largeChange);
}
void ScrollBar::setLargeChange(int change) {
  assign(s_.largeChange, change, Property::Style);
}

void ScrollBar::scrollTo(int value) {
  if (!beginUserAction()) return;
  int lo = std::min(s_.min, s_.max);
  int hi = std::max(s_.min, s_.max);
  // Clamping keeps a user's scroll from raising the range error: in 0 to 10, 15 becomes 10.
  // std::clamp needs its bounds in order, hence lo and hi.
  setValue(std::clamp(value, lo, hi));
}

}  // namespace forms
