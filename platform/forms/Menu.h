// SPDX-License-Identifier: MIT
// A menu or menu item. Top-level menus form the menu bar; a hidden top-level menu serves as a pop-up menu.
// A caption of "-" makes the item a separator.
#pragma once

#include <vector>

#include "platform/forms/Control.h"

namespace forms {

struct MenuState {
  std::string caption;
  bool checked = false;
};

class Menu : public Designed<Control, MenuState> {
 public:
  Menu(Form& form, std::string name, ArraySlot slot = {});    // a top-level menu
  Menu(Menu& parent, std::string name, ArraySlot slot = {});  // an item of `parent`

  const std::string& caption() const;
  void setCaption(std::string caption);
  bool checked() const;
  void setChecked(bool checked);
  bool isSeparator() const;
  Menu* parentMenu() const { return parent_; }
  const std::vector<Menu*>& items() const { return items_; }

  // The user chooses the item (enabled, visible, no separator, no sub-menu): raises Click.
  void click() override;

 private:
  Menu* parent_ = nullptr;
  std::vector<Menu*> items_;
};

}  // namespace forms
