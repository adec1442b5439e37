// SPDX-License-Identifier: MIT
// The window on the program's own material database, end to end with the real components.
#include <gtest/gtest.h>

#include "PartGroovTest.h"
#include "app/core/modQuorix.h"
#include "platform/runtime/Conversions.h"

namespace partgroovtest {
namespace {

class ProgramDatabaseTest : public PartGroovTest {
 protected:
  ProgramDatabaseTest() {
    useProgramDatabase();
    modQuorix::gbShowDefault = true;
  }

  static double number(const std::string& text) { return runtime::textToDouble(text); }
  // The two values of a range, or the one value twice.
  static std::pair<double, double> range(const std::string& text) {
    const std::size_t dash = text.find(" - ");
    if (dash == std::string::npos) return {number(text), number(text)};
    return {number(text.substr(0, dash)), number(text.substr(dash + 3))};
  }
};

// Every group with parting data, each of its grades, from the example values: a plunge from 100 to
// 20 mm at 0.1 mm per revolution with a 4 mm insert.
TEST_F(ProgramDatabaseTest, EveryGroupAndGradeCalculatesPlausibleData) {
  auto w = openWindow();
  ASSERT_GT(w->cboQRG.listCount(), 5);
  for (int group = 0; group < w->cboQRG.listCount(); ++group) {
    w->cboQRG.choose(group);
    ASSERT_GT(w->cboGrade.listCount(), 0);
    for (int grade = 0; grade < w->cboGrade.listCount(); ++grade) {
      w->cboGrade.choose(grade);
      SCOPED_TRACE(w->cboQRG.text() + " " + w->cboGrade.text());
      w->cmdCalc.click();
      ASSERT_TRUE(prompts().empty());
      const double vc = number(w->lblVc.caption());
      // From some 20 m/min for heat-resistant alloys to well over 500 for aluminium.
      EXPECT_GT(vc, 15);
      EXPECT_LT(vc, 1500);
      // From the start to the stop diameter the speed falls and the spindle speed rises.
      const auto [vcStart, vcStop] = range(w->lblVcStartStop.caption());
      const auto [nStart, nStop] = range(w->lbln.caption());
      EXPECT_GE(vcStart, vcStop);
      EXPECT_LE(nStart, nStop);
      EXPECT_LE(nStop, 10000);
      EXPECT_GT(number(w->lblPc.caption()), 0);
      EXPECT_GT(number(w->lblQ.caption()), 0);
      EXPECT_GT(number(w->lblTc.caption()), 0);
      EXPECT_FALSE(w->txtHex.text().empty());
      EXPECT_FALSE(w->txthm.text().empty());
      w->txtHex.setText("");
      w->txthm.setText("");
    }
  }
}

TEST_F(ProgramDatabaseTest, InchUnitsShowTheSameCalculation) {
  auto metric = openWindow(false);
  metric->cboQRG.choose(0);
  metric->cboGrade.choose(0);
  metric->cmdCalc.click();
  const double vc = number(metric->lblVc.caption());
  const double power = number(metric->lblPc.caption());
  dismiss(*metric);

  auto inch = openWindow(true);
  inch->cboQRG.choose(0);
  inch->cboGrade.choose(0);
  inch->cmdCalc.click();
  EXPECT_TRUE(prompts().empty());
  EXPECT_NEAR(number(inch->lblVc.caption()) * 0.3048, vc, 0.05 * vc);
  EXPECT_NEAR(number(inch->lblPc.caption()) / 1.34102, power, 0.1 * power + 0.1);
  EXPECT_FALSE(inch->lbln.caption().empty());
}

}  // namespace
}  // namespace partgroovtest
