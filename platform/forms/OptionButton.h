// SPDX-License-Identifier: MIT
// An option button: the options of one container form a group in which at most one is selected.
#pragma once

#include "platform/forms/Control.h"

namespace forms {

struct OptionButtonState {
  std::string caption;
  bool value = false;
};

class OptionButton : public Designed<Control, OptionButtonState> {
 public:
  OptionButton(Form& form, std::string name, ArraySlot slot = {});

  const std::string& caption() const;
  void setCaption(std::string caption);
  bool value() const;
  // True clears the other options of the container and raises Click when this one was not selected;
  // False only clears it (a group may have none selected).
  void setValue(bool value);

  bool focusable() const override { return true; }

 protected:
  void userClick() override;
};

}  // namespace forms
