// SPDX-License-Identifier: MIT
// The fine boring calculation: the checks of Calculate in their order with the bounds of feed and depth,
// the bar diameter by shank and kind, the feed a host gave, and what the component gets.
#include <gtest/gtest.h>

#include "FineTest.h"
#include "Orvalis/IUtil.h"
#include "app/core/HolemakingHandOver.h"
#include "app/core/modQuorix.h"
#include "platform/automation/CreateObject.h"

namespace boringtest {
namespace {

using namespace modQuorix;
using forms::MsgResult;

class CalculateTest : public FineTest {};

TEST_F(CalculateTest, RefusedInputsInOrderWithTheFocusOnTheBox) {
  // A missing value is refused with its own name followed by text 1253. The limit messages name
  // both units, whichever one the window is in.
  const std::string missing = " " + text(1253);
  const std::string atMost = " <= 0.3 mm/0.0118 inch", above = " > 0.05 mm/0.002 inch";
  struct Case {
    const char* name;
    int iFormel;
    bool inch;
    std::function<void(TestBoringFine&)> input;
    std::string message;
    // A pointer to member lets each row name the box that must get the focus; it is applied to the
    // round's own window below.
    forms::TextBox TestBoringFine::*focus;
  } cases[] = {
      {"no feed", 31, false, [](TestBoringFine& w) { w.txtfz.setText(""); }, text(1051),
       &TestBoringFine::txtfz},
      {"negative feeds", 31, false,
       [](TestBoringFine& w) {
         // Feeds below zero count as not given, so the message is 1051 and not the lower limit of
         // text 1035.
         w.txtfz.setText("-0.1");
         w.txthm.setText("-0.05");
       },
       text(1051), &TestBoringFine::txtfz},
      {"no diameter, before the depth", 31, false,
       [](TestBoringFine& w) {
         // Two inputs are wrong at once, and the message for the diameter shows that it is checked
         // before the depth.
         w.txtd.setText("0");
         w.txtap.setText("");
       },
       text(1204) + missing, &TestBoringFine::txtd},
      {"negative diameter", 31, false, [](TestBoringFine& w) { w.txtd.setText("-80"); }, text(1204) + missing,
       &TestBoringFine::txtd},
      {"no depth", 31, false, [](TestBoringFine& w) { w.txtap.setText(""); }, text(1041) + missing,
       &TestBoringFine::txtap},
      {"negative depth", 31, false, [](TestBoringFine& w) { w.txtap.setText("-0.2"); }, text(1041) + missing,
       &TestBoringFine::txtap},
      {"no overhang, before the bar diameter", 31, false,
       [](TestBoringFine& w) {
         // The same for the overhang, which is checked before the bar diameter.
         w.txtL3.setText("");
         w.txtD21.setText("");
       },
       text(1195) + missing, &TestBoringFine::txtL3},
      {"negative overhang", 31, false, [](TestBoringFine& w) { w.txtL3.setText("-1"); }, text(1195) + missing,
       &TestBoringFine::txtL3},
      {"steel shank without bar diameter", 31, false, [](TestBoringFine& w) { w.txtD21.setText("0"); },
       text(1194) + missing, &TestBoringFine::txtD21},
      {"negative bar diameter", 31, false, [](TestBoringFine& w) { w.txtD21.setText("-40"); },
       text(1194) + missing, &TestBoringFine::txtD21},
      {"feed above 0.3", 31, false, [](TestBoringFine& w) { w.txtfz.setText("0.31"); }, text(1035) + atMost,
       &TestBoringFine::txtfz},
      {"feed below 0.05", 31, false, [](TestBoringFine& w) { w.txtfz.setText("0.049"); }, text(1035) + above,
       &TestBoringFine::txtfz},
      {"inch feed of 0.012", 31, true, [](TestBoringFine& w) { w.txtfz.setText("0.012"); },
       text(1035) + atMost, &TestBoringFine::txtfz},
      {"inch feed of 0.0019", 31, true, [](TestBoringFine& w) { w.txtfz.setText("0.0019"); },
       text(1035) + above, &TestBoringFine::txtfz},
      {"depth above 0.3", 31, false, [](TestBoringFine& w) { w.txtap.setText("0.31"); }, text(1041) + atMost,
       &TestBoringFine::txtap},
      {"inch depth of 0.012", 32, true, [](TestBoringFine& w) { w.txtap.setText("0.012"); },
       text(1041) + atMost, &TestBoringFine::txtap},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = readyWindow(c.iFormel, c.inch);
    c.input(*w);
    // Queued before the click, because the box opens and is answered inside it.
    services.answerMessageBox(MsgResult::OK);
    w->cmdCalc.click();
    ASSERT_FALSE(services.messages().empty());
    // The last message is this round's, whether or not earlier rounds left theirs in the list.
    EXPECT_EQ(services.messages().back().prompt, c.message);
    EXPECT_EQ(services.messages().back().icon(), forms::msgbox::Information);
    EXPECT_TRUE(((*w).*c.focus).hasFocus());
    // A refusal must come before the component is called.
    EXPECT_EQ(w->calls, 0);
    dismiss(*w);
  }
}

TEST_F(CalculateTest, WhatPassesTheChecks) {
  // The counterpart of the refusals: values exactly on a limit, limits carried through a unit
  // switch, and inputs that are not asked for in the given mode.
  struct Case {
    const char* name;
    int iFormel;
    bool inch;
    std::function<void(TestBoringFine&)> input;
  } cases[] = {
      {"feed of 0.3", 31, false, [](TestBoringFine& w) { w.txtfz.setText("0.3"); }},
      {"feed of 0.05", 31, false, [](TestBoringFine& w) { w.txtfz.setText("0.05"); }},
      {"inch feed of 0.0118", 31, true, [](TestBoringFine& w) { w.txtfz.setText("0.0118"); }},
      {"inch feed of 0.002", 31, true, [](TestBoringFine& w) { w.txtfz.setText("0.002"); }},
      {"depth of 0.3", 31, false, [](TestBoringFine& w) { w.txtap.setText("0.3"); }},
      {"depth of 0.3 switched to inch", 31, false,
       [](TestBoringFine& w) {
         // 0.3 / 25.4 = 0.01181, which has to stay within 0.0118 after the switch; rounded to
         // 0.012 it would be refused like the row in the test above.
         w.txtap.setText("0.3");
         w.mnuInch.click();
       }},
      {"feed of 0.3 switched to inch", 31, false,
       [](TestBoringFine& w) {
         w.txtfz.setText("0.3");
         w.mnuInch.click();
       }},
      {"inch depth of 0.0118 switched to metric", 31, true,
       [](TestBoringFine& w) {
         // The other way round, 0.0118 * 25.4 = 0.2997, which may reach the box as 0.3 and still
         // passes, since the limit itself is allowed.
         w.txtap.setText("0.0118");
         w.mnuMetric.click();
       }},
      {"a feed given as hm is not bounded", 31, false,
       [](TestBoringFine& w) {
         // fz must be empty here, or it would be the feed that is checked. 0.9 is three times the
         // largest fz and passes as hm.
         w.txtfz.setText("");
         w.txthm.setText("0.9");
       }},
      {"carbide shank with an empty hidden bar diameter", 31, false,
       [](TestBoringFine& w) {
         // Emptied while the steel shank still shows the box; the switch to carbide then takes
         // away the demand for it.
         w.txtD21.setText("");
         w.optType(1).click();
       }},
      {"single-edge tool without overhang and bar diameter", 32, false,
       [](TestBoringFine& w) {
         // Code 31 refuses both of these when empty; code 32 asks for neither.
         w.txtL3.setText("");
         w.txtD21.setText("");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = readyWindow(c.iFormel, c.inch);
    c.input(*w);
    w->results = Giving({});
    w->cmdCalc.click();
    EXPECT_EQ(w->calls, 1);
    EXPECT_TRUE(services.messages().empty());
    EXPECT_TRUE(w->mnuFileSaveAs.enabled());
    EXPECT_EQ(w->sbStatusBar.panelText(1), "");
    dismiss(*w);
  }
}

TEST_F(CalculateTest, TheComponentGetsMetricInputsFromEitherUnitSystem) {
  auto util = automation::createTyped<Orvalis::IUtil>("Orvalis.Util");
  struct Given {
    // The component's inputs, in millimetres where they are lengths. kr is in degrees in the
    // expected rows and in radians when captured; single is true for code 32, and tool is 0 for a
    // steel shank and 1 for carbide.
    double tlife, fz, ap, dMin, dMax, kr, re, lz, L3, D21, zn, vcb, vcc, kc;
    bool single;
    int16_t tool;
    bool inch;
  };
  // The inch row is written as the typed value times 25.4, because the typed values are rounded:
  // 3.150 * 25.4 = 80.01, not 80. Its angle is typed as 6 and still expected as 84.
  struct Case {
    const char* name;
    int iFormel;
    bool inch;
    bool carbide;
    Given expected;
  } cases[] = {
      {"boring bar, steel, metric",
       31,
       false,
       false,
       {15, 0.1, 0.2, 80, 80, 84, 0.4, 50, 180, 40, 1, -0.35, 2.3023, 1886, false, 0, false}},
      {"boring bar, carbide, inch",
       31,
       true,
       true,
       {15, 0.004 * 25.4, 0.008 * 25.4, 3.150 * 25.4, 3.150 * 25.4, 84, 0.016 * 25.4, 2 * 25.4, 7 * 25.4,
        1.575 * 25.4, 1, -0.35, 2.3023, 1886, false, 1, true}},
      {"single-edge tool, metric",
       32,
       false,
       false,
       {15, 0.1, 0.2, 80, 80, 84, 0.4, 50, 180, 40, 1, -0.35, 2.3023, 1886, true, 0, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = readyWindow(c.iFormel, c.inch);
    // The carbide shank changes ToolType but not D21, which is expected at the component although
    // its box is hidden.
    if (c.carbide) w->optType(1).click();
    Given g{};
    w->results = [&](Rennick::TurningComponent& k) {
      // The braces fill Given by position, so this list must follow the order of its fields; a
      // swap of two doubles would compile.
      g = {k.TLife, k.fz, k.ap,  k.dMin, k.dMax, k.KappaR,     k.re,       k.lz,  k.L3,
           k.D21,   k.zn, k.Vcb, k.Vcc,  k.Kc1,  k.SingleEdge, k.ToolType, k.Inch};
      return true;
    };
    w->cmdCalc.click();
    const Given& e = c.expected;
    EXPECT_DOUBLE_EQ(g.tlife, e.tlife);
    EXPECT_DOUBLE_EQ(g.fz, e.fz);
    EXPECT_DOUBLE_EQ(g.ap, e.ap);
    EXPECT_DOUBLE_EQ(g.dMin, e.dMin);
    EXPECT_DOUBLE_EQ(g.dMax, e.dMax);
    // The expected angle goes through the same Radians call, so both sides carry the same value of
    // pi.
    EXPECT_DOUBLE_EQ(g.kr, util->Radians(e.kr).toDouble());
    EXPECT_DOUBLE_EQ(g.re, e.re);
    EXPECT_DOUBLE_EQ(g.lz, e.lz);
    EXPECT_DOUBLE_EQ(g.L3, e.L3);
    EXPECT_DOUBLE_EQ(g.D21, e.D21);
    EXPECT_DOUBLE_EQ(g.zn, 1);
    EXPECT_DOUBLE_EQ(g.vcb, e.vcb);
    EXPECT_DOUBLE_EQ(g.vcc, e.vcc);
    EXPECT_DOUBLE_EQ(g.kc, e.kc);
    EXPECT_EQ(g.single, e.single);
    EXPECT_EQ(g.tool, e.tool);
    EXPECT_EQ(g.inch, e.inch);
    dismiss(*w);
  }
}

// The host's values through the family's hand-over: the first feed a host gives is the one the
// calculation keeps, also against the design's fz.
TEST_F(CalculateTest, AHostsFeedIsTheOneCalculatedFrom) {
  // The given values are what the component receives, with 0 for a feed not passed on; the kept
  // ones are what the boxes show afterwards. With hex 0.08 alone, fz and hm arrive as 0 and show
  // 0.20 and 0.17 from the results, while hex still reads 0.08.
  struct Case {
    const char* name;
    HolemakingHostValues values;
    const char *keptFz, *keptHex, *keptHm;
    double givenFz, givenHex, givenHm;
  } cases[] = {
      {"fz only", {.fz = 0.12}, "0.12", "0.19", "0.17", 0.12, 0, 0},
      {"hex only", {.hex = 0.08}, "0.20", "0.08", "0.17", 0, 0.08, 0},
      {"hm only", {.hm = 0.06}, "0.20", "0.19", "0.06", 0, 0, 0.06},
      {"hex and hm: the first", {.hex = 0.08, .hm = 0.06}, "0.20", "0.08", "0.17", 0, 0.08, 0},
      {"none: the design's fz", {}, "0.1", "0.19", "0.17", 0.1, 0, 0},
  };
  installChoiceMenu();
  gbFromHost = true;
  // Not const, because each round adds to its row the values that the rows have in common.
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = loadWindow<TestBoringFine>();
    w->iFormel = 31;
    w->show();
    c.values.KappaR = 84, c.values.re = 0.4, c.values.ap = 0.2, c.values.Dc = 80, c.values.L3 = 180;
    c.values.D21 = 40;
    // bClear is off just while the presets are written and on again before the lists are used;
    // both host tests keep this order.
    w->bClear = false;
    WriteHolemakingPresets(*w, HolemakingWindow::BoringFine, c.values);
    w->bClear = true;
    // The lists are chosen after the presets, so the design's fz of 0.1 comes in when the host's
    // 0.12 is already in the box and must not replace it.
    w->cboQRG.choose("P1");
    w->cboWiper.choose("PF");
    w->cboGrade.choose("TC10");
    // Starts at -1, which no row expects, so a callback that never ran can't pass for a feed of 0.
    double fz = -1, hex = -1, hm = -1;
    w->results = [&](Rennick::TurningComponent& k) {
      // Read before Giving({}) gets the component, so that results written into the same fields
      // aren't taken for inputs.
      fz = k.fz, hex = k.hex, hm = k.hm;
      return Giving({})(k);
    };
    w->cmdCalc.click();
    EXPECT_DOUBLE_EQ(fz, c.givenFz);
    EXPECT_DOUBLE_EQ(hex, c.givenHex);
    EXPECT_DOUBLE_EQ(hm, c.givenHm);
    EXPECT_EQ(w->txtfz.text(), c.keptFz);
    EXPECT_EQ(w->txtHex.text(), c.keptHex);
    EXPECT_EQ(w->txthm.text(), c.keptHm);
    dismiss(*w);
  }
}

TEST_F(CalculateTest, AHostsCarbideShankHidesTheBarDiameterWhichIsNotAskedFor) {
  installChoiceMenu();
  gbFromHost = true;
  auto w = loadWindow<TestBoringFine>();
  w->iFormel = 31;
  w->show();
  w->bClear = false;
  // D21 is left out of the presets on purpose: with a steel shank the calculation would be refused
  // for it.
  WriteHolemakingPresets(*w, HolemakingWindow::BoringFine,
                         {.KappaR = 84,
                          .re = 0.4,
                          .fz = 0.1,
                          .ap = 0.2,
                          .Dc = 80,
                          .L = 50,
                          .n_max = 4000,
                          .L3 = 30,
                          .ShankCarbide = true});
  w->bClear = true;
  EXPECT_FALSE(w->txtD21.visible());
  EXPECT_EQ(w->txtMaxn.text(), "4000");
  EXPECT_EQ(w->txtL3.text(), "30");
  w->cboQRG.choose("P1");
  w->cboWiper.choose("PF");
  w->cboGrade.choose("TC10");
  w->results = Giving({});
  w->cmdCalc.click();
  // One call and no message show that the hidden box was not checked.
  EXPECT_EQ(w->calls, 1);
  EXPECT_TRUE(services.messages().empty());
}

TEST_F(CalculateTest, AnEmptyHardnessBoxIsRefusedByNameAndTheResultsGo) {
  auto w = readyWindow();
  w->results = Giving({});
  w->cmdCalc.click();
  // Makes sure there is a result to lose; without it the empty caption further down would prove
  // nothing.
  ASSERT_EQ(w->lblVc.caption(), "155");
  w->txtHB.setText("");
  services.answerMessageBox(MsgResult::OK);
  w->cmdCalc.click();
  ASSERT_EQ(services.messages().size(), 1u);
  EXPECT_EQ(services.messages()[0].prompt, "HB must be greater than 0.");
  EXPECT_EQ(w->lblVc.caption(), "");
  EXPECT_EQ(w->sbStatusBar.panelText(1), "");
  // Still the one call of the first calculation: the second click was refused before it reached
  // the component.
  EXPECT_EQ(w->calls, 1);
}

// A refusal of the window's own limits leaves no earlier result beside the refused value: typing the
// value takes the results away, and the refusal brings none back.
TEST_F(CalculateTest, ALimitRefusedAfterACalculationTakesItsResultsAway) {
  auto w = readyWindow();
  w->results = Giving({});
  w->cmdCalc.click();
  ASSERT_EQ(w->lblVc.caption(), "155");
  w->txtap.setText("0.31");
  services.answerMessageBox(MsgResult::OK);
  w->cmdCalc.click();
  ASSERT_EQ(services.messages().size(), 1u);
  EXPECT_EQ(services.messages()[0].prompt, text(1041) + " <= 0.3 mm/0.0118 inch");
  EXPECT_EQ(w->lblVc.caption(), "");
  // The refused value stays in its box for the user to correct.
  EXPECT_EQ(w->txtap.text(), "0.31");
  EXPECT_EQ(w->calls, 1);
}

}  // namespace
}  // namespace boringtest
