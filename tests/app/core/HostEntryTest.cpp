// SPDX-License-Identifier: MIT
// The frame the three host entries share: start, steps that pass over 383, the error handling that
// leaves nothing behind, the product names and the banner from a hidden choice window.
#include <gtest/gtest.h>

#include <functional>

#include "CoreTest.h"
#include "HostWindowFakes.h"
#include "app/core/HandOver.h"
#include "app/core/HostEntry.h"
#include "app/core/WindowRegistry.h"
#include "app/core/clsQuorix.h"
#include "app/core/modQuorix.h"
#include "platform/automation/AutomationError.h"
#include "platform/forms/Application.h"

namespace {

using namespace modQuorix;
using coretest::CoreTest;
using coretest::FakeCalculatorWindow;
using coretest::FakeChoiceWindow;
using forms::MsgResult;

class HostEntryTest : public CoreTest {
 protected:
  HostEntryTest() {
    // Run needs the settings and both databases before it calls its body, so without these files
    // an entry would fail before its first step.
    installDatabases();
    RegisterWindow("frmFakeCalculator", [this] {
      calculator = app.create<FakeCalculatorWindow>();
      return calculator;
    });
    RegisterWindow("frmFakeChoice", [this] {
      choice = app.create<FakeChoiceWindow>();
      return choice;
    });
  }
  ~HostEntryTest() override {
    // The registered lambdas capture this, so they are taken out before the fixture goes; a later
    // Create would otherwise run them on a destroyed object.
    RegisterWindow("frmFakeCalculator", nullptr);
    RegisterWindow("frmFakeChoice", nullptr);
  }

  // A direct path as the entries take it: the calculator created and loaded, its banner from the
  // hidden choice window, shown, its presets written with bClear off.
  void openCalculator(HostEntry& entry, const std::function<void()>& presets = {}) {
    // Create runs the registered factory, so calculator is set from here on and the presets can
    // use its text box next to the plain Form reference.
    forms::Form& window = entry.Create("frmFakeCalculator", gfrmTurningFamily);
    window.load();
    CalculatorHandOver& handOver = HandOverOf(window);
    entry.Banner(handOver, "frmFakeChoice", gfrmMainTr);
    window.show();
    // bClear is off only while this lambda runs. The tests expect it on again after a normal end
    // and also after a preset has raised.
    entry.WithoutClear(handOver, [&] {
      entry.Step([&] { calculator->txtfn.setText("0.2"); });
      if (presets) presets();
    });
  }

  std::shared_ptr<FakeCalculatorWindow> calculator;
  std::shared_ptr<FakeChoiceWindow> choice;
};

TEST_F(HostEntryTest, AnEntryThatRunsToItsEndAnswersTrueInHostMode) {
  const bool opened = HostEntry::Run([&](HostEntry& entry) { openCalculator(entry); });
  EXPECT_TRUE(opened);
  EXPECT_TRUE(gbFromHost);
  EXPECT_TRUE(gdbData) << "the settings and both databases come first";
  ASSERT_TRUE(calculator);
  EXPECT_TRUE(calculator->isLoaded());
  EXPECT_EQ(calculator->txtfn.text(), "0.2");
  EXPECT_TRUE(calculator->bClear);
  // A good entry leaves its window in the shared variable; after a failed one the same variable
  // has to be empty.
  EXPECT_EQ(gfrmTurningFamily, calculator);
  EXPECT_EQ(app.mousePointer(), forms::MousePointer::Default);
  EXPECT_TRUE(prompts().empty());
}

TEST_F(HostEntryTest, TheBannerComesFromTheChoiceWindowLoadedHiddenAndUnloadedAgain) {
  HostEntry::Run([&](HostEntry& entry) { openCalculator(entry); });
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->loads, 1);
  EXPECT_EQ(choice->unloads, 1);
  EXPECT_FALSE(choice->isLoaded());
  EXPECT_FALSE(choice->quitAtUnload) << "its unload neither ends the program";
  EXPECT_FALSE(choice->backAtUnload) << "nor shows another window";
  EXPECT_FALSE(gfrmMainTr);
  // The picture has to outlast the unload of the window it came from. Two empty pictures would
  // also be equal, hence the second check.
  EXPECT_EQ(calculator->Image1.picture(), choice->Image1.picture());
  EXPECT_FALSE(calculator->Image1.picture().empty());
}

TEST_F(HostEntryTest, AStepThatCannotSetAPropertyIsSkipped) {
  const bool opened = HostEntry::Run([&](HostEntry& entry) {
    openCalculator(entry, [&] {
      // The error stays inside this one Step, so the next step still runs and Run answers true.
      // The Overflow in the failure table below is raised outside a Step and ends the whole entry.
      entry.Step([] { automation::raise(automation::err::PropertyReadOnly); });
      entry.Step([&] { calculator->setCaption("after the skipped step"); });
    });
  });
  EXPECT_TRUE(opened);
  EXPECT_TRUE(prompts().empty());
  EXPECT_TRUE(calculator->isLoaded());
  EXPECT_EQ(calculator->caption(), "after the skipped step");
}

// Fault mended: a failed entry left its windows loaded (a hidden one kept the program alive), the
// calculator's bClear off and the process in host mode.
TEST_F(HostEntryTest, AFailedEntryLeavesNothingBehind) {
  // The bodies fail at different points of an entry. calculatorCreated tells whether the
  // calculator's factory had run by then, which decides whether its unload is checked.
  struct Case {
    const char* name;
    std::function<void(HostEntry&)> body;
    bool calculatorCreated;
  } cases[] = {
      {"the calculator's load fails",
       [this](HostEntry& entry) {
         entry.Create("frmFakeCalculator", gfrmTurningFamily);
         // Create makes the window but does not load it, so the failing hook can still be put in
         // before load runs.
         calculator->onLoad = [] { automation::raise(automation::err::DivisionByZero); };
         gfrmTurningFamily->load();
       },
       true},
      {"a preset fails with bClear off",
       [this](HostEntry& entry) {
         openCalculator(entry, [] { automation::raise(automation::err::Overflow); });
       },
       true},
      {"the choice window's load fails after the calculator was shown",
       [this](HostEntry& entry) {
         forms::Form& window = entry.Create("frmFakeCalculator", gfrmTurningFamily);
         window.show();
         RegisterWindow("frmFakeChoice", [this] {
           choice = app.create<FakeChoiceWindow>();
           choice->onLoad = [] { automation::raise(automation::err::FileNotFound); };
           return choice;
         });
         entry.Banner(HandOverOf(window), "frmFakeChoice", gfrmMainTr);
       },
       true},
      {"no window yet", [](HostEntry&) { automation::raise(automation::err::InvalidProcedureCall); }, false},
  };
  for (const Case& c : cases) {
    // The flag has to return to its value before the call, not simply to false: an earlier good
    // host call leaves it true, and a later failure must keep that.
    for (bool hostBefore : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (hostBefore ? ", after an earlier host call" : ""));
      // Without the reset the case with no window would still see the calculator of the case
      // before it.
      calculator.reset();
      gbFromHost = hostBefore;
      services.answerMessageBox(MsgResult::OK);
      const size_t before = services.messages().size();
      const bool opened = HostEntry::Run(c.body);

      EXPECT_FALSE(opened);
      ASSERT_EQ(services.messages().size(), before + 1) << "one error box";
      EXPECT_EQ(gbFromHost, hostBefore);
      EXPECT_EQ(app.mousePointer(), forms::MousePointer::Default);
      EXPECT_FALSE(gfrmTurningFamily);
      EXPECT_FALSE(gfrmMainTr);
      EXPECT_FALSE(app.ended());
      EXPECT_TRUE(app.forms().empty()) << "every window the entry created is unloaded";
      ASSERT_EQ(calculator != nullptr, c.calculatorCreated);
      if (calculator) {
        // This holds for the failed load too: a window whose load raised is still unloaded, and
        // just once.
        EXPECT_EQ(calculator->unloads, 1);
        EXPECT_FALSE(calculator->quitAtUnload) << "its unload does not end the program";
        EXPECT_FALSE(calculator->backAtUnload);
        EXPECT_TRUE(calculator->bClear);
      }
      // One case has registered a factory whose window fails to load, so the working one is put
      // back for the next round.
      RegisterWindow("frmFakeChoice", [this] {
        choice = app.create<FakeChoiceWindow>();
        return choice;
      });
    }
  }
}

TEST_F(HostEntryTest, SettingsThatCannotBeReadEndTheEntryBeforeAnyWindow) {
  std::filesystem::remove(folder() / "Calculate.db");
  services.answerMessageBox(MsgResult::OK);
  bool bodyRan = false;
  EXPECT_FALSE(HostEntry::Run([&](HostEntry&) { bodyRan = true; }));
  EXPECT_FALSE(bodyRan);
  ASSERT_EQ(prompts().size(), 1u);
  // The box text is the error number, a line break and the description; four digits and the two
  // break characters make the six compared here.
  EXPECT_EQ(prompts()[0].substr(0, 6), "3024\r\n");
  EXPECT_FALSE(gbFromHost);
}

TEST_F(HostEntryTest, EachEntryTakesItsOwnProductNames) {
  struct Case {
    const char* name;
    const char* product1;
    const char* product2;
    const char* caption;
    const char* gsProduct1;
    const char* gsProduct2;
  } cases[] = {
      {"two names, blanks kept in the caption", "  X1  ", "Y", "Fake calculator    X1  , Y", "X1", "Y"},
      {"one name", "X1", "", "Fake calculator  X1", "X1", ""},
      {"the second alone counts for nothing", "", "Y", "Fake calculator", "", ""},
      {"none", " ", "", "Fake calculator", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An earlier call's names never reach this host's reports.
    gsProduct1 = "earlier";
    gsProduct2 = "call";
    ASSERT_TRUE(HostEntry::Run([&](HostEntry& entry) {
      forms::Form& window = entry.Create("frmFakeCalculator", gfrmTurningFamily);
      entry.ProductNames(window, c.product1, c.product2);
    }));
    // The caption is the designed one, two blanks and the names joined by a comma and a blank. The
    // names '  X1  ' and 'Y' thus give four blanks before X1 and two after it, while the variables
    // get the trimmed names. A blank first name drops the second as well.
    EXPECT_EQ(calculator->caption(), c.caption);
    EXPECT_EQ(gsProduct1, c.gsProduct1);
    EXPECT_EQ(gsProduct2, c.gsProduct2);
  }
}

// Fault mended: a failed host entry left the process in host mode, so that a later stand-alone start
// behaved as a host's.
TEST_F(HostEntryTest, AFailedEntryFollowedByAStandAloneStartIsNoHostStart) {
  clsQuorix host;
  services.answerMessageBox(MsgResult::OK);
  EXPECT_FALSE(host.ShowFormTurning());
  host.ShowMainForm();
  // ShowMainForm does not clear the flag itself, so it is false here only because the failed entry
  // put it back.
  EXPECT_FALSE(gbFromHost);
  ASSERT_TRUE(gfrmMain);
  EXPECT_TRUE(gfrmMain->visible());
}

}  // namespace
