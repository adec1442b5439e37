// SPDX-License-Identifier: MIT
#include "app/menus/MenuWindow.h"

#include <exception>

#include "app/core/Language.h"
#include "app/core/SharedHelpers.h"
#include "app/core/modQuorix.h"
#include "app/core/windows/frmAbout.h"
#include "platform/automation/Variant.h"
#include "platform/forms/Application.h"

using namespace modQuorix;

namespace {

constexpr const char* Settings = "Settings";

// The frame, title and menu bar that the runtime adds around a window's inner area.
constexpr forms::FrameMetrics Frame{};

}  // namespace

MenuWindow::MenuWindow(std::string name, int clientWidth, int clientHeight) : Form(std::move(name)) {
  designWindow(clientWidth, clientHeight);
  designMenus();
  wireEvents();
}

void MenuWindow::designWindow(int clientWidth, int clientHeight) {
  setTag("1026");
  setCaption("Veltrane Module");
  setBorderStyle(forms::FormBorderStyle::FixedSingle);
  setMaxButton(false);
  setStartUpPosition(forms::StartUpPosition::CenterScreen);
  move(0, 0, clientWidth + 2 * Frame.sides, clientHeight + Frame.title + Frame.menuBar + Frame.bottom);
  Image1.move(0, 0, 9000, 1200);
  Label3.setBackStyle(forms::BackStyle::Transparent);
  Label3.setForeColor(forms::colors::White);
  Label3.setFontBold(true);
  Label3.setFontSize(13.5);
  Label3.move(1200, 720, 6000, 375);
  // Neither unit is selected at design: the load selects the stored one, and its Click writes the
  // window's unit labels.
  optMetric(0).setCaption("Metric");
  optMetric(0).setTag("1045");
  optMetric(1).setCaption("Inch");
  optMetric(1).setTag("1046");
  cmdBack.setCaption("<<  Back");
  cmdBack.setTag("1168");
}

// Menu items carry their text id as caption; the first localisation moves it into the tag.
void MenuWindow::designMenus() {
  mnuFile.setCaption("1000");
  mnuFileSep.setCaption("-");
  mnuClose.setCaption("1006");
  mnuExit.setCaption("1075");
  mnuHelp.setCaption("1007");
  mnuHelpAbout.setCaption("1010");
  mnuPopUp.setCaption("PopUp");
  mnuPopUp.setVisible(false);
  mnuPopUpClose.setCaption("1006");
  mnuPopUpExit.setCaption("1075");
  mnuLang.setCaption("Lang");
  mnuLang.setVisible(false);
}

void MenuWindow::wireEvents() {
  cmdBack.Click = [this] { GoBack(); };
  mnuClose.Click = [this] { CloseToMenu(); };
  mnuExit.Click = [this] { ExitProgram(); };
  mnuPopUpClose.Click = [this] { PopUpCloseMenu(); };
  mnuPopUpExit.Click = [this] { PopUpExitMenu(); };
  mnuHelpAbout.Click = [this] { ShowAbout(); };
  Image1.DblClick = [this] { ShowLanguageMenu(); };
  Image1.MouseUp = [this](int button, int, double, double) { ShowPopUpMenu(button); };
  Label3.MouseUp = [this](int button, int, double, double) { ShowPopUpMenu(button); };
  languages.onSelect([this](std::string_view code) { SelectLanguage(code); });
}

int MenuWindow::ReadIndex(const char* key) {
  return automation::Variant(gIni.GetFile(Settings, key, 0)).toLong();
}

void MenuWindow::WriteIndex(const char* key, int index) {
  gIni.WriteFile(Settings, key, std::to_string(index));
}

void MenuWindow::ActivateMenu() {
  gbQuitOnUnload = true;
  gbBackToMenu = false;
  if (activatedSinceLoad_) return;
  activatedSinceLoad_ = true;
  FirstActivationStep();
}

void MenuWindow::LoadMenu() {
  activatedSinceLoad_ = false;
  try {
    Hourglass hourglass;
    CheckLanguageMenu(*this);
    LocalizeForm(*this);
    SetHelpIcons();
    RestoreChoices();
    optMetric(0).setValue(automation::Variant(gIni.GetFile(Settings, "Metric", true)).toBool());
    optMetric(1).setValue(!optMetric(0).value());
    LoadHostStep();
  } catch (const std::exception& error) {
    // The window opens with what was reached; the main window stays.
    ShowError(error);
    return;
  }
  gbQuitOnUnload = false;
  // The main window's unload saves its keys and, with the quit flag clear, leaves the program running.
  try {
    if (gfrmMain) gfrmMain->unload();
  } catch (const std::exception&) {
  }
}

void MenuWindow::UnloadMenu(bool&) {
  SaveChoices();
  gIni.WriteFile(Settings, "Metric", optMetric(0).value() ? "True" : "False");
  gIni.WriteFile(Settings, "Lang", gsLanguage);
  // A choice window ends the program at once: the other windows and the material database are left.
  if (gbQuitOnUnload) app().End();
  if (cmdBack.enabled() && gbBackToMenu && gfrmMain) gfrmMain->show(forms::ShowMode::Modeless);
}

void MenuWindow::GoBack() {
  CloseToMenu();
}

void MenuWindow::CloseToMenu() {
  gbQuitOnUnload = false;
  gbBackToMenu = true;
  unload();
}

void MenuWindow::ExitProgram() {
  gfrmMain.reset();
  UnloadLaterWindows();
  gbQuitOnUnload = true;
  unload();
}

void MenuWindow::PopUpCloseMenu() {
  gbQuitOnUnload = false;
  unload();
}

void MenuWindow::PopUpExitMenu() {
  gfrmMain.reset();
  unload();
  UnloadLaterWindows();
  app().End();
}

// The loaded windows from the most recently loaded one down to the second; the first is left.
void MenuWindow::UnloadLaterWindows() {
  const std::vector<forms::Form*>& loaded = app().forms();
  for (size_t i = loaded.size(); i-- > 1;)
    if (i < loaded.size()) loaded[i]->unload();
}

void MenuWindow::ShowAbout() {
  frmAbout::Open(*this);
}

void MenuWindow::ShowPopUpMenu(int button) {
  if (button & forms::mouse::Right) popupMenu(mnuPopUp);
}

void MenuWindow::ShowKind(const DesignKind& kind, bool inch) {
  if (!isLoaded()) load();
  show(forms::ShowMode::Modeless);
  optMetric(inch ? 1 : 0).setValue(true);
  ChooseKind(kind);
}

void MenuWindow::ShowLanguageMenu() {
  popupMenu(mnuLang);
}

void MenuWindow::SelectLanguage(std::string_view code) {
  SetLanguage(*this, code);
  RefreshAfterLanguage();
}
