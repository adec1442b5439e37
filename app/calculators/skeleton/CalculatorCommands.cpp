// SPDX-License-Identifier: MIT
// The commands every calculator window answers outside its calculation: Back, Close and Exit, the
// pop-up and language menus, help, About, the two pick lists, the help pictures, the header that fits
// the banner and the Ctrl+F9 switch of the unrounded values.
#include <functional>

#include "app/calculators/skeleton/CalculatorForm.h"
#include "app/core/Language.h"
#include "app/core/SharedHelpers.h"
#include "app/core/modQuorix.h"
#include "app/core/windows/frmAbout.h"
#include "app/core/windows/frmHardness.h"
#include "app/core/windows/frmImage.h"
#include "app/core/windows/frmQRG.h"
#include "platform/automation/AutomationError.h"
#include "platform/forms/Application.h"

using namespace modQuorix;

namespace {

constexpr int RightButton = 2;
constexpr int KeyF9 = 120;
constexpr int CtrlAlone = 2;
// The header shrinks one point at a time while it is wider than the banner, but not below 8 points.
constexpr double SmallestHeaderSize = 9;

constexpr const char* NoHelp =
    "Unable to display Help Contents. There is no Help associated with this project.";

// A command whose error nobody else traps: the error box, the pointer back to normal, and the window
// stays as it is. The end of the program passes through.
void runTrapped(forms::Application& app, const std::function<void()>& command) {
  try {
    command();
  } catch (const std::exception& e) {
    ShowError(e);
    app.setMousePointer(forms::MousePointer::Default);
  }
}

void showHelp(forms::Form& window, forms::HelpCommand command) {
  forms::Application& app = window.app();
  if (app.helpFile().empty()) {
    app.msgBox(NoHelp, forms::msgbox::Information, window.caption());
    return;
  }
  try {
    app.showHelp(window, command);
  } catch (const automation::AutomationError& e) {
    app.msgBox(e.description());
  }
}

}  // namespace

void CalculatorForm::wireCommands() {
  auto trapped = [this](void (CalculatorForm::*command)()) {
    return [this, command] { runTrapped(app(), [this, command] { (this->*command)(); }); };
  };
  const std::pair<forms::Control*, void (CalculatorForm::*)()> clicks[] = {
      {&cmdBack, &CalculatorForm::GoBack},
      {&mnuFileExit, &CalculatorForm::CloseToMenu},
      {&mnuPopUpClose, &CalculatorForm::PopUpClose},
      {&mnuExit, &CalculatorForm::ExitProgram},
      {&mnuPopUpExit, &CalculatorForm::PopUpExit},
      {&mnuHelpContents, &CalculatorForm::ShowHelpContents},
      {&mnuHelpSearchForHelpOn, &CalculatorForm::SearchHelp},
      {&mnuHelpAbout, &CalculatorForm::ShowAbout},
      {&imgHelpQRG, &CalculatorForm::ShowGroupPickList},
      {&imgHelpHB, &CalculatorForm::ShowHardnessPickList},
      {&mnuMetric, &CalculatorForm::SwitchToMetric},
      {&mnuInch, &CalculatorForm::SwitchToInch},
      {&mnuFilePrintPreview, &CalculatorForm::PrintPreview},
      {&mnuPopUpPreview, &CalculatorForm::PopUpPreview},
      {&mnuFilePrint, &CalculatorForm::PrintReport},
      {&mnuFilePageSetup, &CalculatorForm::PageSetup},
      {&mnuFileSaveAs, &CalculatorForm::SaveReportAs},
  };
  for (auto [control, command] : clicks) control->Click = trapped(command);
  const std::pair<forms::Menu*, std::string_view> languages[] = {
      {&mnuENG, "ENG"}, {&mnuFRE, "FRE"}, {&mnuSWE, "SWE"}, {&mnuGER, "GER"},
      {&mnuPOR, "POR"}, {&mnuDAN, "DAN"}, {&mnuDUT, "DUT"}, {&mnuSPA, "SPA"},
      {&mnuPOL, "POL"}, {&mnuITA, "ITA"}, {&mnuCZE, "CZE"}, {&mnuFIN, "FIN"}};
  for (auto [item, code] : languages)
    item->Click = [this, code] { runTrapped(app(), [this, code] { SelectLanguage(code); }); };
  lblLabel.DblClick = [this](int index) { runTrapped(app(), [this, index] { OpenPickList(index); }); };
  Image1.DblClick = trapped(&CalculatorForm::ShowLanguageMenu);
  lblHeader.Change = trapped(&CalculatorForm::FitHeaderFont);
  WirePopUpMenu(Image1);
  WirePopUpMenu(lblHeader);
}

void CalculatorForm::WirePopUpMenu(forms::Control& control) {
  control.MouseUp = [this, &control](int button, int, double, double) { ShowPopUpMenu(button, &control); };
}

// ---- Navigation ----

void CalculatorForm::GoBack() {
  CloseToMenu();
}

void CalculatorForm::CloseToMenu() {
  gbBackToMenu = true;
  gbQuitOnUnload = false;
  unload();
}

void CalculatorForm::PopUpClose() {
  CloseToMenu();
}

void CalculatorForm::ExitProgram() {
  const std::vector<forms::Form*> loaded = app().forms();
  for (std::size_t i = loaded.size(); i-- > 1;)
    if (loaded[i]->isLoaded()) loaded[i]->unload();
  ReleaseMenusOnExit();
  gbQuitOnUnload = true;
  unload();
}

void CalculatorForm::PopUpExit() {
  ExitProgram();
}

// ---- Pop-up and language menus ----

void CalculatorForm::ShowPopUpMenu(int button, forms::Control* source) {
  if (!(button & RightButton)) return;
  PreparePopUpMenu(source);
  popupMenu(mnuPopUp);
}

void CalculatorForm::ShowLanguageMenu() {
  popupMenu(mnuLang);
}

void CalculatorForm::SelectLanguage(std::string_view code) {
  SetLanguage(*this, code);
  RefreshTexts();
}

void CalculatorForm::RefreshTexts() {
  SetHeaderCaption(lblHeader, sHeaderText);
  // The caption may not have changed, so that no Change fitted the header at its new size of 14.
  FitHeaderFont();
  if (bInch)
    SetInch();
  else
    SetMetric();
}

// ---- Help, About, pick lists, pictures ----

void CalculatorForm::ShowHelpContents() {
  showHelp(*this, forms::HelpCommand::Contents);
}

void CalculatorForm::SearchHelp() {
  showHelp(*this, forms::HelpCommand::PartialKey);
}

void CalculatorForm::ShowAbout() {
  frmAbout::Open(*this);
}

void CalculatorForm::OpenPickList(int index) {
  if (index == 1) {
    // The pick list lists the groups of this window's areas, whatever another window set since.
    gsArea = loadedArea_;
    frmQRG::Open(*this);  // under the hourglass until the list is shown
  } else if (index == 2) {
    frmHardness::Open(*this);
  }
}

void CalculatorForm::ShowGroupPickList() {
  OpenPickList(1);
}

void CalculatorForm::ShowHardnessPickList() {
  OpenPickList(2);
}

// A picture missing from the picture folder is reported; the window stays as it is.
void CalculatorForm::ShowHelpPicture(int index) {
  const std::string picture = HelpPicture(index);
  if (picture.empty()) return;
  try {
    ShowPicture(this, picture);
  } catch (const std::exception& e) {
    ShowError(e);
  }
}

// ---- Header and tool tips ----

void CalculatorForm::FitHeaderFont() {
  while (Image1.width() - lblHeader.left() < lblHeader.width()) {
    lblHeader.setFontSize(lblHeader.font().size - 1);
    if (lblHeader.font().size < SmallestHeaderSize) break;
  }
}

void CalculatorForm::ToggleHiddenValues(int keyCode, int shift) {
  if (keyCode != KeyF9 || shift != CtrlAlone) return;
  const bool wasOn = gbShowTooltip;
  gbShowTooltip = !gbShowTooltip;
  if (wasOn) ClearHiddenValueTips();
}
