// SPDX-License-Identifier: MIT
// A window whose base gives the File, Options and Help menus and whose own class adds a menu with
// items and one without (a command on the menu bar), both placed between File and Options.
#pragma once

#include <string>
#include <vector>

#include "platform/forms/Form.h"
#include "platform/forms/Menu.h"

class MenuBaseForm : public forms::Form {
 public:
  MenuBaseForm() : Form("frmLayered") {
    setCaption("Layered menus");
    move(0, 0, 6000, 3000);
    mnuFile.setCaption("&File");
    mnuFileClose.setCaption("&Close");
    mnuOptions.setCaption("&Options");
    mnuOptionsInch.setCaption("&Inch");
    mnuHelp.setCaption("&Help");
    mnuHelpAbout.setCaption("&About");
    mnuOptionsInch.Click = [this] { mnuOptionsInch.setChecked(!mnuOptionsInch.checked()); };
  }

  forms::Menu mnuFile{*this, "mnuFile"};
  forms::Menu mnuFileClose{mnuFile, "mnuFileClose"};
  forms::Menu mnuOptions{*this, "mnuOptions"};
  forms::Menu mnuOptionsInch{mnuOptions, "mnuOptionsInch"};
  forms::Menu mnuHelp{*this, "mnuHelp"};
  forms::Menu mnuHelpAbout{mnuHelp, "mnuHelpAbout"};
};

class LayeredMenuForm : public MenuBaseForm {
 public:
  LayeredMenuForm() {
    mnuValues.setCaption("&Values");
    mnuValuesReset.setCaption("&Reset");
    mnuFormula.setCaption("F&ormula");
    placeMenuBefore(mnuValues, mnuOptions);
    placeMenuBefore(mnuFormula, mnuOptions);
    mnuFormula.Click = [this] { clicks.push_back("mnuFormula_Click"); };
    mnuValues.Click = [this] { clicks.push_back("mnuValues_Click"); };
  }

  std::vector<std::string> clicks;
  forms::Menu mnuValues{*this, "mnuValues"};
  forms::Menu mnuValuesReset{mnuValues, "mnuValuesReset"};
  forms::Menu mnuFormula{*this, "mnuFormula"};  // no items: a command
};
