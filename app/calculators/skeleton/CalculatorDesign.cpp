// SPDX-License-Identifier: MIT
// The design values every calculator window shares: its common controls, menus and their events.
#include "app/calculators/skeleton/CalculatorForm.h"
#include "app/calculators/skeleton/WindowDesign.h"

using windowdesign::place;
using windowdesign::RowHeight;

// Runs before the derived window's own members exist, so these four steps may touch only controls
// of this class. The window itself calls designCalculatorWindow and designMaterialFrame later,
// once it has its frame and bracket to pass in.
CalculatorForm::CalculatorForm(std::string name) : Form(std::move(name)) {
  designCommonControls();
  designMenus();
  wireCommonEvents();
  wireCommands();
}

void CalculatorForm::designCommonControls() {
  // The form sees each key before the focused control does; without this Form_KeyDown would miss
  // Ctrl+F9 while the cursor is in a box.
  setKeyPreview(true);
  // The banner across the top, its picture from the opener, with the header on it.
  Image1.move(120, 0, 9225, 1200);
  Image1.setStretch(true);
  lblHeader.move(1200, 720, 7000, 360);
  // The banner must show through behind the header text.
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
  // Has no tag, so localisation finds no text id for it and this caption stands until code
  // replaces it.
  lblLabel(5).setCaption("Brinell");
  for (forms::ComboBox* list : {&cboMtrlstnd, &cboQRG, &cboMaterial, &cboGrade})
    list->setStyle(forms::ComboStyle::DropDownList);
  // Material and grade depend on an earlier choice, so both lists start closed.
  cboMaterial.setEnabled(false);
  cboGrade.setEnabled(false);
  txtHB.setAlignment(forms::Alignment::Right);
  cmdCalc.setTag("1032");
  cmdCalc.setCaption("Calculate");
  // Stays off until a grade is chosen; a calculation needs one.
  cmdCalc.setEnabled(false);
  cmdCalc.setDefault(true);
  cmdBack.setTag("1168");
  cmdBack.setCaption("<<  Back");
  // The order of adding gives the panel number: LoadCalculator writes the version to panel 2.
  sbStatusBar.addPanel(8000);  // messages
  sbStatusBar.addPanel(2000);  // version
}

void CalculatorForm::designCalculatorWindow(const char* designCaption) {
  // The design caption shows only until LocalizeForm puts text 1020 in its place.
  setTag("1020");
  setCaption(designCaption);
  setBackColor(forms::colors::White);
  setBorderStyle(forms::FormBorderStyle::FixedSingle);
  setMaxButton(false);
  setStartUpPosition(forms::StartUpPosition::CenterScreen);
  // The controls need 11355 by 7830 twips inside the frame, title and menu bar.
  setWidth(11355 + 2 * 45);
  // Gives 8520 twips in height, beside 11445 in width.
  setHeight(7830 + 345 + 45 + 300);
}

void CalculatorForm::designMaterialFrame(forms::Frame& frame, forms::Label& chooseBar,
                                         forms::ControlArray<forms::Line>& bracket) {
  // The frame's width is read once here, so the window must size the frame before this call or the
  // bar won't span it.
  place(chooseBar, frame, 0, 240, frame.width(), 225);
  chooseBar.setTag("1076");
  chooseBar.setCaption("(choose)");
  chooseBar.setForeColor(forms::colors::White);
  chooseBar.setBackColor(windowdesign::TitleGrey);
  place(lblLabel(4), frame, 240, 525, 2295, 255);
  place(imgHelpQRG, frame, 2880, 510, 240, 240);
  place(lblLabel(1), frame, 3180, 525, 2235, 255);
  // Two columns of 2535 twips: 240 to 2775 and 2880 to 5415. The labels and the unit on the right
  // also end at 5415.
  place(cboMtrlstnd, frame, 240, 765, 2535, RowHeight);
  place(cboQRG, frame, 2880, 765, 2535, RowHeight);
  place(lblLabel(3), frame, 240, 1110, 2295, 255);
  place(imgHelpHB, frame, 2880, 1095, 240, 240);
  place(lblLabel(2), frame, 3180, 1110, 2235, 255);
  place(cboMaterial, frame, 240, 1335, 2535, RowHeight);
  place(txtHB, frame, 2880, 1335, 1215, RowHeight);
  place(lblLabel(5), frame, 4200, 1380, 1215, 255);
  lblLabel.forEach([](forms::Label& label) { label.setBackStyle(forms::BackStyle::Transparent); });
  // The bracket at the left joins the standard list and its material list.
  const int top = 765 + RowHeight / 2, bottom = 1335 + RowHeight / 2;
  for (int i = 0; i <= 2; ++i) bracket(i).setContainer(frame);
  // Two arms run from x = 90 to the lists' left edge at 240; the upright between them is 1335 -
  // 765 = 570 twips long, whatever RowHeight is.
  bracket(0).setPoints(90, top, 240, top);
  bracket(1).setPoints(90, top, 90, bottom);
  bracket(2).setPoints(90, bottom, 240, bottom);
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
  // Ids 1003, 1006 and 1075 occur twice, so a pop-up item reads the same as its File menu twin.
  for (auto [menu, caption] : captions) menu->setCaption(caption);
  // There is no result to report yet; Page Setup is left enabled.
  for (forms::Menu* item : {&mnuFileSaveAs, &mnuFilePrintPreview, &mnuFilePrint, &mnuPopUpPreview})
    item->setEnabled(false);
  // Hidden from the menu bar only; ShowPopUpMenu still opens it at the right button.
  mnuPopUp.setVisible(false);
  mnuLang.setVisible(false);
}

// The handlers keep this object's address and run on a click, when the window is complete, so
// virtual steps such as GradeChosen reach the window's overrides.
void CalculatorForm::wireCommonEvents() {
  cboMtrlstnd.Click = [this] { SelectStandard(); };
  cboQRG.Click = [this] { SelectGroup(); };
  cboMaterial.Click = [this] { SelectMaterial(); };
  cboGrade.Click = [this] { SelectGrade(); };
  // The empty handlers leave the hardness box with just what WireBox gives by itself.
  WireBox(txtHB, {});
  cmdCalc.Click = [this] { cmdCalc_Click(); };
}
