// SPDX-License-Identifier: MIT
#include "app/menus/frmMain.h"

#include "app/core/Language.h"
#include "app/core/ProgramLife.h"
#include "app/core/SharedHelpers.h"
#include "app/core/WindowRegistry.h"
#include "app/core/modQuorix.h"
#include "app/core/windows/frmIntro.h"
#include "app/menus/MenuPictures.h"
#include "platform/forms/Application.h"

using namespace modQuorix;

namespace {

constexpr forms::FrameMetrics Frame{};

// A disabled, borderless box that serves as the caption of the picture button under it.
void designButtonCaption(forms::TextBox& box, const char* text, const char* textId, forms::Rect place) {
  box.setText(text);
  box.setTag(textId);
  box.setEnabled(false);
  box.setBorderStyle(forms::BorderStyle::None);
  box.setAlignment(forms::Alignment::Center);
  box.setFontBold(true);
  box.setFontSize(9.75);
  box.setTabStop(false);
  box.move(place.left, place.top, place.width, place.height);
}

// The button's tip holds its text id at design; the load turns it into the text.
void designPictureButton(forms::CommandButton& button, const char* textId, const char* picture, int top) {
  button.setToolTipText(textId);
  button.setPicture(MenuPicture(picture));
  button.move(3840, top, 4935, 975);
}

}  // namespace

frmMain::frmMain() : Form("frmMain") {
  designWindow();
  designButtons();
  wireEvents();
}

void frmMain::designWindow() {
  setTag("1026");
  setCaption("Veltrane Module");
  setBorderStyle(forms::FormBorderStyle::FixedSingle);
  setMaxButton(false);
  setStartUpPosition(forms::StartUpPosition::CenterScreen);
  setBackColor(forms::colors::White);
  move(0, 0, 8970 + 2 * Frame.sides, 5355 + Frame.title + Frame.bottom);
  Image1.move(0, 0, 9000, 1200);
  Image1.setPicture(MenuPicture("frmMain_Image1.png"));
  Label1(0).setCaption("Get your recommendations from our calculator!");
  Label1(0).setTag("1017");
  Label1(0).setBackStyle(forms::BackStyle::Transparent);
  Label1(0).setFontBold(true);
  Label1(0).setFontSize(9.75);
  Label1(0).setWordWrap(true);
  Label1(0).move(120, 1320, 3135, 735);
  Image3.move(120, 2160, 2985, 2415);
  Image3.setPicture(MenuPicture("frmMain_Image3.png"));
  mnuPopUp.setCaption("PopUp");
  mnuPopUp.setVisible(false);
}

void frmMain::designButtons() {
  designPictureButton(cmdMilling, "1018", "frmMain_cmdMilling.png", 1320);
  designPictureButton(cmdDrilling, "1149", "frmMain_cmdDrilling.png", 2640);
  designPictureButton(cmdTurning, "1020", "frmMain_cmdTurning.png", 4080);
  // The boxes fill the white plate of the button's picture, wide enough for the longer translations.
  designButtonCaption(Text1, "Milling", "1018", {6300, 1650, 2220, 285});
  designButtonCaption(Text2, "Holemaking", "1149", {6300, 2880, 2220, 525});
  Text2.setMultiLine(true);
  designButtonCaption(Text3, "Turning", "1020", {6300, 4440, 2220, 285});
}

void frmMain::wireEvents() {
  // The milling choice window is not part of the program yet: its button opens nothing.
  cmdMilling.Click = [this] { OpenChoiceMenu(gfrmMain2, nullptr); };
  cmdDrilling.Click = [this] { OpenChoiceMenu(gfrmMainDr, [] { return CreateWindow("frmMainDr"); }); };
  cmdTurning.Click = [this] { OpenChoiceMenu(gfrmMainTr, [] { return CreateWindow("frmMainTr"); }); };
  auto popUp = [this](int button, int, double, double) { ShowPopUpMenu(button); };
  Image1.MouseUp = popUp;
  Image3.MouseUp = popUp;
  Label1.MouseUp = [this](int, int button, int, double, double) { ShowPopUpMenu(button); };
  Image1.DblClick = [this] { popupMenu(mnuPopUp); };
  languages.onSelect([this](std::string_view code) { SelectLanguage(code); });
}

void frmMain::LoadMainMenu() {
  ReadLanguageSetting();
  CheckLanguageMenu(*this);
  OpenDatabases();
  if (gbShowIntro) ShowIntroduction();
  LocalizeForm(*this);
  RefreshButtonTexts();
  ReadPicturePaths();
}

// Shown once per run, before the main window becomes visible; the introduction's box "Do not show
// this message again" clears gbShowIntro, which is stored at once.
void frmMain::ShowIntroduction() {
  frmIntro::Open(app());
  gIni.WriteFile("Settings", "ShowIntro", gbShowIntro ? "True" : "False");
  gbShowIntro = false;
}

void frmMain::UnloadMainMenu(bool&) {
  gIni.WriteFile("Settings", "PicPath", gsPicPath);
  gIni.WriteFile("Settings", "Lang", gsLanguage);
  if (gbQuitOnUnload) QuitProgram(*this);
}

void frmMain::OpenChoiceMenu(std::shared_ptr<forms::Form>& reference, const ChoiceWindowFactory& create) {
  if (!create) return;
  Hourglass hourglass;
  reference = create();
  // Its LoadMenu unloads this window.
  reference->load();
  reference->show(forms::ShowMode::Modeless);
}

void frmMain::ShowPopUpMenu(int button) {
  if (button & forms::mouse::Right) popupMenu(mnuPopUp);
}

// The buttons' tips, which LocalizeForm does not reach, from their text ids (the ids they hold at
// design), and the caption boxes from the tips.
void frmMain::RefreshButtonTexts() {
  cmdMilling.setToolTipText(GetText(1018));
  Text1.setText(cmdMilling.toolTipText());
  cmdDrilling.setToolTipText(GetText(1149));
  Text2.setText(cmdDrilling.toolTipText());
  cmdTurning.setToolTipText(GetText(1020));
  Text3.setText(cmdTurning.toolTipText());
}

void frmMain::SelectLanguage(std::string_view code) {
  SetLanguage(*this, code);
  RefreshButtonTexts();
}
