// SPDX-License-Identifier: MIT
// The rough boring calculation: the checks of Calculate in their order, the feed the calculation
// keeps, and what the component gets from either unit system.
#include <gtest/gtest.h>

#include <algorithm>

#include "Orvalis/IUtil.h"
#include "RoughTest.h"
#include "app/core/modQuorix.h"
#include "platform/automation/CreateObject.h"
#include "platform/runtime/NumberLocale.h"

namespace boringtest {
namespace {

using forms::MsgResult;

// Clicks cmdCalc on a filled rough boring window and watches both ends: the window's messages,
// boxes and menu items, and the TurningComponent it hands over. A function assigned to results
// takes the place of the component's own calculation, either to return chosen values, to record
// the inputs or to refuse. The counter calls tells whether a click got as far as the component.
// The window's own checks come first, so an input they refuse leaves that counter at 0.
class CalculateTest : public RoughTest {};

TEST_F(CalculateTest, RefusedInputsInOrderWithTheFocusOnTheBox) {
  const std::string diameters = text(1204);
  struct Case {
    const char* name;
    std::initializer_list<const char*> diameters;
    std::function<void(TestBoringRough&)> input;
    std::string message;
    // A pointer to member, as each row gets its own window; it is applied to that window when the
    // focus is checked.
    forms::TextBox TestBoringRough::*focus;
  } cases[] = {
      {"no feed, before anything else",
       {},
       [](TestBoringRough& w) { w.txtfz.setText(""); },
       text(1051),
       &TestBoringRough::txtfz},
      {"only negative feeds",
       {"80", "90"},
       [](TestBoringRough& w) {
         // No feed is above 0 here, which counts the same as having none.
         w.txtfz.setText("-0.2");
         w.txtHex.setText("-0.1");
         w.txthm.setText("0");
       },
       text(1051),
       &TestBoringRough::txtfz},
      {"no diameter", {}, [](TestBoringRough&) {}, diameters + " " + text(1253), &TestBoringRough::txtDc},
      {"one diameter, typed again",
       {"80"},
       [](TestBoringRough& w) { w.txtDc.setText("80"); },
       text(1215) + " " + diameters,
       &TestBoringRough::txtDc},
      {"two of one value",
       {"80", "80.0"},
       [](TestBoringRough&) {},
       text(1215) + " " + diameters,
       &TestBoringRough::txtDc},
      {"feed above three quarters of the radius",
       {"80", "90"},
       [](TestBoringRough& w) { w.txtfz.setText("0.61"); },
       "fz <= re * 0.75",
       &TestBoringRough::txtfz},
      {"no edges",
       {"80", "90"},
       [](TestBoringRough& w) { w.txtzn.setText("0"); },
       text(1203) + " " + text(1253),
       &TestBoringRough::txtzn},
      {"negative edges",
       {"80", "90"},
       [](TestBoringRough& w) { w.txtzn.setText("-2"); },
       text(1203) + " " + text(1253),
       &TestBoringRough::txtzn},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = readyWindow(c.diameters);
    c.input(*w);
    services.answerMessageBox(MsgResult::OK);
    w->cmdCalc.click();
    ASSERT_FALSE(services.messages().empty());
    EXPECT_EQ(services.messages().back().prompt, c.message);
    EXPECT_EQ(services.messages().back().icon(), forms::msgbox::Information);
    EXPECT_TRUE(((*w).*c.focus).hasFocus());
    EXPECT_EQ(w->calls, 0);
    // Refusals over the diameters also empty the entry box, even when it still held a typed 80
    // that repeats the list.
    if (c.focus == &TestBoringRough::txtDc) {
      EXPECT_EQ(w->txtDc.text(), "");
    }
    EXPECT_FALSE(w->mnuFileSaveAs.enabled());
    dismiss(*w);
  }
}

// These rows sit just inside the checks. A feed of 0.60 equals the limit and passes, and a single
// positive feed is enough even if another is negative.
TEST_F(CalculateTest, WhatPassesTheChecks) {
  struct Case {
    const char* name;
    std::function<void(TestBoringRough&)> input;
  } cases[] = {
      {"feed of three quarters of the radius", [](TestBoringRough& w) { w.txtfz.setText("0.60"); }},
      {"a feed given as hex only",
       [](TestBoringRough& w) {
         w.txtfz.setText("");
         // Above 0.60 on purpose: with fz empty, the radius limit does not stop a feed given as
         // hex.
         w.txtHex.setText("0.9");
       }},
      {"one negative feed beside a positive one", [](TestBoringRough& w) { w.txtHex.setText("-0.1"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = readyWindow();
    c.input(*w);
    w->results = Giving({});
    w->cmdCalc.click();
    EXPECT_EQ(w->calls, 1);
    EXPECT_TRUE(services.messages().empty());
    EXPECT_TRUE(w->mnuFileSaveAs.enabled());
    EXPECT_TRUE(w->mnuFilePrintPreview.enabled());
    EXPECT_TRUE(w->mnuPopUpPreview.enabled());
    // Printing stays off after a calculation, while saving and the previews come on.
    EXPECT_FALSE(w->mnuFilePrint.enabled());
    EXPECT_EQ(w->sbStatusBar.panelText(1), "");
    EXPECT_EQ(app.mousePointer(), forms::MousePointer::Default);
    dismiss(*w);
  }
}

TEST_F(CalculateTest, TheComponentGetsMetricInputsFromEitherUnitSystem) {
  auto util = automation::createTyped<Orvalis::IUtil>("Orvalis.Util");
  for (bool inch : {false, true}) {
    SCOPED_TRACE(inch ? "inch" : "metric");
    // The diameters are typed ascending in inch and descending in metric, so dMax and dMin must
    // come from the values and not from the order of entry.
    auto w = inch ? readyWindow({"3.150", "3.543"}, true) : readyWindow({"90", "80"});
    w->txtMaxn.setText("4000");
    Rennick::TurningComponent* given = nullptr;
    double fz = 0, dMax = 0, dMin = 0, kr = 0, re = 0, lz = 0, zn = 0, vca = 0, avc = 0, hb = 0, nmax = 0;
    // Starts as the opposite of the expected value, so a flag the window never sets makes the test
    // fail.
    bool unit = !inch;
    // The inputs are copied out during the call; afterwards the pointer serves only to show that
    // the call took place.
    w->results = [&](Rennick::TurningComponent& c) {
      given = &c;
      fz = c.fz, dMax = c.dMax, dMin = c.dMin, kr = c.KappaR, re = c.re, lz = c.lz, zn = c.zn, vca = c.Vca;
      avc = c.Avc, hb = c.HB, nmax = c.n_max, unit = c.Inch;
      return true;
    };
    w->cmdCalc.click();
    ASSERT_NE(given, nullptr);
    const double mm = inch ? 25.4 : 1;
    EXPECT_DOUBLE_EQ(fz, (inch ? 0.008 : 0.2) * mm);
    EXPECT_DOUBLE_EQ(dMax, (inch ? 3.543 : 90) * mm);
    // The typed inch text is what gets converted: 3.150 * 25.4 = 80.01, not a round 80.
    EXPECT_DOUBLE_EQ(dMin, (inch ? 3.150 : 80) * mm);
    EXPECT_DOUBLE_EQ(kr, util->Radians(84).toDouble());
    EXPECT_DOUBLE_EQ(re, (inch ? 0.031 : 0.8) * mm);
    EXPECT_DOUBLE_EQ(lz, (inch ? 2 : 50) * mm);
    EXPECT_DOUBLE_EQ(zn, 2);
    EXPECT_DOUBLE_EQ(vca, -0.08);
    EXPECT_DOUBLE_EQ(avc, 37.9044983729038);
    EXPECT_DOUBLE_EQ(hb, 180);
    // The speed limit and the hardness are no lengths and reach the component as typed in both
    // systems.
    EXPECT_DOUBLE_EQ(nmax, 4000);
    EXPECT_EQ(unit, inch);
    dismiss(*w);
  }
}

TEST_F(CalculateTest, TheFeedEnteredLastIsKeptAndTheOthersFilledFromTheResults) {
  auto w = readyWindow();
  w->results = Giving({.fn = 0.5, .hex = 0.23, .hm = 0.19});
  w->txtHex.setText("0.30");
  w->txthm.setText("0.20");
  // Moving the focus to hex makes it the feed entered last, although the text of hm was set after
  // it. The calculation must then leave 0.30 alone instead of writing the result 0.23 over it.
  w->txtHex.setFocus();  // hex entered last
  w->cmdCalc.click();
  EXPECT_EQ(w->feedInput(), 2);
  EXPECT_EQ(w->txtHex.text(), "0.30");
  // The component returns the feed per revolution: 0.5 / 2 edges = 0.25 per edge.
  EXPECT_EQ(w->txtfz.text(), "0.25");  // fn over the two edges
  EXPECT_EQ(w->txthm.text(), "0.19");
}

TEST_F(CalculateTest, TheHardnessIsReadWithEitherSeparatorInEitherLocale) {
  std::vector<std::string> speeds;
  // The tool tip carries the unrounded speed, so a small difference in the hardness read would
  // show; without this flag it would be empty.
  modQuorix::gbShowTooltip = true;
  for (char separator : {'.', ','}) {
    runtime::setCurrentLocale({.decimal = separator, .group = separator == ',' ? '.' : ','});
    for (const char* hardness : {"250.5", "250,5"}) {
      SCOPED_TRACE(std::string(hardness) + " with the locale's " + separator);
      auto w = readyWindow();
      w->txtHB.setText(hardness);
      w->cmdCalc.click();
      // Taking the decimal sign for a group separator would give 2505 instead of 250.
      EXPECT_EQ(w->lHB, 250);
      speeds.push_back(w->lblVc.toolTipText());
      dismiss(*w);
    }
  }
  // The locale is global, so the default is put back before the comparisons and for later tests.
  runtime::setCurrentLocale({});
  ASSERT_EQ(speeds.size(), 4u);
  // Four empty tips would also be equal to each other and pass the comparison below.
  EXPECT_FALSE(speeds[0].empty());
  // The same speed, written with the locale's separator.
  std::string withComma = speeds[0];
  std::replace(withComma.begin(), withComma.end(), '.', ',');
  // In the order of the loops: both spellings under the point locale, then both under the comma
  // locale.
  EXPECT_EQ(speeds, (std::vector<std::string>{speeds[0], speeds[0], withComma, withComma}));
}

TEST_F(CalculateTest, ARefusalOfTheComponentIsShownAndTheReportItemsStayOn) {
  auto w = readyWindow();
  // An old result, so that its clearing can be seen when the component refuses.
  w->lblVc.setCaption("155");
  w->results = [](Rennick::TurningComponent& c) {
    c.ErrMsg = "At least two different Dc!";
    return false;
  };
  services.answerMessageBox(MsgResult::OK);
  w->cmdCalc.click();
  EXPECT_EQ(prompts(), std::vector<std::string>{"At least two different Dc!"});
  EXPECT_EQ(w->lblVc.caption(), "");
  // Unlike a refusal by the window's own checks, which leaves this item off.
  EXPECT_TRUE(w->mnuFileSaveAs.enabled());
  EXPECT_EQ(w->sbStatusBar.panelText(1), "");
}

}  // namespace
}  // namespace boringtest
