// SPDX-License-Identifier: MIT
// The least main window of a stand-alone start, until the start menus bring the real one: its title
// and greeting in the current language, the language list on a right click, and the main window's
// load and unload (language, databases, picture paths, settings, the shutdown sequence).
#pragma once

#include <memory>
#include <vector>

#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"

class frmMainPlaceholder : public forms::Form {
 public:
  frmMainPlaceholder();

  forms::Label Label1{*this, "Label1"};
  forms::Menu mnuPopUp{*this, "mnuPopUp"};

 protected:
  void Form_Load() override;
  void Form_Unload(bool& cancel) override;
  void Form_MouseUp(int button, int shift, double x, double y) override;

 private:
  void designWindow();
  void designLanguageItems();
  void ShowPopUpMenu(int button);

  std::vector<std::unique_ptr<forms::Menu>> languageItems_;
};
