// SPDX-License-Identifier: MIT
// The design values every calculator window shares: its common controls, menus and their events.
#include "app/calculators/skeleton/CalculatorForm.h"

CalculatorForm::CalculatorForm(std::string name) : Form(std::move(name)) {
  designCommonControls();
  designMenus();
  wireCommonEvents();
  wireCommands();
}

void CalculatorForm::designCommonControls() {
  setKeyPreview(true);
  // The banner across the top, its picture from the opener, with the header on it.
  Image1.move(120, 0, 9225, 1200);
  Image1.setStretch(true);
  lblHeader.move(1200, 720, 7000, 360);
  lblHeader.setBackStyle(forms::BackStyle::Transparent);
  lblHeader.setFont({.name = "MS Sans Serif", .size = 13.5, .bold = true});
  lblHeader.setForeColor(forms::colors::HighlightText);
  lblHeader.setAutoSize(true);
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
  cmdCalc.Click = [this] { cmdCalc_Click(); };
}
