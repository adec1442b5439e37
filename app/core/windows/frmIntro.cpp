// SPDX-License-Identifier: MIT
// The introduction window that the main window shows at start while the ShowIntro setting is on.
#include "app/core/windows/frmIntro.h"

#include "app/core/Language.h"
#include "app/core/SharedHelpers.h"
#include "app/core/modQuorix.h"
#include "app/core/windows/WindowDesign.h"
#include "platform/automation/AutomationError.h"
#include "platform/automation/CreateObject.h"
#include "platform/forms/Application.h"

using namespace modQuorix;

namespace {
// Lays out a borderless panel over a picture that fills the window, and hands the user's choice
// back through the global gbShowIntro. The constructor places the controls and connects the
// handlers; Form_Load then localizes the texts and loads the picture. A click on the box changes
// only the global, which keeps its earlier value if the box is never clicked.
constexpr forms::Color LightGrey = 0xE0E0E0;
}

frmIntro::frmIntro() : Form("frmIntro") {
  designWindow();
  designTexts();
  chkShow.Click = [this] { chkShow_Click(); };
  cmdClose.Click = [this] { unload(); };
}

void frmIntro::designWindow() {
  designAuxWindow(*this, 7590, 3060, forms::FormBorderStyle::None, forms::StartUpPosition::CenterScreen);
  setControlBox(false);
  setBackColor(LightGrey);
  Image1.move(0, 0, 7590, 3060);
  Image1.setStretch(true);
  Image1.setBorderStyle(forms::BorderStyle::FixedSingle);
}

void frmIntro::designTexts() {
  Label2.setCaption("Milling");
  Label2.setTag("1018");
  Label2.setFontBold(true);
  Label2.setAutoSize(true);
  // Only a position is given, since the label sizes itself to its text.
  Label2.move(120, 120);
  // These are text numbers used as tags; the three lines get no caption here and rely on
  // LocalizeForm for their text.
  const char* const lines[] = {"1244", "1245", "1246"};
  Label1.forEach([&](forms::Label& line) {
    line.setTag(lines[line.index()]);
    // Indexes 0, 1 and 2 give tops of 480, 840 and 1200, so the last line ends at 1575, above the
    // heading at 1800.
    line.move(120, 480 + 360 * line.index(), 7335, 375);
  });
  Label4.setCaption("General:");
  Label4.setFontBold(true);
  Label4.move(120, 1800, 2055, 240);
  Label3.setCaption(
      "The language is English by default.To change language: DblClick the top banner of a window");
  Label3.move(120, 2040, 7335, 495);
  Label3.setWordWrap(true);
  // Transparent backgrounds let the picture behind the labels show through.
  for (forms::Label* label : {&Label2, &Label1(0), &Label1(1), &Label1(2), &Label4, &Label3})
    label->setBackStyle(forms::BackStyle::Transparent);
  chkShow.setCaption("Do not show this message again");
  chkShow.setTag("1257");
  chkShow.move(1440, 2640, 4455, 255);
  chkShow.setBackColor(LightGrey);
  designButton(cmdClose, "Close", "1014", {6360, 2520, 1095, 375});
  // The window has no border or control box, so this button also answers Enter and Esc.
  cmdClose.setDefault(true);
  cmdClose.setCancel(true);
}

void frmIntro::Open(forms::Application& app) {
  app.create<frmIntro>()->show(forms::ShowMode::Modal);
}

void frmIntro::Form_Load() {
  LocalizeForm(*this);
  // The colon is added after localizing, which would otherwise replace the caption and drop it.
  Label2.setCaption(Label2.caption() + ":");
  try {
    Image1.setPicture(forms::loadPicture(automation::programFolder() / "Intro.png"));
  } catch (const automation::AutomationError&) {
    // Without its picture the window keeps its plain background.
  }
}

// The box's final state decides: a tick and an untick leave the introduction on.
void frmIntro::chkShow_Click() {
  gbShowIntro = chkShow.value() != forms::CheckBox::Checked;
}
