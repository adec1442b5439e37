// SPDX-License-Identifier: MIT
// A combo box, as a drop-down list (only its own entries) or with an edit field.
#pragma once

#include "platform/forms/ListControl.h"

namespace forms {

struct ComboBoxState {
  ComboStyle style = ComboStyle::DropDownCombo;
  std::string editText;
};

class ComboBox : public Designed<ListControl, ComboBoxState> {
 public:
  ComboBox(Form& form, std::string name, ArraySlot slot = {});

  ComboStyle style() const;
  void setStyle(ComboStyle style);

  // Drop-down list: the selected entry. With an edit field: the field's text.
  std::string text() const override;
  // Drop-down list: selects the entry with this text and raises Click, 383 when there is none.
  // With an edit field: writes the field (Change when it differs) and selects a matching entry quietly.
  void setText(std::string text) override;
  void setListIndex(int index) override;

 protected:
  bool clicksOnSameIndex() const override { return true; }
};

}  // namespace forms
