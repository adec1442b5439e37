// SPDX-License-Identifier: MIT
// A grade choice: the start speed in the middle of the grade's range, corrected for the hardness, the
// speed slider over that range, and the header of the results back to "Result".
#include <gtest/gtest.h>

#include "DrillingTest.h"
#include "app/core/modQuorix.h"
#include "platform/runtime/NumberLocale.h"

namespace drillingtest {
namespace {

using namespace modQuorix;

// Drives the real drilling window on the fixture database and reads back what a grade choice puts
// into the speed box, the slider and the results header. The speed range belongs to a grade within
// a material group, so each test chooses a group before the grade. The number locale is shared
// state that one test changes, so the destructor puts the decimal point back for whatever runs
// next.
class GradeChoiceTest : public DrillingTest {
 protected:
  GradeChoiceTest() { useFixtureDatabase(); }
  ~GradeChoiceTest() override { runtime::setCurrentLocale({'.', ','}); }
};

// The start speed is (lower + upper) / 2, and a missing lower end counts as 0, so DN10 gives (0 +
// 200) / 2 = 100. Inch values are the metric ones times 3.28: 150 becomes 492, and the range 100
// to 200 becomes 328 to 656.
TEST_F(GradeChoiceTest, TheStartSpeedStandsInTheMiddleOfTheGradesRange) {
  struct Case {
    const char* name;
    const char* grade;
    bool inch;
    const char* vc;
    int min, max, value;
  } cases[] = {
      {"metric", "DN20", false, "150", 100, 200, 150},
      {"inch", "DN20", true, "492", 328, 656, 492},
      {"no lower end", "DN10", false, "100", 0, 200, 100},
      {"152.5 to the even", "DN40", false, "152", 100, 205, 152},
      {"153.5 to the even", "DN50", false, "154", 100, 207, 154},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = openWithGrade(12, "P1", c.grade, c.inch);
    EXPECT_EQ(w->txtVc.text(), c.vc);
    EXPECT_EQ(w->slVc.min(), c.min);
    EXPECT_EQ(w->slVc.max(), c.max);
    EXPECT_EQ(w->slVc.value(), c.value);
    EXPECT_EQ(w->lblPr(0).caption(), "100%");
    EXPECT_TRUE(w->cmdCalc.enabled());
    EXPECT_EQ(w->sGrade, c.grade);
    dismiss(*w);
  }
}

TEST_F(GradeChoiceTest, WithADiameterTheInchSpeedDerivesFromItsThreeDecimals) {
  auto w = openWindow(12, true);
  w->cboQRG.choose("P1");
  w->txtd.setText("0.394");
  std::vector<std::string> speeds;
  // The capture copies the window's own handler before the assignment replaces it, so the recorder
  // can still run the derivation and does not call itself.
  w->txtVc.Change = [&, derive = w->txtVc.Change] {
    speeds.push_back(w->txtVc.text());
    derive();
  };
  w->cboGrade.choose("DN20");
  EXPECT_EQ(speeds.front(), "492.000");
  EXPECT_EQ(w->txtVc.text(), "492");
  EXPECT_EQ(w->slVc.value(), 492);
  EXPECT_EQ(w->txtn.text(), "4771") << "n from 150 m/min at 10.0076 mm";
}

// P2 scales its speeds by 200 / HB. A hardness of 250.5 gives about 0.798, which turns 100 to 200
// into 80 to 160 and the start speed 150 into 120.
TEST_F(GradeChoiceTest, TheHardnessCorrectsTheRangeReadWithEitherSeparator) {
  struct Case {
    const char* name;
    runtime::NumberLocale locale;
    const char* hardness;
    const char* vc;
    int min, max;
  } cases[] = {
      {"point, decimal point", {'.', ','}, "250.5", "120", 80, 160},
      {"comma, decimal point", {'.', ','}, "250,5", "120", 80, 160},
      {"point, decimal comma", {',', '.'}, "250.5", "120", 80, 160},
      {"comma, decimal comma", {',', '.'}, "250,5", "120", 80, 160},
      {"the group's own", {'.', ','}, "200", "150", 100, 200},
      {"empty: no correction", {'.', ','}, "", "150", 100, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    runtime::setCurrentLocale(c.locale);
    auto w = openWindow(12);
    w->cboQRG.choose("P2");  // its only grade is chosen with the group's hardness
    w->txtHB.setText(c.hardness);
    // Choosing the same grade again makes the window apply the hardness typed since the group was
    // chosen.
    w->cboGrade.choose(0);
    EXPECT_EQ(w->txtVc.text(), c.vc);
    EXPECT_EQ(w->slVc.min(), c.min);
    EXPECT_EQ(w->slVc.max(), c.max);
    dismiss(*w);
  }
  EXPECT_TRUE(prompts().empty());
}

TEST_F(GradeChoiceTest, ARangeWhollyBelowTheSlidersMinimumIsSetAllTheSame) {
  auto w = openWindow(12);
  w->cboQRG.choose("N1");  // DN30: 200 to 300
  EXPECT_EQ(w->slVc.min(), 200);
  // The new maximum of 100 lies below the minimum of 200 still set from N1, so neither end may be
  // clamped against the old range.
  w->cboQRG.choose("41.72");  // DN20: 60 to 100
  EXPECT_EQ(w->slVc.min(), 60);
  EXPECT_EQ(w->slVc.max(), 100);
  EXPECT_EQ(w->slVc.value(), 80);
}

TEST_F(GradeChoiceTest, AGradeChoiceTakesTheOutOfRangeMarkAway) {
  auto w = openWithGrade(12, "P1", "DN20");
  w->txtd.setText("14");
  w->txtd.pressKey(13);
  // At 14 mm the fixture's feeds for P1 and DN20 end at 0.30, so 0.5 is out of range.
  w->txtfn.enter("0.5");
  w->cmdCalc.click();
  EXPECT_EQ(w->Label1(2).caption(), text(1152));
  // With the diameter emptied there is no hole to calculate, so the header is reset by the grade
  // choice alone.
  w->txtd.setText("");
  w->cboGrade.choose("DN40");
  EXPECT_EQ(w->Label1(2).caption(), text(1031));
  EXPECT_EQ(w->Label1(2).foreColor(), forms::colors::White);
  EXPECT_EQ(w->Label1(2).tag(), "1031");
}

}  // namespace
}  // namespace drillingtest
