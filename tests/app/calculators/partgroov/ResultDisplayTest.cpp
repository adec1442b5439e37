// SPDX-License-Identifier: MIT
// How the results are shown: ranges from start to stop, the spindle limit in red, rounding in both
// unit systems, the feed boxes filled, the unrounded tool tips, and the unit switch of what is shown.
#include <gtest/gtest.h>

#include "PartGroovTest.h"
#include "app/core/modQuorix.h"

namespace partgroovtest {
namespace {

// Feeds chosen component results through calculate() and checks the texts, colours and tool tips
// the window makes of them. Each test opens a window on the fixture database, sets inputs where
// needed, clicks Calculate with a Results value standing in, and reads the captions. Fields of
// Results that a case does not name keep their defaults. The example-value and tool-tip switches
// are globals, so they are set before the window or calculation that depends on them.
constexpr forms::Color Red = forms::rgb(255, 0, 0);
constexpr forms::Color Blue = forms::rgb(0, 0, 255);

class ResultDisplayTest : public PartGroovTest {
 protected:
  ResultDisplayTest() { useFixtureDatabase(); }
};

// The diameters decide the order: from 100 to 20 the speed falls from 150 to 63 while the spindle
// speed rises, and from 20 to 100 both turn round. In metric units 150.2 and 150 stay a range
// although both show 150, but the same pair in inch units becomes the single 492. Spindle speeds
// of 478.1 and 477.9 become one 478 in both unit systems.
TEST_F(ResultDisplayTest, RangesRunFromTheStartToTheStopDiameter) {
  struct Case {
    const char* name;
    bool inch;
    const char *dm1, *dm2;
    Results r;
    const char *speeds, *spindle;
  } cases[] = {
      {"inwards", false, "100", "20", {.nMax = 1000, .nMin = 477.4}, "150 - 63", "477 - 1000"},
      {"outwards", false, "20", "100", {.nMax = 1000, .nMin = 477.4}, "63 - 150", "1000 - 477"},
      {"one speed",
       false,
       "100",
       "100",
       {.VcMax = 150, .VcMin = 150, .nMax = 477.4, .nMin = 477.4},
       "150",
       "477"},
      {"speeds equal only when rounded",
       false,
       "100",
       "99.9",
       {.VcMax = 150.2, .VcMin = 150, .nMax = 478.1, .nMin = 477.9},
       "150 - 150",
       "478"},
      {"inch, inwards", true, "4", "1", {.nMax = 1000, .nMin = 477.4}, "492 - 206", "477 - 1000"},
      {"inch, equal when rounded",
       true,
       "4",
       "3.9",
       {.VcMax = 150.2, .VcMin = 150, .nMax = 478.1, .nMin = 477.9},
       "492",
       "478"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    modQuorix::gbShowDefault = true;
    auto w = openWindow(c.inch);
    w->cboQRG.choose("P1");
    w->cboGrade.choose("G15");
    // After group and grade, in place of the example diameters.
    w->txtd(0).setText(c.dm1);
    w->txtd(1).setText(c.dm2);
    calculate(*w, c.r);
    EXPECT_EQ(w->lblVcStartStop.caption(), c.speeds);
    EXPECT_EQ(w->lbln.caption(), c.spindle);
    EXPECT_EQ(w->lbln.foreColor(), Blue);
    dismiss(*w);
  }
}

// Reaching the limit is enough: a value of 10000 equals n_max, and either end of the range may be
// the one that does. With the defaults, 477.5 and 1000, the next calculation turns the text blue
// again.
TEST_F(ResultDisplayTest, TheSpindleSpeedIsRedWhileItReachesTheMachinesLimit) {
  auto w = calculated(false, {.nMax = 10000, .n_max = 10000});
  EXPECT_EQ(w->lbln.foreColor(), Red);
  calculate(*w, {.nMin = 10000, .n_max = 10000});
  EXPECT_EQ(w->lbln.foreColor(), Red);
  calculate(*w, {});
  EXPECT_EQ(w->lbln.foreColor(), Blue);
  // Clearing the results leaves the colour of the last calculation.
  calculate(*w, {.nMax = 10000, .n_max = 10000});
  // A changed input clears the results, so the caption is empty here.
  w->txta.setText("3");
  EXPECT_EQ(w->lbln.caption(), "");
  EXPECT_EQ(w->lbln.foreColor(), Red);
}

TEST_F(ResultDisplayTest, RoundingOfEachResult) {
  struct Case {
    const char* name;
    bool inch;
    Results r;
    const char *Vc, *Pc, *Q, *Tc;
  } cases[] = {
      {"metric", false, {}, "150", "2.3", "60", "0.46"},
      {"power just below 10", false, {.Pc = 9.96}, "150", "10.0", "60", "0.46"},
      {"power of 10 and more", false, {.Pc = 10.4}, "150", "10", "60", "0.46"},
      {"removal rate", false, {.q = 12.6}, "150", "2.3", "13", "0.46"},
      {"inch, below 50 ft/min to whole feet",
       true,
       {.vc = 49.6 * 0.3048, .q = 12.6},
       "50",
       "3.1",
       "0.8",
       "0.46"},
      {"inch, to fives", true, {.vc = 62.4 * 0.3048}, "60", "3.1", "3.7", "0.46"},
      {"inch, to fives upwards", true, {.vc = 63 * 0.3048, .Pc = 8}, "65", "11", "3.7", "0.46"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = calculated(c.inch, c.r);
    EXPECT_EQ(w->lblVc.caption(), c.Vc);
    EXPECT_EQ(w->lblPc.caption(), c.Pc);
    EXPECT_EQ(w->lblQ.caption(), c.Q);
    EXPECT_EQ(w->lblTc.caption(), c.Tc);
    dismiss(*w);
  }
}

// The empty feed boxes show what the component completed, hex first; the one typed keeps its text.
TEST_F(ResultDisplayTest, TheFeedBoxesLeftEmptyAreFilledInTurn) {
  struct Case {
    const char* name;
    bool inch;
    const char *fn, *hex, *hm;
    std::vector<std::string> order;
  } cases[] = {
      {"metric", false, "0.1", "0.10", "0.09", {"txtHex", "txthm"}},
      {"inch", true, "0.004", "0.004", "0.004", {"txtHex", "txthm"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    modQuorix::gbShowDefault = true;
    auto w = openWindow(c.inch);
    w->cboQRG.choose("P1");
    w->cboGrade.choose("G15");
    std::vector<std::string> written;
    // The recorders go in after the choices, so only writes made during the calculation are noted,
    // and they replace any handler the boxes had. txtfn already holds a text and must not appear
    // in the list. 0.093 mm shows as 0.09, and in inches as 0.093 / 25.4 = 0.0037, so 0.004.
    for (forms::TextBox* box : {&w->txtfn, &w->txtHex, &w->txthm})
      box->Change = [&written, box] { written.push_back(box->name()); };
    calculate(*w, {.fn = 0.1, .hex = 0.1, .hm = 0.093});
    EXPECT_EQ(w->txtfn.text(), c.fn);
    EXPECT_EQ(w->txtHex.text(), c.hex);
    EXPECT_EQ(w->txthm.text(), c.hm);
    EXPECT_EQ(written, c.order);
    dismiss(*w);
  }
}

TEST_F(ResultDisplayTest, UnroundedValuesAreToolTipsOnlyWhileSwitchedOn) {
  auto w = calculated();
  for (forms::Control* c : std::initializer_list<forms::Control*>{&w->lblVc, &w->lblQ, &w->lblPc, &w->txtHex})
    EXPECT_EQ(c->toolTipText(), "") << c->displayName();

  modQuorix::gbShowTooltip = true;
  // The switch takes effect with the next calculation. The tip of lblVc holds vc (151.37), not the
  // rounded 150 in its caption.
  calculate(*w, {});
  EXPECT_EQ(w->lblVc.toolTipText(), "151.37");
  EXPECT_EQ(w->lblQ.toolTipText(), "59.9");
  EXPECT_EQ(w->lblPc.toolTipText(), "2.34");
  EXPECT_EQ(w->lblTc.toolTipText(), "0.456");
  EXPECT_EQ(w->txtfn.toolTipText(), "0.1");
  EXPECT_EQ(w->txtHex.toolTipText(), "0.1");
  EXPECT_EQ(w->txthm.toolTipText(), "0.093");
  EXPECT_EQ(w->lbln.toolTipText(), "");
  EXPECT_EQ(w->lblVcStartStop.toolTipText(), "");

  // Ctrl+F9 switches them off for the next calculation; the ones shown stay until the results go.
  w->pressKey(120, 2);
  EXPECT_FALSE(modQuorix::gbShowTooltip);
  EXPECT_EQ(w->lblVc.toolTipText(), "151.37");
  // Typing another input clears the results and their tips with them.
  w->txtn_max.setText("8000");
  EXPECT_EQ(w->lblVc.toolTipText(), "");
  EXPECT_EQ(w->lblTc.toolTipText(), "");
  EXPECT_EQ(w->txtHex.toolTipText(), "0.1");  // the feed boxes keep theirs
  // With the switch off a new calculation sets no tip, even though there are results again.
  calculate(*w, {.vc = 140});
  EXPECT_EQ(w->lblVc.toolTipText(), "");

  modQuorix::gbShowTooltip = true;
  auto inch = calculated(true);
  // In inch units the tips hold ft/min, inches and hp.
  EXPECT_NEAR(std::stod(inch->lblVc.toolTipText()), 151.37 / 0.3048, 1e-9);
  // The tips hold the converted value at full precision, which is why the tolerances are so
  // narrow.
  EXPECT_NEAR(std::stod(inch->txthm.toolTipText()), 0.093 / 25.4, 1e-15);
  EXPECT_NEAR(std::stod(inch->lblPc.toolTipText()), 2.34 * 1.34102, 1e-12);
  EXPECT_NEAR(std::stod(inch->lblQ.toolTipText()), 59.9 / (2.54 * 2.54 * 2.54), 1e-12);
}

// The switch converts the values behind what the window shows; a round trip shows the same texts again
// and empty boxes stay empty.
TEST_F(ResultDisplayTest, TheUnitSwitchConvertsTheShownValuesAndComesBack) {
  auto w = calculated(false, {.VcMin = 63.1, .q = 60, .Pc = 2.3});
  w->txtd(1).setText("20.4");
  w->txtfn.setText("0.12");
  w->txtt.setText("20");
  // Tips planted by hand, since the switch is off: one on a box that gets converted, one on the
  // speed range and one on the time, which has no unit to convert.
  w->txtHex.setToolTipText("0.1");
  w->lblVcStartStop.setToolTipText("kept");
  w->lblTc.setToolTipText("0.456");
  // The changed inputs above cleared the first results, so a second calculation is needed to have
  // something to convert.
  calculate(*w, {.VcMin = 63.1, .q = 60, .Pc = 2.3});
  // Emptied only now, because the calculation fills these two boxes. The results stay, as the
  // first comparison shows.
  w->txtHex.setText("");
  w->txthm.setText("");
  struct Shown {
    std::string re, re2, la, fn, hex, hm, dm1, dm2, Vc, speeds, Q, Pc;
  };
  auto shown = [&] {
    return Shown{w->txtre(0).text(), w->txtre(1).text(),
                 w->txtla.text(),    w->txtfn.text(),
                 w->txtHex.text(),   w->txthm.text(),
                 w->txtd(0).text(),  w->txtd(1).text(),
                 w->lblVc.caption(), w->lblVcStartStop.caption(),
                 w->lblQ.caption(),  w->lblPc.caption()};
  };
  // Field by field, so that a failure names the value that differs.
  auto expectShown = [&](const Shown& expected) {
    const Shown now = shown();
    EXPECT_EQ(now.re, expected.re);
    EXPECT_EQ(now.re2, expected.re2);
    EXPECT_EQ(now.la, expected.la);
    EXPECT_EQ(now.fn, expected.fn);
    EXPECT_EQ(now.hex, expected.hex);
    EXPECT_EQ(now.hm, expected.hm);
    EXPECT_EQ(now.dm1, expected.dm1);
    EXPECT_EQ(now.dm2, expected.dm2);
    EXPECT_EQ(now.Vc, expected.Vc);
    EXPECT_EQ(now.speeds, expected.speeds);
    EXPECT_EQ(now.Q, expected.Q);
    EXPECT_EQ(now.Pc, expected.Pc);
  };
  expectShown({"0.4", "0.4", "4.0", "0.12", "", "", "100", "20.4", "150", "150 - 63", "60", "2.3"});

  w->mnuInch.click();
  // Converted results are rounded more coarsely than freshly calculated ones: 60 / 16.387 = 3.66
  // shows as 4 and 2.3 * 1.34102 = 3.08 as 3, while Vc is 492 and not a multiple of five.
  expectShown(
      {"0.016", "0.016", "0.157", "0.005", "", "", "3.937", "0.803", "492", "492 - 207", "4", "3"});
  EXPECT_TRUE(w->bInch);
  EXPECT_TRUE(w->bClear);
  EXPECT_EQ(w->lblRes(1).caption(), "ft/min");
  EXPECT_EQ(w->txtHex.toolTipText(), "");
  EXPECT_EQ(w->lblVcStartStop.toolTipText(), "kept");
  // Untouched: the angle, the spindle speeds, the tool life, the hardness and the time.
  EXPECT_EQ(w->txta.text(), "0");
  EXPECT_EQ(w->txtn_max.text(), "10000");
  EXPECT_EQ(w->txtt.text(), "20");
  EXPECT_EQ(w->txtHB.text(), "125");
  EXPECT_EQ(w->lbln.caption(), "478 - 1000");
  EXPECT_EQ(w->lblTc.caption(), "0.46");
  EXPECT_EQ(w->lblTc.toolTipText(), "0.456");

  // Must change nothing. Converting once more would turn 0.803 into about 0.032.
  w->mnuInch.click();  // already ticked
  EXPECT_EQ(shown().dm2, "0.803");

  w->mnuMetric.click();
  // The shown inch texts alone could not give this back: 0.005 * 25.4 is 0.127, not 0.12, and 4 *
  // 16.387 is about 66, not 60. It works only from the values kept behind the texts.
  expectShown({"0.4", "0.4", "4.0", "0.12", "", "", "100", "20.4", "150", "150 - 63", "60", "2.3"});
  EXPECT_FALSE(w->bInch);
  EXPECT_EQ(w->lblRes(9).caption(), "cm\u00B3/min");
  EXPECT_FALSE(w->mnuInch.checked());
  EXPECT_TRUE(w->mnuMetric.checked());
}

}  // namespace
}  // namespace partgroovtest
