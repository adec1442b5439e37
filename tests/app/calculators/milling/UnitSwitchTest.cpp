// SPDX-License-Identifier: MIT
// The milling window's unit switch: boxes and results converted from what they show, the exact inch
// lengths kept, the angle symbol, and what stays as it is.
#include <gtest/gtest.h>

#include "MillingTest.h"
#include "app/core/modQuorix.h"
#include "platform/automation/CreateObject.h"

namespace millingtest {
namespace {

using forms::MsgResult;

// Fills the boxes and result labels by hand and then clicks the unit items, so the switch is
// tested on shown texts without any calculation.
class UnitSwitchTest : public MillingTest {
 protected:
  UnitSwitchTest() { useFixtureDatabase(); }

  // Code 11 in metric units: Kr 45, Dc 125, ap 3, ae 100, aei 10, fz 0.2 and results shown.
  std::shared_ptr<TestMilling> metricWindow(int iFormel = 11) {
    // Dc is typed before aei because its change also touches the aei box and could replace a value
    // typed earlier.
    auto w = openWindow(iFormel);
    for (auto [box, text] : {std::pair{&w->txtKriCD3, "45"},
                             {&w->txtd, "125"},
                             {&w->txtap, "3"},
                             {&w->txtaeDm, "100"},
                             {&w->txtaeiDw, "10"},
                             {&w->txtfz, "0.2"}})
      box->setText(text);
    // Stands for a more exact feed behind the rounded text; it belongs to the old unit, so the
    // switch has to clear it.
    w->txtfz.setToolTipText("0.2000001");
    w->lblVc.setCaption("250");
    w->lbln.setCaption("637");
    w->lblPc.setCaption("10");
    w->lblTorque.setCaption("100");
    w->lblQ.setCaption("327");
    return w;
  }
};

TEST_F(UnitSwitchTest, ARoundTripShowsTheTextsShownBefore) {
  auto w = metricWindow();
  w->mnuInch.click();
  EXPECT_TRUE(w->bInch);
  EXPECT_TRUE(w->mnuInch.checked());
  EXPECT_FALSE(w->mnuMetric.checked());
  EXPECT_EQ(w->txtKriCD3.text(), "45") << "90 - 45";
  // Diameters and engagements get one decimal in inches, ap and the feed three: 125 / 25.4 = 4.92
  // shows 4.9, and 3 / 25.4 = 0.1181 shows 0.118.
  EXPECT_EQ(w->txtd.text(), "4.9");
  EXPECT_EQ(w->txtap.text(), "0.118");
  EXPECT_EQ(w->txtaeDm.text(), "3.9");
  EXPECT_EQ(w->txtaeiDw.text(), "0.4");
  EXPECT_EQ(w->txtfz.text(), "0.008");
  EXPECT_EQ(w->txtfz.toolTipText(), "");
  EXPECT_NEAR(w->inch_Dc, 125 / 25.4, 1e-12);
  EXPECT_DOUBLE_EQ(w->inch_ap, 3 / 25.4) << "the exact lengths behind the rounded texts";
  EXPECT_DOUBLE_EQ(w->inch_ae, 100 / 25.4);
  EXPECT_DOUBLE_EQ(w->inch_aei, 10 / 25.4);
  // 250 m/min times 3.281 is 820 ft/min. In the same way 10 kW gives 13 hp, 100 Nm gives 73.8 lbf
  // ft, and 327 cm3 gives 20 cubic inches.
  EXPECT_EQ(w->lblVc.caption(), "820");
  EXPECT_EQ(w->lbln.caption(), "637") << "the spindle speed is no length";
  EXPECT_EQ(w->lblPc.caption(), "13");
  EXPECT_EQ(w->lblTorque.caption(), "73.8");
  EXPECT_EQ(w->lblQ.caption(), "20");
  EXPECT_EQ(w->lblParam(8).caption(), text(1161));
  EXPECT_TRUE(w->bClear);

  // The way back has to use the exact lengths: the shown 4.9 would give 124.46 and the shown 3.9
  // would give 99.06, not 125 and 100.
  w->mnuMetric.click();
  EXPECT_FALSE(w->bInch);
  EXPECT_EQ(w->txtKriCD3.text(), "45");
  EXPECT_EQ(w->txtd.text(), "125") << "the texts shown before the switch";
  EXPECT_EQ(w->txtap.text(), "3");
  EXPECT_EQ(w->txtaeDm.text(), "100");
  EXPECT_EQ(w->txtaeiDw.text(), "10");
  EXPECT_EQ(w->txtfz.text(), "0.2");
  EXPECT_EQ(w->lblVc.caption(), "250");
  EXPECT_EQ(w->lblParam(8).caption(), text(1039));
}

// With code 12 the box holds the insert diameter and not an angle, so it is converted as a length:
// 12 / 25.4 = 0.472.
TEST_F(UnitSwitchTest, RoundInsertsKeepTheExactInsertDiameter) {
  auto w = openWindow(12);
  w->txtKriCD3.setText("12");
  w->mnuInch.click();
  EXPECT_EQ(w->txtKriCD3.text(), "0.472");
  EXPECT_NEAR(w->inch_iC, 12 / 25.4, 1e-12);
  w->mnuMetric.click();
  EXPECT_EQ(w->txtKriCD3.text(), "12");
}

TEST_F(UnitSwitchTest, EmptyBoxesAndResultsStayEmptyAndTheCheckedItemDoesNothing) {
  auto w = openWindow(21);
  w->txtd.setText("25");
  w->txtfz.setToolTipText("tip");
  w->mnuMetric.click();
  EXPECT_EQ(w->txtfz.toolTipText(), "tip") << "the checked item changes nothing";
  w->mnuInch.click();
  EXPECT_EQ(w->txtfz.text(), "");
  EXPECT_EQ(w->txtap.text(), "");
  EXPECT_EQ(w->txtaeiDw.text(), "") << "no aei: the box stays as Dc's change left it";
  EXPECT_EQ(w->lblVc.caption(), "");
  EXPECT_EQ(w->lblTorque.caption(), "");
  // The one filled box is still converted: 25 / 25.4 = 0.98, shown with one decimal.
  EXPECT_EQ(w->txtd.text(), "1.0");
}

TEST_F(UnitSwitchTest, AMissingIconIsReportedOnceAndTheSwitchCompletes) {
  auto w = metricWindow();
  // The folder is changed only after the window has been opened, since opening it needs the real
  // program folder.
  automation::setProgramFolderForTests(folder());  // the libraries are loaded: only the icon is missing
  services.answerMessageBox(MsgResult::OK);
  w->mnuInch.click();
  // An assertion that stops the test, because the next line reads the first prompt.
  ASSERT_EQ(prompts().size(), 1u);
  EXPECT_EQ(prompts()[0].substr(0, 4), "53\r\n");
  // The values, flags and menu marks must all be switched even though the icon failed to load.
  EXPECT_EQ(w->txtap.text(), "0.118");
  EXPECT_EQ(w->txtaeiDw.text(), "0.4");
  EXPECT_EQ(w->lblTorque.caption(), "73.8");
  EXPECT_TRUE(w->bInch);
  EXPECT_TRUE(w->bClear);
  EXPECT_TRUE(w->mnuInch.checked());
}

}  // namespace
}  // namespace millingtest
