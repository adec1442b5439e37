// SPDX-License-Identifier: MIT
// The load's steps and their order, the area list and host grade a window keeps from its load, and
// the defaults of the first activation, once per window.
#include <gtest/gtest.h>

#include <algorithm>

#include "SkeletonTest.h"
#include "app/core/modQuorix.h"
#include "app/core/windows/frmQRG.h"

namespace skeletontest {
namespace {

using namespace modQuorix;
using forms::MsgResult;

// Checks what a calculator takes from the module variables while it loads, which steps it runs and
// what its activations do afterwards. The fake calculator records its steps in `calls`, so their
// order and number can be compared. load() stops before the window is shown, whereas open() goes
// on to the first activation. Area list, host grade and host mode therefore have to be set before
// the window is created, and a value set later tests whether the window kept its own.
class LoadTest : public SkeletonTest {};

TEST_F(LoadTest, TheWindowsStepsRunInTheLoadsOrder) {
  auto w = load();
  EXPECT_EQ(w->calls, (std::vector<std::string>{"CreateOwnComponents", "BeforeLists, groups 0"}))
      << "its own components right after oUtil, its step before the lists are filled";
  // The area list is 'VN', 'VH'. G1 and G2 have cutting data there, G3 has it in 'VG' alone, which
  // leaves two groups.
  EXPECT_EQ(w->cboQRG.listCount(), 2) << "the groups of the turning areas";
  EXPECT_EQ(w->feedInput(), 1);
  EXPECT_TRUE(w->bClear);
  EXPECT_EQ(app.mousePointer(), forms::MousePointer::Default);
}

TEST_F(LoadTest, EachWindowStartsWithItsOwnFeedBox) {
  for (int32_t start : {1, 2}) {
    SCOPED_TRACE(start);
    auto w = app.create<FakeCalculator>();
    // Set between creation and load, because the load is what reads it.
    w->startFeedInput = start;
    w->load();
    EXPECT_EQ(w->feedInput(), start);
    dismiss(*w);
  }
}

TEST_F(LoadTest, AComponentTheWindowKeepsThatIsMissingEndsTheProgramNamingIt) {
  // The answer is queued first, since the message box comes up inside the load.
  services.answerMessageBox(MsgResult::OK);
  std::shared_ptr<FakeCalculator> w;
  app.dispatch([&] {
    w = app.create<FakeCalculator>();
    w->ownComponentMissing = true;
    w->load();
  });
  // An assertion that stops the test, because the next lines index the first message.
  ASSERT_EQ(prompts().size(), 1u);
  EXPECT_EQ(prompts()[0], "429\r\nComponent Rennick.clsAbsent is missing on this computer!");
  EXPECT_EQ(services.messages()[0].icon(), forms::msgbox::Critical);
  EXPECT_FALSE(w->isLoaded());
  EXPECT_TRUE(services.ended());
  EXPECT_EQ(std::count(w->calls.begin(), w->calls.end(), "BeforeLists, groups 0"), 0)
      << "the load ends there";
}

TEST_F(LoadTest, AHostsGradeOfASingleGroupSelectsItWhenTheWindowAsks) {
  gbFromHost = true;
  // TX has cutting data in G2 alone, so the group list holds one entry whether or not the window
  // asks for the selection.
  gsGrade = "TX";
  for (bool asks : {false, true}) {
    SCOPED_TRACE(asks ? "asks" : "does not ask");
    auto w = app.create<FakeCalculator>();
    w->selectsLoneHostGroup = asks;
    w->load();
    ASSERT_EQ(w->cboQRG.listCount(), 1);
    EXPECT_EQ(w->cboQRG.listIndex(), asks ? 0 : -1);
    EXPECT_EQ(w->cboGrade.text(), asks ? "TX" : "");
    EXPECT_EQ(w->cmdCalc.enabled(), asks);
    dismiss(*w);
  }
}

// Fault mended: an open window's lists followed an area list or host grade that another window or a
// second host call set after its load.
TEST_F(LoadTest, AWindowKeepsTheAreaListAndHostGradeOfItsLoad) {
  gbFromHost = true;
  gsGrade = "TC10";
  auto w = open();
  // Both variables now differ from what the load saw: in 'VG' there is only G3, which is not in
  // the window's group list.
  gsArea = "'VG'";
  gsGrade = "TX";
  EXPECT_EQ(w->LoadedArea(), "'VN', 'VH'");
  EXPECT_EQ(w->LoadedGrade(), "TC10");
  // EN has the materials M1 and M2. In the loaded areas TC10 belongs to G2 alone, so only M2
  // remains.
  w->cboMtrlstnd.choose("EN");
  EXPECT_EQ(w->cboMaterial.listCount(), 1) << "materials of the loaded host grade";
  w->cboQRG.choose("G2");
  EXPECT_EQ(w->cboGrade.text(), "TC10") << "the loaded host grade, in the loaded areas";
  EXPECT_TRUE(w->cmdCalc.enabled());

  std::string areaOfThePickList;
  // The handler is set before the click, which shows the pick list modally. It reads gsArea while
  // the list is open and then unloads it so that the click can return. gsArea was left at 'VG', so
  // the loaded areas can appear here only if the window puts them back first.
  services.onModal("frmQRG", [&](forms::Form& pickList) {
    areaOfThePickList = gsArea;
    pickList.unload();
  });
  w->imgHelpQRG.click();
  EXPECT_EQ(areaOfThePickList, "'VN', 'VH'");
}

// Fault mended: the defaults ran again at a later activation while bNoDefault was False (a second
// window's activation reset a host's values) and after an error (their steps twice).
TEST_F(LoadTest, TheDefaultsRunOncePerWindow) {
  struct Case {
    const char* name;
    bool failing;
    // Runs after the first activation and before the second, to leave the state that could make
    // the defaults run again.
    std::function<void(FakeCalculator&)> between;
  } cases[] = {
      {"after an auxiliary window", false, [](FakeCalculator& w) { w.bNoDefault = true; }},
      {"after another window", false, [](FakeCalculator&) {}},
      {"after an error", true, [](FakeCalculator&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = app.create<FakeCalculator>();
    w->load();
    if (c.failing) {
      w->onApplyDefaults = [] { automation::raise(automation::err::DivisionByZero); };
      services.answerMessageBox(MsgResult::OK);
    }
    // Taken before show(), where the failing defaults raise their message, and compared as a
    // difference because messages add up over the cases.
    const size_t before = services.messages().size();
    w->show();
    c.between(*w);
    auto other = app.create<forms::Form>("frmOther");
    // Showing another form lets the later activate() stand for a return to the calculator.
    other->show();
    // Both flags get the opposite of what an activation leaves, so the checks below cannot pass on
    // values from the first one.
    gbQuitOnUnload = false;
    gbBackToMenu = true;
    w->activate();
    // The count is 1 for the failing case as well: defaults that raised an error count as run and
    // are not tried again.
    EXPECT_EQ(std::count(w->calls.begin(), w->calls.end(), "ApplyDefaults"), 1);
    EXPECT_EQ(services.messages().size(), before + (c.failing ? 1 : 0)) << "an error is shown once";
    EXPECT_TRUE(gbQuitOnUnload) << "every activation sets the navigation flags";
    EXPECT_FALSE(gbBackToMenu);
    EXPECT_EQ(app.mousePointer(), forms::MousePointer::Default);
    other->unload();
    dismiss(*w);
  }
}

TEST_F(LoadTest, AHostOpenedWindowTakesItsHeaderFromItsChoiceWindowCreatedByName) {
  // Replaces the plain registration made by the fixture's constructor. Only code 11 has a header,
  // the same code the window is opened with below.
  registerChoiceWindow("frmFakeChoice", [](int32_t code) -> std::optional<std::string> {
    if (code == 11) return "\u00A41067  C, D, S, T, V, W";
    return std::nullopt;
  });
  gbFromHost = true;
  for (bool backEnabled : {true, false}) {
    SCOPED_TRACE(backEnabled ? "through the choice window" : "opened directly");
    gfrmMain2.reset();
    auto w =
        openWindow<FakeCalculator>(11, false, [&](FakeCalculator& f) { f.cmdBack.setEnabled(backEnabled); });
    EXPECT_EQ(w->sHeaderText, "\u00A41067  C, D, S, T, V, W");
    // rfind with position 0 tests for a prefix: the caption has to begin with text 1067 itself, so
    // the token in sHeaderText has been replaced by its text.
    EXPECT_EQ(w->lblHeader.caption().rfind(text(1067), 0), 0u);
    ASSERT_TRUE(choiceWindow);
    EXPECT_EQ(choiceWindow->loads, 1);
    EXPECT_FALSE(choiceWindow->isLoaded());
    // The choice window is created only to supply the header, so its unload must neither end the
    // program nor lead back to a menu.
    EXPECT_FALSE(choiceWindow->quitAtUnload);
    EXPECT_FALSE(choiceWindow->backAtUnload);
    EXPECT_EQ(gfrmMain2 != nullptr, backEnabled) << "released when the window has no way back";
    dismiss(*w);
  }
}

}  // namespace
}  // namespace skeletontest
