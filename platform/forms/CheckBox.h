// SPDX-License-Identifier: MIT
// A check box: Value 0 (unchecked), 1 (checked) or 2 (grayed); a changed Value raises Click.
#pragma once

#include "platform/forms/Control.h"

namespace forms {

struct CheckBoxState {
  std::string caption;
  int value = 0;  // Unchecked
};

class CheckBox : public Designed<Control, CheckBoxState> {
 public:
  static constexpr int Unchecked = 0;
  static constexpr int Checked = 1;
  static constexpr int Grayed = 2;

  CheckBox(Form& form, std::string name, ArraySlot slot = {});

  const std::string& caption() const;
  void setCaption(std::string caption);
  int value() const;
  // Raises Click when the value changes; 380 for a value other than 0, 1, 2.
  void setValue(int value);

  bool focusable() const override { return true; }

 protected:
  void userClick() override;  // toggles checked and unchecked
};

}  // namespace forms
