// SPDX-License-Identifier: MIT
// The window commands: navigation and its flags, the pop-up and language menus, help, About, the pick
// lists, the help pictures, the header fitted into the banner and Ctrl+F9.
#include <gtest/gtest.h>

#include <fstream>

#include "ReportsTest.h"
#include "app/core/Language.h"
#include "app/core/modQuorix.h"

namespace turningtest {
namespace {

using namespace modQuorix;

// Each test opens a window, works its controls as a user would and reads the outcome from the
// window, the global flags and the recording services. Whatever a dialog or pop-up will need, such
// as an answer, a pick or a handler for a modal window, is set up before the action that opens it.
// Tests that go through several cases mostly open a fresh window per case, so that flags and
// inputs of one do not reach the next.
constexpr const char* NoHelp =
    "Unable to display Help Contents. There is no Help associated with this project.";

class CommandsTest : public ReportsTest {
 protected:
  // A tiny picture file under the picture folder.
  void addPicture(const std::string& relative) {
    // The folder has to exist first, since opening the stream does not create it.
    fs::create_directories((folder() / "Help" / relative).parent_path());
    // The length is given because the bytes contain zeros: without the 13, six letters and seven
    // bytes, the string would end at the first zero.
    std::ofstream(folder() / "Help" / relative, std::ios::binary)
        << std::string("GIF89a\x10\x00\x10\x00\x80\x00\x00", 13);
  }
};

TEST_F(CommandsTest, BackAndCloseReturnToTheChoiceMenu) {
  struct Case {
    const char* name;
    std::function<void(ReportWindow&)> act;
  } cases[] = {
      {"Back button", [](ReportWindow& w) { w.cmdBack.click(); }},
      {"File Close", [](ReportWindow& w) { w.mnuFileExit.click(); }},
      {"pop-up Close",
       [this](ReportWindow& w) {
         // The pick is queued before the right button is released, because the menu opens and is
         // answered within that call.
         services.pickFromPopup("mnuPopUpClose");
         w.lblRes(4).mouseUp(2);
       }},
  };
  auto menu = installChoiceMenu();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = open(13, true);
    // The menu serves all cases, so its activations are compared with the count before the action.
    const int shows = menu->activations;
    c.act(*w);
    EXPECT_FALSE(w->isLoaded());
    EXPECT_TRUE(gbBackToMenu);
    EXPECT_FALSE(gbQuitOnUnload);
    EXPECT_EQ(menu->activations, shows + 1);
    EXPECT_TRUE(menu->visible());
    // The window was opened in inch, and leaving it saves that unit.
    EXPECT_EQ(setting("Settings", "Metric"), "False");
    EXPECT_FALSE(services.ended());
    // Hidden again, or the next case would find the menu visible without the window having shown
    // it.
    menu->hide();
  }
}

TEST_F(CommandsTest, ExitUnloadsTheOtherWindowsReleasesTheMenusAndEndsTheProgram) {
  gfrmMain = app.create<forms::Form>("frmOther");
  gfrmMainDr = app.create<forms::Form>("frmOther");
  auto w = open(13);
  // Held by no global variable, so Exit has to find it among the application's loaded windows.
  auto other = app.create<forms::Form>("frmOther");
  other->load();
  gbShowTooltip = true;
  w->mnuExit.click();
  EXPECT_FALSE(other->isLoaded());
  EXPECT_TRUE(gbQuitOnUnload);
  // The global pointers must be empty at the end; one left filled would keep its menu alive.
  EXPECT_FALSE(gfrmMain);
  EXPECT_FALSE(gfrmMainDr);
  EXPECT_TRUE(services.ended());
  EXPECT_FALSE(gdbData);
  EXPECT_EQ(setting("Settings", "ShowTooltip"), "True");
}

TEST_F(CommandsTest, PopUpExitIsExit) {
  gfrmMain = app.create<forms::Form>("frmOther");
  auto w = open(13);
  services.pickFromPopup("mnuPopUpExit");
  w->fraFrame(4).mouseUp(2);
  EXPECT_TRUE(services.ended());
  EXPECT_FALSE(gfrmMain);
}

TEST_F(CommandsTest, TheRightButtonOpensThePopUpMenu) {
  auto w = open(13);
  struct Case {
    const char* name;
    forms::Control* control;  // nullptr: the window itself
    // Button values add up, 1 for left and 2 for right, so 3 is both and still opens the menu. The
    // result values, unlike their captions and units, do not open it.
    int button;
    bool opens;
  } cases[] = {
      {"result caption", &w->lblRes(4), 2, true}, {"result unit", &w->lblRes(9), 2, true},
      {"frame", &w->fraFrame(1), 2, true},        {"banner", &w->Image1, 2, true},
      {"header", &w->lblHeader, 2, true},         {"window", nullptr, 2, true},
      {"both buttons", &w->lblRes(0), 3, true},   {"left button", &w->lblRes(4), 1, false},
      {"result value", &w->lblVc, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t before = services.popups().size();
    // An empty pick closes the menu without a choice. It is queued only where a menu is due, so
    // none is left over for a later case.
    if (c.opens) services.pickFromPopup("");
    if (c.control)
      c.control->mouseUp(c.button);
    else
      w->mouseUp(c.button);
    ASSERT_EQ(services.popups().size(), before + (c.opens ? 1 : 0));
    if (c.opens) {
      EXPECT_EQ(services.popups().back(), "mnuPopUp");
    }
  }
}

TEST_F(CommandsTest, CzechFromTheLanguageMenuLocalisesTheWindowHeaderAndUnits) {
  // Opened in inch because the captions of parameters 8 and 13 checked below are the inch ones.
  auto w = open(13, true);
  w->sHeaderText = "\u00A41067  C, D, S, T, V, W";
  services.pickFromPopup("mnuCZE");
  w->Image1.dblClick();
  ASSERT_EQ(services.popups(), std::vector<std::string>{"mnuLang"});
  EXPECT_EQ(gsLanguage, "CZE");
  for (forms::Menu* item : {&w->mnuENG, &w->mnuGER, &w->mnuFIN}) EXPECT_FALSE(item->checked());
  EXPECT_TRUE(w->mnuCZE.checked());
  EXPECT_EQ(w->mnuCZE.caption(), "Czech");
  EXPECT_EQ(w->cmdCalc.caption(), text(1032));
  // The text number has become the Czech text, and the insert letters, 16 characters with commas
  // and spaces, follow unchanged.
  const std::string header = w->lblHeader.caption();
  EXPECT_EQ(header.substr(0, text(1067).size()), text(1067));
  EXPECT_EQ(header.substr(header.size() - 16), "C, D, S, T, V, W");
  // The inch captions, which the localisation does not give, in Czech.
  EXPECT_EQ(w->lblParam(13).caption(), text(1046));
  EXPECT_EQ(w->lblParam(8).caption(), text(1161));
  // Were the lookup still English, the comparisons above would hold without any translation.
  EXPECT_NE(text(1032), "Calculate");
}

TEST_F(CommandsTest, HelpWithoutAFileSaysSoUnderTheWindowsCaption) {
  auto w = open(13);
  app.setHelpFile("");
  // One answer for each of the two message boxes.
  services.answerMessageBox(forms::MsgResult::OK);
  services.answerMessageBox(forms::MsgResult::OK);
  w->mnuHelpContents.click();
  w->mnuHelpSearchForHelpOn.click();
  ASSERT_EQ(services.messages().size(), 2u);
  for (const auto& message : services.messages()) {
    EXPECT_EQ(message.prompt, NoHelp);
    EXPECT_EQ(message.icon(), forms::msgbox::Information);
    EXPECT_EQ(message.title, w->caption());
  }
  EXPECT_TRUE(services.helpCalls().empty());
}

TEST_F(CommandsTest, AMissingHelpFileIsNamedInAPlainMessage) {
  auto w = open(13);
  app.setHelpFile((folder() / "QuorixT.HLP").string());  // a folder without the compiled book
  services.answerMessageBox(forms::MsgResult::OK);
  w->mnuHelpContents.click();
  ASSERT_EQ(services.messages().size(), 1u);
  // The help file is set with the ending HLP, but the file looked for, and named to the user, is
  // the .qch of the same name.
  EXPECT_NE(services.messages()[0].prompt.find("QuorixT.qch was not found"), std::string::npos);
  EXPECT_EQ(services.messages()[0].style, forms::msgbox::OKOnly);
  EXPECT_TRUE(w->isLoaded());
}

TEST_F(CommandsTest, HelpContentsAndSearchOpenTheTurningHelpFile) {
  auto w = open(13);
  std::ofstream(folder() / "QuorixT.qch") << "help";
  app.setHelpFile((folder() / "QuorixT.HLP").string());
  w->mnuHelpContents.click();
  w->mnuHelpSearchForHelpOn.click();
  ASSERT_EQ(services.helpCalls().size(), 2u);
  EXPECT_EQ(services.helpCalls()[0].command, forms::HelpCommand::Contents);
  EXPECT_EQ(services.helpCalls()[1].command, forms::HelpCommand::PartialKey);
  EXPECT_EQ(services.helpCalls()[1].key, "");
  EXPECT_EQ(services.helpCalls()[1].file, folder() / "QuorixT.qch");

  // Makes the help call fail with this text, which the window must pass on to the user unchanged.
  services.failHelp("No viewer for this file.");
  services.answerMessageBox(forms::MsgResult::OK);
  w->mnuHelpContents.click();
  ASSERT_EQ(services.messages().size(), 1u);
  EXPECT_EQ(services.messages()[0].prompt, "No viewer for this file.");
}

TEST_F(CommandsTest, AboutAndThePickListsAreModalAndKeepTheInputs) {
  gsDataDB = (folder() / "Calculate.db").string();
  struct Case {
    const char* name;
    const char* window;
    std::function<void(ReportWindow&)> act;
  } cases[] = {
      {"Help About", "frmAbout", [](ReportWindow& w) { w.mnuHelpAbout.click(); }},
      {"group caption", "frmQRG", [](ReportWindow& w) { w.lblLabel(1).dblClick(); }},
      {"group icon", "frmQRG", [](ReportWindow& w) { w.imgHelpQRG.click(); }},
      {"hardness caption", "frmHardness", [](ReportWindow& w) { w.lblLabel(2).dblClick(); }},
      {"hardness icon", "frmHardness", [](ReportWindow& w) { w.imgHelpHB.click(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = open(13);
    w->txtap.setText("3.5");
    forms::Form* owner = nullptr;
    // Stands in for the user while the window is modal: it notes the owner and unloads the form,
    // so that the modal show can end.
    services.onModal(c.window, [&](forms::Form& f) {
      owner = f.owner();
      f.unload();
    });
    c.act(*w);
    EXPECT_EQ(owner, w.get());
    // Coming back from a modal window activates the turning window again. With the flag set, that
    // activation must leave the typed 3.5 alone instead of putting an example value there.
    EXPECT_TRUE(w->bNoDefault);
    w->activate();
    EXPECT_EQ(w->txtap.text(), "3.5");
    dismiss(*w);
  }
  auto w = open(13);
  w->lblLabel(3).dblClick();  // the material caption opens nothing
  // Five cases, five modal windows: the double click on the material caption added none.
  EXPECT_TRUE(services.modalShows().size() == std::size(cases));
}

TEST_F(CommandsTest, EachIconHasThePictureOfItsShape) {
  // The application code decides the set: 13 takes the t1 pictures, 23 the t2 and 40 the pg2. An
  // empty name means that the icon has no picture in that shape, and two icons may share one, as 3
  // and 4 do for 40.
  struct Case {
    int iFormel;
    int index;
    const char* picture;
  } cases[] = {
      {13, 0, "Turning\\t1_Kr.gif"},
      {13, 1, "Turning\\t1_re.gif"},
      {13, 3, "Turning\\t1_hex.gif"},
      {13, 4, ""},
      {13, 7, "Turning\\t1_path.gif"},
      {23, 0, "Turning\\t2_d.gif"},
      {23, 1, ""},
      {23, 2, "Turning\\t2_fn.gif"},
      {23, 6, "Turning\\t2_path.gif"},
      {40, 0, ""},
      {40, 1, "Turning\\pg2_re.gif"},
      {40, 3, "Turning\\pg2_fn.gif"},
      {40, 4, "Turning\\pg2_fn.gif"},
      {40, 5, "Turning\\pg2_ap.gif"},
      {40, 7, "Turning\\pg2_path.gif"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.iFormel) + " icon " + std::to_string(c.index));
    auto w = open(c.iFormel);
    EXPECT_EQ(w->HelpPicture(c.index), c.picture);
    dismiss(*w);
  }
}

TEST_F(CommandsTest, AHelpIconShowsItsPictureAndAMissingOneIsReported) {
  gsPicPath = (folder() / "Help").string();
  addPicture("Turning/t1_Kr.gif");
  auto w = open(13);
  std::string shownPicture;
  // Reads the picture before unloading, since the form is gone once the click returns.
  services.onModal("frmImage", [&](forms::Form& f) {
    shownPicture = f.find<forms::Image>("Image1")->picture().file;
    f.unload();
  });
  w->imgHelp(0).click();
  // The name from HelpPicture has a backslash in it; the file shown must still be the one written
  // with the platform's own separators.
  EXPECT_EQ(shownPicture, (folder() / "Help" / "Turning" / "t1_Kr.gif").string());
  EXPECT_TRUE(w->bNoDefault);

  services.answerMessageBox(forms::MsgResult::OK);
  w->imgHelp(1).click();  // t1_re.gif is not there
  ASSERT_EQ(services.messages().size(), 1u);
  // Four characters: the error number, then the line break that sets it apart from the text.
  EXPECT_EQ(services.messages()[0].prompt.substr(0, 4), "53\r\n");
  EXPECT_TRUE(w->isLoaded());
  // The pointer must be back to normal after the failure too.
  EXPECT_EQ(services.mousePointer(), forms::MousePointer::Default);
}

TEST_F(CommandsTest, TheHeaderShrinksToTheBannerButNotBelowEightPoints) {
  // The test's text extents: half an em per character, so a header of n characters in s points is
  // 10 n s twips wide; the banner leaves 9225 - 1200 = 8025 twips beside the header's left edge.
  struct Case {
    const char* name;
    std::size_t characters;
    double size;
  } cases[] = {
      {"fits at 14", 40, 14}, {"one point less", 60, 13}, {"down to 8", 100, 8}, {"never below 8", 200, 8}};
  auto w = open(13);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Worked through: 40 characters at 14 points take 5600 twips and fit. 60 take 8400 at 14 but
    // 7800 at 13. 100 take 9000 at 9 and 8000 at 8, just inside 8025. 200 would still take 16000
    // at 8, and the size stays there.
    SetHeaderCaption(w->lblHeader, std::string(c.characters, 'x'));
    EXPECT_DOUBLE_EQ(w->lblHeader.font().size, c.size);
  }
}

TEST_F(CommandsTest, CtrlF9AloneSwitchesTheUnroundedTips) {
  struct Case {
    const char* name;
    // 120 is F9. The shift value adds 1 for Shift, 2 for Ctrl and 4 for Alt, and it must be
    // exactly 2: 3 and 6 contain Ctrl as well but do not switch.
    int key, shift;
    bool switches;
  } cases[] = {
      {"Ctrl+F9", 120, 2, true},      {"F9", 120, 0, false},      {"Shift+Ctrl+F9", 120, 3, false},
      {"Ctrl+Alt+F9", 120, 6, false}, {"Ctrl+F8", 119, 2, false},
  };
  auto w = open(13);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The key toggles the flag, so each case starts from false; otherwise a switch in one case
    // would decide the next.
    gbShowTooltip = false;
    w->pressKey(c.key, c.shift);
    EXPECT_EQ(gbShowTooltip, c.switches);
  }
}

TEST_F(CommandsTest, SwitchedOffTheTurningWindowKeepsTheTipsItShows) {
  // Set before the calculation, because the tips are written when the results are shown.
  gbShowTooltip = true;
  auto w = calculated(13);
  EXPECT_EQ(w->lblVc.toolTipText(), "251.37");
  w->pressKey(120, 2);
  EXPECT_FALSE(gbShowTooltip);
  EXPECT_EQ(w->lblVc.toolTipText(), "251.37");
}

}  // namespace
}  // namespace turningtest
