// SPDX-License-Identifier: MIT
// The handlers every choice window shares, tried on the turning choice window: the navigation flags
// and what closing the window does, the saved keys, load errors, the pop-up and language menus, About.
#include <gtest/gtest.h>

#include <functional>

#include "MenusTest.h"
#include "app/core/modQuorix.h"

namespace {

using namespace modQuorix;
using menustest::MenusTest;

// Another window of the program, which counts its unloads.
class frmOther : public forms::Form {
 public:
  frmOther() : Form("frmOther") {}
  int unloads = 0;

 protected:
  // A count, not a flag, so that a second unload would show as well: ClosingTest expects exactly 1
  // or 0.
  void Form_Unload(bool&) override { ++unloads; }
};

// A choice window that counts the steps of its first activations.
class frmCounting : public frmMainTr {
 public:
  // The counter belongs to the object, not to a load, so it keeps its value when the window is
  // unloaded and shown again.
  int firstActivations = 0;

 protected:
  // Replaces the inherited step without calling it, so counting is all that happens here.
  void FirstActivationStep() override { ++firstActivations; }
};

// The tests reach the choice window through the main window's button, so startMainWindow has to
// come before openTurningChoice.
class MenuWindowTest : public MenusTest {
 protected:
  // A window loaded after the choice window.
  std::shared_ptr<frmOther> loadLaterWindow() {
    // The returned pointer shares ownership, so a test can still read the unload count after the
    // window has been unloaded or the program has ended.
    auto window = app.create<frmOther>();
    window->load();
    return window;
  }
};

TEST_F(MenuWindowTest, LoadingTheChoiceWindowUnloadsTheMainWindowWithoutEndingTheProgram) {
  startMainWindow();
  frmMainTr& choice = openTurningChoice();
  EXPECT_TRUE(choice.visible());
  EXPECT_FALSE(gfrmMain->isLoaded());
  EXPECT_TRUE(gfrmMain) << "the main window stays referenced";
  EXPECT_FALSE(programEnded());
  // startMainWindow set this flag too, yet the main window's unload did not end the program. It is
  // set again once the choice window is active, so that closing the choice window from now on ends
  // the program.
  EXPECT_TRUE(gbQuitOnUnload) << "the activation re-arms the flags";
  EXPECT_FALSE(gbBackToMenu);
  EXPECT_EQ(services.mousePointer(), forms::MousePointer::Default);
}

// One way to close the choice window and what must follow from it. mainShown is compared only when
// the program goes on; in rows with ended true its value is not looked at.
struct Closing {
  const char* name;
  std::function<void(frmMainTr&)> close;
  bool ended;
  bool mainShown;
  bool laterWindowUnloaded;
  // Whether gfrmMain is null afterwards, which is more than the main window being unloaded: after
  // an ordinary hand-over it is unloaded but still referenced.
  bool mainReleased;
};

class ClosingTest : public MenuWindowTest, public ::testing::WithParamInterface<Closing> {};

TEST_P(ClosingTest, SavesTheKeysAndEndsTheProgramOrReturns) {
  const Closing& c = GetParam();
  startMainWindow();
  frmMainTr& choice = openTurningChoice();
  // These two choices are what the saved keys are checked against: optGT(1) becomes TrType=1 and
  // optMetric(1) becomes Metric=False.
  choice.optGT(1).setValue(true);
  choice.optMetric(1).setValue(true);
  auto later = loadLaterWindow();

  c.close(choice);

  EXPECT_EQ(programEnded(), c.ended);
  EXPECT_EQ(setting("TrType"), "1") << "the keys are saved on every way out";
  EXPECT_EQ(setting("Metric"), "False");
  EXPECT_EQ(setting("Lang"), "ENG");
  if (!c.ended) {
    EXPECT_FALSE(choice.isLoaded());
    EXPECT_EQ(gfrmMain->isLoaded(), c.mainShown);
    EXPECT_TRUE(later->isLoaded());
    EXPECT_FALSE(gbQuitOnUnload);
  }
  EXPECT_EQ(later->unloads, c.laterWindowUnloaded ? 1 : 0)
      << "only Exit unloads the other windows; the close box and pop-up Exit end the program at once";
  EXPECT_EQ(!gfrmMain, c.mainReleased);
}

// The two Close items differ: the one in the File menu brings the main window back like the Back
// button, the pop-up one leaves it unloaded. The two Exit items both release gfrmMain, but only
// mnuExit unloads the later window first. The row names become part of the test names, so they
// must be unique and consist of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Menu, ClosingTest,
    ::testing::Values(
        Closing{"CloseBox", [](frmMainTr& w) { w.close(); }, true, false, false, false},
        Closing{"Exit", [](frmMainTr& w) { w.mnuExit.click(); }, true, false, true, true},
        Closing{"PopUpExit", [](frmMainTr& w) { w.mnuPopUpExit.click(); }, true, false, false, true},
        Closing{"Back", [](frmMainTr& w) { w.cmdBack.click(); }, false, true, false, false},
        Closing{"FileClose", [](frmMainTr& w) { w.mnuClose.click(); }, false, true, false, false},
        Closing{"PopUpClose", [](frmMainTr& w) { w.mnuPopUpClose.click(); }, false, false, false, false}),
    [](const ::testing::TestParamInfo<Closing>& info) { return std::string(info.param.name); });

TEST_F(MenuWindowTest, ExitFromTheOnlyLoadedWindowSavesTheKeysAndEnds) {
  startMainWindow();
  frmMainTr& choice = openTurningChoice();
  // The main window was unloaded by the hand-over, so Exit finds no other window to unload and
  // must still save and end.
  ASSERT_EQ(app.forms().size(), 1u);
  // optPG1 selects the kind saved as TrType=2, and optPG(1) the application saved as TurnApp=1.
  choice.optPG1.setValue(true);
  choice.optPG(1).setValue(true);
  choice.mnuExit.click();
  EXPECT_TRUE(programEnded());
  EXPECT_EQ(setting("TrType"), "2");
  EXPECT_EQ(setting("TurnApp"), "1");
  EXPECT_TRUE(gdbData) << "a choice window ends the program without closing the database";
}

TEST_F(MenuWindowTest, BackWithBackDisabledClosesWithoutShowingTheMainWindow) {
  startMainWindow();
  frmMainTr& choice = openTurningChoice();
  // With the button enabled, the same menu item loads the main window again (row FileClose above).
  // Here gfrmMain is still referenced but stays unloaded.
  choice.cmdBack.setEnabled(false);
  choice.mnuClose.click();
  EXPECT_FALSE(choice.isLoaded());
  EXPECT_FALSE(gfrmMain->isLoaded());
  EXPECT_FALSE(programEnded());
}

// The settings text is appended to the section "Settings", so it must be whole lines. The prompt
// is the error number, a line break (CR LF) and the error text.
struct LoadError {
  const char* name;
  const char* settings;
  const char* prompt;
};

class LoadErrorTest : public MenuWindowTest, public ::testing::WithParamInterface<LoadError> {};

TEST_P(LoadErrorTest, IsShownAndTheWindowOpensWithWhatWasReached) {
  // The file is written before the start because startMainWindow adds its own only when none
  // exists. It must therefore turn the introduction off itself.
  writeSettings(std::string("[Settings]\nShowIntro=False\n") + GetParam().settings);
  services.answerMessageBox(forms::MsgResult::OK);
  startMainWindow();
  frmMainTr& choice = openTurningChoice();
  ASSERT_EQ(services.messages().size(), 1u);
  EXPECT_EQ(services.messages()[0].prompt, GetParam().prompt);
  EXPECT_EQ(services.messages()[0].title, ProgramTitle);
  EXPECT_TRUE(choice.visible());
  // A load without errors unloads the main window (see the first test); the error cuts the load
  // short before that.
  EXPECT_TRUE(gfrmMain->isLoaded()) << "the main window stays open";
  EXPECT_EQ(services.mousePointer(), forms::MousePointer::Default);
}

// Area=9 is a valid number but names no control, so it gives error 340 with the index in the text.
// A word where a Boolean or a number is needed gives error 13.
INSTANTIATE_TEST_SUITE_P(
    Menu, LoadErrorTest,
    ::testing::Values(LoadError{"AreaOutOfRange", "Area=9\n",
                                "340\r\nControl array element '9' doesn't exist"},
                      LoadError{"MetricNoBoolean", "Metric=maybe\n", "13\r\nType mismatch"},
                      LoadError{"KindNoNumber", "TrType=x\n", "13\r\nType mismatch"}),
    [](const ::testing::TestParamInfo<LoadError>& info) { return std::string(info.param.name); });

TEST_F(MenuWindowTest, TheChosenLanguageAloneIsTickedAndTheTextsFollow) {
  startMainWindow();
  frmMainTr& choice = openTurningChoice();
  services.pickFromPopup("mnuGER");
  choice.Image1.dblClick();
  // A double click opens the language menu itself, while a right click opens mnuPopUp.
  EXPECT_EQ(services.popups(), std::vector<std::string>{"mnuLang"});
  for (auto* item : {&choice.languages.mnuENG, &choice.languages.mnuFRE, &choice.languages.mnuFIN})
    EXPECT_FALSE(item->checked());
  EXPECT_TRUE(choice.languages.mnuGER.checked());
  EXPECT_EQ(choice.Label3.caption(), "Drehen");
  EXPECT_EQ(choice.mnuFile.caption(), "Datei");
  EXPECT_EQ(choice.cmdFormelC.caption(), "Empfohlene Drehdaten");
  EXPECT_EQ(choice.Label9.caption(), "Vorschub (mm/U)");
  EXPECT_EQ(choice.Label10.caption(), "ap (mm)");
  EXPECT_EQ(choice.languages.mnuGER.caption(), "German") << "the language items stay English";
  choice.mnuClose.click();
  EXPECT_EQ(setting("Lang"), "GER");
}

TEST_F(MenuWindowTest, OnlyARightClickPopsUpTheWindowsMenu) {
  startMainWindow();
  frmMainTr& choice = openTurningChoice();
  choice.Label3.mouseUp(forms::mouse::Left);
  choice.Frame2(0).mouseUp(forms::mouse::Right);  // a frame without a handler
  choice.Label1.mouseUp(forms::mouse::Right);     // a label without a handler
  EXPECT_TRUE(services.popups().empty());
  // The list type is spelled out because the controls have different classes and share only the
  // base pointer. One pick is scripted for each right click; four controls and the window itself
  // make the five pop-ups expected below.
  for (forms::Control* control : std::initializer_list<forms::Control*>{&choice.Label3, &choice.Label2,
                                                                        &choice.Image1, &choice.Frame1(1)}) {
    services.pickFromPopup("");
    control->mouseUp(forms::mouse::Right);
  }
  services.pickFromPopup("");
  choice.mouseUp(forms::mouse::Right);
  EXPECT_EQ(services.popups(), std::vector<std::string>(5, "mnuPopUp"));
}

TEST_F(MenuWindowTest, AboutOpensModalOverTheChoiceWindow) {
  startMainWindow();
  frmMainTr& choice = openTurningChoice();
  forms::Form* owner = nullptr;
  // The modal show runs inside the click below, so the local owner outlives the handler's
  // reference to it. The handler reads the owner first and then unloads the window to end the
  // modal show.
  services.onModal("frmAbout", [&owner](forms::Form& about) {
    owner = about.owner();
    about.unload();
  });
  choice.mnuHelpAbout.click();
  EXPECT_EQ(owner, &choice);
  EXPECT_TRUE(choice.isLoaded());
}

TEST_F(MenuWindowTest, AStepRunsAtTheFirstActivationAfterEachLoad) {
  startMainWindow();
  auto choice = app.create<frmCounting>();
  choice->show();
  EXPECT_EQ(choice->firstActivations, 1);
  auto other = app.create<frmOther>();
  // Showing another window takes the activation away, so that the next call is a real second
  // activation.
  other->show();
  choice->activate();
  EXPECT_EQ(choice->firstActivations, 1) << "a later activation runs no step";
  // With both flags cleared, the unload neither ends the program nor goes back to the main window,
  // and the same object can be shown again.
  gbQuitOnUnload = false;
  gbBackToMenu = false;
  choice->unload();
  choice->show();
  EXPECT_EQ(choice->firstActivations, 2) << "each load brings one";
  EXPECT_TRUE(gbQuitOnUnload) << "the flags are set as before";
}

}  // namespace
