// SPDX-License-Identifier: MIT
#include "app/core/frmMainPlaceholder.h"

#include "app/core/Language.h"
#include "app/core/ProgramLife.h"
#include "app/core/modQuorix.h"

using namespace modQuorix;

// Builds the main window in the constructor, where tags carry the text ids that localisation looks
// up, and leaves whatever depends on settings or databases to the load step. A right click on the
// form or on its label opens the hidden language menu, whose items pass their code to SetLanguage.
// Unloading saves the picture path and language and, if the quit flag is set, ends the program.
frmMainPlaceholder::frmMainPlaceholder() : Form("frmMain") {
  designWindow();
  designLanguageItems();
  // A click on the label does not reach the form's own handler, so it is forwarded here.
  Label1.MouseUp = [this](int button, int, double, double) { ShowPopUpMenu(button); };
}

void frmMainPlaceholder::designWindow() {
  setTag("1026");
  setCaption("Veltrane Module");
  setBorderStyle(forms::FormBorderStyle::FixedSingle);
  setMaxButton(false);
  setStartUpPosition(forms::StartUpPosition::CenterScreen);
  move(0, 0, 6000, 2400);
  Label1.setTag("1017");
  Label1.setCaption("Get your recommendations from our calculator!");
  Label1.setAlignment(forms::Alignment::Center);
  Label1.setWordWrap(true);
  Label1.setBackStyle(forms::BackStyle::Transparent);
  Label1.setFontBold(true);
  Label1.setFontSize(9.75);
  Label1.move(240, 600, 5400, 735);
  mnuPopUp.setCaption("PopUp");
  mnuPopUp.setVisible(false);
}

void frmMainPlaceholder::designLanguageItems() {
  for (size_t i = 0; i < LanguageCodes.size(); ++i) {
    auto item = std::make_unique<forms::Menu>(mnuPopUp, "mnu" + std::string(LanguageCodes[i]));
    item->setCaption(std::string(LanguageMenuCaptions[i]));
    // The code is captured by value because the loop index is gone when the click comes.
    item->Click = [this, code = LanguageCodes[i]] { SetLanguage(*this, code); };
    languageItems_.push_back(std::move(item));
  }
}

void frmMainPlaceholder::Form_Load() {
  ReadLanguageSetting();
  // Maps an unknown language code to a known one before LocalizeForm uses it to pick a text
  // column.
  CheckLanguageMenu(*this);
  OpenDatabases();
  LocalizeForm(*this);
  ReadPicturePaths();
}

void frmMainPlaceholder::Form_Unload(bool&) {
  // Settings are written first, since QuitProgram starts the shutdown.
  gIni.WriteFile("Settings", "PicPath", gsPicPath);
  gIni.WriteFile("Settings", "Lang", gsLanguage);
  if (gbQuitOnUnload) QuitProgram(*this);
}

void frmMainPlaceholder::Form_MouseUp(int button, int, double, double) {
  ShowPopUpMenu(button);
}

void frmMainPlaceholder::ShowPopUpMenu(int button) {
  if (button == forms::mouse::Right) popupMenu(mnuPopUp);
}
