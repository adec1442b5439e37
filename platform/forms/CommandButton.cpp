// SPDX-License-Identifier: MIT
#include "platform/forms/CommandButton.h"

#include "platform/forms/Form.h"

namespace forms {

// Holds a button's caption, picture and its default and cancel roles. Each role is exclusive
// within the form: setting it first walks the form's controls and clears it on the other buttons,
// then stores it here. Clearing a role passes it to no other button.
CommandButton::CommandButton(Form& form, std::string name, ArraySlot slot)
    : Designed(form, std::move(name), ControlKind::CommandButton, slot) {}

const std::string& CommandButton::caption() const {
  return read(s_.caption);
}
void CommandButton::setCaption(std::string caption) {
  assign(s_.caption, std::move(caption), Property::Caption);
}

bool CommandButton::isDefault() const {
  return read(s_.isDefault);
}

void CommandButton::setDefault(bool isDefault) {
  touch();
  if (isDefault) {
    for (Control* c : form().controls())
      if (auto* other = dynamic_cast<CommandButton*>(c); other && other != this && other->s_.isDefault) {
        // Only a button that really loses the role is notified. This happens before the new
        // default is stored, so two buttons never hold the role at once.
        other->s_.isDefault = false;
        other->notify(Property::Style);
      }
  }
  assign(s_.isDefault, isDefault, Property::Style);
}

bool CommandButton::isCancel() const {
  return read(s_.isCancel);
}

void CommandButton::setCancel(bool isCancel) {
  touch();
  if (isCancel) {
    for (Control* c : form().controls())
      if (auto* other = dynamic_cast<CommandButton*>(c); other && other != this) other->s_.isCancel = false;
  }
  assign(s_.isCancel, isCancel, Property::Style);
}

const Picture& CommandButton::picture() const {
  return read(s_.picture);
}
void CommandButton::setPicture(Picture picture) {
  assign(s_.picture, std::move(picture), Property::Picture);
}

void CommandButton::setValue(bool value) {
  touch();
  // False does nothing, and the value is not stored: setting True twice raises Click twice.
  if (value) raiseClick();
}

}  // namespace forms
