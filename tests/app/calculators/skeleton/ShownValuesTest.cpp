// SPDX-License-Identifier: MIT
// The values behind the shown texts: a switch and a switch back show the texts the window showed, a
// switch converts the value behind a rounded text, and a box the user types into takes the typed value.
#include <gtest/gtest.h>

#include "SkeletonTest.h"
#include "app/calculators/skeleton/UnitConversions.h"

namespace skeletontest {
namespace {

// Checks that a shown text and the number behind it are kept apart. The window rounds a number for
// display but goes on calculating and converting with the unrounded one, for as long as the text
// is still the one it wrote. A text that comes from elsewhere, typed or set directly, replaces the
// number. The tests switch units through the menu and compare texts and numbers on both sides.
class ShownValuesTest : public SkeletonTest {};

TEST_F(ShownValuesTest, ASwitchThereAndBackShowsTheOriginalTexts) {
  struct Case {
    const char* name;
    const char* feed;
    const char* result;
    const char* inchFeed;
    // Results below 10 show one decimal and larger ones none: with a factor of about 1.34, 2.7
    // becomes 3.6 and 8.0 becomes 11.
    const char* inchResult;
  } cases[] = {
      {"a feed of two decimals", "0.19", "2.7", "0.007", "3.6"},
      {"a whole number in a box of decimals", "10", "8.0", "0.394", "11"},
      {"more decimals than the box shows", "0.255", "9.96", "0.010", "13"},
      {"a decimal comma", "0,19", "5,55", "0.007", "7.4"},
      {"a range", "0.3", "9.96 - 12.5", "0.012", "13 - 17"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = open();
    w->txtfz.setText(c.feed);
    w->lblResult.setCaption(c.result);
    w->mnuInch.click();
    EXPECT_EQ(w->txtfz.text(), c.inchFeed);
    EXPECT_EQ(w->lblResult.caption(), c.inchResult);
    w->mnuMetric.click();
    // Converting the shown inch text back would give 0.007 * 25.4 = 0.1778 and show 0.18 instead
    // of 0.19.
    EXPECT_EQ(w->txtfz.text(), c.feed);
    EXPECT_EQ(w->lblResult.caption(), c.result);
    w->mnuInch.click();
    EXPECT_EQ(w->txtfz.text(), c.inchFeed);
    EXPECT_EQ(w->lblResult.caption(), c.inchResult);
  }
}

TEST_F(ShownValuesTest, TheSwitchConvertsTheValueBehindTheText) {
  auto w = open();
  w->txtfz.setText("0.19");
  w->ShowResult(w->lblResult, 2.66, units::NumberFormat::DisplayRule());
  EXPECT_EQ(w->lblResult.caption(), "2.7");
  EXPECT_DOUBLE_EQ(w->ResultValue(w->lblResult), 2.66);
  w->mnuInch.click();
  EXPECT_EQ(w->txtfz.text(), "0.007");
  EXPECT_DOUBLE_EQ(w->ValueOf(w->txtfz), 0.19 / 25.4);
  EXPECT_EQ(w->lblResult.caption(), "3.6");
  // The rounded 2.7 would also show as 3.6 after the switch, so only the number tells that 2.66
  // was converted.
  EXPECT_DOUBLE_EQ(w->ResultValue(w->lblResult), 2.66 * units::HpPerKwInSwitch);
}

TEST_F(ShownValuesTest, ABoxTheUserTypesIntoTakesTheTypedValue) {
  struct Case {
    const char* name;
    const char* typed;
    double value;
    // The typed number converted and rounded to two decimals: 0.008 * 25.4 = 0.2032 gives 0.20.
    const char* metric;  // after a switch back
  } cases[] = {
      {"another value", "0.008", 0.008, "0.20"},
      {"the shown value with one decimal more", "0.0070", 0.007, "0.18"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = open();
    w->txtfz.setText("0.19");
    w->mnuInch.click();
    // "0.0070" equals the shown 0.007 as a number but is another text, so it counts as typed;
    // otherwise the switch back would bring 0.19 again.
    w->txtfz.enter(c.typed);
    EXPECT_DOUBLE_EQ(w->ValueOf(w->txtfz), c.value);
    w->mnuMetric.click();
    EXPECT_EQ(w->txtfz.text(), c.metric);
  }
}

TEST_F(ShownValuesTest, AValueWrittenByTheWindowStaysBehindItsRoundingUntilTheBoxChanges) {
  auto w = open();
  w->ShowInBox(w->txtfz, 0.2049, "0.00");
  EXPECT_EQ(w->txtfz.text(), "0.20");
  EXPECT_DOUBLE_EQ(w->ValueOf(w->txtfz), 0.2049);
  // The same number as the shown "0.20" in another spelling, which is enough to drop 0.2049.
  w->txtfz.enter("0.2");
  EXPECT_DOUBLE_EQ(w->ValueOf(w->txtfz), 0.2);
  w->ShowResultRange(w->lblResult, 1072.6, 1500.4, units::Whole);
  EXPECT_EQ(w->lblResult.caption(), "1073 - 1500");
  // For a range the value behind the caption is its lower end, unrounded.
  EXPECT_DOUBLE_EQ(w->ResultValue(w->lblResult), 1072.6);
  w->lblResult.setCaption("12");
  EXPECT_DOUBLE_EQ(w->ResultValue(w->lblResult), 12);
}

}  // namespace
}  // namespace skeletontest
