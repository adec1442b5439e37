// SPDX-License-Identifier: MIT
// A window that carries text ids in every place the localisation reads them, with the twelve
// language items of a language menu.
#pragma once

#include <memory>
#include <vector>

#include "app/core/Language.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/TextBox.h"

class frmTexts : public forms::Form {
 public:
  // The control members below are built before this body runs, so their tags and captions can be
  // set here. With `withLanguageItems` false, languageItems stays empty and item() has no language
  // entry to find.
  explicit frmTexts(bool withLanguageItems = true) : Form("frmTexts") {
    setTag("1026");
    setCaption("Designed title");
    lblMilling.setTag("1018");
    lblUntagged.setCaption("Designed");
    lblWord.setTag("abc");
    lblWord.setCaption("Word tag");
    cmdTurning.setTag("1020");
    chkHole.setTag("1149");
    optMilling.setTag("1018");
    fraHole.setTag("1149");
    // An id followed by other text; LeadingNumber reads such a tag as 1058.
    txtfn.setTag("1058 mm");
    // A tag without a number next to a plain tool tip: there is no id to read in either.
    txtap.setTag("none");
    txtap.setToolTipText("kept");
    imgHelp.setToolTipText("1193");
    img3D.setToolTipText("1253");
    cboList.setToolTipText("plain tip");
    mnuByCaption.setCaption("1018");
    mnuByTag.setCaption("x");
    mnuByTag.setTag("1020");
    mnuSeparator.setCaption("-");
    sbStatusBar.addPanel(3000);
    mnuPopUp.setVisible(false);
    if (!withLanguageItems) return;
    for (size_t i = 0; i < modQuorix::LanguageCodes.size(); ++i) {
      // The name is "mnu" plus the code, which is the key item() searches by. Code and caption are
      // taken by the same index, so the two lists must keep the same order and length.
      languageItems.push_back(
          std::make_unique<forms::Menu>(mnuPopUp, "mnu" + std::string(modQuorix::LanguageCodes[i])));
      languageItems.back()->setCaption(std::string(modQuorix::LanguageMenuCaptions[i]));
    }
  }

  forms::Label lblMilling{*this, "lblMilling"};
  forms::Label lblUntagged{*this, "lblUntagged"};
  forms::Label lblWord{*this, "lblWord"};
  forms::Label lblHeader{*this, "lblHeader"};
  forms::CommandButton cmdTurning{*this, "cmdTurning"};
  forms::CheckBox chkHole{*this, "chkHole"};
  forms::OptionButton optMilling{*this, "optMilling"};
  forms::Frame fraHole{*this, "fraHole"};
  forms::TextBox txtfn{*this, "txtfn"};
  forms::TextBox txtap{*this, "txtap"};
  forms::Image imgHelp{*this, "imgHelp"};
  forms::Image img3D{*this, "img3D"};
  forms::ComboBox cboList{*this, "cboList"};
  forms::StatusBar sbStatusBar{*this, "sbStatusBar"};
  // Must stay above its entries: members are built in the order of declaration, and the entries
  // take this menu as their parent.
  forms::Menu mnuFile{*this, "mnuFile"};
  forms::Menu mnuByCaption{mnuFile, "mnuByCaption"};
  forms::Menu mnuByTag{mnuFile, "mnuByTag"};
  forms::Menu mnuSeparator{mnuFile, "mnuSeparator"};
  forms::Menu mnuPopUp{*this, "mnuPopUp"};
  // Declared after mnuPopUp, so the items are destroyed before the menu they were made for.
  std::vector<std::unique_ptr<forms::Menu>> languageItems;

  // The result of find is dereferenced unchecked, so `code` must belong to an item that was
  // created.
  forms::Menu& item(std::string_view code) const { return *find<forms::Menu>("mnu" + std::string(code)); }
};
