// SPDX-License-Identifier: MIT
// The thread choice of the turning choice window: the profile grid in the current language, the
// pitches and their unit, the directions of a pitch, the hand-over to the threading calculator, and
// the thread a host gave, chosen for the user.
#include <gtest/gtest.h>

#include <functional>

#include "MenusTest.h"
#include "app/core/Language.h"
#include "app/core/clsPropertys.h"
#include "app/core/modQuorix.h"
#include "platform/runtime/NumberLocale.h"

namespace {

using namespace modQuorix;
using forms::MsgResult;
using menustest::MenusTest;
using Texts = std::vector<std::string>;

// Profiles MM (metric), TR (metric, no German name) and UN (inch; its German name sorts first).
// Pitches of MM: 1.5 in both directions, 0.75 external only, 1 internal only; of UN: 20 and 11.5.
constexpr const char* Threads = R"SQL(
INSERT INTO rwkl_tblThreadProfile VALUES ('MM', 'ISO metric', 'M'), ('TR', 'Trapezoidal', 'M'),
  ('UN', 'Unified inch', 'I');
INSERT INTO Thread_Profile_to_Image VALUES ('MM', 9001, 'profile_mm.gif'), ('TR', 9002, 'profile_tr.gif'),
  ('UN', 9003, 'profile_un.gif');
INSERT INTO rwkl_tblInfoType_Text VALUES (9001, 'ENG', 'ISO metric'), (9001, 'GER', 'Metrisch ISO'),
  (9002, 'ENG', 'Trapezoidal'), (9003, 'ENG', 'Unified inch'), (9003, 'GER', 'Amerikanisch UN');
INSERT INTO rwkl_tblThread_Infeed (Thread_Profile_ID, Thread_Points, PPTH, Int_Ext_threading, QRGM_ID,
                                   infeeds, stock) VALUES
  ('MM', '1', 1.5, 'E', 1, 4, 0.92), ('MM', '1', 1.5, 'I', 1, 4, 0.81), ('MM', '1', 0.75, 'E', 1, 3, 0.46),
  ('MM', '1', 1, 'I', 1, 3, 0.54), ('TR', '1', 4, 'E', 1, 10, 2.25), ('UN', '1', 20, 'E', 1, 5, 0.78),
  ('UN', '1', 20, 'I', 1, 5, 0.69), ('UN', '1', 11.5, 'E', 1, 6, 1.35);
)SQL";

// Row 0 holds the headings, so the profiles begin at 1. The order comes from the untranslated
// description (ISO metric, Trapezoidal, Unified inch), so these numbers hold in German too, where
// "Amerikanisch UN" would otherwise move to the top.
constexpr int MM = 1, TR = 2, UN = 3;  // their rows in the grid (by description)

// Drives the threading panel by clicks and reads back its controls or the fake threading
// calculator. The choice is a chain: a profile fills the pitch list, a pitch opens the directions
// that have infeed rows and selects one, and then the button hands the thread over. A change early
// in the chain clears what follows it, which many of these tests check. Tests that run several
// cases reset the module state and write the settings before they open the window again, because
// the window takes its state from both.
class ThreadChoiceTest : public MenusTest {
 protected:
  // The rows have to be in the database before a test body opens the window, since the grid and
  // the pitch list are filled from them.
  ThreadChoiceTest() { useDatabase(Threads); }
  // The locale is set through a free function and outlives the window, so the decimal comma of one
  // test would otherwise reach the tests that run after it.
  ~ThreadChoiceTest() override { runtime::setCurrentLocale({}); }

  // Leaves the threading panel open with no profile chosen, so the hand-over button is still
  // disabled. Tests of a remembered or host-given thread open the window themselves, because this
  // click would be an extra step.
  frmMainTr& open() {
    startMainWindow();
    frmMainTr& w = openTurningChoice();
    w.optThreading.click();
    return w;
  }
  // The profile row and the pitch chosen as a user does.
  static void choose(frmMainTr& w, int row, const std::string& pitch) {
    // The profile has to come first: its click fills the list from which the pitch is then picked
    // by text. That text must be spelled as the list shows it, for example "0,75" under a decimal
    // comma.
    w.fgType.clickCell(row, 0);
    w.cboPitch.choose(pitch);
  }
  static Texts column(const frmMainTr& w, int col) {
    Texts cells;
    // Starts below the heading row, so element 0 of the result belongs to grid row 1.
    for (int row = 1; row < w.fgType.rows(); ++row) cells.push_back(w.fgType.textMatrix(row, col));
    return cells;
  }
  // True when both cells of the row are bold, so a false answer says that at least one of them is
  // not.
  static bool bold(const frmMainTr& w, int row) {
    return w.fgType.cellFontBold(row, 0) && w.fgType.cellFontBold(row, 1);
  }
  // The cast to a reference throws when the calculator is of another type, so a hand-over to the
  // wrong window fails the test instead of being read as a threading one.
  FakeThreadingCalculator& threading() const { return dynamic_cast<FakeThreadingCalculator&>(calculator()); }
};

// TR has no German name in the test data and must appear with its English one instead of an empty
// cell. The order of the rows stays MM, TR, UN in both languages.
TEST_F(ThreadChoiceTest, TheGridListsTheProfilesByDescriptionWithTheirNamesInTheLanguage) {
  for (const char* language : {"ENG", "GER"}) {
    SCOPED_TRACE(language);
    ResetModuleState();
    // The language is read from the settings as the program starts, so they are written after the
    // reset and before the window is opened.
    writeSettings(std::string("[Settings]\nShowIntro=False\nLang=") + language + "\n");
    frmMainTr& w = open();
    EXPECT_TRUE(w.Frame2(3).visible());
    EXPECT_EQ(w.fgType.fixedRows(), 1);
    EXPECT_EQ(w.fgType.colWidth(0), 2000);
    EXPECT_EQ(w.fgType.colWidth(1), 1300);
    EXPECT_EQ(w.fgType.textMatrix(0, 0), GetText(1219));
    EXPECT_EQ(w.fgType.textMatrix(0, 1), GetText(1218));
    EXPECT_EQ(column(w, 1), (Texts{"MM", "TR", "UN"}));
    EXPECT_EQ(column(w, 0), std::string(language) == "GER"
                                ? (Texts{"Metrisch ISO", "Trapezoidal", "Amerikanisch UN"})
                                : (Texts{"ISO metric", "Trapezoidal", "Unified inch"}));
    EXPECT_FALSE(bold(w, MM));
    EXPECT_FALSE(w.cmdFormelC.enabled());
    // Cleared before the unload, as a successful hand-over leaves it, so that closing this window
    // between two languages does not count as leaving the program.
    gbQuitOnUnload = false;
    w.unload();
  }
}

// The steps share one window and build on each other: a first choice, the same row once more, then
// a move from a metric to an inch profile, which must take the bold type and the pitches of MM
// away. MM has four infeed rows but three pitches, because 1.5 stands there once for each
// direction and is listed once.
TEST_F(ThreadChoiceTest, AProfileClickedIsBoldAndListsItsPitchesWithTheirUnit) {
  frmMainTr& w = open();
  struct Step {
    const char* name;
    int row;
    Texts pitches;
    std::string unit;
  } steps[] = {
      {"a metric profile", MM, {"0.75", "1", "1.5"}, "mm/" + GetText(1250)},
      {"the same again", MM, {"0.75", "1", "1.5"}, "mm/" + GetText(1250)},
      {"an inch profile", UN, {"11.5", "20"}, "t.p.i"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    w.fgType.clickCell(s.row, 0);
    EXPECT_TRUE(bold(w, s.row));
    EXPECT_EQ(w.fgType.row(), s.row);
    // The row chosen before must lose its bold type: in the last step MM, bold until then, is one
    // of the others.
    for (int other : {MM, TR, UN})
      if (other != s.row) {
        EXPECT_FALSE(bold(w, other)) << "row " << other;
      }
    Texts pitches;
    for (int i = 0; i < w.cboPitch.listCount(); ++i) pitches.push_back(w.cboPitch.list(i));
    EXPECT_EQ(pitches, s.pitches);
    EXPECT_EQ(w.Label12.caption(), s.unit);
    EXPECT_TRUE(w.cboPitch.enabled());
    // The list is filled but nothing in it is selected. Without a pitch there is no direction to
    // offer, so both options stay closed and cleared and the button stays off.
    EXPECT_EQ(w.cboPitch.listIndex(), -1);
    EXPECT_FALSE(w.optIntExt(0).enabled() || w.optIntExt(1).enabled());
    EXPECT_FALSE(w.optIntExt(0).value() || w.optIntExt(1).value());
    EXPECT_FALSE(w.cmdFormelC.enabled());
  }
}

TEST_F(ThreadChoiceTest, APitchOffersItsDirectionsExternalFirst) {
  struct Case {
    const char* name;
    int row;
    const char* pitch;
    bool externalOpen, internalOpen, external;
  } cases[] = {
      {"both", MM, "1.5", true, true, true},
      {"external only", MM, "0.75", true, false, true},
      {"internal only", MM, "1", false, true, false},
  };
  frmMainTr& w = open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    choose(w, c.row, c.pitch);
    EXPECT_EQ(w.optIntExt(0).enabled(), c.externalOpen);
    EXPECT_EQ(w.optIntExt(1).enabled(), c.internalOpen);
    EXPECT_EQ(w.optIntExt(0).value(), c.external);
    EXPECT_EQ(w.optIntExt(1).value(), !c.external);
    // A pitch always brings a selected direction in these cases, so the thread is complete and can
    // be handed over without another click.
    EXPECT_TRUE(w.cmdFormelC.enabled());
  }
}

TEST_F(ThreadChoiceTest, WithADecimalCommaThePitchesShowItAndTheQueriesStillFindThem) {
  // Set before the window opens, so that the pitch list is already written with the comma.
  runtime::setCurrentLocale({.decimal = ',', .group = '.'});
  frmMainTr& w = open();
  choose(w, MM, "0,75");
  EXPECT_EQ(w.cboPitch.list(2), "1,5");
  // Pitch 0.75 has an external row and no internal one. External open and internal closed
  // therefore shows that the text "0,75" was turned back into the number the database holds.
  EXPECT_TRUE(w.optIntExt(0).enabled());
  EXPECT_FALSE(w.optIntExt(1).enabled());
  w.cmdFormelC.click();
  EXPECT_DOUBLE_EQ(threading().dPitch, 0.75);
  // The header keeps text ids after the currency sign in place of translated words, while the
  // pitch is already written in the user's format. The number handed over beside it is a plain
  // 0.75.
  EXPECT_EQ(threading().sHeaderText, "\u00A41077  \u00A41222 ISO metric, P=0,75 mm/\u00A41250");
}

// Fault mended: a second click on the chosen profile kept its pitch and direction. The grid keeps its
// current row on a click on its headings, so that click chooses the current profile afresh as well.
TEST_F(ThreadChoiceTest, AClickOnTheChosenProfileOrOnTheHeadingsChoosesItAfresh) {
  frmMainTr& w = open();
  // UN is the chosen row itself and 0 the heading row. The click goes to the second column, so a
  // profile is chosen from either column.
  for (int row : {UN, 0}) {
    SCOPED_TRACE(row);
    choose(w, UN, "20");
    w.fgType.clickCell(row, 1);
    EXPECT_EQ(w.fgType.row(), UN) << "the chosen row stays the current one";
    EXPECT_TRUE(bold(w, UN));
    EXPECT_EQ(w.cboPitch.listIndex(), -1);
    // UN has three infeed rows but two pitches, 11.5 and 20. A count of 2 shows that the list was
    // cleared and filled again; adding to the old one would give 4.
    EXPECT_EQ(w.cboPitch.listCount(), 2);
    EXPECT_FALSE(w.optIntExt(0).value() || w.optIntExt(1).value());
    EXPECT_FALSE(w.optIntExt(0).enabled() || w.optIntExt(1).enabled());
    EXPECT_FALSE(w.cmdFormelC.enabled());
  }
  // The profile is still chosen after the last click on the headings, so a pitch alone completes
  // the thread and UN is what the calculator receives.
  w.cboPitch.choose("11.5");
  w.cmdFormelC.click();
  EXPECT_EQ(threading().sThreadType, "UN");
  EXPECT_DOUBLE_EQ(threading().dPitch, 11.5);
}

TEST_F(ThreadChoiceTest, ALanguageChangeFillsTheGridAgainAndTheProfileIsChosenAgain) {
  frmMainTr& w = open();
  choose(w, MM, "1.5");
  ASSERT_TRUE(w.cmdFormelC.enabled());
  // The new language fills the grid again, which drops the bold row and with it the finished
  // choice. The same row number can be used afterwards because the order does not depend on the
  // language.
  w.languages.mnuGER.click();
  EXPECT_EQ(column(w, 0), (Texts{"Metrisch ISO", "Trapezoidal", "Amerikanisch UN"}));
  EXPECT_FALSE(w.cmdFormelC.enabled());
  EXPECT_FALSE(bold(w, MM));
  choose(w, MM, "1.5");
  EXPECT_TRUE(w.cmdFormelC.enabled());
}

// Fault mended: a grid filled again made its first row the current one while the pitch list kept the
// profile chosen before, so a pitch of that list opened the calculator for the first profile. A rebuilt
// grid now has no profile chosen, and the pitch and direction are cleared with it.
TEST_F(ThreadChoiceTest, AGridFilledAgainClearsTheChoiceSoThatOnlyAProfileShownAsChosenIsHandedOver) {
  struct Case {
    const char* name;
    // Receives the open window with TR and its pitch 4 already chosen, and has to end on the
    // threading panel, where the checks that follow look.
    std::function<void(frmMainTr&)> rebuild;
  } cases[] = {
      {"another kind of work and back",
       [](frmMainTr& w) {
         w.optPG1.click();
         w.optThreading.click();
       }},
      {"a language change", [](frmMainTr& w) { w.languages.mnuGER.click(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetModuleState();
    // Emptied for each case, so that the count of one further down means the calculator opened in
    // this pass.
    created.clear();
    writeSettings("[Settings]\nShowIntro=False\n");
    frmMainTr& w = open();
    // TR is not the first row and its pitch differs from the one chosen later, so anything left
    // over from it would show in the checks or in the values handed over.
    choose(w, TR, "4");
    ASSERT_TRUE(w.cmdFormelC.enabled());
    c.rebuild(w);
    for (int row : {MM, TR, UN}) EXPECT_FALSE(bold(w, row)) << "row " << row;
    EXPECT_EQ(w.cboPitch.listCount(), 0) << "no pitch of a profile no longer shown as chosen";
    EXPECT_FALSE(w.cboPitch.enabled());
    EXPECT_EQ(w.Label12.caption(), "");
    EXPECT_FALSE(w.optIntExt(0).value() || w.optIntExt(1).value());
    EXPECT_FALSE(w.cmdFormelC.enabled());

    // After the rebuild the whole chain has to work again from its start. Pitch 1.5 of MM has both
    // directions, so external is preselected and bInternal is expected to be false.
    choose(w, MM, "1.5");
    w.cmdFormelC.click();
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(threading().sThreadType, "MM");
    EXPECT_DOUBLE_EQ(threading().dPitch, 1.5);
    EXPECT_FALSE(threading().bInternal);
  }
}

TEST_F(ThreadChoiceTest, TheThreadingCalculatorReceivesTheThreadAndItsHeader) {
  struct Case {
    const char* name;
    int row;
    const char* pitch;
    // Reached by an extra click, because a pitch with both directions starts as external.
    bool internal;
    const char* id;
    double value;
    bool tpi;
    std::string caption;
    // The same header as the caption, with ids in place of the words: 1077 stands for "Threading",
    // 1222 for "External", 1221 for "Internal" and 1250 for "thread". The profile name and "t.p.i"
    // are written out in both.
    std::string tokens;
  } cases[] = {
      {"metric, external", MM, "1.5", false, "MM", 1.5, false,
       "Threading  External ISO metric, P=1.5 mm/thread",
       "\u00A41077  \u00A41222 ISO metric, P=1.5 mm/\u00A41250"},
      {"metric, internal", MM, "1.5", true, "MM", 1.5, false,
       "Threading  Internal ISO metric, P=1.5 mm/thread",
       "\u00A41077  \u00A41221 ISO metric, P=1.5 mm/\u00A41250"},
      {"inch, external", UN, "11.5", false, "UN", 11.5, true,
       "Threading  External Unified inch, P=11.5 t.p.i", "\u00A41077  \u00A41222 Unified inch, P=11.5 t.p.i"},
      {"inch, internal", UN, "20", true, "UN", 20, true, "Threading  Internal Unified inch, P=20 t.p.i",
       "\u00A41077  \u00A41221 Unified inch, P=20 t.p.i"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetModuleState();
    created.clear();
    writeSettings("[Settings]\nShowIntro=False\n");
    frmMainTr& w = open();
    choose(w, c.row, c.pitch);
    if (c.internal) w.optIntExt(1).click();
    w.cmdFormelC.click();

    ASSERT_EQ(created.size(), 1u);
    FakeThreadingCalculator& calc = threading();
    // Recorded when the calculator loads, so the area list must be set before the load; setting it
    // afterwards would fail here.
    EXPECT_EQ(calc.areaAtLoad, "'VX'");
    EXPECT_EQ(calc.iFormel, 50);
    EXPECT_EQ(calc.sThreadType, c.id);
    EXPECT_DOUBLE_EQ(calc.dPitch, c.value);
    EXPECT_EQ(calc.bTPI, c.tpi);
    EXPECT_EQ(calc.bInternal, c.internal);
    EXPECT_EQ(calc.lblCode.caption(), c.id);
    EXPECT_EQ(calc.lblHeader.caption(), c.caption);
    EXPECT_EQ(calc.sHeaderText, c.tokens);
    EXPECT_TRUE(calc.writes.empty()) << "no host: no box is written";
    // The choice window closes itself after the hand-over, yet the reference can still be asked
    // for its state.
    EXPECT_FALSE(w.isLoaded());
    EXPECT_TRUE(prompts().empty());
  }
}

// Fault mended: the starts box was emptied, which refused every single-point calculation.
TEST_F(ThreadChoiceTest, AHostStartWritesTheDiameterAndKeepsTheStarts) {
  // A diameter above zero is written, 24 as "24", and zero empties the box. Both cases count as
  // one write to the same box.
  for (double diameter : {24.0, 0.0}) {
    SCOPED_TRACE(diameter);
    ResetModuleState();
    created.clear();
    writeSettings("[Settings]\nShowIntro=False\n");
    auto bag = std::make_shared<clsPropertys>();
    bag->Dc = diameter;
    // The host flag and the bag are set after the reset, which would clear them, and before the
    // window opens.
    gbFromHost = true;
    gProps = bag;
    gsProduct1 = "Lathe";
    frmMainTr& w = open();
    w.cmdBack.setEnabled(false);
    choose(w, MM, "1.5");
    w.cmdFormelC.click();
    FakeThreadingCalculator& calc = threading();
    EXPECT_EQ(calc.txtd(0).text(), diameter > 0 ? "24" : "");
    EXPECT_EQ(calc.txtStarts.text(), "design") << "the host gives no number of starts";
    // The suffix marks a write made while bClear is set. The turning calculators differ here:
    // their boxes are filled with the flag switched off.
    EXPECT_EQ(calc.writes, (Texts{"txtd(0) clearing"})) << "bClear stays as it was";
    EXPECT_EQ(calc.caption(), "Threading  Lathe");
  }
}

// Fault mended: the host's thread was chosen again at every activation, also after About, replacing
// the user's own choice, and a thread type missing from the grid was reported each time.
TEST_F(ThreadChoiceTest, AHostsThreadIsChosenAtTheFirstActivationOnly) {
  struct Case {
    const char* name;
    const char* type;
    // A host may give both numbers, and the unit of the profile decides which one counts: with 1.5
    // and 20 given, MM takes the pitch 1.5 and UN takes 20 threads per inch.
    double pitch, tpi;
    // An empty text means that the profile is found and chosen but has no such pitch, as with 2
    // for MM. The list then stays without a selection and no warning appears.
    const char* chosenPitch;  // nullptr: a warning instead
  } cases[] = {
      {"a metric type in the grid", "MM", 1.5, 20, "1.5"},
      {"an inch type: its threads per inch", "UN", 1.5, 20, "20"},
      {"a pitch the profile lacks", "MM", 2, 0, ""},
      {"a type not in the grid", "XX", 1.5, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetModuleState();
    // The remembered kind 4 opens the window on the threading panel, so the host's thread is
    // looked up during the opening and without a click.
    writeSettings("[Settings]\nShowIntro=False\nTrType=4\n");
    auto bag = std::make_shared<clsPropertys>();
    bag->ThreadType = c.type;
    bag->Pitch = c.pitch;
    bag->TPI = c.tpi;
    gbFromHost = true;
    gProps = bag;
    // The answer is queued before the window opens, because the warning comes up while it is being
    // opened.
    if (!c.chosenPitch) services.answerMessageBox(MsgResult::OK);
    startMainWindow();
    frmMainTr& w = openTurningChoice();
    if (!c.chosenPitch) {
      ASSERT_EQ(prompts().size(), 1u);
      EXPECT_EQ(prompts()[0], GetText(1217) + "!");
      EXPECT_EQ(services.messages()[0].icon(), forms::msgbox::Exclamation);
    } else {
      EXPECT_EQ(w.fgType.textMatrix(w.fgType.row(), 1), c.type);
      EXPECT_TRUE(bold(w, w.fgType.row()));
      EXPECT_EQ(w.cboPitch.text(), c.chosenPitch);
      EXPECT_EQ(w.cmdFormelC.enabled(), *c.chosenPitch != 0);
      if (*c.chosenPitch) w.cboPitch.choose(w.cboPitch.listCount() - 1);
    }
    const std::string userPitch = w.cboPitch.text();
    // About closes at once, which brings the choice window back to the front; the checks that
    // follow compare the pitch and the number of messages with those before.
    services.onModal("frmAbout", [](forms::Form& about) { about.unload(); });
    w.mnuHelpAbout.click();
    EXPECT_EQ(w.cboPitch.text(), userPitch) << "About changed nothing";
    // The warning for the unknown type XX must have appeared once in total, so a repeat after
    // About would make this 2.
    EXPECT_EQ(prompts().size(), c.chosenPitch ? 0u : 1u);
    gbQuitOnUnload = false;
    w.unload();
  }
}

}  // namespace
