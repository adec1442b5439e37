// SPDX-License-Identifier: MIT
// The turning choice window's own behaviour: the right-hand panel of each kind of work, the range
// labels per insert kind and unit, the pictures that select options, and the choices it remembers.
#include <gtest/gtest.h>

#include <functional>

#include "MenusTest.h"
#include "app/core/Language.h"
#include "app/core/modQuorix.h"

namespace {

using namespace modQuorix;
using menustest::MenusTest;

// Clicks through the turning choice window and reads back its panels, range labels and stored
// keys. The kind of work decides which of three panels shows, the insert kind and the units decide
// the texts of the ranges, and Back writes the choice to the settings, from which the next opening
// restores it. Tests with several cases reset the module state and write the settings first, since
// the window reads them when it opens.
class TurningChoiceTest : public MenusTest {
 protected:
  frmMainTr& open() {
    startMainWindow();
    return openTurningChoice();
  }
  // Label8 is one array for both columns: 0 to 5 are the feeds and 6 to 11 the depths of cut. The
  // count is 6 for general inserts and 5 for round ones, whose sixth row is hidden.
  static std::vector<std::string> feeds(frmMainTr& w, int count) {
    std::vector<std::string> out;
    for (int k = 0; k < count; ++k) out.push_back(w.Label8(k).caption());
    return out;
  }
  static std::vector<std::string> depths(frmMainTr& w, int count) {
    std::vector<std::string> out;
    // The offset stays 6 for round inserts as well: their fifth depth is Label8(10), not
    // Label8(9).
    for (int k = 0; k < count; ++k) out.push_back(w.Label8(k + 6).caption());
    return out;
  }
};

TEST_F(TurningChoiceTest, AFirstOpeningShowsTheGeneralInsertsInMetricUnits) {
  frmMainTr& w = open();
  EXPECT_TRUE(w.optGT(0).value());
  EXPECT_TRUE(w.optArea(0).value());
  // The parting option has its own default even while its panel is hidden, so that panel never
  // opens without a selection at first use.
  EXPECT_TRUE(w.optPG(0).value());
  EXPECT_TRUE(w.optMetric(0).value());
  EXPECT_TRUE(w.Frame2(1).visible());
  EXPECT_FALSE(w.Frame2(2).visible());
  EXPECT_FALSE(w.Frame2(3).visible());
  // General inserts and the first area are already selected, so the data can be asked for without
  // any click.
  EXPECT_TRUE(w.cmdFormelC.enabled());
  EXPECT_TRUE(w.cmdFormelC.isDefault());
  EXPECT_EQ(w.caption(), "Veltrane Module");
  EXPECT_EQ(w.Label5.caption(), "General turning insert shapes:");
  EXPECT_EQ(w.optGT(0).caption(), "C, D, S, T, V, W");
  // A doubled ampersand shows as one; a single one would mark the next letter as the access key.
  EXPECT_EQ(w.optPG1.caption(), "Parting && Grooving");
  EXPECT_EQ(w.Label9.caption(), "Feed (mm/rev)");
  EXPECT_EQ(w.Label10.caption(), "ap (mm)");
  EXPECT_EQ(w.mnuFile.caption(), "File");
  EXPECT_EQ(w.mnuExit.caption(), "Exit");
  EXPECT_FALSE(w.Image1.picture().empty());
}

// Round inserts start one feed range later than general ones: their first row is "0.1 - 0.3", the
// second of the general list, while the depths start alike. The texts are compared exactly,
// including the blank that ends the general "> 0.7 " and is absent from the round one.
TEST_F(TurningChoiceTest, TheRangesFollowTheInsertKindAndTheUnits) {
  struct Case {
    const char* name;
    int insert;
    bool inch;
    std::vector<std::string> feed;
    std::vector<std::string> depth;
    const char* feedHeading;
    const char* depthHeading;
  } cases[] = {
      {"general, metric",
       0,
       false,
       {"0.05 - 0.15", "0.1 - 0.3", "0.2 - 0.5", "0.4 - 1.0", "0.5 - 1.5", "> 0.7 "},
       {"0.25 - 2.0", "0.5 - 2.0", "1.5 - 4.0", "3.0 - 10.0", "6.0 - 15.0", "8.0 - 20.0"},
       "Feed (mm/rev)",
       "ap (mm)"},
      {"round, metric",
       1,
       false,
       {"0.1 - 0.3", "0.2 - 0.5", "0.4 - 1.0", "0.5 - 1.5", "> 0.7"},
       {"0.25 - 2.0", "0.5 - 2.0", "1.5 - 4.0", "3.0 - 10.0", "6.0 - 15.0"},
       "Feed (mm/rev)",
       "ap (mm)"},
      {"general, inch",
       0,
       true,
       {".002-.006 (.004)", ".004-.012 (.008)", ".008-.020 (.012)", ".016-.040 (.020)", ".020-.060 (.028)",
        ">.028 (.045)"},
       {".010-.080 (.020)", ".020-.080 (.040)", ".060-.160 (.100)", ".120-.400 (.180)", ".230-.600 (.300)",
        ".300-.800 (.500)"},
       "Feed (Inch/rev)",
       "ap (Inch)"},
      {"round, inch",
       1,
       true,
       {".004-.012 (.008)", ".008-.020 (.012)", ".016-.040 (.020)", ".020-.060 (.028)", ">.028 (.045)"},
       {".010-.080 (.020)", ".020-.080 (.040)", ".060-.160 (.100)", ".120-.400 (.180)", ".230-.600 (.300)"},
       "Feed (Inch/rev)",
       "ap (Inch)"},
  };
  frmMainTr& w = open();
  // Area 3 exists for both insert kinds, so it must stay selected through all the switches of the
  // loop.
  w.optArea(3).setValue(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The units are clicked before the insert kind, so the labels must follow both choices
    // together and not just the click that came last.
    w.optMetric(c.inch ? 1 : 0).click();
    w.optGT(c.insert).click();
    const int rows = static_cast<int>(c.feed.size());
    EXPECT_EQ(feeds(w, rows), c.feed);
    EXPECT_EQ(depths(w, rows), c.depth);
    EXPECT_EQ(w.Label9.caption(), c.feedHeading);
    EXPECT_EQ(w.Label10.caption(), c.depthHeading);
    // The sixth row consists of its option, its feed label 5 and its depth label 11, which have to
    // appear and disappear together.
    const bool sixth = c.insert == 0;
    EXPECT_EQ(w.optArea(5).visible(), sixth);
    EXPECT_EQ(w.Label8(5).visible(), sixth);
    EXPECT_EQ(w.Label8(11).visible(), sixth);
    EXPECT_TRUE(w.optArea(3).value()) << "the selected area stays";
  }
}

TEST_F(TurningChoiceTest, RoundInsertsHideTheSelectedSixthAreaAndChooseTheFifth) {
  frmMainTr& w = open();
  // The last area has to be selected while general inserts still show it; the click on round
  // inserts then hides it and must move the selection to area 4.
  w.optArea(5).click();
  w.optGT(1).click();
  EXPECT_FALSE(w.optArea(5).visible());
  EXPECT_FALSE(w.optArea(5).value());
  EXPECT_TRUE(w.optArea(4).value());
  EXPECT_EQ(w.Label8(5).caption(), "> 0.7 ") << "the hidden row keeps the general text";
}

TEST_F(TurningChoiceTest, EachKindOfWorkShowsItsPanelAtTheSamePlace) {
  frmMainTr& w = open();
  // Taken while the first panel is showing, as the place where the other two must appear when
  // their kind of work is chosen.
  const forms::Rect place = w.Frame2(1).bounds();

  w.optPG1.click();
  EXPECT_FALSE(w.Frame2(1).visible());
  EXPECT_TRUE(w.Frame2(2).visible());
  EXPECT_EQ(w.Frame2(2).left(), place.left);
  EXPECT_EQ(w.Frame2(2).top(), place.top);
  EXPECT_TRUE(w.cmdFormelC.enabled());

  w.optThreading.click();
  EXPECT_FALSE(w.Frame2(2).visible());
  EXPECT_TRUE(w.Frame2(3).visible());
  EXPECT_EQ(w.Frame2(3).left(), place.left);
  EXPECT_EQ(w.Frame2(3).top(), place.top);
  EXPECT_FALSE(w.cmdFormelC.enabled()) << "until a profile and a pitch are chosen";

  // Leaving the threading panel enables the button again, because general inserts need neither a
  // profile nor a pitch.
  w.optGT(0).click();
  EXPECT_TRUE(w.Frame2(1).visible());
  EXPECT_FALSE(w.Frame2(3).visible());
  EXPECT_TRUE(w.cmdFormelC.enabled());
}

// Whatever looks at every window shows each kind of work with its panel, in either unit system.
TEST_F(TurningChoiceTest, EachOfItsKindsShowsItsOwnPanelInTheUnitsAsked) {
  startMainWindow();
  // Created directly and not shown, so ShowKind has to make the window visible by itself.
  auto w = app.create<frmMainTr>();
  const struct Case {
    const char* name;
    int panel;
    // Points at an option inside the window, so it is valid as long as the window held above
    // lives.
    forms::OptionButton* chosen;
  } cases[] = {{"inserts C, D, S, T, V, W", 1, &w->optGT(0)},
               {"round inserts", 1, &w->optGT(1)},
               {"parting and grooving", 2, &w->optPG(0)},
               {"profiling", 2, &w->optPG(1)},
               {"threading", 3, &w->optThreading}};
  const std::vector<DesignKind> kinds = w->Kinds();
  // The loop uses one index for both lists, so a different number of kinds has to stop the test
  // here instead of reading past the end of the cases.
  ASSERT_EQ(kinds.size(), std::size(cases));
  for (size_t k = 0; k < kinds.size(); ++k) {
    SCOPED_TRACE(cases[k].name);
    EXPECT_EQ(kinds[k].name, cases[k].name);
    // Inch comes second and the next kind starts with metric again, so the units are switched in
    // both directions on the same window.
    for (bool inch : {false, true}) {
      w->ShowKind(kinds[k], inch);
      EXPECT_TRUE(w->visible());
      EXPECT_TRUE(cases[k].chosen->value());
      // Exactly one panel may show; a panel left over from the kind before would fail here.
      for (int panel = 1; panel <= 3; ++panel) EXPECT_EQ(w->Frame2(panel).visible(), panel == cases[k].panel);
      EXPECT_EQ(w->optMetric(1).value(), inch);
      EXPECT_EQ(w->Label9.caption(), inch ? "Feed (Inch/rev)" : "Feed (mm/rev)");
    }
  }
  EXPECT_TRUE(w->HasUnitSystems());
}

TEST_F(TurningChoiceTest, PicturesSelectTheOptionBesideThem) {
  frmMainTr& w = open();
  // General inserts are selected from the start, so a click on the threading picture that did
  // select something would take that selection away.
  w.Image4(0).click();
  w.Image4(2).click();
  EXPECT_TRUE(w.optGT(0).value()) << "the general turning and threading pictures select nothing";
  w.Image4(1).click();
  EXPECT_TRUE(w.optPG1.value());
  EXPECT_TRUE(w.optPG1.hasFocus());
  // These pictures belong to the parting panel, which the click on Image4(1) has just opened. As
  // there, the click both selects the option and moves the focus to it.
  w.Image5(1).click();
  EXPECT_TRUE(w.optPG(1).value());
  EXPECT_TRUE(w.optPG(1).hasFocus());
  w.Image5(0).click();
  EXPECT_TRUE(w.optPG(0).value());
}

TEST_F(TurningChoiceTest, TheKeysHoldTheChoiceAcrossBackAndARestart) {
  struct Case {
    const char* name;
    std::function<void(frmMainTr&)> choose;
    // The kinds are stored as 0 for general inserts, 1 for round ones, 2 for parting and grooving,
    // and 4 for threading.
    const char* TrType;
    const char* Area;
    // Written for the parting kind alone, where "1" means profiling; for the other kinds in the
    // table the key stays absent and reads as an empty text.
    const char* TurnApp;  // "" when not written
    const char* Metric;
  } cases[] = {
      {"round inserts, light roughing, inch",
       [](frmMainTr& w) {
         w.optGT(1).click();
         w.optArea(3).click();
         w.optMetric(1).click();
       },
       "1", "3", "", "False"},
      {"profiling with parting inserts",
       [](frmMainTr& w) {
         // The area is chosen before the kind of work changes. It is stored and restored as 2
         // although parting shows a different panel.
         w.optArea(2).click();
         w.optPG1.click();
         w.optPG(1).click();
       },
       "2", "2", "1", "True"},
      {"threading", [](frmMainTr& w) { w.optThreading.click(); }, "4", "0", "", "True"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetModuleState();
    writeSettings("[Settings]\nShowIntro=False\n");
    startMainWindow();
    c.choose(openTurningChoice());
    // Back is what writes the keys, so the settings are read after it.
    turningChoice().cmdBack.click();
    EXPECT_EQ(setting("TrType"), c.TrType);
    EXPECT_EQ(setting("Area"), c.Area);
    EXPECT_EQ(setting("TurnApp"), c.TurnApp);
    EXPECT_EQ(setting("Metric"), c.Metric);

    // Open again from the main window, and in a new process.
    for (bool restart : {false, true}) {
      SCOPED_TRACE(restart ? "after a restart" : "after Back");
      if (restart) {
        // The old window has to go without ending the program, so the flag is cleared before the
        // unload; the reset and the new main window follow.
        gbQuitOnUnload = false;
        turningChoice().unload();
        ResetModuleState();
        startMainWindow();
      }
      frmMainTr& w = openTurningChoice();
      const int type = std::stoi(c.TrType);
      EXPECT_EQ(w.optGT(0).value(), type == 0);
      EXPECT_EQ(w.optGT(1).value(), type == 1);
      EXPECT_EQ(w.optPG1.value(), type == 2);
      EXPECT_EQ(w.optThreading.value(), type == 4);
      EXPECT_TRUE(w.optArea(std::stoi(c.Area)).value());
      // The key says whether the units are metric, so "False" has to select the inch option.
      EXPECT_EQ(w.optMetric(1).value(), std::string(c.Metric) == "False");
      // Returns to the main window, from which the next pass opens the choice again.
      w.cmdBack.click();
    }
  }
}

TEST_F(TurningChoiceTest, RestoringTheChoiceShowsItsPanelAndTheLabelsOfTheUnits) {
  writeSettings("[Settings]\nShowIntro=False\nTrType=1\nArea=4\nMetric=False\n");
  frmMainTr& w = open();
  EXPECT_TRUE(w.optGT(1).value());
  EXPECT_TRUE(w.optArea(4).value());
  EXPECT_TRUE(w.Frame2(1).visible());
  EXPECT_FALSE(w.optArea(5).visible());
  EXPECT_EQ(w.Label9.caption(), "Feed (Inch/rev)");
  // In inches the fifth row reads ".020-.060 (.028)" for general inserts and ">.028 (.045)" for
  // round ones, so this text proves that both the restored kind and the restored units reached the
  // labels.
  EXPECT_EQ(w.Label8(4).caption(), ">.028 (.045)");
}

// Fault mended: round inserts hid "Heavy roughing" but kept it selected, so no area showed as chosen
// and the calculator received the code 26, which names no area of round inserts. The choice moves to
// the last area they have, as the holemaking choice window moves its tool.
TEST_F(TurningChoiceTest, RoundInsertsNeverKeepTheHiddenHeavyRoughing) {
  struct Case {
    const char* name;
    // Extra keys for the same settings section. The second case stores round inserts together with
    // area 5, so the selection has to be corrected while the window restores it, without any
    // click.
    const char* settings;
    std::function<void(frmMainTr&)> choose;
  } cases[] = {
      {"chosen, then round inserts", "",
       [](frmMainTr& w) {
         w.optGT(0).click();
         w.optArea(5).click();
         w.optGT(1).click();
       }},
      {"remembered so", "TrType=1\nArea=5\n", [](frmMainTr&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetModuleState();
    created.clear();
    writeSettings(std::string("[Settings]\nShowIntro=False\n") + c.settings);
    frmMainTr& w = open();
    c.choose(w);
    EXPECT_FALSE(w.optArea(5).visible());
    EXPECT_FALSE(w.optArea(5).value());
    EXPECT_TRUE(w.optArea(4).value());
    w.cmdFormelC.click();
    ASSERT_EQ(created.size(), 1u);
    // Round inserts count from 21 for area 0, so area 4 gives 25.
    EXPECT_EQ(calculator().iFormel, 25);
  }
}

TEST_F(TurningChoiceTest, AStoredKindOfWorkThatIsNoneSelectsNothingAndOpensNothing) {
  // Type 3 lies between parting (2) and threading (4) and belongs to no option, so none of the
  // four may be selected.
  writeSettings("[Settings]\nShowIntro=False\nTrType=3\n");
  frmMainTr& w = open();
  EXPECT_FALSE(w.optGT(0).value() || w.optGT(1).value() || w.optPG1.value() || w.optThreading.value());
  // With no kind selected there is no calculator to open: the click does nothing and the choice
  // window stays.
  w.cmdFormelC.click();
  EXPECT_TRUE(created.empty());
  EXPECT_TRUE(w.isLoaded());
  w.mnuClose.click();
  EXPECT_EQ(setting("TrType"), "3") << "nothing selected: the key is not written";
}

TEST_F(TurningChoiceTest, ALanguageChangeRewritesTheHeadingsInTheNewLanguage) {
  frmMainTr& w = open();
  w.optMetric(1).click();
  // The pick is queued first, because the double click on the banner opens the language menu and
  // takes its answer from there.
  services.pickFromPopup("mnuFRE");
  w.Image1.dblClick();
  // Too wide for one line of the heading: the unit goes on a line of its own, whole.
  EXPECT_EQ(GetText(1179), "Avance ");
  // The expected words are fetched after the change and so come in French. The blank that ends
  // "Avance " gives way to the line break.
  EXPECT_EQ(w.Label9.caption(), "Avance\n(" + GetText(1046) + "/" + GetText(1263) + ")");
  EXPECT_EQ(w.Label8(0).caption(), ".002-.006 (.004)");
}

}  // namespace
