// SPDX-License-Identifier: MIT
// The calculator window's life: load, first activation with its defaults, the header of a host-opened
// window, unload; its choice window, its components and the values a host preset.
#include "app/calculators/skeleton/CalculatorForm.h"

#include "app/core/HandOver.h"
#include "app/core/Language.h"
#include "app/core/ProgramLife.h"
#include "app/core/SharedHelpers.h"
#include "app/core/WindowRegistry.h"
#include "app/core/modQuorix.h"
#include "platform/forms/Application.h"

using namespace modQuorix;

void CalculatorForm::LoadCalculator() {
  Hourglass hourglass;
  defaultsApplied_ = false;
  hostPresets_.clear();
  shownValues_.clear();
  loadedArea_ = gsArea;
  loadedGrade_ = gsGrade;
  try {
    const std::string group = gIni.GetFile("Material", "QRG", "");
    const std::string standard = group.empty() ? gIni.GetFile("Material", "Mtrlstnd", "") : std::string();
    const forms::Version& v = app().version();
    sbStatusBar.setPanelText(2, "Ver: " + std::to_string(v.major) + "." + std::to_string(v.minor) + "." +
                                    std::to_string(v.revision));
    oUtil = CreateComponent<Orvalis::IUtil>();
    CreateOwnComponents();
    CheckLanguageMenu(*this);
    LocalizeForm(*this);
    app().setHelpFile(HelpFile());
    iFeedInput = StartFeedInput();
    bClear = true;
    GiveInfoIcons();
    BeforeLists();
    FillLists(group, standard);
    if (!isLoaded()) return;  // a host grade without any group unloaded the window
    LoadExtraLists();
  } catch (const std::exception& e) {
    ReportError(e);
  }
}

// The info icon is one file for every help icon: when it is missing the window says so once and goes
// on without icons, so that the lists are still filled.
void CalculatorForm::GiveInfoIcons() {
  std::vector<forms::Image*> icons{&imgHelpQRG, &imgHelpHB};
  for (forms::Image* icon : HelpIcons()) icons.push_back(icon);
  for (forms::Image* icon : icons) {
    try {
      SetInfoIcon(*icon);
    } catch (const std::exception& e) {
      ShowError(e);
      return;
    }
  }
}

// The auxiliary windows keep their protocol through bNoDefault; the defaults themselves run once per
// loaded window, so that neither another window's activation nor an error repeats them.
void CalculatorForm::ActivateCalculator() {
  if (!bNoDefault && !defaultsApplied_) ApplyDefaultsOnce();
  gbBackToMenu = false;
  gbQuitOnUnload = true;
}

void CalculatorForm::ApplyDefaultsOnce() {
  defaultsApplied_ = true;
  Hourglass hourglass;
  try {
    if (gbFromHost) SetHeaderFromMenu();
    ApplyDefaults();
    bNoDefault = false;
  } catch (const std::exception& e) {
    ShowError(e);
  }
}

bool CalculatorForm::SetHeaderFromMenu() {
  try {
    forms::Form& menu = ChoiceMenu();
    menu.load();
    HeaderFromMenu(ChoiceWindowOf(menu));
    // With both flags off the menu's unload neither ends the program nor shows the main window.
    gbBackToMenu = false;
    gbQuitOnUnload = false;
    menu.unload();
    if (!cmdBack.enabled()) ReleaseChoiceMenu();
    gbQuitOnUnload = true;
    SetHeaderCaption(lblHeader, sHeaderText);
    return true;
  } catch (const std::exception& e) {
    ShowError(e);
    return false;
  }
}

void CalculatorForm::HeaderFromMenu(ChoiceWindow& menu) {
  if (std::optional<std::string> tokens = menu.HeaderTokens(iFormel)) sHeaderText = *tokens;
}

// As the choice window opens the window: the area list before the load; units, code, the choice
// window's header and banner after it; then shown, which applies the defaults.
void CalculatorForm::ShowKind(const DesignKind& kind, bool inch) {
  gsArea = kind.area;
  if (!isLoaded()) load();
  if (!isLoaded()) return;
  setInch(inch);
  setFormel(kind.code);
  if (SetHeaderFromMenu()) Image1.setPicture(ChoiceWindowOf(ChoiceMenu()).bannerImage().picture());
  show();
}

forms::Form& CalculatorForm::ChoiceMenu() {
  const ChoiceMenuRef menu = OwnChoiceMenu();
  if (!menu.reference) menu.reference = CreateWindow(menu.name);
  return *menu.reference;
}

void CalculatorForm::ReleaseChoiceMenu() {
  OwnChoiceMenu().reference.reset();
}

void CalculatorForm::ShowChoiceMenu() {
  forms::Form& menu = ChoiceMenu();
  if (gbFromHost) ChoiceWindowOf(menu).backButton().setEnabled(false);
  menu.show(forms::ShowMode::Modeless);
}

void CalculatorForm::ReleaseMenusOnExit() {
  gfrmMainDr.reset();
  gfrmMain.reset();
}

void CalculatorForm::Form_Unload(bool& /*cancel*/) {
  UnloadCalculator();
}

void CalculatorForm::UnloadCalculator() {
  Hourglass hourglass;
  try {
    gIni.WriteFile("Settings", "Lang", gsLanguage);
    gIni.WriteFile("Settings", "Metric", bInch ? "False" : "True");
    gIni.WriteFile("Settings", "ShowTooltip", gbShowTooltip ? "True" : "False");
    oUtil.reset();
    rsGrade = {}, rsMaterial = {}, rsQRG = {};
    qdGrade = {}, qdMaterial = {}, qdQRG = {};
    if (gbQuitOnUnload)
      QuitProgram(*this);
    else if (gbBackToMenu)
      ShowChoiceMenu();
  } catch (const automation::AutomationError& e) {
    if (e.number() != automation::err::ObjectClosed) ShowError(e);
  } catch (const std::exception& e) {
    ShowError(e);
  }
}

void CalculatorForm::ComponentMissing(int32_t number, std::string_view progId) {
  app().msgBox(
      std::to_string(number) + "\r\nComponent " + std::string(progId) + " is missing on this computer!",
      forms::msgbox::Critical);
  gbQuitOnUnload = true;
  unload();
}

void CalculatorForm::ReportError(const std::exception& error) {
  auto* automationError = dynamic_cast<const automation::AutomationError*>(&error);
  if (automationError && automationError->number() == automation::err::CannotCreateObject)
    ComponentMissing(automationError->number(), automationError->source());
  else
    ShowError(error);
}

void CalculatorForm::presetBox(forms::TextBox& box, const std::string& text) {
  hostPresets_[&box] = text;
  box.setText(text);
}

std::optional<std::string> CalculatorForm::HostPreset(const forms::TextBox& box) const {
  auto it = hostPresets_.find(&box);
  if (it == hostPresets_.end()) return std::nullopt;
  return it->second;
}
