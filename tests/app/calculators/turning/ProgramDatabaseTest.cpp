// SPDX-License-Identifier: MIT
// The turning window on the program's own material database, end to end with the real components.
#include <gtest/gtest.h>

#include "TurningTest.h"
#include "app/core/modQuorix.h"
#include "platform/runtime/Conversions.h"

namespace turningtest {
namespace {

// These tests run the whole chain on real material data, with no component result replaced. The
// fixture constructor opens the database and switches the example values on before a window
// exists, so a test need only choose a group and a grade and click Calculate. Caption text becomes
// a number again through `number`, and a message box counts as a failure.
class ProgramDatabaseTest : public TurningTest {
 protected:
  ProgramDatabaseTest() {
    useProgramDatabase();
    modQuorix::gbShowDefault = true;
  }

  static double number(const std::string& text) { return runtime::textToDouble(text); }
};

TEST_F(ProgramDatabaseTest, ASteelGroupAndGradeCalculateFromTheExampleValues) {
  for (bool inch : {false, true}) {
    SCOPED_TRACE(inch ? "inch" : "metric");
    auto w = openWindow(13, inch);
    // The grade list follows from the group, so the group is chosen first and the list checked
    // before entry 0 is taken.
    w->cboQRG.choose("11.20");
    ASSERT_GT(w->cboGrade.listCount(), 0);
    w->cboGrade.choose(0);
    w->cmdCalc.click();
    EXPECT_TRUE(services.messages().empty());
    // Medium machining of a plain carbon steel: some 150 to 400 m/min.
    const double vc = number(w->lblVc.caption()) * (inch ? 0.3048 : 1);
    EXPECT_GT(vc, 150);
    EXPECT_LT(vc, 400);
    EXPECT_FALSE(w->lbln.caption().empty());
    EXPECT_GT(number(w->lblPc.caption()), 0);
    EXPECT_GT(number(w->lblTc.caption()), 0);
    EXPECT_FALSE(w->lblRa.caption().empty());
    EXPECT_FALSE(w->txtHex.text().empty());
    EXPECT_TRUE(w->mnuFileSaveAs.enabled());
    dismiss(*w);
  }
}

// Every group of the turning areas lists grades, and each calculates (or names its refusal).
TEST_F(ProgramDatabaseTest, EveryGroupAndMaterialPathReachesACalculation) {
  auto w = openWindow(13);
  ASSERT_GT(w->cboQRG.listCount(), 10);
  for (int group = 0; group < w->cboQRG.listCount(); ++group) {
    w->cboQRG.choose(group);
    SCOPED_TRACE(w->cboQRG.text());
    ASSERT_GT(w->cboGrade.listCount(), 0);
    w->cboGrade.choose(0);
    w->cmdCalc.click();
    EXPECT_TRUE(services.messages().empty());
    EXPECT_FALSE(w->lblVc.caption().empty());
  }
  // The second way in: a standard and a material instead of a group. The material has to bring its
  // own hardness into txtHB.
  w->cboMtrlstnd.choose("EN");
  ASSERT_GT(w->cboMaterial.listCount(), 0);
  w->cboMaterial.choose(0);
  EXPECT_FALSE(w->txtHB.text().empty());
  w->cboGrade.choose(0);
  w->cmdCalc.click();
  EXPECT_FALSE(w->lblVc.caption().empty());
}

TEST_F(ProgramDatabaseTest, RoundInsertsAndProfilingCalculate) {
  for (int iFormel : {23, 40}) {
    SCOPED_TRACE(iFormel);
    // Set before the window opens, so that the groups offered are those of the area; 23 also makes
    // openWindow set the round-insert flag.
    modQuorix::gsArea = iFormel == 40 ? "'VG'" : "'VN', 'VH'";
    auto w = openWindow(iFormel);
    ASSERT_GT(w->cboQRG.listCount(), 0);
    w->cboQRG.choose(0);
    w->cboGrade.choose(0);
    w->cmdCalc.click();
    EXPECT_TRUE(services.messages().empty());
    EXPECT_FALSE(w->lblVc.caption().empty());
    dismiss(*w);
  }
}

}  // namespace
}  // namespace turningtest
