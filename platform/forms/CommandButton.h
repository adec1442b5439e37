// SPDX-License-Identifier: MIT
// A command button; the form's default button answers Enter, its cancel button Escape.
#pragma once

#include "platform/forms/Control.h"
#include "platform/forms/Picture.h"

namespace forms {

struct CommandButtonState {
  std::string caption;
  bool isDefault = false;
  bool isCancel = false;
  Picture picture;
};

class CommandButton : public Designed<Control, CommandButtonState> {
 public:
  CommandButton(Form& form, std::string name, ArraySlot slot = {});

  const std::string& caption() const;
  void setCaption(std::string caption);
  // One default and one cancel button per form: setting one clears the others.
  bool isDefault() const;
  void setDefault(bool isDefault);
  bool isCancel() const;
  void setCancel(bool isCancel);
  const Picture& picture() const;
  void setPicture(Picture picture);

  // Value = True from code: raises Click as the button's own press does, without moving the focus.
  void setValue(bool value);

  bool focusable() const override { return true; }
};

}  // namespace forms
