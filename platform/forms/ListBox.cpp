// SPDX-License-Identifier: MIT
#include "platform/forms/ListBox.h"

namespace forms {

// Passes its control kind to ListControl, which does the list's work.
ListBox::ListBox(Form& form, std::string name, ArraySlot slot)
    : ListControl(form, std::move(name), ControlKind::ListBox, slot) {}

}  // namespace forms
