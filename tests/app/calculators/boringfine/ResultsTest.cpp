// SPDX-License-Identifier: MIT
// How the fine boring results are shown: rounding in either unit system, the feed boxes filled back
// with four decimals in inch, the spindle-speed limit, the tips, and the completion of the feed boxes.
#include <gtest/gtest.h>

#include <array>

#include "FineTest.h"
#include "Orvalis/IUtil.h"
#include "app/core/modQuorix.h"
#include "platform/automation/CreateObject.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"

namespace boringtest {
namespace {

using namespace modQuorix;

class ResultsTest : public FineTest {};

TEST_F(ResultsTest, RoundingOfEachResult) {
  struct Case {
    const char* name;
    bool inch;
    Results r;
    const char *Vc, *vf, *Q, *Pc, *Tc, *Rt, *Ra, *RMS;
  } cases[] = {
      {"metric", false, {.q = 12.345}, "155", "110", "12.3", "2.4", "27.4", "3.2", "0.80", "0.89"},
      {"power just below 10",
       false,
       {.Pc = 9.96},
       "155",
       "110",
       "41.3",
       "10.0",
       "27.4",
       "3.2",
       "0.80",
       "0.89"},
      {"power of 10 and more",
       false,
       {.Pc = 10.4},
       "155",
       "110",
       "41.3",
       "10",
       "27.4",
       "3.2",
       "0.80",
       "0.89"},
      {"a speed below 50",
       false,
       {.VcRound = 47, .vc = 47.3, .Tc = 0.25},
       "47",
       "110",
       "41.3",
       "2.4",
       "15.0",
       "3.2",
       "0.80",
       "0.89"},
      {"inch, 7 kW",
       true,
       {.q = 100, .Pc = 7, .Rt = 3.2},
       "509",
       "4.32",
       "6.10",
       "9.4",
       "27.4",
       "126",
       "31",
       "35"},
      {"inch, 8 kW", true, {.Pc = 8}, "509", "4.32", "2.52", "11", "27.4", "126", "31", "35"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = readyWindow(31, c.inch);
    w->results = Giving(c.r);
    w->cmdCalc.click();
    EXPECT_EQ(w->lblVc.caption(), c.Vc);
    EXPECT_EQ(w->lbln.caption(), "548");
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

TEST_F(ResultsTest, TheSpindleSpeedIsRedAtTheLimitAndWithAnEmptyLimit) {
  auto w = readyWindow();
  w->results = Giving({.n = 548.3, .n_max = 548.3});
  w->cmdCalc.click();
  EXPECT_EQ(w->lbln.foreColor(), forms::colors::Red);
  w->results = Giving({.n = 548.3, .n_max = 10000});
  w->cmdCalc.click();
  EXPECT_EQ(w->lbln.foreColor(), forms::colors::Blue);
  // With the real component: an empty limit box is a limit of 0.
  w->results = nullptr;
  w->txtMaxn.setText("");
  w->cmdCalc.click();
  EXPECT_EQ(w->lbln.foreColor(), forms::colors::Red);
  EXPECT_FALSE(w->lbln.caption().empty());
}

TEST_F(ResultsTest, EmptyFeedBoxesAreFilledBackWithFourDecimalsInInch) {
  for (bool inch : {false, true}) {
    SCOPED_TRACE(inch ? "inch" : "metric");
    auto w = readyWindow(31, inch);
    w->results = Giving({.fn = 0.1, .hex = 0.0987, .hm = 0.0654});
    w->cmdCalc.click();
    EXPECT_EQ(w->txtfz.text(), inch ? "0.004" : "0.1");
    EXPECT_EQ(w->txtHex.text(), inch ? "0.0039" : "0.10");
    EXPECT_EQ(w->txthm.text(), inch ? "0.0026" : "0.07");
    dismiss(*w);
  }
}

TEST_F(ResultsTest, UnroundedValuesAreToolTipsWhileSwitchedOn) {
  gbShowTooltip = true;
  auto w = readyWindow(31, true);
  w->results = Giving({});
  w->cmdCalc.click();
  EXPECT_EQ(w->lblVc.toolTipText(), runtime::numberToText(157.3 / 0.3048));
  EXPECT_EQ(w->txtfz.toolTipText(), runtime::numberToText(0.2 / 25.4));
  EXPECT_EQ(w->lblPc.toolTipText(), runtime::numberToText(2.4 * 1.34102));
  EXPECT_EQ(w->lblTc.toolTipText(), "27.36");
  EXPECT_EQ(w->lbln.toolTipText(), "");
}

// The companion rewrites all three boxes from the feed entered last, three decimals in inch.
TEST_F(ResultsTest, LeavingTheAngleCompletesTheFeeds) {
  auto expected = [](double fn, double re, double ap, double unit, const char* pattern) {
    auto c = automation::createTyped<Rennick::TurningComponent>("Rennick.clsTurning");
    c->fn = fn;
    c->KappaR = automation::createTyped<Orvalis::IUtil>("Orvalis.Util")->Radians(84).toDouble();
    c->re = re;
    c->ap = ap;
    EXPECT_TRUE(c->Calc_hex_hm());
    return std::array<std::string, 3>{runtime::formatNumber(c->fn / unit, pattern),
                                      runtime::formatNumber(c->hex / unit, pattern),
                                      runtime::formatNumber(c->hm / unit, pattern)};
  };
  for (bool inch : {false, true}) {
    SCOPED_TRACE(inch ? "inch" : "metric");
    auto w = readyWindow(31, inch);
    w->txtKr.setFocus();
    w->txtre.setFocus();
    const std::array<std::string, 3> shown{w->txtfz.text(), w->txtHex.text(), w->txthm.text()};
    if (inch)
      EXPECT_EQ(shown, expected(0.004 * 25.4, 0.016 * 25.4, 0.008 * 25.4, 25.4, "0.000"));
    else
      EXPECT_EQ(shown, expected(0.1, 0.4, 0.2, 1, "0.00"));
    dismiss(*w);
  }
  // Without a depth, or with an angle of 0, nothing is completed; nor from a missing radius, which
  // Calculate names.
  auto w = readyWindow();
  w->txtap.setText("");
  w->txtKr.setFocus();
  w->txtre.setFocus();
  EXPECT_EQ(w->txtHex.text(), "");
  w->txtap.setText("0.2");
  w->txtre.setText("");
  w->txtap.setFocus();  // leaving the radius box
  EXPECT_TRUE(prompts().empty());
  EXPECT_EQ(w->txtfz.text(), "0.1");
}

// The cutting time is that of the length L: without one the component gives 0, which is no result. The
// display is the one both boring windows share.
TEST_F(ResultsTest, WithoutALengthTheCuttingTimeStaysEmpty) {
  gbShowTooltip = true;
  for (bool inch : {false, true}) {
    SCOPED_TRACE(inch ? "inch" : "metric");
    auto w = readyWindow(31, inch);
    w->cmdCalc.click();
    ASSERT_NE(w->lblTc.caption(), "");
    w->txtL.setText("");
    w->cmdCalc.click();
    EXPECT_NE(w->lblPc.caption(), "");
    EXPECT_EQ(w->lblTc.caption(), "");
    EXPECT_EQ(w->lblTc.toolTipText(), "");
    dismiss(*w);
  }
}

// Fault mended: leaving fz with Tab went on to hex (its tab stop fell only after the focus had moved),
// which became the feed entered last: the calculation took hex's rounded value and fz came back from
// it (0.005 inch gave 0.0054); and the completion wrote the typed fz back rounded (0.127 mm gave 0.13).
TEST_F(ResultsTest, ATypedFeedIsTheFeedTheCalculationTakes) {
  struct Case {
    const char* name;
    bool inch;
    const char* fz;
    double mm;
  } cases[] = {{"metric", false, "0.127", 0.127}, {"inch", true, "0.005", 0.005 * 25.4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = readyWindow(31, c.inch);
    double passed = 0;
    w->results = [&passed, give = Giving({})](Rennick::TurningComponent& component) {
      passed = component.fz;
      return give(component);
    };
    w->txtfz.enter(c.fz);
    w->txtfz.pressKey(forms::key::Tab);
    EXPECT_FALSE(w->txtHex.hasFocus());
    EXPECT_EQ(w->txtfz.text(), c.fz);
    EXPECT_NE(w->txtHex.text(), "") << "completed from fz";
    w->cmdCalc.click();
    EXPECT_DOUBLE_EQ(passed, c.mm);
    EXPECT_EQ(w->txtfz.text(), c.fz);
    dismiss(*w);
  }
  EXPECT_TRUE(prompts().empty());
}

}  // namespace
}  // namespace boringtest
