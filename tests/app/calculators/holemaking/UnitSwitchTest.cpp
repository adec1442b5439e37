// SPDX-License-Identifier: MIT
// The drilling window's unit switch: each box and result converted and back to the text it showed,
// the sliders' limits with their values taken from the boxes, the diameter range in the new units, and
// a switch to the system in use.
#include <gtest/gtest.h>

#include <functional>

#include "DrillingTest.h"
#include "app/core/modQuorix.h"

namespace drillingtest {
namespace {

using namespace modQuorix;
using Control = forms::Control& (*)(TestDrilling&);

// Switches the window between metric and inch through its two menu items and compares boxes,
// results, sliders, percentages and tips with what they should then show. shown() and show() read
// and write a text box or a label alike, which lets one table take both through the same steps.
// Tests put a window into a known state by hand and then switch it; several switch back as well,
// since the return has to bring the earlier text and not a conversion of a rounded one.
std::string shown(forms::Control& control) {
  if (auto* box = dynamic_cast<forms::TextBox*>(&control)) return box->text();
  return dynamic_cast<forms::Label&>(control).caption();
}

// A control that is neither a text box nor a label makes the reference cast throw std::bad_cast,
// so a wrong table entry cannot pass silently.
void show(forms::Control& control, const std::string& text) {
  if (auto* box = dynamic_cast<forms::TextBox*>(&control))
    box->setText(text);
  else
    dynamic_cast<forms::Label&>(control).setCaption(text);
}

class UnitSwitchTest : public DrillingTest {
 protected:
  UnitSwitchTest() { useFixtureDatabase(); }
};

TEST_F(UnitSwitchTest, EachValueGoesToInchAndBackToTheTextItShowed) {
  struct Case {
    const char* name;
    // A function and not a reference, since the case's window does not exist until the loop opens
    // it.
    Control control;
    // Inch texts are rounded: 250 / 25.4 = 9.84 shows as 10, and 5.3 kW * 1.341 as 7.1 hp, while
    // 8.0 kW, 10.7 hp, shows as 11 because the decimal goes from 10 on. Converting the shown 10
    // back would give 254 and not 250, so the way back cannot start from the rounded text.
    const char *metric, *inch;
  } cases[] = {
      {"Dc", [](TestDrilling& w) -> forms::Control& { return w.txtd; }, "10", "0.394"},
      {"hole depth", [](TestDrilling& w) -> forms::Control& { return w.txtDepth; }, "50", "2.0"},
      {"feed speed", [](TestDrilling& w) -> forms::Control& { return w.txtVf; }, "250", "10"},
      {"cutting speed", [](TestDrilling& w) -> forms::Control& { return w.txtVc; }, "100", "328"},
      {"feed", [](TestDrilling& w) -> forms::Control& { return w.txtfn; }, "0.2", "0.008"},
      {"empty Dc", [](TestDrilling& w) -> forms::Control& { return w.txtd; }, "", ""},
      {"empty depth", [](TestDrilling& w) -> forms::Control& { return w.txtDepth; }, "", ""},
      {"empty feed", [](TestDrilling& w) -> forms::Control& { return w.txtfn; }, "", ""},
      {"power below 10", [](TestDrilling& w) -> forms::Control& { return w.lblPc; }, "5.3", "7.1"},
      {"power from 10 on", [](TestDrilling& w) -> forms::Control& { return w.lblPc; }, "8.0", "11"},
      {"feed force", [](TestDrilling& w) -> forms::Control& { return w.lblFf; }, "2000", "450"},
      {"torque", [](TestDrilling& w) -> forms::Control& { return w.lblMc; }, "12.5", "9.2"},
      {"removal rate", [](TestDrilling& w) -> forms::Control& { return w.lblQ; }, "100", "6.1"},
      {"coolant flow", [](TestDrilling& w) -> forms::Control& { return w.lblql; }, "20", "5.3"},
      {"coolant pressure", [](TestDrilling& w) -> forms::Control& { return w.lblp; }, "2.5", "363"},
      {"coolant volume", [](TestDrilling& w) -> forms::Control& { return w.lblV; }, "100", "26.4"},
      {"no result shown", [](TestDrilling& w) -> forms::Control& { return w.lblPc; }, "", ""},
      {"spindle speed stays", [](TestDrilling& w) -> forms::Control& { return w.txtn; }, "3000", "3000"},
      {"hardness stays", [](TestDrilling& w) -> forms::Control& { return w.txtHB; }, "180", "180"},
      {"time stays", [](TestDrilling& w) -> forms::Control& { return w.lblt; }, "12.3", "12.3"},
      {"depth ratio stays", [](TestDrilling& w) -> forms::Control& { return w.lblHD; }, "5.0", "5.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The deep-hole kind, whose results include the coolant's pressure and volume.
    auto w = openWindow(21);
    forms::Control& control = c.control(*w);
    show(control, c.metric);
    w->mnuInch.click();
    EXPECT_EQ(shown(control), c.inch);
    w->mnuMetric.click();
    EXPECT_EQ(shown(control), c.metric);
    dismiss(*w);
  }
}

TEST_F(UnitSwitchTest, TheSlidersTakeTheirBoxesValuesInTheNewLimits) {
  auto w = openWindow(12);
  w->slVc.setMax(120);
  w->slVc.setMin(60);
  w->slfn.setMax(30);
  w->slfn.setMin(10);
  w->txtVc.setText("100");
  w->txtfn.setText("0.2");
  // Kept from the metric state, to be compared after the round trip.
  const int speedBefore = w->slVc.value(), feedBefore = w->slfn.value();
  const std::string percentBefore = w->lblPr(1).caption();
  w->mnuInch.click();
  // 60, 120 and 100 m/min times 3.2808 are 197, 394 and 328 ft/min. The 111% below is 328 over
  // 295.5, the middle of the two limits.
  EXPECT_EQ(w->slVc.min(), 197);
  EXPECT_EQ(w->slVc.max(), 394);
  EXPECT_EQ(w->slVc.value(), 328);
  EXPECT_EQ(w->lblPr(0).caption(), "111%");
  // In ten-thousandths of an inch the limits 0.1 and 0.3 mm are 39 and 118. The value comes from
  // the unrounded feed, as the shown 0.008 would give 80. 79 over the middle, 78.5, is the 101%
  // below.
  EXPECT_EQ(w->slfn.min(), 39);
  EXPECT_EQ(w->slfn.max(), 118);
  EXPECT_EQ(w->slfn.value(), 79) << "0.2 mm is 0.00787 inch, shown 0.008";
  EXPECT_EQ(w->lblPr(1).caption(), "101%");

  w->mnuMetric.click();
  EXPECT_EQ(w->slVc.min(), 60);
  EXPECT_EQ(w->slVc.max(), 120);
  EXPECT_EQ(w->slVc.value(), speedBefore) << "back, the sliders show what they showed";
  EXPECT_EQ(w->slfn.min(), 10);
  EXPECT_EQ(w->slfn.max(), 30);
  EXPECT_EQ(w->slfn.value(), feedBefore);
  EXPECT_EQ(w->lblPr(1).caption(), percentBefore);

  // A box outside the new range: the slider at its end, no percentage.
  w->txtVc.setText("400");
  w->mnuInch.click();
  // 400 m/min is about 1312 ft/min, far above the limit of 394.
  EXPECT_EQ(w->slVc.value(), 394);
  EXPECT_EQ(w->lblPr(0).caption(), "");
}

// Fault mended: a slider whose box was empty took the box's converted 0, and its label "0%".
TEST_F(UnitSwitchTest, APercentageWithNoValueToShowKeepsItsText) {
  struct Case {
    const char* name;
    bool grade;                // the group P1 and its grade DN20 chosen: the speed slider has its range
    // nullptr leaves the speed that choosing the grade entered, while an empty string clears the
    // box.
    const char* vc;            // the speed box before the switch
    const char* fn;            // the feed box before the switch
    // A bare "%" is what the label holds when no percentage has been shown yet; an emptied box
    // keeps the "100%" it had.
    const char* speedPercent;  // lblPr(0) after the switch to inch
    const char* feedPercent;   // lblPr(1)
  } cases[] = {
      {"no grade, empty boxes", false, "", "", "%", "%"},
      {"a grade's speed, no feed", true, nullptr, "", "100%", "%"},
      {"a grade, both boxes emptied", true, "", "", "100%", "%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = openWindow(12);
    if (c.grade) {
      w->cboQRG.choose("P1");
      if (w->cboGrade.listIndex() < 0) w->cboGrade.choose("DN20");
    }
    if (c.vc) w->txtVc.setText(c.vc);
    w->txtfn.setText(c.fn);
    w->mnuInch.click();
    EXPECT_EQ(w->lblPr(0).caption(), c.speedPercent);
    EXPECT_EQ(w->lblPr(1).caption(), c.feedPercent);
    // The way back must leave both labels alone as well.
    w->mnuMetric.click();
    EXPECT_EQ(w->lblPr(0).caption(), c.speedPercent);
    EXPECT_EQ(w->lblPr(1).caption(), c.feedPercent);
    dismiss(*w);
  }
}

TEST_F(UnitSwitchTest, TheDiameterRangeIsLookedUpInTheNewUnits) {
  const std::string prefix = text(1186) + " ";
  struct Case {
    const char* name;
    std::function<void(TestDrilling&)> choose;
    // The tip expected after the switch, where 10 and 26 mm become 0.394 and 1.024 inch.
    std::string inch;
  } cases[] = {
      {"a group and its grade",
       [](TestDrilling& w) {
         w.cboQRG.choose("P1");
         if (w.cboGrade.listIndex() < 0) w.cboGrade.choose("DN20");
       },
       prefix + "0.394 - 1.024"},
      {"no range for the group",
       [](TestDrilling& w) {
         // P1 first gives the tips a range, so an empty tip at the end shows that nothing of it
         // was left behind.
         w.cboQRG.choose("P1");
         if (w.cboGrade.listIndex() < 0) w.cboGrade.choose("DN20");
         w.cboQRG.choose("N1");
       },
       ""},
      {"several grades, none chosen: the tips stay",
       [](TestDrilling& w) {
         w.cboQRG.choose("P1");
         // The marker is written after the group, whose choice sets tips of its own, and before
         // the grade is taken away. It is still there only if neither that step nor the switch
         // writes a tip.
         w.txtd.setToolTipText("as it was");
         w.cboGrade.setListIndex(-1);
       },
       "as it was"},
      // Last: the window remembers the material choice for the next one.
      {"a material's group",
       [](TestDrilling& w) {
         w.cboMtrlstnd.choose("EN");
         w.cboMaterial.choose("C45");
         if (w.cboGrade.listIndex() < 0) w.cboGrade.choose("DN20");
       },
       prefix + "0.394 - 1.024"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = openWindow(12);
    c.choose(*w);
    w->mnuInch.click();
    EXPECT_EQ(w->txtd.toolTipText(), c.inch);
    // Only the diameter box was given the marker, so the other two tips are not compared in that
    // case.
    if (c.inch != "as it was") {
      EXPECT_EQ(w->lblParam(0).toolTipText(), c.inch);
      EXPECT_EQ(w->imgHelp(0).toolTipText(), c.inch);
    }
    dismiss(*w);
  }
}

TEST_F(UnitSwitchTest, ASwitchToTheSystemInUseChangesNothing) {
  auto w = openWithGrade(12, "P1", "DN20");
  w->txtd.setText("10");
  // Set after the diameter, because typing a diameter clears the results.
  w->lblPc.setCaption("5.3");
  const std::string tip = w->txtd.toolTipText();
  w->mnuMetric.click();
  EXPECT_EQ(w->txtd.text(), "10");
  // The speed of 150 and the slider's limit of 200 came with the grade. A conversion run without a
  // change of system would show in these numbers.
  EXPECT_EQ(w->txtVc.text(), "150");
  EXPECT_EQ(w->lblPc.caption(), "5.3");
  EXPECT_EQ(w->slVc.max(), 200);
  EXPECT_EQ(w->txtd.toolTipText(), tip);
  EXPECT_FALSE(w->bInch);
  EXPECT_TRUE(w->mnuMetric.checked());
}

}  // namespace
}  // namespace drillingtest
