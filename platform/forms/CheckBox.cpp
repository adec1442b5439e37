// SPDX-License-Identifier: MIT
#include "platform/forms/CheckBox.h"

#include "platform/automation/AutomationError.h"

namespace forms {

// Holds a caption and a three-state value. Code and user clicks both change the value through
// setValue, which checks the range before storing and raises Click only when assign reports a
// change.
CheckBox::CheckBox(Form& form, std::string name, ArraySlot slot)
    : Designed(form, std::move(name), ControlKind::CheckBox, slot) {}

const std::string& CheckBox::caption() const {
  return read(s_.caption);
}
void CheckBox::setCaption(std::string caption) {
  assign(s_.caption, std::move(caption), Property::Caption);
}

int CheckBox::value() const {
  return read(s_.value);
}

void CheckBox::setValue(int value) {
  if (value < Unchecked || value > Grayed)
    automation::raise(automation::err::InvalidPropertyValue, displayName());
  if (assign(s_.value, value, Property::Value)) raiseClick();
}

void CheckBox::userClick() {
  // A grayed box becomes checked: 2 goes to 1, then 0, then 1.
  setValue(s_.value == Checked ? Unchecked : Checked);
}

}  // namespace forms
