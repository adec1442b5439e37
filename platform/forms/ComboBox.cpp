// SPDX-License-Identifier: MIT
#include "platform/forms/ComboBox.h"

namespace forms {

// Keeps the text of an edit field in step with the list selection. The style decides the path: a
// drop-down list leaves text and selection to ListControl, while the other styles hold their own
// editText and update it whenever either side changes.
ComboBox::ComboBox(Form& form, std::string name, ArraySlot slot)
    : Designed(form, std::move(name), ControlKind::ComboBox, slot) {}

ComboStyle ComboBox::style() const {
  return read(s_.style);
}

void ComboBox::setStyle(ComboStyle style) {
  assign(s_.style, style, Property::Style);
}

std::string ComboBox::text() const {
  touch();
  return s_.style == ComboStyle::DropDownList ? ListControl::text() : s_.editText;
}

void ComboBox::setText(std::string text) {
  touch();
  if (s_.style == ComboStyle::DropDownList) {
    ListControl::setText(std::move(text));
    return;
  }
  if (s_.editText == text) return;
  s_.editText = std::move(text);
  // Selected before Change is raised, so its handler sees field and selection agree.
  selectQuietly(findItem(s_.editText));
  notify(Property::Text);
  raiseChange();
}

// The edit field shows the chosen entry; choosing raises Click, not Change.
void ComboBox::setListIndex(int index) {
  touch();
  // An index out of range leaves the field alone and goes on to ListControl; -1 empties the field.
  if (s_.style != ComboStyle::DropDownList && index >= -1 && index < listCount()) {
    std::string shown = index >= 0 ? list(index) : std::string();
    if (s_.editText != shown) {
      s_.editText = std::move(shown);
      notify(Property::Text);
    }
  }
  ListControl::setListIndex(index);
}

}  // namespace forms
