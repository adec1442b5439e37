// SPDX-License-Identifier: MIT
// The rough boring window's unit switch: captions, the boxes, the diameter list, a diameter not yet
// added and the results converted in place from what they show, empty boxes left empty.
#include <gtest/gtest.h>

#include "RoughTest.h"
#include "app/core/modQuorix.h"

namespace boringtest {
namespace {

using Texts = std::vector<std::string>;

// Switches a window between metric and inch through its menu and compares the texts before and
// after. Most tests set the boxes first, click mnuInch or mnuMetric and read the same controls
// again. Lengths, feeds and unit-bound results change with the switch, while the number of edges,
// the speeds in revolutions and the time do not. The angle changes to its complement instead of
// being scaled.
class UnitsTest : public RoughTest {};

TEST_F(UnitsTest, ThereAndBackShowsTheOriginalTexts) {
  auto w = readyWindow({"100", "90"});
  w->txtfz.setText("0.30");
  w->results = Giving({.VcRound = 155, .q = 100, .Pc = 5.5});
  w->cmdCalc.click();
  // The tip is set by hand, as an unrounded value in the old unit; the switch has to empty it,
  // since it would no longer match the caption.
  w->lblVc.setToolTipText("157.3");
  w->cboap.choose(0);
  ASSERT_EQ(w->lblQ.caption(), "100");
  ASSERT_EQ(w->lblPc.caption(), "5.5");

  w->mnuInch.click();
  EXPECT_TRUE(w->bInch);
  EXPECT_TRUE(w->mnuInch.checked());
  EXPECT_FALSE(w->mnuMetric.checked());
  // 90 - 84 = 6, and back again 90 - 6 = 84.
  EXPECT_EQ(w->txtKr.text(), "6");
  EXPECT_EQ(w->txtre.text(), "0.031");
  // 0.30 / 25.4 = 0.0118, shown as 0.012; going back, 0.012 * 25.4 = 0.3048 shows as 0.30 again.
  EXPECT_EQ(w->txtfz.text(), "0.012");
  EXPECT_EQ(w->txtzn.text(), "2");
  EXPECT_EQ(entries(w->lstDc), (Texts{"3.543", "3.937"}));
  EXPECT_EQ(w->txtL.text(), "1.969");
  EXPECT_EQ(w->txtMaxn.text(), "10000");
  EXPECT_EQ(w->lblVc.caption(), "509");
  EXPECT_EQ(w->lblVc.toolTipText(), "");
  EXPECT_EQ(w->lblQ.caption(), "6");
  EXPECT_EQ(w->lblPc.caption(), "7");
  EXPECT_EQ(entries(w->cboap), (Texts{"0.197", "0.197"}));
  // The first step was chosen before the switch and stays chosen, although a fresh calculation
  // would select the total.
  EXPECT_EQ(w->cboap.listIndex(), 0);
  EXPECT_EQ(w->cboap.toolTipText(), "1 ap");
  EXPECT_EQ(w->lbln.caption(), "548");
  EXPECT_EQ(w->lblTc.caption(), "27.4");

  w->mnuMetric.click();
  EXPECT_FALSE(w->bInch);
  EXPECT_EQ(w->txtKr.text(), "84");
  EXPECT_EQ(w->txtre.text(), "0.8");
  EXPECT_EQ(w->txtfz.text(), "0.30");
  EXPECT_EQ(entries(w->lstDc), (Texts{"90", "100"}));
  EXPECT_EQ(w->txtL.text(), "50");
  EXPECT_EQ(w->lblVc.caption(), "155");
  EXPECT_EQ(w->lblQ.caption(), "100");
  EXPECT_EQ(w->lblPc.caption(), "5.5");
  EXPECT_EQ(entries(w->cboap), (Texts{"5.0", "5.0"}));
  // The results stayed through both switches.
  EXPECT_EQ(w->lbln.caption(), "548");
}

// Unconverted it would be added in the other unit: 100 mm as 100 inches.
TEST_F(UnitsTest, ADiameterTypedButNotAddedIsConvertedToo) {
  auto w = readyWindow({"80", "90"});
  w->txtDc.setFocus();
  w->txtDc.setText("95");  // the menu takes no focus
  w->mnuInch.click();
  // 95 / 25.4 = 3.740, which Return then adds behind the two converted diameters.
  EXPECT_EQ(w->txtDc.text(), "3.740");
  w->txtDc.pressKey(forms::key::Return);
  EXPECT_EQ(entries(w->lstDc), (Texts{"3.150", "3.543", "3.740"}));
  w->txtDc.setText("4");
  w->mnuMetric.click();
  // 4 * 25.4 = 101.6, and a metric diameter of this size is shown without decimals.
  EXPECT_EQ(w->txtDc.text(), "102");
}

TEST_F(UnitsTest, EmptyBoxesStayEmptyAndTheSystemInForceChangesNothing) {
  auto w = openRough();
  // This label holds a unit caption that a real switch rewrites, so the marker survives only if
  // choosing the system already in force does nothing.
  w->lblRes(5).setCaption("untouched");
  w->mnuMetric.click();  // already metric
  EXPECT_EQ(w->lblRes(5).caption(), "untouched");
  w->mnuInch.click();
  // An empty box must not turn into a zero; for the angle a conversion of nothing would even give
  // 90.
  for (forms::TextBox* box :
       {&w->txtKr, &w->txtre, &w->txtzn, &w->txtfz, &w->txtHex, &w->txthm, &w->txtDc, &w->txtL})
    EXPECT_EQ(box->text(), "") << box->name();
  w->mnuInch.click();
  w->mnuMetric.click();
  for (forms::TextBox* box : {&w->txtKr, &w->txtre, &w->txtfz, &w->txtHex, &w->txthm, &w->txtL})
    EXPECT_EQ(box->text(), "") << box->name();
}

TEST_F(UnitsTest, CaptionsOfEitherSystem) {
  auto w = openRough();
  // The literals below are built on this text, so the test stops here if the language in force has
  // another word.
  ASSERT_EQ(text(1046), "Inch");
  w->mnuInch.click();
  const struct {
    forms::Label& label;
    const char *inch, *metric;
  } captions[] = {
      {w->lblParam(1), "Inch/rev", "mm/rev"},
      {w->lblParam(3), "Inch", "mm"},
      {w->lblParam(5), "Inch", "mm"},
      {w->lblParam(11), "Inch", "mm"},
      {w->lblParam(15), "Inch", "mm"},
      {w->lblParam(17), "Inch", "mm"},
      {w->lblRes(1), "ft/min", "m/min"},
      {w->lblRes(5), "Inch\u00B3/min", "cm\u00B3/min"},
      {w->lblRes(9), "HP", "kW"},
      {w->lblRes(13), "\u00B5in", "\u00B5m"},
      {w->lblRes(17), "\u00B5in", "\u00B5m"},
      {w->lblRes(19), "Inch/min", "mm/min"},
      {w->lblRes(21), "Inch", "mm"},
  };
  for (const auto& c : captions) EXPECT_EQ(c.label.caption(), c.inch) << c.label.displayName();
  EXPECT_EQ(w->lblParam(8).caption(), text(1161));
  EXPECT_EQ(fs::path(w->Image3.picture().file).filename(), "Yr.ico");
  // The icon follows the end of its caption at a distance of 50, and has to be placed anew because
  // each system has its own caption text.
  EXPECT_EQ(w->Image3.left(), w->lblParam(8).left() + w->lblParam(8).width() + 50);
  w->mnuMetric.click();
  for (const auto& c : captions) EXPECT_EQ(c.label.caption(), c.metric) << c.label.displayName();
  EXPECT_EQ(w->lblParam(8).caption(), text(1115));
  EXPECT_EQ(fs::path(w->Image3.picture().file).filename(), "KappaR.ico");
  // Left alone by both.
  EXPECT_EQ(w->lblParam(9).caption(), "\u00B0");
  EXPECT_EQ(w->lblParam(13).caption(), "pcs");
  EXPECT_EQ(w->lblRes(7).caption(), "sec");
}

// The example values are kept in metric, so a window opened in inches shows them converted: 84
// gives 6, 0.8 gives 0.031 and 0.30 gives 0.012. The edges and the speed limit stay as they are.
TEST_F(UnitsTest, OpenedInInchTheExampleValuesAreConverted) {
  modQuorix::gbShowDefault = true;
  auto w = openRough(true);
  EXPECT_EQ(w->txtKr.text(), "6");
  EXPECT_EQ(w->txtre.text(), "0.031");
  EXPECT_EQ(w->txtzn.text(), "1");
  EXPECT_EQ(w->txtfz.text(), "0.012");
  EXPECT_EQ(w->txtMaxn.text(), "10000");
  EXPECT_TRUE(w->mnuInch.checked());
  EXPECT_FALSE(w->mnuMetric.checked());
  EXPECT_EQ(w->lblParam(1).caption(), "Inch/rev");
}

}  // namespace
}  // namespace boringtest
