// SPDX-License-Identifier: MIT
// What the three choice windows (milling, holemaking, turning) share: their menus, banner, unit options
// and Back button, and the handlers that load and save the user's choices, keep the navigation flags
// right, pop up the context and language menus, show About, switch the language and end the program.
#pragma once

#include <string>
#include <string_view>

#include "app/core/ChoiceWindow.h"
#include "app/core/DesignKinds.h"
#include "app/menus/LanguageMenu.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Form.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/OptionButton.h"

class MenuWindow : public forms::Form, public ChoiceWindow, public DesignKinds {
 public:
  forms::Image Image1{*this, "Image1"};  // the banner, handed on to the calculators
  forms::Label Label3{*this, "Label3"};  // the window's subject over the banner
  // "Metric" and "Inch"; the window puts them into its unit frame.
  forms::ControlArray<forms::OptionButton> optMetric{*this, "optMetric", 0, 1};
  forms::CommandButton cmdBack{*this, "cmdBack"};

  forms::Menu mnuFile{*this, "mnuFile"};
  forms::Menu mnuFileSep{mnuFile, "mnuFileSep"};
  forms::Menu mnuClose{mnuFile, "mnuClose"};
  forms::Menu mnuExit{mnuFile, "mnuExit"};
  forms::Menu mnuHelp{*this, "mnuHelp"};
  forms::Menu mnuHelpAbout{mnuHelp, "mnuHelpAbout"};
  forms::Menu mnuPopUp{*this, "mnuPopUp"};
  forms::Menu mnuPopUpClose{mnuPopUp, "mnuPopUpClose"};
  forms::Menu mnuPopUpExit{mnuPopUp, "mnuPopUpExit"};
  forms::Menu mnuLang{*this, "mnuLang"};
  LanguageMenu languages{mnuLang};

  // ---- What a calculator reaches (ChoiceWindow) ----
  forms::CommandButton& backButton() override { return cmdBack; }
  forms::Image& bannerImage() override { return Image1; }

  // ---- Its looks: shown with the unit option and the kind of work chosen ----
  // One kind until the window names its own (each choice of work that shows other options).
  std::vector<DesignKind> Kinds() const override { return {{}}; }
  bool HasUnitSystems() const override { return true; }
  void ShowKind(const DesignKind& kind, bool inch) override;

 protected:
  // `clientWidth` x `clientHeight`: the window's inner size in twips, under its menu bar.
  MenuWindow(std::string name, int clientWidth, int clientHeight);

  void Form_Load() override { LoadMenu(); }
  void Form_Activate() override { ActivateMenu(); }
  void Form_Unload(bool& cancel) override { UnloadMenu(cancel); }
  void Form_MouseUp(int button, int, double, double) override { ShowPopUpMenu(button); }

  // ---- What each window adds ----
  // Gives the help icons their picture (LoadMenu, before the choices are restored).
  virtual void SetHelpIcons() {}
  // Selects the options that the settings remember (LoadMenu); the unit options follow.
  virtual void RestoreChoices() = 0;
  // A step of the host start at the end of the load (LoadMenu).
  virtual void LoadHostStep() {}
  // A step at the first activation after each load (ActivateMenu), after the navigation flags.
  virtual void FirstActivationStep() {}
  // Stores the selected options under their keys (UnloadMenu), before "Metric" and "Lang".
  virtual void SaveChoices() = 0;
  // Rewrites the texts that LocalizeForm does not reach, after a language change.
  virtual void RefreshAfterLanguage() {}
  // Selects the options of one of its Kinds(), as a user would.
  virtual void ChooseKind(const DesignKind&) {}

  // ---- The family handlers ----
  void ActivateMenu();
  void LoadMenu();
  void UnloadMenu(bool& cancel);
  void GoBack();
  void CloseToMenu();
  void ExitProgram();
  void PopUpCloseMenu();
  void PopUpExitMenu();
  void ShowAbout();
  void ShowPopUpMenu(int button);
  void ShowLanguageMenu();
  void SelectLanguage(std::string_view code);

  // ---- Settings of section "Settings" ----
  // A stored option index: the whole number of the key's text (default 0); 13 for text that is none.
  static int ReadIndex(const char* key);
  static void WriteIndex(const char* key, int index);

 private:
  void designWindow(int clientWidth, int clientHeight);
  void designMenus();
  void wireEvents();
  void UnloadLaterWindows();

  bool activatedSinceLoad_ = false;
};
