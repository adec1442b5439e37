// SPDX-License-Identifier: MIT
// How the rough boring results are shown: rounding in either unit system, the spindle-speed limit in
// red, the cutting depth of every step, the feed boxes filled back and the unrounded tool tips.
#include <gtest/gtest.h>

#include "RoughTest.h"
#include "app/core/modQuorix.h"

namespace boringtest {
namespace {

using Texts = std::vector<std::string>;

// Feeds chosen component results into a filled window and checks what the labels, the feed boxes,
// the cutting depth list and the tool tips make of them. Each test sets the results hook through
// Giving, clicks Calculate and reads the controls. The results are metric in both unit systems, so
// an inch window has to convert before it rounds. Fields that a case leaves out keep the defaults
// of Results.
class ResultsTest : public RoughTest {};

// Power gets one decimal below 10 and none from 10 on, judged before rounding: 9.96 is below 10
// and shows as "10.0", while 10.4 shows as "10". Halves go to the even neighbour, so 548.5 gives
// 548 and 40.5 gives 40. The time comes in minutes and is shown in seconds: 0.25 gives 15.0. In
// inches 155 m/min is 508.5 ft/min, shown as 509, and 8 kW is 10.7 HP, shown as 11.
TEST_F(ResultsTest, RoundingOfEachResult) {
  struct Case {
    const char* name;
    bool inch;
    Results r;
    const char *Vc, *n, *vf, *Q, *Pc, *Tc, *Rt, *Ra, *RMS;
  } cases[] = {
      {"metric", false, {}, "155", "548", "110", "41", "2.4", "27.4", "3.2", "0.80", "0.89"},
      {"power just below 10",
       false,
       {.Pc = 9.96},
       "155",
       "548",
       "110",
       "41",
       "10.0",
       "27.4",
       "3.2",
       "0.80",
       "0.89"},
      {"power of 10 and more",
       false,
       {.Pc = 10.4},
       "155",
       "548",
       "110",
       "41",
       "10",
       "27.4",
       "3.2",
       "0.80",
       "0.89"},
      {"a speed below 50 as the component rounded it",
       false,
       {.VcRound = 47, .vc = 47.3, .Tc = 0.25},
       "47",
       "548",
       "110",
       "41",
       "2.4",
       "15.0",
       "3.2",
       "0.80",
       "0.89"},
      {"halves to even",
       false,
       {.n = 548.5, .vf = 110.5, .q = 40.5},
       "155",
       "548",
       "110",
       "40",
       "2.4",
       "27.4",
       "3.2",
       "0.80",
       "0.89"},
      {"inch", true, {.Pc = 8}, "509", "548", "4.32", "2.5", "11", "27.4", "126", "31", "35"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = c.inch ? readyWindow({"3.150", "3.543"}, true) : readyWindow();
    w->results = Giving(c.r);
    w->cmdCalc.click();
    // The speed shown is VcRound, not vc: the defaults hold 157.3 unrounded and still show 155.
    EXPECT_EQ(w->lblVc.caption(), c.Vc);
    EXPECT_EQ(w->lbln.caption(), c.n);
    EXPECT_EQ(w->lblvf.caption(), c.vf);
    EXPECT_EQ(w->lblQ.caption(), c.Q);
    EXPECT_EQ(w->lblPc.caption(), c.Pc);
    EXPECT_EQ(w->lblTc.caption(), c.Tc);
    EXPECT_EQ(w->lblRt.caption(), c.Rt);
    EXPECT_EQ(w->lblRa.caption(), c.Ra);
    EXPECT_EQ(w->lblRMS.caption(), c.RMS);
    dismiss(*w);
  }
}

TEST_F(ResultsTest, TheSpindleSpeedLimitReachedIsRed) {
  auto w = readyWindow();
  // Red starts as soon as the speed is equal to the limit: 548.3 against 548.3 or 548.2 is red,
  // against 548.4 blue. The blue case comes last in the same window, so it also shows that an
  // earlier red is taken back.
  for (auto [nmax, colour] :
       {std::pair{548.3, forms::colors::Red}, {548.2, forms::colors::Red}, {548.4, forms::colors::Blue}}) {
    SCOPED_TRACE(nmax);
    w->results = Giving({.n = 548.3, .n_max = nmax});
    w->cmdCalc.click();
    EXPECT_EQ(w->lbln.foreColor(), colour);
    // The roughness labels keep their blue whatever the limit does to the speed.
    for (forms::Label* roughness : {&w->lblRt, &w->lblRa, &w->lblRMS})
      EXPECT_EQ(roughness->foreColor(), forms::colors::Blue);
  }
}

// A step is half the difference between neighbouring diameters in ascending order, whatever the
// order of entry: 95, 100, 90 become 90, 95, 100 and give 2.5, 2.5 and the total 5.0. Two
// diameters have one step, which the total repeats.
TEST_F(ResultsTest, TheApListHoldsEveryStepThenTheTotal) {
  struct Case {
    const char* name;
    bool inch;
    std::initializer_list<const char*> diameters;
    Texts ap;
  } cases[] = {
      {"three diameters", false, {"95", "100", "90"}, {"2.5", "2.5", "5.0"}},
      {"entered largest first", false, {"100", "95"}, {"2.5", "2.5"}},
      {"inch", true, {"3.5", "3.75"}, {"0.125", "0.125"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = readyWindow(c.diameters, c.inch);
    w->results = Giving({});
    w->cmdCalc.click();
    EXPECT_EQ(entries(w->cboap), c.ap);
    // The total is the last entry and is the one selected after a calculation.
    EXPECT_EQ(w->cboap.listIndex(), static_cast<int>(c.ap.size()) - 1);
    EXPECT_EQ(w->cboap.toolTipText(), "Total ap");
    dismiss(*w);
  }
  auto w = readyWindow({"90", "95", "100"});
  w->results = Giving({});
  w->cmdCalc.click();
  w->cboap.choose(0);
  EXPECT_EQ(w->cboap.toolTipText(), "1 ap");
  w->cboap.choose(1);
  EXPECT_EQ(w->cboap.toolTipText(), "2 ap");
  // A box change clears the list with the other results.
  w->txtL.setText("60");
  EXPECT_EQ(w->cboap.listCount(), 0);
}

TEST_F(ResultsTest, EmptyFeedBoxesAreFilledFromTheResultsTheGivenOneKeepsItsText) {
  for (bool inch : {false, true}) {
    SCOPED_TRACE(inch ? "inch" : "metric");
    auto w = inch ? readyWindow({"3.150", "3.543"}, true) : readyWindow();
    // The missing leading zero is deliberate: a box written back from the result would read
    // "0.008", so ".008" shows that the typed text was left alone.
    w->txtfz.setText(inch ? ".008" : "0.2");
    w->results = Giving({.fn = 0.4, .hex = 0.19, .hm = 0.127});
    w->cmdCalc.click();
    EXPECT_EQ(w->txtfz.text(), inch ? ".008" : "0.2");
    // The results are in millimetres: 0.19 / 25.4 is 0.0075 and shows as 0.007 with three
    // decimals, while the metric box has two.
    EXPECT_EQ(w->txtHex.text(), inch ? "0.007" : "0.19");
    EXPECT_EQ(w->txthm.text(), inch ? "0.005" : "0.13");
    dismiss(*w);
  }
}

TEST_F(ResultsTest, UnroundedValuesAreToolTipsOnlyWhileSwitchedOn) {
  auto w = readyWindow();
  w->results = Giving({});
  w->cmdCalc.click();
  EXPECT_EQ(w->lblVc.toolTipText(), "");
  EXPECT_EQ(w->txtHex.toolTipText(), "");

  // The switch is a global read when results are shown, so the window needs another calculation
  // before the tips appear.
  modQuorix::gbShowTooltip = true;
  w->cmdCalc.click();
  EXPECT_EQ(w->lblVc.toolTipText(), "157.3");
  EXPECT_EQ(w->lblvf.toolTipText(), "109.66");
  EXPECT_EQ(w->lblQ.toolTipText(), "41.3");
  EXPECT_EQ(w->lblPc.toolTipText(), "2.4");
  EXPECT_EQ(w->lblTc.toolTipText(), "27.36");
  EXPECT_EQ(w->lblRt.toolTipText(), "3.2");
  EXPECT_EQ(w->txtHex.toolTipText(), "0.19");
  EXPECT_EQ(w->txtfz.toolTipText(), "0.1");  // fn over the two edges
  // The spindle speed gets no tip even while the tips are switched on.
  EXPECT_EQ(w->lbln.toolTipText(), "");
  // Switched off, the tips shown stay until the results are cleared.
  w->pressKey(forms::key::F9, forms::shift::Ctrl);
  EXPECT_FALSE(modQuorix::gbShowTooltip);
  EXPECT_EQ(w->lblVc.toolTipText(), "157.3");
  w->txtL.setText("60");
  EXPECT_EQ(w->lblVc.toolTipText(), "");
  // The feed box is an input, so clearing the results takes neither its text nor its tip.
  EXPECT_EQ(w->txtHex.toolTipText(), "0.19");
}

}  // namespace
}  // namespace boringtest
