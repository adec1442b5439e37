// SPDX-License-Identifier: MIT
// The milling window's input boxes: what a change clears and stores, the aei or Dw box emptied by the
// geometry it depends on, the feed box entered last, and the number checks.
#include <gtest/gtest.h>

#include "MillingTest.h"
#include "app/core/modQuorix.h"

namespace millingtest {
namespace {

// The tests change a box in one of two ways: setText alone, or a move of the focus to another box,
// which runs the checks made on leaving.
class InputBoxTest : public MillingTest {
 protected:
  InputBoxTest() { useFixtureDatabase(); }

  // A window of `iFormel` with results shown and a Dw or aei of 10.
  std::shared_ptr<TestMilling> shownWindow(int iFormel) {
    auto w = openWindow(iFormel);
    w->lblVc.setCaption("255");
    w->mnuCalculationformulas.setEnabled(true);
    w->txtaeiDw.setText("10");
    // Set a second time because the line that fills the aei box counts as typing while bClear is
    // on and clears the results just shown.
    w->lblVc.setCaption("255");
    w->mnuCalculationformulas.setEnabled(true);
    return w;
  }
};

// Each row changes one box to "3.9" in a fresh window and checks three separate effects: the
// stored length, the results and the aei box. The stored length matters because a box in inch
// shows three decimals only: 125 mm is 4.921 in the box but 125 / 25.4 in the variable.
TEST_F(InputBoxTest, ChangesClearTheResultsAndKeepTheExactInchLengths) {
  struct Case {
    const char* name;
    int iFormel;
    bool clear;
    // Pointers to members, so that one table can name a box and its variable for a window that is
    // created later, in the loop.
    forms::TextBox TestMilling::*box;
    double TestMilling::*stored;  // nullptr: none
    bool stores;                  // the variable takes the new value
    bool clears;                  // the results go
    bool emptiesAei;
  } cases[] = {
      {"Dc typed", 11, true, &TestMilling::txtd, &TestMilling::inch_Dc, true, true, true},
      {"Dc written by the program", 11, false, &TestMilling::txtd, &TestMilling::inch_Dc, false, false, true},
      {"an angle is no length", 11, true, &TestMilling::txtKriCD3, &TestMilling::inch_iC, false, true, true},
      {"iC typed", 12, true, &TestMilling::txtKriCD3, &TestMilling::inch_iC, true, true, true},
      {"D3 written by the program", 13, false, &TestMilling::txtKriCD3, &TestMilling::inch_iC, false, false,
       true},
      {"ap written by the program", 11, false, &TestMilling::txtap, &TestMilling::inch_ap, true, false, true},
      {"ae written by the program", 11, false, &TestMilling::txtaeDm, &TestMilling::inch_ae, true, false,
       true},
      {"Dm typed", 21, true, &TestMilling::txtaeDm, &TestMilling::inch_ae, true, true, true},
      {"aei typed", 11, true, &TestMilling::txtaeiDw, &TestMilling::inch_aei, true, true, false},
      {"teeth written by the program", 11, false, &TestMilling::txtz, nullptr, false, true, false},
      {"fz typed", 11, true, &TestMilling::txtfz, nullptr, false, false, false},
      {"hardness typed", 11, true, &TestMilling::txtHB, nullptr, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = shownWindow(c.iFormel);
    // A marker that no step of the test writes otherwise: 99 afterwards means the change did not
    // reach the variable, 3.9 that it did.
    if (c.stored) (*w).*c.stored = 99;
    // On stands for typing, off for a write by the program. With the flag off, Dc and the shared
    // angle, iC or D3 box leave their variable alone, while ap and ae store all the same. The
    // tooth count clears the results even then.
    w->bClear = c.clear;
    ((*w).*c.box).setText("3.9");
    if (c.stored) {
      EXPECT_DOUBLE_EQ((*w).*c.stored, c.stores ? 3.9 : 99);
    }
    EXPECT_EQ(w->lblVc.caption().empty(), c.clears);
    EXPECT_EQ(w->mnuCalculationformulas.enabled(), !c.clears);
    // When the aei box itself is changed it holds the new "3.9", so there is nothing to say about
    // emptying it.
    if (c.box != &TestMilling::txtaeiDw) {
      EXPECT_EQ(w->txtaeiDw.text().empty(), c.emptiesAei);
    }
    // This holds with bClear off as well: emptying the box is a change of its own and stores 0.
    if (c.emptiesAei) {
      EXPECT_DOUBLE_EQ(w->inch_aei, 0) << "the emptied box stores its 0";
    }
    w->bClear = true;
    dismiss(*w);
  }
}

// Only one of fz, hex and hm may be the input. Leaving hex with "0.2" empties fz and hm, takes
// them out of the tab order and keeps 2 as the feed code.
TEST_F(InputBoxTest, LeavingAFeedBoxWithATextKeepsItAlone) {
  struct Case {
    forms::TextBox TestMilling::*box;
    int code;
  } cases[] = {{&TestMilling::txtfz, 1}, {&TestMilling::txtHex, 2}, {&TestMilling::txthm, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    auto w = openWindow(11);
    // Writing the texts does not enforce the rule of one feed; all three stay filled until the
    // focus leaves one of them.
    w->txtfz.setText("0.1");
    w->txtHex.setText("0.2");
    w->txthm.setText("0.05");
    w->lblVc.setCaption("255");
    forms::TextBox& box = (*w).*c.box;
    box.setFocus();
    EXPECT_EQ(w->feedInput(), c.code);
    // The teeth box serves only as a target: moving the focus there is what makes the feed box run
    // its leave step.
    w->txtz.setFocus();
    for (forms::TextBox* feed : {&w->txtfz, &w->txtHex, &w->txthm}) {
      EXPECT_EQ(feed->text().empty(), feed != &box);
      EXPECT_EQ(feed->tabStop(), feed == &box);
    }
    EXPECT_EQ(w->lblVc.caption(), "255") << "a feed computes and clears nothing";
    dismiss(*w);
  }
}

// Focus alone sets the feed code, here 3 for hm. The other feeds are emptied only if the box left
// has a text, so fz keeps its 0.1.
TEST_F(InputBoxTest, FocusingAFeedBoxMakesItTheFeedInputAndLeavingItEmptyChangesNothing) {
  auto w = openWindow(11);
  w->txtfz.setText("0.1");
  w->txthm.setFocus();
  w->txtz.setFocus();
  EXPECT_EQ(w->feedInput(), 3);
  EXPECT_EQ(w->txtfz.text(), "0.1");
}

// Three outcomes of leaving a box: a number is completed, a text that is no number brings the
// focus back, and the engagement boxes let any text pass.
TEST_F(InputBoxTest, NumberChecksOnLeavingABox) {
  auto w = openWindow(11);
  w->txtap.setFocus();
  w->txtap.enter(".5");
  w->txtz.setFocus();
  EXPECT_EQ(w->txtap.text(), "0.5");
  EXPECT_TRUE(w->txtz.hasFocus());

  w->txtap.setFocus();
  w->txtap.enter("5x");
  // The answer has to be queued first, because the message appears while the focus is moving.
  services.answerMessageBox(forms::MsgResult::OK);
  w->txtz.setFocus();
  EXPECT_TRUE(w->txtap.hasFocus());
  ASSERT_EQ(services.messages().size(), 1u);
  EXPECT_EQ(services.messages()[0].prompt, "ap: the value must be a number.");
  EXPECT_EQ(w->sbStatusBar.panelText(1), text(1058));
  EXPECT_EQ(services.beeps(), 1);

  // Any text leaves the engagement boxes: letters read as 0.
  for (forms::TextBox* box : {&w->txtaeDm, &w->txtaeiDw}) {
    // A valid ap replaces the rejected "5x"; otherwise leaving that box would be refused again and
    // the focus would not reach the engagement box.
    w->txtap.setText("3");
    box->setFocus();
    box->enter("abc");
    w->txtz.setFocus();
    EXPECT_TRUE(w->txtz.hasFocus());
  }
  EXPECT_DOUBLE_EQ(w->inch_aei, 0);
}

}  // namespace
}  // namespace millingtest
