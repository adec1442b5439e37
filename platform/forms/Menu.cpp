// SPDX-License-Identifier: MIT
#include "platform/forms/Menu.h"

#include "platform/forms/Form.h"

namespace forms {

// Builds a tree of menus and raises Click for a chosen item. The constructor with a parent links
// both ways: the item keeps parent_, and the parent lists it in items_, in order of construction
// and by plain pointers that do not own it.
Menu::Menu(Form& form, std::string name, ArraySlot slot)
    : Designed(form, std::move(name), ControlKind::Menu, slot) {
  setTabStop(false);
}

Menu::Menu(Menu& parent, std::string name, ArraySlot slot)
    : Designed(parent.form(), std::move(name), ControlKind::Menu, slot), parent_(&parent) {
  setTabStop(false);
  setContainer(parent);
  parent.items_.push_back(this);
}

const std::string& Menu::caption() const {
  return read(s_.caption);
}
void Menu::setCaption(std::string caption) {
  assign(s_.caption, std::move(caption), Property::Caption);
}
bool Menu::checked() const {
  return read(s_.checked);
}
void Menu::setChecked(bool checked) {
  assign(s_.checked, checked, Property::Checked);
}
bool Menu::isSeparator() const {
  return caption() == "-";
}

void Menu::click() {
  touch();
  // A refused click returns silently, with neither an error nor an event.
  if (!form().isLoaded() || !effectivelyEnabled() || isSeparator()) return;
  raiseClick();
}

}  // namespace forms
