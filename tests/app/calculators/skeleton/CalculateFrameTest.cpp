// SPDX-License-Identifier: MIT
// The calculation frame: what each outcome leaves on the screen, the hardness it reads, and a
// component that cannot be created.
#include <gtest/gtest.h>

#include <algorithm>

#include "SkeletonTest.h"
#include "app/core/modQuorix.h"
#include "platform/automation/AutomationError.h"

namespace skeletontest {
namespace {

using namespace modQuorix;
using forms::MsgResult;

// Checks what a click on Calculate leaves behind, and how the hardness box is read, on a
// FakeCalculator whose component steps are scripted. The scripted steps decide how a calculation
// ends; the tests then compare the window's controls, the messages kept by services and the fake's
// call record. Answers to message boxes are queued before the click that raises them.
class CalculateFrameTest : public SkeletonTest {};

// Matches a whole entry, so "AfterCalculation " without an outcome name finds nothing; the case
// that never calculates relies on that.
bool called(const FakeCalculator& w, const std::string& hook) {
  return std::find(w.calls.begin(), w.calls.end(), hook) != w.calls.end();
}

TEST_F(CalculateFrameTest, EachOutcomeLeavesItsOwnScreen) {
  struct Case {
    const char* name;
    const char* hardness;
    std::function<void(FakeCalculator&)> script;
    const char* message;  // the prompt's start; "" for none
    const char* result;
    bool reportItems;
    const char* outcome;  // "" when nothing was calculated
  } cases[] = {
      {"calculated", "180", [](FakeCalculator&) {}, "", "42", true, "Calculated"},
      {"refused by the component", "180",
       [](FakeCalculator& w) {
         // Stored now and run later by CallComponent. False together with ErrMsg makes the outcome
         // Refused: the prompt repeats ErrMsg and the report items stay available, though the
         // result is empty.
         w.method = [](FakeComponent& c) {
           c.ErrMsg = "out of range - choose larger value!";
           return false;
         };
       },
       "out of range - choose larger value!", "", true, "Refused"},
      {"an input step reported its error", "180",
       [](FakeCalculator& w) { w.inputs = [](FakeComponent&) { return false; }; }, "", "", false, "Failed"},
      {"an error raised inside", "180",
       [](FakeCalculator& w) {
         // The return type must be spelled out: the body returns nothing, and a lambda deduced as
         // void does not fit std::function<bool(FakeComponent&)>.
         w.method = [](FakeComponent&) -> bool { automation::raise(automation::err::DivisionByZero); };
       },
       "11\r\n", "", false, "Failed"},
      {"an empty hardness box", "", [](FakeCalculator&) {}, "HB must be greater than 0.", "", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = ready();
    // Start from a stale result and enabled report items, so that an empty caption or a disabled
    // item afterwards can only come from the click.
    w->lblResult.setCaption("old");
    for (forms::Menu* item : {&w->mnuFileSaveAs, &w->mnuFilePrintPreview, &w->mnuPopUpPreview})
      item->setEnabled(true);
    w->txtHB.setText(c.hardness);
    c.script(*w);
    if (*c.message) services.answerMessageBox(MsgResult::OK);
    const size_t before = services.messages().size();
    w->cmdCalc.click();

    EXPECT_EQ(services.messages().size(), before + (*c.message ? 1 : 0));
    if (*c.message) {
      // Compares the start of the prompt only: for the raised error the case gives just the number
      // and line break, "11\r\n", and leaves the description open.
      EXPECT_EQ(services.messages().back().prompt.rfind(c.message, 0), 0u);
    }
    EXPECT_EQ(w->lblResult.caption(), c.result);
    for (forms::Menu* item : {&w->mnuFileSaveAs, &w->mnuFilePrintPreview, &w->mnuPopUpPreview})
      EXPECT_EQ(item->enabled(), c.reportItems) << item->displayName();
    EXPECT_EQ(called(*w, "CalculatedItems"), std::string(c.outcome) == "Calculated");
    EXPECT_EQ(called(*w, std::string("AfterCalculation ") + c.outcome), *c.outcome != '\0');
    if (*c.outcome) {
      // The fake records the panel's text at the moment its inputs step runs, which proves the
      // text was there during the calculation and not merely set at some time.
      EXPECT_TRUE(called(*w, "inputs, panel: Calculating...")) << "shown while it calculates";
    }
    EXPECT_EQ(w->sbStatusBar.panelText(1), "") << "never left behind";
    EXPECT_EQ(app.mousePointer(), forms::MousePointer::Default);
    dismiss(*w);
  }
}

TEST_F(CalculateFrameTest, AComponentThatCannotBeCreatedEndsTheProgramNamingIt) {
  auto w = ready();
  // The inputs step stands in for the failed creation by throwing the error with the component's
  // ProgId, the name the prompt must show.
  w->inputs = [](FakeComponent&) -> bool {
    throw automation::AutomationError(automation::err::CannotCreateObject, FakeComponent::ProgId);
  };
  services.answerMessageBox(MsgResult::OK);
  app.dispatch([&] { w->cmdCalc.click(); });
  ASSERT_EQ(prompts().size(), 1u);
  EXPECT_EQ(prompts()[0], "429\r\nComponent Rennick.clsFake is missing on this computer!");
  EXPECT_TRUE(services.ended());
}

// Fault mended: the hardness was read with the locale's whole-number conversion, so that "250,5" was
// 2505 where the decimal separator is a point.
TEST_F(CalculateFrameTest, TheHardnessIsReadWithEitherSeparator) {
  // Halves go to the even neighbour: 250.5 gives 250 and 251.5 gives 252. A text with both
  // separators is a type mismatch, and 9999999999 exceeds the int32_t limit of 2147483647.
  struct Case {
    const char* typed;
    int32_t hardness;  // when no error
    int32_t error;
  } cases[] = {
      {"250,5", 250, 0},
      {"250.5", 250, 0},
      {"251.5", 252, 0},
      {" 180 ", 180, 0},
      {"", 0, automation::err::TypeMismatch},
      {"abc", 0, automation::err::TypeMismatch},
      {"1.250,5", 0, automation::err::TypeMismatch},
      {"9999999999", 0, automation::err::Overflow},
  };
  auto w = load();
  for (const runtime::NumberLocale locale :
       {runtime::NumberLocale{'.', ','}, runtime::NumberLocale{',', '.'}}) {
    // Each text must give the same result under both locales, so neither the point nor the comma
    // may be taken for a thousands separator.
    runtime::setCurrentLocale(locale);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.typed) + " with the decimal " + locale.decimal);
      w->txtHB.setText(c.typed);
      try {
        EXPECT_EQ(w->HardnessValue(), c.hardness);
        // Reached only when nothing was thrown, so a text that should have been refused fails here
        // even if its value happens to match.
        EXPECT_EQ(c.error, 0);
      } catch (const automation::AutomationError& e) {
        EXPECT_EQ(e.number(), c.error);
      }
    }
  }
}

}  // namespace
}  // namespace skeletontest
