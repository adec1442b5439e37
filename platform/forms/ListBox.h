// SPDX-License-Identifier: MIT
// A list box: a list of entries with one selected.
#pragma once

#include "platform/forms/ListControl.h"

namespace forms {

class ListBox : public ListControl {
 public:
  ListBox(Form& form, std::string name, ArraySlot slot = {});

 protected:
  bool clicksOnSameIndex() const override { return false; }
};

}  // namespace forms
