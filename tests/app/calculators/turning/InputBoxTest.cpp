// SPDX-License-Identifier: MIT
// The input boxes: the tool-life range, the tool life and passes excluding each other, results cleared
// by changes, and the coupling of the feed boxes in metric and inch units.
#include <gtest/gtest.h>

#include <cmath>

#include "Orvalis/IUtil.h"
#include "TurningTest.h"
#include "app/core/modQuorix.h"
#include "platform/automation/CreateObject.h"
#include "platform/runtime/Format.h"

namespace turningtest {
namespace {

using forms::MsgResult;

// Each test works on the fixture database, whose groups, grades and tool lives give the numbers
// expected below.
class InputBoxTest : public TurningTest {
 protected:
  InputBoxTest() { useFixtureDatabase(); }

  // A window with group P1 and the grade chosen, all boxes empty.
  std::shared_ptr<TestTurning> windowWithGrade(const char* grade, int iFormel = 13, bool inch = false) {
    // The group comes first because choosing it fills the grade list. Choosing the grade then
    // brings its tool life range, on which the checks of txtt depend.
    auto w = openWindow(iFormel, inch);
    w->cboQRG.choose("P1");
    w->cboGrade.choose(grade);
    return w;
  }

  // The other two feed values as the component completes them from one (metric, mm and degrees).
  static std::array<std::string, 3> completed(double fn, double kr, double re, double ap, const char* pattern,
                                              double unit = 1) {
    // The expected feeds come from the same component the window uses, so these tests check the
    // window's units, formatting and choice of leading box, not the formula itself.
    auto c = automation::createTyped<Rennick::TurningComponent>("Rennick.clsTurning");
    auto util = automation::createTyped<Orvalis::IUtil>("Orvalis.Util");
    c->fn = fn;
    // The component takes the angle in radians: 95 degrees goes in as about 1.658.
    c->KappaR = util->Radians(kr).toDouble();
    c->re = re;
    c->ap = ap;
    // An ASSERT would not compile here, because it returns without a value and this function
    // returns an array.
    EXPECT_TRUE(c->Calc_hex_hm());
    // The order is fn, hex, hm, so callers read hex at index 1 and hm at index 2. Dividing by
    // `unit` turns millimetres back into inches when it is 25.4.
    return {runtime::formatNumber(c->fn / unit, pattern), runtime::formatNumber(c->hex / unit, pattern),
            runtime::formatNumber(c->hm / unit, pattern)};
  }

  // The user leaves `box` for `next`: Validate, LostFocus, GotFocus.
  static bool leave(forms::TextBox& box, forms::TextBox& next) {
    // Focusing `box` first also leaves whichever box held the focus before. The result is that of
    // the second move, which is false when the check of `box` refuses to let go.
    box.setFocus();
    return next.setFocus();
  }
};

// The limits are a third and three times the grade's tool life, rounded: 15 gives 5 to 45, 10
// gives 3 to 30 and 20 gives 7 to 60. The typed value is rounded before it is compared, with a
// half going to the even number, so 4.6 counts as 5 and passes while 4.5 counts as 4 and 2.5 as 2,
// and both are refused.
TEST_F(InputBoxTest, TheToolLifeBoxAcceptsAThirdToThreeTimesTheGradesToolLife) {
  struct Case {
    const char* name;
    const char* grade;
    const char* typed;
    const char* message;  // "" when accepted
  } cases[] = {
      {"4.6 rounds to 5", "TC10", "4.6", ""},
      {"4.5 rounds to 4", "TC10", "4.5", "You can't enter a value lower than 5"},
      {"4.4", "TC10", "4.4", "You can't enter a value lower than 5"},
      {"upper bound", "TC10", "45", ""},
      {"above", "TC10", "46", "You can't enter a value higher than 45"},
      {"decimal comma", "TC10", "45,4", ""},
      {"empty", "TC10", "", ""},
      {"TLIFE 10, lower bound", "TC20", "3", ""},
      {"TLIFE 10, below", "TC20", "2.5", "You can't enter a value lower than 3"},
      {"TLIFE 10, above", "TC20", "31", "You can't enter a value higher than 30"},
      {"TLIFE 20, below", "TC30", "6.4", "You can't enter a value lower than 7"},
      {"TLIFE 20, upper bound", "TC30", "60", ""},
  };
  auto w = openWindow(13);
  w->cboQRG.choose("P1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w->cboGrade.choose(c.grade);
    // One window and one message list serve all the cases, so the count is taken afresh and
    // compared as a difference.
    const size_t before = services.messages().size();
    w->txtt.setFocus();
    w->txtt.setText(c.typed);
    const bool refused = *c.message != '\0';
    // The answer has to be queued beforehand, because the message box appears inside the setFocus
    // call that follows.
    if (refused) services.answerMessageBox(MsgResult::OK);
    EXPECT_EQ(w->txtap.setFocus(), !refused);
    if (refused) {
      ASSERT_EQ(services.messages().size(), before + 1);
      EXPECT_EQ(services.messages().back().prompt, c.message);
      EXPECT_EQ(services.messages().back().icon(), forms::msgbox::Exclamation);
      // A refused entry stays as typed and keeps the focus, so the user can correct it.
      EXPECT_TRUE(w->txtt.hasFocus());
      EXPECT_EQ(w->txtt.text(), c.typed);
    }
    // An empty box is accepted, so emptying it lets the focus leave before the next case chooses
    // another grade.
    w->txtt.setText("");
    w->txtap.setFocus();
  }
}

// The number check names the box: the status bar alone does not say which box it means.
TEST_F(InputBoxTest, LettersInTheToolLifeBoxAreRefusedByTheNumberCheckByName) {
  auto w = windowWithGrade("TC10");
  w->txtt.setFocus();
  w->txtt.setText("abc");
  services.answerMessageBox(forms::MsgResult::OK);
  EXPECT_FALSE(w->txtap.setFocus());
  // There is one message in all: the range check adds none of its own for the same text.
  ASSERT_EQ(services.messages().size(), 1u);
  EXPECT_EQ(services.messages()[0].prompt, "Tool life: the value must be a number.");
  EXPECT_EQ(services.beeps(), 1);
  EXPECT_EQ(w->sbStatusBar.panelText(1), text(1058));
}

TEST_F(InputBoxTest, ToolLifeAndPassesEmptyEachOther) {
  auto w = windowWithGrade("TC10");
  // A caption written by hand stands for an earlier result, so no calculation is needed to see it
  // cleared.
  w->lblVc.setCaption("250");
  w->txtt.setText("20");
  w->txtnap.setText("3");
  EXPECT_EQ(w->txtt.text(), "");
  EXPECT_EQ(w->lblVc.caption(), "");
  w->txtt.setText("12");
  EXPECT_EQ(w->txtnap.text(), "");
  // While the window writes boxes itself neither empties the other.
  w->bClear = false;
  w->txtnap.setText("2");
  EXPECT_EQ(w->txtt.text(), "12");
}

TEST_F(InputBoxTest, ChangesClearTheResultsAsEachBoxDoes) {
  struct Case {
    const char* name;
    // A pointer to member names the box without a window, so the table can be built before the
    // window is opened.
    forms::TextBox TestTurning::*box;
    // This column applies while bClear is false and the next one while it is true. Only the
    // highest spindle speed clears the results in both states; feed and hardness clear them in
    // neither.
    bool clearsWhileWindowWrites;
    bool clears;
  } cases[] = {
      {"ap", &TestTurning::txtap, false, true},
      {"lz", &TestTurning::txtlz, false, true},
      {"highest spindle speed", &TestTurning::txtMaxn, true, true},
      {"feed", &TestTurning::txtfn, false, false},
      {"hardness", &TestTurning::txtHB, false, false},
  };
  auto w = windowWithGrade("TC10");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The two passes write different texts, 7 and then 8, so the second write is a real change as
    // well.
    for (bool clear : {true, false}) {
      w->bClear = clear;
      w->lblVc.setCaption("250");
      // The tooltip carries the result with one more decimal than the caption, and the two must
      // disappear together.
      w->lblVc.setToolTipText("251.3");
      ((*w).*c.box).setText(clear ? "7" : "8");
      const bool cleared = clear ? c.clears : c.clearsWhileWindowWrites;
      EXPECT_EQ(w->lblVc.caption(), cleared ? "" : "250");
      EXPECT_EQ(w->lblVc.toolTipText(), cleared ? "" : "251.3");
    }
  }
  // The loop ends with bClear false, a state in which the depth box would clear nothing.
  w->bClear = true;
  // A leading point gets its zero when the box is checked, and that write clears too.
  w->lblVc.setCaption("250");
  w->txtap.setFocus();
  w->txtap.setText(".5");
  // Typing .5 has already cleared the caption. Writing it again leaves only the correction to 0.5
  // as the cause when it is empty at the end.
  w->lblVc.setCaption("250");
  w->txtlz.setFocus();
  EXPECT_EQ(w->txtap.text(), "0.5");
  EXPECT_EQ(w->lblVc.caption(), "");
}

// Leaving the depth box, not a feed box, starts the completion here. The feed typed as 0.2 is
// itself rewritten with two decimals as 0.20.
TEST_F(InputBoxTest, LeavingAGeometryBoxCompletesTheFeedsInMetricUnits) {
  auto w = windowWithGrade("TC10");
  w->txtfn.setFocus();
  w->txtfn.setText("0.2");
  w->txtKriC.setText("95");
  w->txtre.setText("0.8");
  w->txtap.setText("2.5");
  leave(w->txtap, w->txtlz);
  const auto expected = completed(0.2, 95, 0.8, 2.5, "0.00");
  EXPECT_EQ(w->txtfn.text(), "0.20");
  EXPECT_EQ(w->txtHex.text(), expected[1]);
  EXPECT_EQ(w->txthm.text(), expected[2]);
  // Without this check, two zeros would also agree with each other and the comparison above would
  // prove little.
  EXPECT_NE(w->txtHex.text(), "0.00");

  // The hex box entered last: fn and hm follow from it.
  w->txtHex.setFocus();
  w->txtHex.setText("0.1");
  // The code 2 marks txtHex as the feed box entered last, from which the other two are worked out.
  EXPECT_EQ(w->feedInput(), 2);
  leave(w->txtHex, w->txtlz);
  // Only the box that leads stays in the tab order; the two computed ones are skipped.
  EXPECT_TRUE(w->txtHex.tabStop());
  EXPECT_FALSE(w->txtfn.tabStop());
  EXPECT_FALSE(w->txthm.tabStop());
  EXPECT_EQ(w->txtHex.text(), "0.10");

  // A feed box emptied while its code is still the last one: a feed of 0 comes back in all three.
  w->txtHex.setText("");
  // The box being left is the depth box, so the completion runs with code 2 and reads the empty
  // txtHex as 0. Leaving an empty feed box itself is another matter, as the next test shows.
  leave(w->txtap, w->txtlz);
  EXPECT_EQ(w->txtfn.text(), "0.00");
  EXPECT_EQ(w->txtHex.text(), "0.00");
  EXPECT_EQ(w->txthm.text(), "0.00");
}

// The geometry is complete and txtHex is filled, so the empty box being left is the only thing
// that can hold the completion back.
TEST_F(InputBoxTest, LeavingAnEmptyFeedBoxDoesNothing) {
  auto w = windowWithGrade("TC10");
  w->txtKriC.setText("95");
  w->txtre.setText("0.8");
  w->txtap.setText("2.5");
  w->txtHex.setText("0.2");
  w->txtfn.setFocus();
  leave(w->txtfn, w->txtlz);
  // The text is still 0.2 as typed; a completion would have rewritten it with two decimals as
  // 0.20.
  EXPECT_EQ(w->txtHex.text(), "0.2");
  EXPECT_TRUE(w->txtHex.tabStop());
  EXPECT_TRUE(w->txtfn.tabStop());
}

// In inch units the box takes the lead angle, and Kr is 90 minus it: 0 gives 90, -5 gives 95, and
// 90 gives 0, which stops the coupling just as a metric angle of 0 does. A host switches the
// coupling off in metric units only.
TEST_F(InputBoxTest, TheCouplingNeedsAngleDepthAndCornerRadius) {
  struct Case {
    const char* name;
    int iFormel;
    bool inch;
    bool host;
    // For the round insert, 12.7 goes into the same txtKriC box, and no corner radius is needed.
    const char *angle, *re, *ap;
    bool coupled;
  } cases[] = {
      {"metric, no corner radius", 13, false, false, "95", "", "2.5", false},
      {"metric, no depth", 13, false, false, "95", "0.8", "", false},
      {"metric, entering angle 0", 13, false, false, "0", "0.8", "2.5", false},
      {"metric, a host opened the window", 13, false, true, "95", "0.8", "2.5", false},
      {"round insert without corner radius", 23, false, false, "12.7", "", "2.5", true},
      {"inch, lead angle 0 is Kr 90", 13, true, false, "0", "0.031", "0.1", true},
      {"inch, lead angle 90 is Kr 0", 13, true, false, "90", "0.031", "0.1", false},
      {"inch, a host opened the window", 13, true, true, "-5", "0.031", "0.1", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The flag is set for each case, also to false, because it is global and would otherwise carry
    // over from a host case to the next one.
    modQuorix::gbFromHost = c.host;
    if (c.host) installChoiceMenu();
    auto w = openWindow(c.iFormel, c.inch);
    w->txtfn.setFocus();
    w->txtfn.setText(c.inch ? "0.008" : "0.2");
    w->txtKriC.setText(c.angle);
    // Round inserts do not show the corner radius box, so nothing is typed there.
    if (c.iFormel < 20) w->txtre.setText(c.re);
    w->txtap.setText(c.ap);
    // With txtHex emptied, whatever it holds after the move can only come from the coupling.
    w->txtHex.setText("");
    leave(w->txtap, w->txtlz);
    EXPECT_EQ(w->txtHex.text().empty(), !c.coupled);
    // A missing value leaves the feeds alone silently; it is not reported as a wrong entry.
    EXPECT_TRUE(services.messages().empty());
    dismiss(*w);
  }
}

TEST_F(InputBoxTest, InchUnitsCompleteTheFeedsFromTheEnteringAngle) {
  auto w = openWindow(13, true);
  w->txtfn.setFocus();
  w->txtfn.setText("0.008");
  w->txtKriC.setText("0");  // lead angle 0: Kr 90
  w->txtre.setText("0.031");
  w->txtap.setText("0.1");
  leave(w->txtap, w->txtlz);
  // The component works in millimetres, so 0.008, 0.031 and 0.1 inch go in as 0.2032, 0.7874 and
  // 2.54. The results are divided by 25.4 and shown with three decimals, where metric units use
  // two.
  const auto expected = completed(0.008 * 25.4, 90, 0.031 * 25.4, 0.1 * 25.4, "0.000", 25.4);
  EXPECT_EQ(w->txtfn.text(), "0.008");
  EXPECT_EQ(w->txtHex.text(), expected[1]);
  EXPECT_EQ(w->txthm.text(), expected[2]);
}

}  // namespace
}  // namespace turningtest
