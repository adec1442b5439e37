// SPDX-License-Identifier: MIT
// The calculator window's design values shared by every window, and its life: load, first activation,
// the header of a host-opened window, unload.
#include "app/calculators/skeleton/CalculatorForm.h"

#include "app/core/Language.h"
#include "app/core/ProgramLife.h"
#include "app/core/SharedHelpers.h"
#include "app/core/modQuorix.h"
#include "platform/automation/CreateObject.h"
#include "platform/forms/Application.h"

using namespace modQuorix;

CalculatorForm::CalculatorForm(std::string name) : Form(std::move(name)) {
  designCommonControls();
  designMenus();
  wireCommonEvents();
}

void CalculatorForm::designCommonControls() {
  setKeyPreview(true);
  // Labels take their captions from the text ids in their tags when the window is localised.
  lblLabel(1).setTag("1029");
  lblLabel(1).setCaption("QRG:");
  lblLabel(2).setTag("1070");
  lblLabel(2).setCaption("HB");
  lblLabel(3).setTag("1080");
  lblLabel(3).setCaption("Material");
  lblLabel(4).setTag("1079");
  lblLabel(4).setCaption("Mtrlstnd");
  lblLabel(5).setCaption("Brinell");
  for (forms::ComboBox* list : {&cboMtrlstnd, &cboQRG, &cboMaterial, &cboGrade})
    list->setStyle(forms::ComboStyle::DropDownList);
  cboMaterial.setEnabled(false);
  cboGrade.setEnabled(false);
  txtHB.setAlignment(forms::Alignment::Right);
  cmdCalc.setTag("1032");
  cmdCalc.setCaption("Calculate");
  cmdCalc.setEnabled(false);
  cmdCalc.setDefault(true);
  cmdBack.setTag("1168");
  cmdBack.setCaption("<<  Back");
  sbStatusBar.addPanel(8000);  // messages
  sbStatusBar.addPanel(2000);  // version
}

void CalculatorForm::designMenus() {
  // A numeric caption is a text id; localisation moves it into the tag and shows its text.
  const std::pair<forms::Menu*, const char*> captions[] = {
      {&mnuFile, "1000"},
      {&mnuFileSaveAs, "1001"},
      {&mnuFilePageSetup, "1002"},
      {&mnuFilePrintPreview, "1003"},
      {&mnuFilePrint, "1004"},
      {&mnuFileExit, "1006"},
      {&mnuExit, "1075"},
      {&mnuOptions, "1181"},
      {&mnuMetric, "1045"},
      {&mnuInch, "1046"},
      {&mnuHelp, "1007"},
      {&mnuHelpContents, "1008"},
      {&mnuHelpSearchForHelpOn, "1009"},
      {&mnuHelpAbout, "1010"},
      {&mnuPopUp, "PopUp"},
      {&mnuPopUpPreview, "1003"},
      {&mnuPopUpClose, "1006"},
      {&mnuPopUpExit, "1075"},
      {&mnuLang, "Language"},
      {&mnuFileSep1, "-"},
      {&mnuFileSep2, "-"},
      {&mnuFileSep3, "-"},
      {&mnuHelpSep1, "-"},
      {&mnuENG, "English"},
      {&mnuFRE, "French"},
      {&mnuSWE, "Swedish"},
      {&mnuGER, "German"},
      {&mnuPOR, "Portugise"},
      {&mnuDAN, "Danish"},
      {&mnuDUT, "Dutch"},
      {&mnuSPA, "Spanish"},
      {&mnuPOL, "Polish"},
      {&mnuITA, "Italian"},
      {&mnuCZE, "Czech"},
      {&mnuFIN, "Finnish"},
  };
  for (auto [menu, caption] : captions) menu->setCaption(caption);
  for (forms::Menu* item : {&mnuFileSaveAs, &mnuFilePrintPreview, &mnuFilePrint, &mnuPopUpPreview})
    item->setEnabled(false);
  mnuPopUp.setVisible(false);
  mnuLang.setVisible(false);
}

void CalculatorForm::wireCommonEvents() {
  cboMtrlstnd.Click = [this] { SelectStandard(); };
  cboQRG.Click = [this] { SelectGroup(); };
  cboMaterial.Click = [this] { SelectMaterial(); };
  cboGrade.Click = [this] { SelectGrade(); };
  WireBox(txtHB, {});
}

void CalculatorForm::LoadCalculator() {
  app().setMousePointer(forms::MousePointer::Hourglass);
  try {
    const std::string group = gIni.GetFile("Material", "QRG", "");
    const std::string standard = group.empty() ? gIni.GetFile("Material", "Mtrlstnd", "") : std::string();
    const forms::Version& v = app().version();
    sbStatusBar.setPanelText(2, "Ver: " + std::to_string(v.major) + "." + std::to_string(v.minor) + "." +
                                    std::to_string(v.revision));
    try {
      oUtil = automation::createTyped<Orvalis::IUtil>("Orvalis.Util");
    } catch (const automation::AutomationError& e) {
      if (e.number() != automation::err::CannotCreateObject) throw;
      ComponentMissing(e.number(), "Orvalis.Util");
      return;
    }
    CheckLanguageMenu(*this);
    LocalizeForm(*this);
    app().setHelpFile(HelpFile());
    iFeedInput = 1;
    bClear = true;
    GiveInfoIcons();
    FillLists(group, standard);
    if (!isLoaded()) return;  // a host grade without any group unloaded the window
    LoadExtraLists();
  } catch (const std::exception& e) {
    ShowError(e);
  }
  app().setMousePointer(forms::MousePointer::Default);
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

void CalculatorForm::ActivateCalculator() {
  if (!bNoDefault) {
    try {
      app().setMousePointer(forms::MousePointer::Hourglass);
      if (gbFromHost) SetHeaderFromMenu();
      ApplyDefaults();
      bNoDefault = false;
      app().setMousePointer(forms::MousePointer::Default);
    } catch (const std::exception& e) {
      // The defaults are tried again at the next activation; the navigation flags stay as they were.
      ShowError(e);
      app().setMousePointer(forms::MousePointer::Default);
      return;
    }
  }
  gbBackToMenu = false;
  gbQuitOnUnload = true;
}

bool CalculatorForm::SetHeaderFromMenu() {
  try {
    forms::Form& menu = ChoiceMenu();
    menu.load();
    HeaderFromMenu(menu);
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

void CalculatorForm::Form_Unload(bool& /*cancel*/) {
  UnloadCalculator();
}

void CalculatorForm::UnloadCalculator() {
  app().setMousePointer(forms::MousePointer::Hourglass);
  try {
    gIni.WriteFile("Settings", "Lang", gsLanguage);
    gIni.WriteFile("Settings", "Metric", bInch ? "False" : "True");
    gIni.WriteFile("Settings", "ShowTooltip", gbShowTooltip ? "True" : "False");
    oUtil.reset();
    rsGrade = {}, rsMaterial = {}, rsQRG = {};
    qdGrade = {}, qdMaterial = {}, qdQRG = {};
    if (gbQuitOnUnload) QuitProgram(*this);
    if (gbBackToMenu) ShowChoiceMenu();
  } catch (const automation::AutomationError& e) {
    if (e.number() != automation::err::ObjectClosed) ShowError(e);
  } catch (const std::exception& e) {
    ShowError(e);
  }
  app().setMousePointer(forms::MousePointer::Default);
}

void CalculatorForm::ComponentMissing(int32_t number, std::string_view progId) {
  app().msgBox(
      std::to_string(number) + "\r\nComponent " + std::string(progId) + " is missing on this computer!",
      forms::msgbox::Critical);
  gbQuitOnUnload = true;
  unload();
}
