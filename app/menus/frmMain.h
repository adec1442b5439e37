// SPDX-License-Identifier: MIT
// The main window of a stand-alone start: three picture buttons that open the milling, holemaking and
// turning choice windows. Its load finishes the program's start (language, databases, introduction,
// picture folder); its unload saves the picture folder and the language and, while the quit flag is
// set, ends the program.
#pragma once

#include <functional>
#include <memory>

#include "app/menus/LanguageMenu.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Form.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TextBox.h"

class frmMain : public forms::Form {
 public:
  frmMain();

  forms::Image Image1{*this, "Image1"};
  forms::ControlArray<forms::Label> Label1{*this, "Label1", {0}};
  forms::Image Image3{*this, "Image3"};
  forms::CommandButton cmdMilling{*this, "cmdMilling"};
  forms::CommandButton cmdDrilling{*this, "cmdDrilling"};
  forms::CommandButton cmdTurning{*this, "cmdTurning"};
  // The buttons' captions: boxes that lie over the right part of each button.
  forms::TextBox Text1{*this, "Text1"};
  forms::TextBox Text2{*this, "Text2"};
  forms::TextBox Text3{*this, "Text3"};
  forms::Menu mnuPopUp{*this, "mnuPopUp"};
  LanguageMenu languages{mnuPopUp};

 protected:
  void Form_Load() override { LoadMainMenu(); }
  void Form_Unload(bool& cancel) override { UnloadMainMenu(cancel); }

 private:
  using ChoiceWindowFactory = std::function<std::shared_ptr<forms::Form>()>;

  void designWindow();
  void designButtons();
  void wireEvents();

  void LoadMainMenu();
  void UnloadMainMenu(bool& cancel);
  void ShowIntroduction();
  void RefreshButtonTexts();
  void OpenChoiceMenu(std::shared_ptr<forms::Form>& reference, const ChoiceWindowFactory& create);
  void ShowPopUpMenu(int button);
  void SelectLanguage(std::string_view code);
};
