// SPDX-License-Identifier: MIT
// The host entry to holemaking and boring with stand-ins registered under the windows' names: the
// window each code opens, the host's values in each calculator and in the choice window's bag, and
// what a failed call leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CoreTest.h"
#include "app/core/HolemakingHandOver.h"
#include "app/core/WindowRegistry.h"
#include "app/core/clsPropertys.h"
#include "app/core/clsQuorix.h"
#include "app/core/modQuorix.h"
#include "platform/automation/AutomationError.h"
#include "platform/forms/Application.h"
#include "support/ChoiceWindowStandIn.h"
#include "support/HolemakingCalculatorStandIn.h"

namespace {

using namespace modQuorix;
using coretest::CoreTest;
using forms::MsgResult;
using testsupport::ChoiceWindowStandIn;
using testsupport::HolemakingCalculatorStandIn;
using Calculator = HolemakingCalculatorStandIn;

// The constructor registers and the destructor unregisters from this one list, so the two cannot
// drift apart.
constexpr HolemakingWindow Kinds[] = {HolemakingWindow::Drilling, HolemakingWindow::BoringFine,
                                      HolemakingWindow::BoringRough};

// Each test sets fields on host, calls ShowFormHolemaking and then inspects what the registered
// factories created. Calculators are collected in calculators and the choice window in choice. The
// host object is shared by all calls within a test, so a field set for one call still applies to
// the next unless it is overwritten.
class HolemakingHostEntryTest : public CoreTest {
 protected:
  HolemakingHostEntryTest() {
    installDatabases();
    // The lambda copies kind, because it runs long after the loop variable is gone.
    for (HolemakingWindow kind : Kinds)
      RegisterWindow(HolemakingWindowName(kind), [this, kind] {
        auto window = app.create<Calculator>(kind);
        // The hook runs after the window exists but before the entry receives it. A test can
        // therefore plant a failing handler or a list selection that is in place when the entry
        // starts working on the window.
        if (prepare) prepare(*window);
        calculators.push_back(window);
        return window;
      });
    RegisterWindow("frmMainDr", [this] {
      choice = app.create<ChoiceWindowStandIn>("frmMainDr");
      choice->setCaption("Holemaking");
      ++choicesCreated;
      return choice;
    });
    // The surrounding blanks are deliberate: the table test expects gsGrade to be "GC20".
    host.Grade = " GC20 ";
    host.Metric = true;
  }
  // The factories capture this, so they must be taken out of the registry before the fixture
  // disappears. Otherwise a later test could call into a destroyed object.
  ~HolemakingHostEntryTest() override {
    for (HolemakingWindow kind : Kinds) RegisterWindow(HolemakingWindowName(kind), nullptr);
    RegisterWindow("frmMainDr", nullptr);
  }

  // The calculator the entry created last; nullptr when none.
  Calculator* calculator() const { return calculators.empty() ? nullptr : calculators.back().get(); }

  // Every window unloaded without ending the program, for the next case of a table.
  void closeAll() {
    // Both flags are cleared before the loop because they govern what an unload leads to. The
    // fields of host, prepare, gbFromHost and the recorded prompts are left alone, so a table case
    // must set them itself or compare with a value taken beforehand.
    gbQuitOnUnload = false;
    gbBackToMenu = false;
    for (forms::Form* form : app.forms())
      if (form->isLoaded()) form->unload();
    // Pointers and references obtained from calculator() before this point must not be used
    // afterwards.
    calculators.clear();
    choice.reset();
    choicesCreated = 0;
  }

  clsQuorix host;
  std::vector<std::shared_ptr<Calculator>> calculators;
  std::function<void(Calculator&)> prepare;
  std::shared_ptr<ChoiceWindowStandIn> choice;
  int choicesCreated = 0;
};

// The table holds three kinds of case: code 0 leads to the choice window, the known codes lead to
// a calculator, and 15, -4 and 34 are refused.
TEST_F(HolemakingHostEntryTest, EachCodeOpensItsWindowWithItsAreaList) {
  struct Case {
    int16_t formula;
    const char* window;  // nullptr: the choice window; "": nothing opened
    const char* area;
  } cases[] = {
      {0, nullptr, "'earlier'"},         {11, "frmDrilling", "'QV'"},    {12, "frmDrilling", "'QN'"},
      {13, "frmDrilling", "'QXE'"},      {14, "frmDrilling", "'QH'"},    {21, "frmDrilling", "'QY'"},
      {22, "frmDrilling", "'Q4'"},       {23, "frmDrilling", "'QZ'"},    {31, "frmBoringFine", "'VN'"},
      {32, "frmBoringFine", "'VN'"},     {33, "frmBoringRough", "'VN'"}, {15, "", "'earlier'"},
      {-4, "", "'earlier'"},             {34, "", "'earlier'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula);
    closeAll();
    // A marker value tells an untouched area list from a written one. Code 11 must replace it with
    // 'QV', while code 0 and the refused codes must leave it.
    gsArea = "'earlier'";
    // Cases that succeeded earlier in the table may already have set this flag, so a refused call
    // is checked against the value before it and not against false.
    const bool hostBefore = gbFromHost;
    // The pointer is tested first, because the choice window's case has nullptr here and must not
    // be dereferenced.
    const bool refused = c.window && !*c.window;
    if (refused) services.answerMessageBox(MsgResult::OK);
    // Prompts accumulate over the whole table, so each case counts from this starting point.
    const size_t boxes = prompts().size();
    host.Formula = c.formula;
    const bool opened = host.ShowFormHolemaking();

    EXPECT_EQ(gsArea, c.area);
    // The grade is taken over even when the code is refused, since this check runs for all three
    // kinds of case.
    EXPECT_EQ(gsGrade, "GC20") << "trimmed";
    EXPECT_EQ(app.mousePointer(), forms::MousePointer::Default);
    if (!c.window) {
      EXPECT_TRUE(opened);
      ASSERT_TRUE(choice);
      EXPECT_TRUE(choice->isLoaded());
      EXPECT_TRUE(choice->visible());
      EXPECT_EQ(gfrmMainDr, choice);
      EXPECT_TRUE(calculators.empty());
      EXPECT_EQ(prompts().size(), boxes);
    } else if (*c.window) {
      EXPECT_TRUE(opened);
      ASSERT_TRUE(calculator());
      EXPECT_EQ(calculator()->name(), c.window);
      EXPECT_EQ(calculator()->iFormel, c.formula);
      EXPECT_FALSE(calculator()->bInch);
      EXPECT_TRUE(calculator()->visible());
      // The module's reference must hold the very object the factory made last. Dereferencing the
      // code is valid because this branch is reached only with known codes.
      EXPECT_EQ(HolemakingWindowReference(HolemakingCodeOf(c.formula)->window), calculators.back());
      EXPECT_EQ(prompts().size(), boxes);
    } else {
      // Fault mended: an unknown code opened a drilling window without an entering angle on the area
      // list an earlier window left.
      EXPECT_FALSE(opened);
      EXPECT_TRUE(calculators.empty());
      EXPECT_EQ(choicesCreated, 0);
      // An ASSERT, because the lines below read the last prompt.
      ASSERT_EQ(prompts().size(), boxes + 1);
      EXPECT_EQ(prompts().back().substr(0, 3), "5\r\n");
      // The blank after the number keeps a longer one from matching: "code 15 " is not found in
      // "code 150 ".
      EXPECT_NE(prompts().back().find("code " + std::to_string(c.formula) + " "), std::string::npos)
          << prompts().back();
      EXPECT_EQ(gbFromHost, hostBefore);
    }
  }
}

TEST_F(HolemakingHostEntryTest, ADirectPathHandsOverAsTheChoiceWindowWould) {
  host.Formula = 33;
  host.Metric = false;
  ASSERT_TRUE(host.ShowFormHolemaking());
  Calculator& window = *calculator();
  // Metric was set to false above, and the calculator receives the opposite as bInch.
  EXPECT_TRUE(window.bInch);
  EXPECT_TRUE(window.bClear) << "on again after the host's values";
  // A calculator opened by the host has its ways back and out disabled: the Back button, the
  // popup's close entry and the exit entry of the file menu.
  EXPECT_FALSE(window.cmdBack.enabled());
  EXPECT_FALSE(window.mnuPopUpClose.enabled());
  EXPECT_FALSE(window.mnuFileExit.enabled());
  ASSERT_TRUE(choice) << "the banner's choice window";
  // The direct path creates the choice window just for its picture and unloads it again. The
  // fixture's own reference is what still allows the picture and the unload flags to be compared.
  EXPECT_FALSE(choice->isLoaded());
  EXPECT_EQ(window.Image1.picture(), choice->Image1.picture());
  // Unloading this helper must neither end the program nor lead back to the menu, which would take
  // the newly opened calculator with it or cover it.
  EXPECT_FALSE(choice->quitAtUnload);
  EXPECT_FALSE(choice->backAtUnload);
  EXPECT_FALSE(gfrmMainDr);
  EXPECT_TRUE(gbFromHost) << "for the rest of the process";

  // closeAll is deliberately not called here, so the first calculator is still loaded when the
  // second opens. The module's reference moves on to the newer one.
  ASSERT_TRUE(host.ShowFormHolemaking());
  ASSERT_EQ(calculators.size(), 2u) << "a second call opens a second window";
  EXPECT_TRUE(calculators[0]->isLoaded());
  EXPECT_EQ(gfrmBoringRough, calculators[1]);
}

TEST_F(HolemakingHostEntryTest, RoughBoringTakesTheHostsValuesOrEmptiesTheBox) {
  host.Formula = 33;
  host.KappaR = 75, host.re = 0.8, host.zc = 0, host.fz = 0.12, host.hex = 0, host.hm = 0;
  // The two diameters are chosen so that text order and numeric order differ.
  host.d = 80, host.D2 = 100, host.L = 40, host.n_max = 0;
  ASSERT_TRUE(host.ShowFormHolemaking());
  Calculator& window = *calculator();
  EXPECT_EQ(window.txtKr.text(), "75");
  EXPECT_EQ(window.txtre.text(), "0.8");
  EXPECT_EQ(window.txtzn.text(), "") << "zc 0 empties the box";
  EXPECT_EQ(window.txtfz.text(), "0.12");
  EXPECT_EQ(window.txtHex.text(), "");
  EXPECT_EQ(window.txtL.text(), "40");
  EXPECT_EQ(window.txtMaxn.text(), "") << "n_max 0 empties the box, design text too";
  ASSERT_EQ(window.lstDc.listCount(), 2);
  std::vector<std::string> diameters{window.lstDc.list(0), window.lstDc.list(1)};
  // Sorting here makes the check independent of the list's own order. The entries are compared as
  // text, so "100" comes before "80".
  std::sort(diameters.begin(), diameters.end());
  EXPECT_EQ(diameters, (std::vector<std::string>{"100", "80"}));
  // Boxes with a value of 0 appear as well, since emptying one is also a write. The diameter list
  // is checked separately above and is not part of this record.
  EXPECT_EQ(window.writes, (std::vector<std::string>{"txtKr", "txtre", "txtzn", "txtfz", "txtHex", "txthm",
                                                     "txtL", "txtMaxn"}))
      << "in this order, all with bClear off";
}

TEST_F(HolemakingHostEntryTest, FineBoringWritesOnlyValuesAboveZeroAndTheShankBeforeTheBar) {
  host.Formula = 31;
  // The zeros for re, fz and hm are mixed with real values, so the record of writes below shows
  // exactly which boxes are passed over.
  host.KappaR = 90, host.ap = 0.2, host.re = 0, host.fz = 0, host.hex = 0.08, host.hm = 0;
  host.d = 40, host.L = 60, host.n_max = 3000, host.ShankCarbide = true, host.L3 = 120, host.D21 = 16;
  ASSERT_TRUE(host.ShowFormHolemaking());
  Calculator& window = *calculator();
  EXPECT_EQ(window.txtfz.text(), "design") << "fz 0 keeps the design text";
  EXPECT_EQ(window.txtre.text(), "design");
  EXPECT_EQ(window.txtHex.text(), "0.08");
  EXPECT_EQ(window.txtd.text(), "40");
  EXPECT_TRUE(window.optType(1).value());
  // txtre, txtfz and txthm are missing because their values were 0. optType(1) has to come before
  // txtL3 and txtD21, so the shank is already chosen when the bar's dimensions arrive.
  EXPECT_EQ(window.writes, (std::vector<std::string>{"txtKr", "txtap", "txtHex", "txtd", "txtL", "txtMaxn",
                                                     "optType(1)", "txtL3", "txtD21"}));

  closeAll();
  host.Formula = 32;
  host.ShankCarbide = false;
  ASSERT_TRUE(host.ShowFormHolemaking());
  EXPECT_FALSE(calculator()->optType(1).value()) << "the steel shank stays";
  // The option must not be touched at all. Checking its value alone would not notice a write that
  // set it to false.
  EXPECT_EQ(std::count(calculator()->writes.begin(), calculator()->writes.end(), "optType(1)"), 0);
}

TEST_F(HolemakingHostEntryTest, ADrillingCalculatorWithDiameterGroupAndGradeCalculatesOnce) {
  struct Case {
    const char* name;
    double d;
    bool listsSelected;
    bool boxEmptied;
    bool calculates;
  } cases[] = {
      {"d 10 with group and grade", 10, true, false, true},
      {"d 10 without a grade selected", 10, false, false, false},
      {"d 0 and an empty box", 0, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    closeAll();
    // Capturing c by reference works because the window is created within the same pass of the
    // loop, and the next pass assigns a new hook.
    prepare = [&](Calculator& window) {
      window.cmdCalc.setEnabled(false);
      // A group is selected in each case, so the outcome depends only on the grade and the
      // diameter.
      window.cboQRG.setListIndex(0);
      if (c.listsSelected) window.cboGrade.setListIndex(0);
      // The box is emptied before the host's d of 0 arrives. Any text already in it could
      // otherwise count as a diameter.
      if (c.boxEmptied) window.txtd.setText("");
    };
    host.Formula = 22;
    host.d = c.d, host.L = 30, host.Ejector = true;
    ASSERT_TRUE(host.ShowFormHolemaking());
    Calculator& window = *calculator();
    // The ejector option and the depth are handed over even in the cases where no calculation
    // starts.
    EXPECT_TRUE(window.optSTSEjector(1).value());
    EXPECT_EQ(window.txtDepth.text(), "30");
    EXPECT_EQ(window.cmdCalc.enabled(), c.calculates);
    EXPECT_EQ(window.diameterSteps, c.calculates ? 1 : 0);
    EXPECT_TRUE(window.bClear);
  }
}

TEST_F(HolemakingHostEntryTest, TheMenuPathFillsTheBagAndOpensTheChoiceWindow) {
  gProps = std::make_shared<clsPropertys>();
  // Keeping the old bag alive means a new one cannot be given the same address, so comparing the
  // pointers below is reliable.
  const auto earlierBag = gProps;
  host.Formula = 0;
  host.Metric = false;
  // An n_max of 2.5 lies exactly between two whole numbers. Rounding halves upwards would give 3,
  // so the 2 expected below identifies the rounding rule.
  host.zc = 4, host.n_max = 2.5, host.d = 12, host.D2 = 20, host.L = 36, host.KappaR = 95, host.ap = 0.5;
  host.Ejector = true, host.ShankCarbide = true, host.L3 = 100, host.D21 = 16;
  host.Product1 = "Drill A ", host.Product2 = "B";
  ASSERT_TRUE(host.ShowFormHolemaking());
  ASSERT_TRUE(gProps);
  EXPECT_NE(gProps, earlierBag) << "a new bag";
  const clsPropertys& bag = *gProps;
  // The bag uses other names than the host for some values: zc arrives as zn, d as Dc and D2 as
  // Dc2.
  EXPECT_EQ(bag.zn, 4);
  EXPECT_EQ(bag.n_max, 2) << "halves to the even number";
  EXPECT_EQ(bag.Dc, 12);
  EXPECT_EQ(bag.Dc2, 20);
  EXPECT_EQ(bag.L, 36);
  EXPECT_EQ(bag.KappaR, 95);
  EXPECT_EQ(bag.ap, 0.5);
  EXPECT_TRUE(bag.Ejector);
  EXPECT_TRUE(bag.ShankCarbide);
  EXPECT_EQ(bag.L3, 100);
  EXPECT_EQ(bag.D21, 16);
  // The unit choice also reaches the settings file on this path, not just the module's variables.
  EXPECT_NE(settingsText().find("Metric=False"), std::string::npos) << settingsText();
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->caption(), "Holemaking  Drill A , B") << "the untrimmed names";
  // The same name is kept in two forms: the caption shows "Drill A " with its blank, while the
  // module variable holds it trimmed.
  EXPECT_EQ(gsProduct1, "Drill A");
  EXPECT_TRUE(choice->cmdBack.enabled()) << "its own load disables Back, the entry nothing";
  EXPECT_EQ(app.activeForm(), choice.get());
}

// The second name is added only when there is a first one, so "" with "Insert" leaves the plain
// caption. The blank after "Bar " survives into the text.
TEST_F(HolemakingHostEntryTest, TheProductNamesGoIntoTheCalculatorsCaption) {
  struct Case {
    const char* product1;
    const char* product2;
    const char* caption;
  } cases[] = {
      {"Bar ", "Insert", "frmBoringFine  Bar , Insert"},
      {"Bar", "", "frmBoringFine  Bar"},
      {"", "Insert", "frmBoringFine"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    closeAll();
    host.Formula = 32, host.Product1 = c.product1, host.Product2 = c.product2;
    ASSERT_TRUE(host.ShowFormHolemaking());
    EXPECT_EQ(calculator()->caption(), c.caption);
  }
}

TEST_F(HolemakingHostEntryTest, AFailedStepUnloadsTheCalculatorAndA383IsSkipped) {
  struct Case {
    const char* name;
    std::function<void(Calculator&)> prepare;
  } failures[] = {
      {"its load fails", [](Calculator& w) { w.onLoad = [] { automation::raise(automation::err::Overflow); }; }},
      {"a preset fails",
       [](Calculator& w) { w.txtKr.Change = [] { automation::raise(automation::err::TypeMismatch); }; }},
  };
  for (const Case& c : failures) {
    // Each failure runs with both starting values of gbFromHost. A failed call must put back what
    // it found, and simply clearing the flag would pass only the false case.
    for (bool hostBefore : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (hostBefore ? " after an earlier call" : ""));
      closeAll();
      prepare = c.prepare;
      gbFromHost = hostBefore;
      services.answerMessageBox(MsgResult::OK);
      const size_t boxes = prompts().size();
      // The KappaR of 60 makes the entry write txtKr, whose Change handler raises the error in the
      // second failure case.
      host.Formula = 33, host.KappaR = 60;
      EXPECT_FALSE(host.ShowFormHolemaking());
      EXPECT_EQ(prompts().size(), boxes + 1);
      ASSERT_TRUE(calculator());
      // The window was created and is still held by calculators, so this shows that the entry
      // unloaded it and did not merely forget it.
      EXPECT_FALSE(calculator()->isLoaded());
      EXPECT_FALSE(calculator()->quitAtUnload);
      // The module's reference must be empty again, or later code would find a calculator that is
      // no longer loaded.
      EXPECT_FALSE(gfrmBoringRough);
      EXPECT_EQ(gbFromHost, hostBefore);
      EXPECT_EQ(app.mousePointer(), forms::MousePointer::Default);
      EXPECT_FALSE(app.ended());
    }
  }

  closeAll();
  prepare = [](Calculator& w) { w.txtKr.Change = [] { automation::raise(automation::err::PropertyReadOnly); }; };
  // txtL is written after txtKr, so finding 50 in it proves that the hand-over went on past the
  // skipped error. KappaR is still 60 from the loop above.
  host.Formula = 33, host.L = 50;
  EXPECT_TRUE(host.ShowFormHolemaking());
  EXPECT_EQ(calculator()->txtL.text(), "50") << "the steps after the skipped one";
  EXPECT_TRUE(calculator()->isLoaded());
}

// Ending the program while the calculator loads must reach the host as an exception, unlike the
// failures above, which make the call return false.
TEST_F(HolemakingHostEntryTest, ACalculatorThatEndsTheProgramFailsTheHostsCall) {
  prepare = [this](Calculator& w) { w.onLoad = [this] { app.End(); }; };
  host.Formula = 11;
  try {
    host.ShowFormHolemaking();
    // Any ordinary return counts as a failure here, whether the answer is true or false.
    ADD_FAILURE() << "answered";
  } catch (const automation::AutomationError& error) {
    // The cast allows a comparison with the unsigned constant, whose top bit is set and which
    // would be negative as a signed 32-bit number.
    EXPECT_EQ(static_cast<uint32_t>(error.number()), 0x800706BEu);
  }
}

}  // namespace
