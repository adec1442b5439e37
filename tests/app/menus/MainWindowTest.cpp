// SPDX-License-Identifier: MIT
// The main window: the program's start (language, databases, the introduction once), its button texts
// in the current language, its pop-up language list, and what closing it does.
#include <gtest/gtest.h>

#include "MenusTest.h"
#include "app/core/modQuorix.h"
#include "app/core/windows/frmIntro.h"

namespace {

using namespace modQuorix;
using menustest::MenusTest;

// The introduction is modal, so its answer has to be scripted before the main window starts. Tests
// that let the introduction appear call answerIntroduction first and then startMainWindow(true);
// the others start with ShowIntro=False and need no answer.
class MainWindowTest : public MenusTest {
 protected:
  // The introduction closes with its box "Do not show this message again" ticked or not.
  void answerIntroduction(bool doNotShowAgain) {
    // The handler runs only when frmIntro is shown, after answerIntroduction has returned, so the
    // flag is captured by value; a reference would dangle by then.
    services.onModal("frmIntro", [doNotShowAgain](forms::Form& window) {
      auto& intro = dynamic_cast<frmIntro&>(window);
      // The tick must come before the click, because the choice is stored as the introduction
      // closes.
      if (doNotShowAgain) intro.chkShow.setValue(1);
      intro.cmdClose.click();
    });
  }
};

TEST_F(MainWindowTest, TheFirstStartShowsTheIntroductionAndTheButtonsInEnglish) {
  answerIntroduction(false);
  frmMain& main = startMainWindow(true);

  EXPECT_EQ(services.modalShows(), std::vector<std::string>{"frmIntro"});
  EXPECT_EQ(setting("ShowIntro"), "True");
  // The flag and the stored key are separate: the run is done with the introduction, while
  // ShowIntro stays "True" in the file for the next start.
  EXPECT_FALSE(gbShowIntro) << "shown once per run";
  EXPECT_TRUE(main.visible());
  EXPECT_EQ(main.caption(), "Veltrane Module");
  EXPECT_EQ(main.Label1(0).caption(), "Get your recommendations from our calculator!");
  EXPECT_EQ(main.cmdMilling.toolTipText(), "Milling");
  EXPECT_EQ(main.Text1.text(), "Milling");
  EXPECT_EQ(main.Text2.text(), "Holemaking");
  EXPECT_EQ(main.Text3.text(), "Turning");
  EXPECT_EQ(main.cmdTurning.toolTipText(), "Turning");
  EXPECT_TRUE(main.languages.mnuENG.checked());
  EXPECT_EQ(gsLanguage, "ENG");
  EXPECT_TRUE(gdbData);
  EXPECT_TRUE(gdbLang);
  EXPECT_EQ(gsPicPath, (folder() / "Help").string());
  EXPECT_EQ(gsInfoIcon, (folder() / "InfoIcon.ico").string());
  EXPECT_FALSE(main.Image1.picture().empty());
  EXPECT_FALSE(main.cmdTurning.picture().empty());
  EXPECT_EQ(setting("Lang"), "") << "written when the main window unloads";
}

TEST_F(MainWindowTest, DoNotShowAgainIsStoredAsSoonAsTheIntroductionCloses) {
  answerIntroduction(true);
  startMainWindow(true);
  EXPECT_EQ(setting("ShowIntro"), "False");
  EXPECT_FALSE(gbShowIntro);

  // The next start of the program shows no introduction (no modal show is scripted).
  ResetModuleState();
  // The reset stands for a new process, but the settings file and the service doubles live on. The
  // count below therefore still holds the first start's introduction: 1 in total means this start
  // added none.
  startMainWindow(true);
  EXPECT_EQ(services.modalShows().size(), 1u);
}

TEST_F(MainWindowTest, ReturningFromTheChoiceWindowShowsNoIntroductionAgain) {
  answerIntroduction(false);
  startMainWindow(true);
  frmMainTr& choice = openTurningChoice();
  // The choice window unloads the main window, yet gfrmMain keeps the object, so it can still be
  // asked for its state. That unload also writes PicPath and Lang, which are checked next.
  EXPECT_FALSE(gfrmMain->isLoaded());
  EXPECT_EQ(setting("PicPath"), (folder() / "Help").string());
  EXPECT_EQ(setting("Lang"), "ENG");

  choice.cmdBack.click();
  EXPECT_TRUE(gfrmMain->isLoaded());
  EXPECT_TRUE(gfrmMain->visible());
  EXPECT_EQ(services.modalShows().size(), 1u);
  EXPECT_EQ(dynamic_cast<frmMain&>(*gfrmMain).Text3.text(), "Turning");
}

TEST_F(MainWindowTest, TheStoredLanguageDecidesTheTexts) {
  struct Case {
    const char* name;
    const char* stored;
    const char* language;
    const char* milling;
  } cases[] = {
      {"German", "GER", "GER", "Fräsen"},
      {"unknown code", "XYZ", "ENG", "Milling"},
      {"lower case", "ger", "ENG", "Milling"},
  };
  // Language codes are matched exactly: "ger" is not taken for "GER", so gsLanguage becomes "ENG",
  // mnuENG is ticked and the text is "Milling". The reset in each round makes the language come
  // from the file and not from the round before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetModuleState();
    writeSettings(std::string("[Settings]\nShowIntro=False\nLang=") + c.stored + "\n");
    frmMain& main = startMainWindow();
    EXPECT_EQ(gsLanguage, c.language);
    EXPECT_TRUE(main.find<forms::Menu>(std::string("mnu") + c.language)->checked());
    EXPECT_EQ(main.Text1.text(), c.milling);
    EXPECT_EQ(main.cmdMilling.toolTipText(), c.milling);
    // startMainWindow sets this flag, and unloading with it set would end the program in the
    // middle of the loop. What the unload saves does not reach the next round, since writeSettings
    // replaces the whole file.
    gbQuitOnUnload = false;
    main.unload();
  }
}

TEST_F(MainWindowTest, ALanguageChosenInTheMainWindowHoldsForTheChoiceWindow) {
  frmMain& main = startMainWindow();
  // The pick is queued first because the pop-up opens, and is answered, inside the double click.
  services.pickFromPopup("mnuGER");
  main.Image1.dblClick();
  EXPECT_EQ(services.popups(), std::vector<std::string>{"mnuPopUp"});
  EXPECT_EQ(gsLanguage, "GER");
  EXPECT_TRUE(main.languages.mnuGER.checked());
  EXPECT_FALSE(main.languages.mnuENG.checked());
  EXPECT_EQ(main.Text3.text(), "Drehen");
  EXPECT_EQ(main.cmdDrilling.toolTipText(), "Bohrungsbearbeitung");
  EXPECT_EQ(main.Label1(0).caption(), "Holen Sie sich Ihre Empfehlungen von unserem Rechner!");

  // The language travels by two ways here: the main window's unload stores it as Lang, and the
  // choice window shows its texts and tick in it.
  frmMainTr& choice = openTurningChoice();
  EXPECT_EQ(setting("Lang"), "GER");
  EXPECT_EQ(choice.Label3.caption(), "Drehen");
  EXPECT_TRUE(choice.languages.mnuGER.checked());
}

TEST_F(MainWindowTest, ARightClickOnTheBannerPictureOrGreetingPopsUpTheLanguages) {
  frmMain& main = startMainWindow();
  services.pickFromPopup("");
  main.Image3.mouseUp(forms::mouse::Right);
  services.pickFromPopup("mnuFRE");
  main.Label1(0).mouseUp(forms::mouse::Right);
  // Two picks are scripted for the two right clicks. The left clicks must pop up nothing, so the
  // list below holds exactly two entries and the language is the one from the second pick.
  main.Image1.mouseUp(forms::mouse::Left);
  main.Label1(0).mouseUp(forms::mouse::Left);
  EXPECT_EQ(services.popups(), (std::vector<std::string>{"mnuPopUp", "mnuPopUp"}));
  EXPECT_EQ(gsLanguage, "FRE");
}

TEST_F(MainWindowTest, ClosingTheMainWindowAtStartEndsTheProgram) {
  frmMain& main = startMainWindow();
  main.close();
  EXPECT_TRUE(programEnded());
  EXPECT_FALSE(gdbData) << "the shutdown closes the material database";
  EXPECT_EQ(setting("Lang"), "ENG");
  EXPECT_EQ(setting("PicPath"), (folder() / "Help").string());
}

TEST_F(MainWindowTest, AfterAReturnFromAChoiceWindowClosingTheMainWindowOnlyClosesIt) {
  startMainWindow();
  // Going back leaves gbQuitOnUnload False, unlike a fresh start, where startMainWindow sets it.
  // That is why the close below ends only the window and the database stays open.
  openTurningChoice().cmdBack.click();
  gfrmMain->close();
  EXPECT_FALSE(programEnded());
  EXPECT_FALSE(gfrmMain->isLoaded());
  EXPECT_TRUE(gdbData);
}

TEST_F(MainWindowTest, TheMillingButtonOpensNothingYet) {
  frmMain& main = startMainWindow();
  // Unlike the turning button, this one leaves the main window loaded, and gfrmMain2 stays null.
  main.cmdMilling.click();
  EXPECT_TRUE(main.isLoaded());
  EXPECT_FALSE(gfrmMain2);
}

}  // namespace
