// SPDX-License-Identifier: MIT
// The rough boring window as a whole: registered by name, its example values and defaults, the header
// of a host-opened window, its help pictures, a language change and the way back to its choice menu.
#include <gtest/gtest.h>

#include "RoughTest.h"
#include "app/core/HolemakingHandOver.h"
#include "app/core/WindowRegistry.h"
#include "app/core/modQuorix.h"

namespace boringtest {
namespace {

using namespace modQuorix;

// Takes the window through its life in the program: creation by name, first activation, values
// from a host, a language change and the two ways of closing it. Much of this behaviour hangs on
// globals of modQuorix, which the tests set before the window is shown, because the first
// activation reads them. A window opened by a host also needs the choice menu installed
// beforehand, since its header is taken from there.
class WindowTest : public RoughTest {};

TEST_F(WindowTest, TheRegistryCreatesItByName) {
  frmBoringRough::Register();
  auto window = CreateWindow("frmBoringRough");
  EXPECT_NE(dynamic_cast<frmBoringRough*>(window.get()), nullptr);
  RegisterWindow("frmBoringRough", nullptr);
}

TEST_F(WindowTest, TheFirstActivationWritesTheExampleValuesAndTheDefaults) {
  struct Case {
    const char* name;
    bool examples;
    const char *Kr, *re, *zn, *fz;
  } cases[] = {
      {"example values", true, "84", "0.8", "1", "0.30"},
      {"none", false, "", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gbShowDefault = c.examples;
    auto w = openRough();
    EXPECT_EQ(w->txtKr.text(), c.Kr);
    EXPECT_EQ(w->txtre.text(), c.re);
    EXPECT_EQ(w->txtzn.text(), c.zn);
    EXPECT_EQ(w->txtfz.text(), c.fz);
    EXPECT_EQ(w->txtMaxn.text(), "10000");
    EXPECT_TRUE(w->mnuMetric.checked());
    EXPECT_FALSE(w->mnuInch.checked());
    EXPECT_EQ(w->lblParam(9).caption(), "\u00B0");
    EXPECT_EQ(w->txtDc.toolTipText(), text(1205));
    EXPECT_EQ(w->caption(), text(1101));
    // Return in the diameter box adds a diameter; a default button would claim the same key for
    // the calculation.
    EXPECT_FALSE(w->cmdCalc.isDefault());
    EXPECT_EQ(app.helpFile(), "QuorixB.HLP");
    EXPECT_EQ(w->lblParam(8).caption(), text(1115));
    EXPECT_EQ(w->Image3.left(), w->lblParam(8).left() + w->lblParam(8).width() + 50);
    EXPECT_FALSE(w->Image3.picture().empty());
    dismiss(*w);
  }
}

// Load and show are separate here, because iFormel and the disabled Back button must be set before
// the first activation uses them.
TEST_F(WindowTest, AHostOpenedWindowTakesItsHeaderFromTheHiddenChoiceMenuAndKeepsItsSpeedLimit) {
  gbShowDefault = true;
  gbFromHost = true;
  installChoiceMenu();
  auto w = loadWindow<TestBoringRough>();
  w->iFormel = 33;
  w->cmdBack.setEnabled(false);
  w->show();
  // The header is kept as text numbers, not as words, and the caption is made from them; that lets
  // a language change build it again.
  EXPECT_EQ(w->sHeaderText, "\u00A41101 \u00A41121");
  EXPECT_EQ(w->lblHeader.caption().find(text(1101)), 0u);
  EXPECT_NE(w->lblHeader.caption().find(text(1121)), std::string::npos);
  EXPECT_FALSE(gfrmMainDr) << "released: Back is disabled";
  EXPECT_EQ(w->txtKr.text(), "84") << "example values also under a host, who writes over them";

  // The host's values, then a window opened and closed over this one: nothing is reset.
  w->bClear = false;
  w->presetBox(w->txtMaxn, "4000");
  w->bClear = true;
  auto over = app.create<forms::Form>("frmOver");
  over->show();
  // bNoDefault tells the next activation that this is a return, not a first showing. Without it
  // the limit of 4000 would be in danger of going back to the default 10000.
  w->bNoDefault = true;  // as a window opened over it sets when it closes
  gbQuitOnUnload = false;
  over->unload();
  w->activate();
  EXPECT_EQ(w->txtMaxn.text(), "4000");
  // The flag was switched off for closing the upper window; the activation has to switch it on
  // again.
  EXPECT_TRUE(gbQuitOnUnload);
  EXPECT_FALSE(gbBackToMenu);
}

// Through the family's hand-over: every box the host's value or empty, the diameters in order.
TEST_F(WindowTest, AHostsValuesFillTheBoxesAndTheDiameterList) {
  gbShowDefault = true;
  gbFromHost = true;
  installChoiceMenu();
  auto w = loadWindow<TestBoringRough>();
  w->iFormel = 33;
  w->show();
  w->bClear = false;
  // A field left out of the hand-over empties its box, so the example radius 0.8 and the default
  // speed limit 10000 both go. The diameters arrive as 100 and 80 and are listed as 80 and 100.
  WriteHolemakingPresets(*w, HolemakingWindow::BoringRough,
                         {.KappaR = 75, .zn = 3, .hex = 0.12, .Dc = 100, .Dc2 = 80, .L = 40});
  w->bClear = true;
  EXPECT_EQ(w->txtKr.text(), "75");
  EXPECT_EQ(w->txtre.text(), "") << "the example value goes too";
  EXPECT_EQ(w->txtzn.text(), "3");
  EXPECT_EQ(w->txtfz.text(), "");
  EXPECT_EQ(w->txtHex.text(), "0.12");
  EXPECT_EQ(entries(w->lstDc), (std::vector<std::string>{"80", "100"}));
  EXPECT_EQ(w->txtL.text(), "40");
  EXPECT_EQ(w->txtMaxn.text(), "");
}

TEST_F(WindowTest, EachHelpIconHasItsPicture) {
  auto w = openRough();
  EXPECT_EQ(w->HelpPicture(0), "Turning\\t1_Kr.gif");
  EXPECT_EQ(w->HelpPicture(1), "Turning\\t1_re.gif");
  EXPECT_EQ(w->HelpPicture(2), "Boring\\t1_fz.gif");
  EXPECT_EQ(w->HelpPicture(3), "Boring\\Brasmoor.gif");
  EXPECT_EQ(w->HelpPicture(4), "");
  // The angle's caption and icon change with the unit system, but this help picture is the same in
  // both.
  w->mnuInch.click();
  EXPECT_EQ(w->HelpPicture(3), "Boring\\Brasmoor.gif");
  w->imgHelp.forEach([](forms::Image& icon) { EXPECT_FALSE(icon.picture().empty()); });
}

TEST_F(WindowTest, ALanguageChangeEmptiesTheApTipAndKeepsTheUnitCaptions) {
  auto w = readyWindow({"90", "95", "100"}, false);
  w->mnuInch.click();
  w->results = Giving({});
  w->cmdCalc.click();
  w->cboap.choose(0);
  ASSERT_EQ(w->cboap.toolTipText(), "1 ap");
  w->sHeaderText = "\u00A41101 \u00A41121";
  // The language is picked in advance, because the double click opens the menu and takes the
  // answer at once.
  services.pickFromPopup("mnuGER");
  w->Image1.dblClick();
  EXPECT_EQ(gsLanguage, "GER");
  EXPECT_TRUE(prompts().empty()) << "no text is looked up for the ap list's tip";
  EXPECT_EQ(w->cboap.toolTipText(), "");
  EXPECT_EQ(w->txtDc.toolTipText(), text(1205));
  EXPECT_EQ(w->lblParam(8).caption(), text(1161));
  // The word for inch is looked up again in the new language, and the unit system in force decides
  // which caption is written.
  EXPECT_EQ(w->lblParam(1).caption(), text(1046) + "/rev");
  EXPECT_EQ(w->lblHeader.caption().find(text(1101)), 0u);
  EXPECT_EQ(w->cboap.listCount(), 3) << "the results stay";
}

TEST_F(WindowTest, BackReturnsToTheChoiceMenuAndTheCloseBoxEndsTheProgram) {
  auto menu = installChoiceMenu();
  auto w = openRough(true);
  w->cmdBack.click();
  EXPECT_FALSE(w->isLoaded());
  EXPECT_TRUE(menu->visible());
  // The window was opened in inches, and Back stores that choice as "False" under Metric.
  EXPECT_EQ(setting("Settings", "Metric"), "False");
  EXPECT_FALSE(services.ended());

  auto other = openRough();
  // The close box, unlike Back, ends the program, so this comes last, after ended() was found
  // false.
  other->close();
  EXPECT_TRUE(services.ended());
}

TEST_F(WindowTest, TheRightButtonOpensThePopUpMenuOverFramesAndResultCaptions) {
  auto w = openRough();
  for (forms::Control* control :
       std::initializer_list<forms::Control*>{&w->fraFrame(4), &w->lblRes(21), &w->lblRes(0), &w->Image1}) {
    SCOPED_TRACE(control->displayName());
    // An empty answer picks nothing from the menu; it has to be given anew for each control,
    // before the button goes up.
    services.pickFromPopup("");
    control->mouseUp(2);
    EXPECT_EQ(services.popups().back(), "mnuPopUp");
  }
}

}  // namespace
}  // namespace boringtest
