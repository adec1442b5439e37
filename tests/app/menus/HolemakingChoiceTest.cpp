// SPDX-License-Identifier: MIT
// The holemaking choice window: the tool frame of each tool type, the choices it remembers, its help
// pictures, and "Recommended drilling data" with the hand-over to the drilling and boring calculators,
// the host's values and the failures.
#include <gtest/gtest.h>

#include <functional>

#include "MenusTest.h"
#include "app/core/WindowRegistry.h"
#include "app/core/clsPropertys.h"
#include "app/core/modQuorix.h"
#include "platform/automation/AutomationError.h"
#include "platform/automation/CreateObject.h"

namespace {

using namespace modQuorix;
using menustest::MenusTest;
namespace fs = std::filesystem;

// Drives the holemaking choice window through its controls and checks what it shows, what it
// stores and what it hands to the calculator it opens. open() starts the main window and goes on
// from there; openFromHost() first sets the host flag and the bag of values. The calculators are
// fakes kept in createdHolemaking, and calculator() gives the newest, so it may be called only
// after one was created. Tests that run through several cases call ResetModuleState and write the
// settings again before opening the window anew, because the choice is kept in module state and
// settings.
class HolemakingChoiceTest : public MenusTest {
 protected:
  frmMainDr& open() {
    startMainWindow();
    return openHolemakingChoice();
  }
  // The choice window as a host entry leaves it: host mode and the bag in gProps.
  frmMainDr& openFromHost(std::shared_ptr<clsPropertys> bag) {
    gbFromHost = true;
    gProps = std::move(bag);
    return open();
  }
  FakeHolemakingCalculator& calculator() const { return *createdHolemaking.back(); }
  // A calculator of that name whose load runs `onLoad` first.
  void registerCalculator(HolemakingWindow kind, std::function<void(FakeHolemakingCalculator&)> onLoad) {
    RegisterWindow(HolemakingWindowName(kind), [this, kind, onLoad] {
      auto window = forms::Application::current().create<FakeHolemakingCalculator>(kind);
      window->onLoad = [w = window.get(), onLoad] { onLoad(*w); };
      createdHolemaking.push_back(window);
      return window;
    });
  }
};

TEST_F(HolemakingChoiceTest, TheMainWindowOpensItWithTheShortHoleDrillsInMetricUnits) {
  frmMainDr& w = open();
  EXPECT_FALSE(gfrmMain->isLoaded()) << "the choice window's load unloads the main window";
  EXPECT_TRUE(w.visible());
  EXPECT_TRUE(w.optType(0).value());
  EXPECT_TRUE(w.optDrilling(0).value());
  EXPECT_TRUE(w.optMetric(0).value());
  EXPECT_TRUE(w.cmdBack.enabled());
  EXPECT_EQ(w.Label3.caption(), "Holemaking");
  EXPECT_EQ(w.Label1(1).caption(), "Choose drill");
  EXPECT_EQ(w.cmdCalc.caption(), "Recommended drilling data");
  EXPECT_FALSE(w.Image1.picture().empty());
  // ToolPicture counts from 1, and the numbers used in the next test's table refer to these
  // pictures.
  for (int position = 1; position <= 10; ++position)
    EXPECT_FALSE(w.ToolPicture(position).empty()) << position;
  w.cmdBack.click();
  EXPECT_TRUE(gfrmMain->isLoaded());
  EXPECT_FALSE(programEnded());
}

// One window goes through all three types in turn, so the test also shows that whatever one type
// reveals is hidden again by the next. The deep hole row, for example, follows the short hole row
// and expects the fourth tool and lblKestraV to be gone.
TEST_F(HolemakingChoiceTest, EachToolTypeShowsItsToolsPicturesAndIcons) {
  struct Case {
    const char* name;
    int type;
    const char* title;
    std::array<const char*, 3> captions;
    std::array<const char*, 3> tags;
    // external stands for the fourth tool option, kestraV for lblKestraV, and inserts for Label4
    // and Label5 together.
    bool external, kestraV, inserts;
    // For each of Image5(0) to Image5(2), the number of the picture that ToolPicture must return.
    std::array<int, 3> pictures;
    std::array<bool, 4> icons;
  } cases[] = {
      {"short hole",
       0,
       "Choose drill",
       {"Kestra-V int cooling", "Kestra", "Tamber-drill"},
       {"1102", "1103", "1284"},
       true,
       true,
       false,
       {6, 7, 10},
       {true, true, true, true}},
      {"deep hole",
       1,
       "Choose drill",
       {"Brazed drill head", "Tolvek", "Rallex"},
       {"1107", "1109", "1111"},
       false,
       false,
       true,
       {1, 2, 3},
       {true, false, true, true}},
      {"boring",
       2,
       "Choose boring tool",
       {"Fine boring bar", "Single-edge fine boring", "Multi-edge rough boring"},
       {"1119", "1089", "1121"},
       false,
       false,
       false,
       {4, 9, 5},
       {false, false, false, false}},
  };
  frmMainDr& w = open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w.optType(c.type).click();
    EXPECT_EQ(w.Label1(1).caption(), c.title);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(w.optDrilling(k).caption(), c.captions[k]);
      EXPECT_EQ(w.optDrilling(k).tag(), c.tags[k]);
      EXPECT_TRUE(w.optDrilling(k).visible());
      EXPECT_EQ(w.Image5(k).picture(), w.ToolPicture(c.pictures[k]));
    }
    EXPECT_EQ(w.optDrilling(3).visible(), c.external);
    // The tag stays on the fourth option even while the option is hidden.
    EXPECT_EQ(w.optDrilling(3).tag(), "1184");
    EXPECT_EQ(w.lblKestraV.visible(), c.kestraV);
    EXPECT_EQ(w.Label4.visible(), c.inserts);
    EXPECT_EQ(w.Label5.visible(), c.inserts);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(w.imgHelp(k).visible(), c.icons[k]) << k;
  }
}

TEST_F(HolemakingChoiceTest, TheExternalCoolantDrillGivesWayToToolZeroOutsideShortHoles) {
  frmMainDr& w = open();
  w.optDrilling(3).click();
  w.optType(1).click();
  EXPECT_TRUE(w.optDrilling(0).value());
  EXPECT_FALSE(w.optDrilling(3).value());
  w.cmdCalc.click();
  // The code is made of the type and the tool, both counted from 1: type 1 with tool 0 gives 21.
  // Had the hidden tool 3 stayed selected, the code would have been 24, which belongs to no tool.
  EXPECT_EQ(calculator().iFormel, 21);
}

TEST_F(HolemakingChoiceTest, ThePicturesSelectTheirOptions) {
  frmMainDr& w = open();
  w.Image4(2).click();
  EXPECT_TRUE(w.optType(2).value());
  EXPECT_TRUE(w.optType(2).hasFocus());
  w.Image5(2).click();
  EXPECT_TRUE(w.optDrilling(2).value());
  w.Image5(0).click();  // it stands beside two tools and selects neither
  EXPECT_TRUE(w.optDrilling(2).value());
}

// Each case writes the stored choice, opens the window, checks the selection and reads the
// settings again after Back. "DrType=1, Drill=3" opens as deep hole with tool 0, because tool 3 is
// hidden there, and 0 is what gets stored in its place.
TEST_F(HolemakingChoiceTest, TheStoredChoiceIsRestoredAndOnlyASelectedOneIsStored) {
  struct Case {
    const char* name;
    const char* stored;
    int type;  // -1: none selected
    int tool;
  } cases[] = {
      {"nothing stored", "", 0, 0},
      {"short hole, external coolant", "DrType=0\nDrill=3\n", 0, 3},
      {"deep hole, tool 1", "DrType=1\nDrill=1\n", 1, 1},
      {"deep hole hides tool 3", "DrType=1\nDrill=3\n", 1, 0},
      {"boring hides tool 3", "DrType=2\nDrill=3\n", 2, 0},
      {"boring, rough", "DrType=2\nDrill=2\n", 2, 2},
      {"a type the window never writes", "DrType=7\nDrill=1\n", -1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the case before left in the module state, so that the choice can come only from
    // the settings just written.
    ResetModuleState();
    writeSettings(std::string("[Settings]\nShowIntro=False\n") + c.stored);
    frmMainDr& w = open();
    // With type -1 no k matches, so all three options must be off.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(w.optType(k).value(), k == c.type) << k;
    for (int k = 0; k < 4; ++k) EXPECT_EQ(w.optDrilling(k).value(), k == c.tool) << k;
    w.cmdBack.click();
    // For the stored type 7 no option is selected, and the 7 must still be there afterwards; the
    // tool is valid and is written as usual.
    EXPECT_EQ(setting("DrType"), c.type < 0 ? "7" : std::to_string(c.type))
        << "only a selected type is stored";
    EXPECT_EQ(setting("Drill"), std::to_string(c.tool));
  }
}

// The deep hole type is chosen first because it differs from the default, so a window that fell
// back to its start values during translation would be noticed. For the same reason lblKestraV
// must still be hidden at the end.
TEST_F(HolemakingChoiceTest, ALanguageChangeTranslatesTheToolsAndKeepsTheChoice) {
  frmMainDr& w = open();
  w.optType(1).click();
  w.optDrilling(1).click();
  w.languages.mnuGER.click();
  EXPECT_EQ(gsLanguage, "GER");
  EXPECT_TRUE(w.optType(1).value());
  EXPECT_TRUE(w.optDrilling(1).value());
  EXPECT_EQ(w.Label1(1).caption(), "Bohrer wählen");
  EXPECT_EQ(w.optDrilling(0).caption(), "Gelöteter Bohrkopf");
  EXPECT_EQ(w.Label4.caption(), "Wendeplattenbohrer:");
  EXPECT_EQ(w.optType(1).caption(), "Tieflochbohrer");
  EXPECT_FALSE(w.lblKestraV.visible());
}

TEST_F(HolemakingChoiceTest, TheHelpIconsShowTheToolTypesPictures) {
  // The unit matters for some pictures only: icon 3 of the short hole type shows shd1_3.gif in
  // metric and shd1_3b.gif in inch units. An empty name means that the icon has no picture for
  // that type and no window may open.
  struct Case {
    int type;
    bool inch;
    int index;
    const char* picture;  // "" for none
  } cases[] = {
      {0, false, 0, "shd_1a.gif"}, {0, false, 1, "shd_1b.gif"}, {0, false, 2, "shd1_2.gif"},
      {0, false, 3, "shd1_3.gif"}, {0, true, 3, "shd1_3b.gif"}, {1, false, 0, "dhd1_1.gif"},
      {1, false, 1, ""},           {1, false, 2, "dhd1_2.gif"}, {1, true, 3, "dhd1_3.gif"},
      {2, false, 0, ""},           {2, false, 3, ""},
  };
  fs::create_directories(folder() / "Help");
  // The window looks for its pictures below the test's own folder, so they are copied there from
  // the program folder before it opens.
  fs::copy(fs::path(PROGRAM_FOLDER_FOR_TESTS) / "Help" / "Drilling", folder() / "Help" / "Drilling");
  frmMainDr& w = open();
  std::string shown;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + (c.inch ? " inch " : " metric ") + std::to_string(c.index));
    w.optType(c.type).click();
    w.optMetric(c.inch ? 1 : 0).click();
    // Emptied for each case; otherwise the file of the case before could pass for this one's.
    shown.clear();
    // The answer has to be in place before ShowHelpPicture is called, since frmImage is shown as a
    // modal window: the handler notes the file and unloads the window so that the call can return.
    // No handler is set for a case without a picture.
    if (*c.picture)
      services.onModal("frmImage", [&](forms::Form& f) {
        shown = f.find<forms::Image>("Image1")->picture().file;
        f.unload();
      });
    w.ShowHelpPicture(c.index);
    EXPECT_EQ(shown, *c.picture ? (folder() / "Help" / "Drilling" / c.picture).string() : "");
  }
  EXPECT_TRUE(prompts().empty());
}

// Runs each tool in both units from the choice to the calculator and back. The code is ten times
// the type counted from 1, plus the tool counted from 1, so boring (2) with the rough tool (2)
// gives 33. The last token is the tag of the chosen option, as in "¤1101 ¤1121" for that tool, and
// the caption is the translated text of all the tokens.
TEST_F(HolemakingChoiceTest, EveryToolOpensItsCalculatorWithItsCodeAreaListAndHeader) {
  struct Case {
    int type, tool;
    const char* window;
    int code;
    // The area list the calculator must find at its load; the three boring tools share one.
    const char* area;
    const char* caption;
    const char* tokens;
  } cases[] = {
      {0, 0, "frmDrilling", 11, "'QV'",
       "Short Hole drills Solid carbide: Kestra-V drill Kestra-V int cooling", "¤1099 ¤1206 ¤1102"},
      {0, 1, "frmDrilling", 12, "'QN'", "Short Hole drills Kestra", "¤1099 ¤1103"},
      {0, 2, "frmDrilling", 13, "'QXE'", "Short Hole drills Tamber-drill", "¤1099 ¤1284"},
      {0, 3, "frmDrilling", 14, "'QH'",
       "Short Hole drills Solid carbide: Kestra-V drill Kestra-V external coolant", "¤1099 ¤1206 ¤1184"},
      {1, 0, "frmDrilling", 21, "'QY'", "Deep Hole drills Brazed drill head", "¤1100 ¤1107"},
      {1, 1, "frmDrilling", 22, "'Q4'", "Deep Hole drills Indexable insert drill: Tolvek",
       "¤1100 ¤1235 ¤1109"},
      {1, 2, "frmDrilling", 23, "'QZ'", "Deep Hole drills Indexable insert drill: Rallex",
       "¤1100 ¤1235 ¤1111"},
      {2, 0, "frmBoringFine", 31, "'VN'", "Boring tools Fine boring bar", "¤1101 ¤1119"},
      {2, 1, "frmBoringFine", 32, "'VN'", "Boring tools Single-edge fine boring", "¤1101 ¤1089"},
      {2, 2, "frmBoringRough", 33, "'VN'", "Boring tools Multi-edge rough boring", "¤1101 ¤1121"},
  };
  for (const Case& c : cases) {
    for (bool inch : {false, true}) {
      SCOPED_TRACE(std::string(c.caption) + (inch ? ", inch" : ", metric"));
      // The three steps from here make each round a fresh start, so the choice and the calculators
      // of the round before cannot affect this one.
      ResetModuleState();
      createdHolemaking.clear();
      writeSettings("[Settings]\nShowIntro=False\n");
      frmMainDr& w = open();
      w.optType(c.type).click();
      w.optDrilling(c.tool).click();
      w.optMetric(inch ? 1 : 0).click();
      // Taken before the click, because the choice window closes itself during the hand-over.
      const forms::Picture banner = w.Image1.picture();
      // The rule a host-started calculator asks for gives the same tokens as the hand-over.
      EXPECT_EQ(w.HeaderTokens(c.code), std::optional<std::string>(c.tokens));
      w.cmdCalc.click();

      // Stops the test when no calculator or more than one was made, since calculator() reads the
      // last entry of the list.
      ASSERT_EQ(createdHolemaking.size(), 1u);
      FakeHolemakingCalculator& calc = calculator();
      EXPECT_EQ(calc.name(), c.window);
      EXPECT_EQ(HolemakingWindowReference(calc.kind()).get(), &calc);
      // The fake notes the area list during its own load, so a list that was set only afterwards
      // would show up here.
      EXPECT_EQ(calc.areaAtLoad, c.area) << "the area list is set before the calculator loads";
      EXPECT_EQ(calc.iFormel, c.code);
      EXPECT_EQ(calc.bInch, inch);
      EXPECT_EQ(calc.lblHeader.caption(), c.caption);
      EXPECT_EQ(calc.sHeaderText, c.tokens);
      EXPECT_EQ(calc.Image1.picture(), banner);
      EXPECT_TRUE(calc.visible());
      EXPECT_TRUE(calc.writes.empty()) << "no host: no box is written";
      EXPECT_EQ(calc.caption(), c.window);
      EXPECT_FALSE(w.isLoaded()) << "the choice window closes itself";
      EXPECT_EQ(setting("DrType"), std::to_string(c.type));
      EXPECT_EQ(setting("Drill"), std::to_string(c.tool));
      EXPECT_EQ(setting("Metric"), inch ? "False" : "True");
      EXPECT_FALSE(programEnded());
      EXPECT_TRUE(prompts().empty());

      // Back from the calculator shows the choice window again, with the choice just used.
      calc.cmdBack.click();
      // The fake's Back sets gbBackToMenu, clears gbQuitOnUnload and unloads; its unload then
      // shows gfrmMainDr instead of ending the program.
      EXPECT_TRUE(gfrmMainDr->isLoaded());
      EXPECT_TRUE(w.optType(c.type).value());
      EXPECT_TRUE(w.optDrilling(c.tool).value());
    }
  }
}

TEST_F(HolemakingChoiceTest, WithoutAToolNoCalculatorOpens) {
  // Neither value matches an option, so the window opens with no type and no tool selected.
  writeSettings("[Settings]\nShowIntro=False\nDrType=9\nDrill=9\n");
  frmMainDr& w = open();
  w.cmdCalc.click();
  EXPECT_TRUE(createdHolemaking.empty());
  EXPECT_TRUE(w.isLoaded());
  w.optType(0).click();  // a type without a tool is no code either
  w.cmdCalc.click();
  EXPECT_TRUE(createdHolemaking.empty());
}

// HeaderTokens does more than return a text: for a known code it also selects the tool type. The
// codes are asked for in the order deep hole, short hole, boring, so that each call has to change
// the selection.
TEST_F(HolemakingChoiceTest, AHostCalculatorsHeaderSelectsTheToolTypeOfItsCode) {
  frmMainDr& w = open();
  EXPECT_EQ(w.HeaderTokens(22), std::optional<std::string>("¤1100 ¤1235 ¤1109"));
  EXPECT_TRUE(w.optType(1).value());
  EXPECT_EQ(w.HeaderTokens(14), std::optional<std::string>("¤1099 ¤1206 ¤1184"));
  EXPECT_TRUE(w.optType(0).value());
  EXPECT_EQ(w.HeaderTokens(33), std::optional<std::string>("¤1101 ¤1121"));
  EXPECT_TRUE(w.optType(2).value());
  // These lie just outside the valid groups 11 to 14, 21 to 23 and 31 to 33, with 0 and a negative
  // code added. Each must give no value and leave the boring type from the last valid call
  // selected.
  for (int other : {0, 15, 20, 24, 34, -11}) EXPECT_FALSE(w.HeaderTokens(other)) << other;
  EXPECT_TRUE(w.optType(2).value()) << "a code of no tool changes nothing";
}

// The same bag goes to two calculators that treat zeros differently: the fine boring calculator
// keeps the text a box already had, while the rough boring calculator empties the box. The zeros
// for zn and D21, and hm, which the bag is not given, are there to show this.
TEST_F(HolemakingChoiceTest, AHostsValuesGoIntoTheCalculatorItOpens) {
  auto bag = std::make_shared<clsPropertys>();
  bag->KappaR = 84;
  bag->re = 0.8;
  bag->zn = 0;
  bag->fz = 0.25;
  bag->hex = 0.2;
  bag->ap = 1.5;
  bag->Dc = 50;
  // Smaller than Dc on purpose: the rough boring calculator's list must hold 40 before 50.
  bag->Dc2 = 40;
  bag->L = 120;
  bag->n_max = 3000;
  bag->L3 = 200;
  bag->D21 = 0;
  bag->ShankCarbide = true;
  bag->Ejector = true;
  struct Case {
    int tool;
    // Checks only what differs between the calculators; what they have in common is checked in the
    // loop below.
    std::function<void(FakeHolemakingCalculator&)> check;
  } cases[] = {
      {0,
       [](FakeHolemakingCalculator& c) {
         EXPECT_EQ(c.kind(), HolemakingWindow::BoringFine);
         EXPECT_EQ(c.txtKr.text(), "84");
         EXPECT_EQ(c.txthm.text(), "design") << "a value of 0 keeps the box's text";
         EXPECT_EQ(c.txtap.text(), "1.5");
         EXPECT_EQ(c.txtd.text(), "50");
         EXPECT_EQ(c.txtMaxn.text(), "3000");
         EXPECT_TRUE(c.optType(1).value());
         EXPECT_EQ(c.txtL3.text(), "200");
         EXPECT_EQ(c.txtD21.text(), "design");
       }},
      {2,
       [](FakeHolemakingCalculator& c) {
         EXPECT_EQ(c.kind(), HolemakingWindow::BoringRough);
         EXPECT_EQ(c.txtzn.text(), "") << "a value of 0 empties the box";
         EXPECT_EQ(c.txthm.text(), "");
         EXPECT_EQ(c.txtfz.text(), "0.25");
         EXPECT_EQ(c.txtL.text(), "120");
         ASSERT_EQ(c.lstDc.listCount(), 2);
         EXPECT_EQ(c.lstDc.list(0), "40");
         EXPECT_EQ(c.lstDc.list(1), "50");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    ResetModuleState();
    createdHolemaking.clear();
    writeSettings("[Settings]\nShowIntro=False\n");
    // Set after the reset and before the window opens. The calculator's caption is then its window
    // name, two blanks and both products with a comma between them.
    gsProduct1 = "Kestra 2000";
    gsProduct2 = "Holder";
    frmMainDr& w = openFromHost(bag);
    EXPECT_FALSE(w.cmdBack.enabled()) << "a host's choice window has no way back";
    w.optType(2).click();
    w.optDrilling(c.tool).click();
    w.cmdCalc.click();
    FakeHolemakingCalculator& calc = calculator();
    EXPECT_EQ(calc.caption(), std::string(HolemakingWindowName(calc.kind())) + "  Kestra 2000, Holder");
    // A box written while bClear is on is recorded with "clearing" in its entry, so no entry may
    // contain that word. Once the hand-over is done the flag must be on again.
    for (const std::string& write : calc.writes)
      EXPECT_EQ(write.find("clearing"), std::string::npos) << write << ": written with bClear off";
    EXPECT_TRUE(calc.bClear);
    c.check(calc);
    EXPECT_TRUE(prompts().empty());
  }
}

// A drilling calculator opened for a host starts by itself once it has a diameter, a group and a
// grade. The bag brings the diameter, and the registered load selects the first entry of both
// lists, so the first half expects exactly one diameter step. The second half takes the diameter
// away and expects none.
TEST_F(HolemakingChoiceTest, AHostsDrillingCalculatorStartsOnceWithADiameterGroupAndGrade) {
  auto bag = std::make_shared<clsPropertys>();
  bag->Dc = 10;
  bag->L = 30;
  bag->Ejector = true;
  // Replaces the usual factory for this window; the selections are made while the calculator
  // loads, before the host's values are looked at.
  registerCalculator(HolemakingWindow::Drilling, [](FakeHolemakingCalculator& c) {
    c.cboQRG.setListIndex(0);
    c.cboGrade.setListIndex(0);
  });
  gsProduct1 = "Drill";
  frmMainDr& w = openFromHost(bag);
  w.optType(1).click();
  w.optDrilling(0).click();
  w.cmdCalc.click();
  FakeHolemakingCalculator& calc = calculator();
  EXPECT_EQ(calc.iFormel, 21);
  EXPECT_EQ(calc.caption(), "frmDrilling  Drill");
  // The bag's Ejector value selects the second of these two options.
  EXPECT_TRUE(calc.optSTSEjector(1).value());
  EXPECT_EQ(calc.txtd.text(), "10");
  EXPECT_EQ(calc.txtDepth.text(), "30");
  EXPECT_TRUE(calc.cmdCalc.enabled());
  EXPECT_EQ(calc.diameterSteps, 1);
  EXPECT_TRUE(calc.txtDepth.hasFocus());

  // Without a diameter nothing starts, and the calculator's Calculate stays as it set it.
  registerCalculator(HolemakingWindow::Drilling, [](FakeHolemakingCalculator& c) {
    // The box is emptied too, because a diameter of 0 from the host brings no value and a text
    // left in the box could count as a diameter.
    c.txtd.setText("");
    c.cboQRG.setListIndex(0);
    c.cboGrade.setListIndex(0);
  });
  ResetModuleState();
  createdHolemaking.clear();
  writeSettings("[Settings]\nShowIntro=False\n");
  // The window holds the same bag through a shared pointer, so changing it here is enough for the
  // second opening, and the other values stay as they were.
  bag->Dc = 0;
  frmMainDr& again = openFromHost(bag);
  again.optType(0).click();
  again.optDrilling(1).click();
  again.cmdCalc.click();
  EXPECT_EQ(calculator().txtd.text(), "");
  EXPECT_FALSE(calculator().cmdCalc.enabled());
  EXPECT_EQ(calculator().diameterSteps, 0);
}

// Covers two failures in one window: a calculator that raises an error during its load, and one
// that cannot be created at all. Both must end in a message and leave the choice window open,
// which is why the second attempt can use the same w.
TEST_F(HolemakingChoiceTest, AFailedHandOverUnloadsTheCalculatorAndTheWindowStays) {
  registerCalculator(HolemakingWindow::BoringFine, [](FakeHolemakingCalculator&) {
    automation::raise(automation::err::InvalidProcedureCall, "frmBoringFine", "The load went wrong.");
  });
  frmMainDr& w = open();
  w.optType(2).click();
  w.optDrilling(0).click();
  // The answer is queued before the click, because the message box appears while the click is
  // still being handled.
  services.answerMessageBox(forms::MsgResult::OK);
  w.cmdCalc.click();
  ASSERT_EQ(prompts().size(), 1u);
  // The message is the error's number, a line break and its text; an invalid procedure call has
  // the number 5.
  EXPECT_EQ(prompts()[0], "5\r\nThe load went wrong.");
  ASSERT_EQ(createdHolemaking.size(), 1u);
  EXPECT_FALSE(createdHolemaking[0]->isLoaded());
  // The half-opened calculator must also be gone from its global reference, not merely be
  // unloaded.
  EXPECT_FALSE(gfrmBoringFine);
  EXPECT_TRUE(w.isLoaded());
  EXPECT_TRUE(gbQuitOnUnload) << "closing the window still ends the program";
  EXPECT_FALSE(programEnded());

  // A calculator nobody registered is the registry's 429.
  RegisterWindow("frmBoringRough", nullptr);
  // The window is still set to the boring type from the first attempt, so choosing tool 2 is
  // enough to ask for frmBoringRough.
  w.optDrilling(2).click();
  services.answerMessageBox(forms::MsgResult::OK);
  w.cmdCalc.click();
  ASSERT_EQ(prompts().size(), 2u);
  // Only the number and the window's name are compared, so the wording around them may change.
  EXPECT_EQ(prompts()[1].substr(0, 5), "429\r\n");
  EXPECT_NE(prompts()[1].find("frmBoringRough"), std::string::npos);
  EXPECT_TRUE(w.isLoaded());
}

}  // namespace
