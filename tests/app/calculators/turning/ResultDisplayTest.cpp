// SPDX-License-Identifier: MIT
// How the results are shown: rounding, ranges by the direction of the cut, limits in red, units, the
// passes and the unrounded tool tips.
#include <gtest/gtest.h>

#include "TurningTest.h"
#include "app/core/modQuorix.h"

namespace turningtest {
namespace {

// The tests check what the window makes of known numbers. `window` opens it with a group, a grade
// and the common inputs; `calculate` enters diameters and feed, puts a Results into the component
// through the `results` hook and clicks Calculate, after which captions, colours and tool tips are
// compared. The last test installs no hook and so runs the real component.
constexpr forms::Color Red = forms::rgb(255, 0, 0);
constexpr forms::Color Blue = forms::rgb(0, 0, 255);

// What the component gives back, all metric.
struct Results {
  // Most values carry more decimals than the window shows, so that rounding is visible. The
  // largest speed and spindle speed are twice the smallest, as the diameters 100 and 50 ask. A
  // case names only the fields it changes, in the order declared here.
  double VcRound = 250, vc = 251.37, VcMax = 262.4, VcMin = 131.2, nMax = 1670.6, nMin = 835.3;
  double n_max = 10000, nap = 2.5, q = 300.4, Pc = 4.2, Tc = 1.234, Rt = 12.34, Ra = 1.6, RMS = 1.8;
  double fn = 0.2, hex = 0.19, hm = 0.17, t = 15;
};

class ResultDisplayTest : public TurningTest {
 protected:
  ResultDisplayTest() { useFixtureDatabase(); }

  std::shared_ptr<TestTurning> window(bool inch = false) {
    auto w = openWindow(13, inch);
    w->cboQRG.choose("P1");
    w->cboGrade.choose("TC10");
    // The inch lead angle is counted from 90 degrees: 90 - 95 = -5, the same tool position as the
    // metric 95.
    w->txtKriC.setText(inch ? "-5" : "95");  // the lead angle in inch
    w->txtre.setText("0.8");
    w->txtap.setText("2.5");
    w->txtlz.setText("20");
    return w;
  }

  // Calculates with Dm1 and Dm2 given, the component's results standing in.
  static void calculate(TestTurning& w, const char* dm1, const char* dm2, Results r) {
    w.txtd(0).setText(dm1);
    w.txtd(1).setText(dm2);
    // The feed per revolution is the box given; hex and hm are left for the window to fill from
    // the results.
    w.txtfn.setText("0.2");
    // The hook stays in the window after this method returns, so it holds its own copy of r; a
    // reference would dangle. The next call replaces it.
    w.results = [r](Rennick::TurningComponent& c) {
      c.VcRound = r.VcRound, c.vc = r.vc, c.VcMax = r.VcMax, c.VcMin = r.VcMin, c.nMax = r.nMax,
      c.nMin = r.nMin;
      c.n_max = r.n_max, c.nap = r.nap, c.q = r.q, c.Pc = r.Pc, c.Tc = r.Tc, c.Rt = r.Rt, c.Ra = r.Ra;
      c.RMS = r.RMS, c.fn = r.fn, c.hex = r.hex, c.hm = r.hm, c.t = r.t;
      // The method's answer: true lets the window go on to show the results.
      return true;
    };
    w.cmdCalc.click();
  }
};

TEST_F(ResultDisplayTest, RangesBeginAtTheStartDiameter) {
  // From 100 to 50 the cut starts at the larger diameter, so the speeds fall, 262.4 to 131.2,
  // while the spindle speeds rise, 835.3 to 1670.6. From 50 to 100 both ranges turn round. Where
  // both ends round to the same number, as 200.4 and 200.1 do, a single number stands for the
  // range.
  struct Case {
    const char* name;
    const char *dm1, *dm2;
    Results r;
    const char *speeds, *spindle;
  } cases[] = {
      {"towards the centre", "100", "50", {}, "262 - 131", "835 - 1671"},
      {"outwards", "50", "100", {}, "131 - 262", "1671 - 835"},
      {"one diameter",
       "80",
       "80",
       {.VcMax = 200.4, .VcMin = 200.4, .nMax = 797.4, .nMin = 797.4},
       "200",
       "797"},
      // Not "200 - 200": the speeds come back from the spindle speeds and differ in their last bits.
      {"speeds equal only when rounded",
       "80",
       "80",
       {.VcMax = 200.4, .VcMin = 200.1, .nMax = 797.4, .nMin = 797.2},
       "200",
       "797"},
  };
  auto w = window();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    calculate(*w, c.dm1, c.dm2, c.r);
    EXPECT_EQ(w->lblVcStartStop.caption(), c.speeds);
    EXPECT_EQ(w->lbln.caption(), c.spindle);
    // The caption comes from VcRound; vc, 251.37, would have given 251.
    EXPECT_EQ(w->lblVc.caption(), "250");
    EXPECT_EQ(w->lbln.foreColor(), Blue);
  }
}

TEST_F(ResultDisplayTest, RoundingOfEachResult) {
  // The inch row is the metric results converted and then rounded: 250 m/min / 0.3048 = 820.2
  // gives 820, and Ra 1.6 times 39.37 = 62.99 gives 63. Power and passes lose their decimal from
  // 10 on, judged before rounding: 9.96 still shows as 10.0, but 10.4 as 10. Halves go to the even
  // neighbour, so 12.5 passes become 12 and 13.5 become 14.
  struct Case {
    const char* name;
    bool inch;
    Results r;
    const char *Vc, *speeds, *Q, *Pc, *Tc, *Rt, *Ra, *RMS, *passes;
  } cases[] = {
      {"metric", false, {}, "250", "262 - 131", "300", "4.2", "1.23", "12.3", "1.60", "1.80", "2.5"},
      {"power just below 10",
       false,
       {.Pc = 9.96},
       "250",
       "262 - 131",
       "300",
       "10.0",
       "1.23",
       "12.3",
       "1.60",
       "1.80",
       "2.5"},
      {"power of 10 and more",
       false,
       {.nap = 12.5, .Pc = 10.4},
       "250",
       "262 - 131",
       "300",
       "10",
       "1.23",
       "12.3",
       "1.60",
       "1.80",
       "12"},
      {"halves to even",
       false,
       {.nap = 13.5, .q = 302.5},
       "250",
       "262 - 131",
       "302",
       "4.2",
       "1.23",
       "12.3",
       "1.60",
       "1.80",
       "14"},
      {"inch", true, {.Pc = 8}, "820", "861 - 430", "18.3", "11", "1.23", "486", "63", "71", "2.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The unit is given when a window opens, so each case has a window of its own.
    auto w = window(c.inch);
    // 4 and 2 inches keep the direction of 100 and 50 mm, so the speed ranges run the same way.
    calculate(*w, c.inch ? "4" : "100", c.inch ? "2" : "50", c.r);
    EXPECT_EQ(w->lblVc.caption(), c.Vc);
    EXPECT_EQ(w->lblVcStartStop.caption(), c.speeds);
    EXPECT_EQ(w->lblQ.caption(), c.Q);
    EXPECT_EQ(w->lblPc.caption(), c.Pc);
    EXPECT_EQ(w->lblTc.caption(), c.Tc);
    EXPECT_EQ(w->lblRt.caption(), c.Rt);
    EXPECT_EQ(w->lblRa.caption(), c.Ra);
    EXPECT_EQ(w->lblRMS.caption(), c.RMS);
    EXPECT_EQ(w->txtnap.text(), c.passes);
    EXPECT_EQ(w->txtt.text(), "15.0");
    dismiss(*w);
  }
}

TEST_F(ResultDisplayTest, TheHighestSpindleSpeedReachedIsRedAndEndsThePasses) {
  auto w = window();
  // Put there by hand because the tips are switched off: an empty tip afterwards shows that the
  // calculation cleared it.
  w->txtnap.setToolTipText("2.5");
  // Equal to the limit already counts as reached.
  calculate(*w, "100", "50", {.nMax = 10000, .n_max = 10000});
  EXPECT_EQ(w->lbln.foreColor(), Red);
  EXPECT_EQ(w->txtnap.text(), "");
  EXPECT_EQ(w->txtnap.toolTipText(), "");
  // The same window with 1670.6 against 10000: the red must not outlast the calculation that
  // caused it.
  calculate(*w, "100", "50", {});
  EXPECT_EQ(w->lbln.foreColor(), Blue);
}

TEST_F(ResultDisplayTest, AWiperRoughnessIsRedWhenTheCutIsNoPlainFacing) {
  struct Case {
    const char* name;
    const char* edge;
    const char *dm1, *dm2, *lz;
    forms::Color colour;
  } cases[] = {
      {"wiper, diameters differ", "Wiper", "100", "50", "20", Red},
      {"wiper, one diameter", "Wiper", "80", "80", "20", Blue},
      {"wiper, no length", "Wiper", "100", "50", "0", Blue},
      {"conventional", "Conventional", "100", "50", "20", Blue},
  };
  // One window for all cases, with the red one first, so the blue ones also show that the colour
  // is set back.
  auto w = window();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w->cboWiper.choose(c.edge);
    // Replaces the 20 that `window` entered. Red needs all three together: a wiper edge, a length
    // other than 0 and two different diameters.
    w->txtlz.setText(c.lz);
    calculate(*w, c.dm1, c.dm2, {});
    for (forms::Label* roughness : {&w->lblRt, &w->lblRa, &w->lblRMS})
      EXPECT_EQ(roughness->foreColor(), c.colour);
  }
}

TEST_F(ResultDisplayTest, UnroundedValuesAreToolTipsOnlyWhileSwitchedOn) {
  auto w = window();
  calculate(*w, "100", "50", {});
  EXPECT_EQ(w->lblVc.toolTipText(), "");
  EXPECT_EQ(w->txtHex.toolTipText(), "");

  modQuorix::gbShowTooltip = true;
  calculate(*w, "100", "50", {});
  // The tip gives vc, the unrounded speed, while the caption stays at the 250 of VcRound.
  EXPECT_EQ(w->lblVc.toolTipText(), "251.37");
  EXPECT_EQ(w->lblQ.toolTipText(), "300.4");
  EXPECT_EQ(w->lblPc.toolTipText(), "4.2");
  EXPECT_EQ(w->lblTc.toolTipText(), "1.234");
  EXPECT_EQ(w->lblRt.toolTipText(), "12.34");
  EXPECT_EQ(w->txtHex.toolTipText(), "0.19");
  EXPECT_EQ(w->txtt.toolTipText(), "15");
  EXPECT_EQ(w->txtnap.toolTipText(), "2.5");
  // The spindle speed gets no tip even while the tips are switched on.
  EXPECT_EQ(w->lbln.toolTipText(), "");

  // Switched off again: the feed boxes keep their tips; clearing the results removes the others.
  modQuorix::gbShowTooltip = false;
  calculate(*w, "100", "50", {});
  EXPECT_EQ(w->txtHex.toolTipText(), "0.19");
}

TEST_F(ResultDisplayTest, TheFeedBoxGivenKeepsItsTextTheOthersAreFilled) {
  auto w = window(true);
  // 0.2032 mm is 0.008 inch, yet txtfn keeps the 0.2 typed into it. The others are converted to
  // three decimals: 0.19 / 25.4 = 0.00748 and 0.17 / 25.4 = 0.00669 both give 0.007.
  calculate(*w, "4", "2", {.fn = 0.2032, .hex = 0.19, .hm = 0.17});
  EXPECT_EQ(w->txtfn.text(), "0.2");
  EXPECT_EQ(w->txtHex.text(), "0.007");
  EXPECT_EQ(w->txthm.text(), "0.007");
}

// Removal rate and cutting time belong to a cut path, a length or two diameters apart: without one the
// component gives 0 for both, which is no result. The other results stand.
TEST_F(ResultDisplayTest, WithoutACutPathRemovalRateAndTimeStayEmpty) {
  // With the tips switched off they would be empty in every case and the comparison below could
  // not tell the cases apart.
  modQuorix::gbShowTooltip = true;
  struct Case {
    const char* name;
    const char *lz, *dm1, *dm2;
    bool shown;
  } cases[] = {
      {"a length along one diameter", "20", "100", "100", true},
      {"facing without a length", "", "100", "50", true},
      {"no length, one diameter", "", "100", "100", false},
      {"a length of 0, one diameter", "0", "100", "100", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = window();
    w->txtlz.setText(c.lz);
    w->txtd(0).setText(c.dm1);
    w->txtd(1).setText(c.dm2);
    w->txtfn.setText("0.2");
    w->cmdCalc.click();
    // The power shows that the calculation ran, so an empty Q or Tc is not just a refused
    // calculation.
    EXPECT_NE(w->lblPc.caption(), "");
    for (forms::Label* result : {&w->lblQ, &w->lblTc}) {
      // Compares two truths: the caption must be empty exactly when the case shows no result.
      EXPECT_EQ(result->caption().empty(), !c.shown) << result->name() << " '" << result->caption() << "'";
      EXPECT_EQ(result->toolTipText().empty(), !c.shown) << result->name();
    }
    dismiss(*w);
  }
}

}  // namespace
}  // namespace turningtest
