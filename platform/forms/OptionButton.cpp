// SPDX-License-Identifier: MIT
#include "platform/forms/OptionButton.h"

#include "platform/forms/Form.h"

namespace forms {

// Keeps a caption and an on or off value, and turns the other buttons of the same container off
// when one goes on. A user's click goes through setValue too, so clicking the selected button does
// nothing.
OptionButton::OptionButton(Form& form, std::string name, ArraySlot slot)
    : Designed(form, std::move(name), ControlKind::OptionButton, slot) {}

const std::string& OptionButton::caption() const {
  return read(s_.caption);
}
void OptionButton::setCaption(std::string caption) {
  assign(s_.caption, std::move(caption), Property::Caption);
}

bool OptionButton::value() const {
  return read(s_.value);
}

void OptionButton::setValue(bool value) {
  touch();
  if (s_.value == value) return;
  if (value) {
    Control* group = container();
    for (Control* c : form().controls()) {
      auto* other = dynamic_cast<OptionButton*>(c);
      if (other && other != this && other->container() == group && other->s_.value) {
        other->s_.value = false;
        other->notify(Property::Value);
      }
    }
  }
  s_.value = value;
  notify(Property::Value);
  // Click comes last, so its handler finds the whole group settled. Turning a button off raises
  // none.
  if (value) raiseClick();
}

void OptionButton::userClick() {
  setValue(true);
}

}  // namespace forms
