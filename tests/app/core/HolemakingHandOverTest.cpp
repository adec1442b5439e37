// SPDX-License-Identifier: MIT
// The holemaking family's hand-over: the codes that open a calculator, the host's values in each of
// the three calculators, and the start of a drilling calculator a host filled.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreTest.h"
#include "app/core/HolemakingHandOver.h"
#include "app/core/clsPropertys.h"
#include "app/core/modQuorix.h"
#include "platform/automation/AutomationError.h"
#include "support/HolemakingCalculatorStandIn.h"

namespace {

using namespace modQuorix;
using coretest::CoreTest;
using testsupport::HolemakingCalculatorStandIn;

class HolemakingHandOverTest : public CoreTest {
 protected:
  // The reference stays backed by the calculator field only until the next call replaces it, so a
  // test finishes with one window before it opens another.
  HolemakingCalculatorStandIn& open(HolemakingWindow kind) {
    calculator = app.create<HolemakingCalculatorStandIn>(kind);
    calculator->show();
    calculator->bClear = false;  // as the openers hold it while they write
    return *calculator;
  }

  std::shared_ptr<HolemakingCalculatorStandIn> calculator;
};

TEST_F(HolemakingHandOverTest, TheTenCodesNameTheirCalculatorAndAreaList) {
  struct Case {
    int32_t iFormel;
    const char* area;
    HolemakingWindow window;
  } cases[] = {
      {11, "'QV'", HolemakingWindow::Drilling},   {12, "'QN'", HolemakingWindow::Drilling},
      {13, "'QXE'", HolemakingWindow::Drilling},  {14, "'QH'", HolemakingWindow::Drilling},
      {21, "'QY'", HolemakingWindow::Drilling},   {22, "'Q4'", HolemakingWindow::Drilling},
      {23, "'QZ'", HolemakingWindow::Drilling},   {31, "'VN'", HolemakingWindow::BoringFine},
      {32, "'VN'", HolemakingWindow::BoringFine}, {33, "'VN'", HolemakingWindow::BoringRough},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.iFormel);
    const auto code = HolemakingCodeOf(c.iFormel);
    // This has to be an ASSERT, because the next two lines dereference the optional.
    ASSERT_TRUE(code);
    EXPECT_STREQ(code->area, c.area);
    EXPECT_EQ(code->window, c.window);
  }
  // The numbers just outside each valid range are refused, such as 10 and 15 around 11 to 14, and
  // so is the negative of a valid code. 0 has no entry here either; the host entry handles it
  // separately as the choice window.
  for (int32_t other : {0, 10, 15, 19, 20, 24, 30, 34, -11}) EXPECT_FALSE(HolemakingCodeOf(other)) << other;
  EXPECT_STREQ(HolemakingWindowName(HolemakingWindow::BoringRough), "frmBoringRough");
  // Comparing addresses shows that the function returns the module variable itself, so an
  // assignment through the result changes gfrmBoringFine.
  EXPECT_EQ(&HolemakingWindowReference(HolemakingWindow::BoringFine), &gfrmBoringFine);
}

TEST_F(HolemakingHandOverTest, HostValuesGoIntoEachCalculatorsBoxes) {
  clsPropertys bag;
  bag.KappaR = 84;
  bag.re = 0.8;
  bag.zn = 0;
  bag.fz = 0.25;
  bag.hm = 0;
  bag.ap = 1.5;
  bag.Dc = 50;
  bag.Dc2 = 40;
  bag.L = 120;
  bag.n_max = 0;
  bag.L3 = 200;
  bag.ShankCarbide = true;
  bag.Ejector = true;
  // One set of values serves all three windows, so the differences below come from the window kind
  // alone. For example, hm and n_max are 0, which fine boring ignores and rough boring writes as
  // empty boxes.
  const HolemakingHostValues values = HolemakingHostValuesOf(bag);

  auto& fine = open(HolemakingWindow::BoringFine);
  WriteHolemakingPresets(fine, HolemakingWindow::BoringFine, values);
  EXPECT_EQ(fine.txtKr.text(), "84");
  EXPECT_EQ(fine.txthm.text(), "design");  // 0 keeps the box's text
  EXPECT_EQ(fine.txtMaxn.text(), "design");
  EXPECT_EQ(fine.txtd.text(), "50");
  EXPECT_EQ(fine.txtL3.text(), "200");
  EXPECT_TRUE(fine.optType(1).value());
  // The shank is chosen before the overhang is written.
  const std::vector<std::string> fineOrder(fine.writes.end() - 2, fine.writes.end());
  // Only the last two writes are compared, so the order of the earlier boxes is left open here.
  EXPECT_EQ(fineOrder, (std::vector<std::string>{"optType(1)", "txtL3"}));

  auto& rough = open(HolemakingWindow::BoringRough);
  WriteHolemakingPresets(rough, HolemakingWindow::BoringRough, values);
  EXPECT_EQ(rough.txtre.text(), "0.8");
  EXPECT_EQ(rough.txtzn.text(), "");  // 0 empties the box, also its design text
  EXPECT_EQ(rough.txtMaxn.text(), "");
  EXPECT_EQ(rough.txtL.text(), "120");
  // Rough boring puts both diameters, Dc 50 and Dc2 40, into its list, whereas the other two
  // windows show Dc in txtd.
  ASSERT_EQ(rough.lstDc.listCount(), 2);
  EXPECT_EQ(rough.lstDc.list(0), "40");  // the list is sorted
  EXPECT_EQ(rough.lstDc.list(1), "50");

  auto& drilling = open(HolemakingWindow::Drilling);
  WriteHolemakingPresets(drilling, HolemakingWindow::Drilling, values);
  EXPECT_TRUE(drilling.optSTSEjector(1).value());
  EXPECT_EQ(drilling.txtd.text(), "50");
  // The same L of 120 that rough boring shows in txtL arrives here as the depth.
  EXPECT_EQ(drilling.txtDepth.text(), "120");
}

TEST_F(HolemakingHandOverTest, AControlTheCalculatorLacksIs438) {
  // The window is a rough boring one, but the call below treats it as a drilling one. Setting just
  // a diameter is enough to make the hand-over reach for a control that this window does not have.
  auto& rough = open(HolemakingWindow::BoringRough);
  HolemakingHostValues values;
  values.Dc = 10.0;
  try {
    WriteHolemakingPresets(rough, HolemakingWindow::Drilling, values);
    // Reached only when nothing was thrown, so a silent skip of the control fails the test.
    FAIL() << "no error";
  } catch (const automation::AutomationError& error) {
    EXPECT_EQ(error.number(), automation::err::MemberNotSupported);
    EXPECT_NE(error.description().find("frmBoringRough"), std::string::npos);
  }
}

// The first case has all three inputs and each other case takes away exactly one, so a failure
// points at the condition concerned. List index 0 selects the first entry and -1 selects none.
TEST_F(HolemakingHandOverTest, AFilledDrillingCalculatorStartsOnlyWithDiameterGroupAndGrade) {
  struct Case {
    const char* name;
    const char* diameter;
    int group;
    int grade;
    bool starts;
  } cases[] = {
      {"diameter, group and grade", "10", 0, 0, true},
      {"no diameter", "", 0, 0, false},
      {"no group", "10", -1, 0, false},
      {"no grade", "10", 0, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& drilling = open(HolemakingWindow::Drilling);
    // The button starts disabled, so finding it enabled afterwards proves that the start itself
    // switched it on.
    drilling.cmdCalc.setEnabled(false);
    drilling.txtd.setText(c.diameter);
    drilling.cboQRG.setListIndex(c.group);
    drilling.cboGrade.setListIndex(c.grade);
    StartDrillingFromHost(drilling);
    EXPECT_EQ(drilling.cmdCalc.enabled(), c.starts);
    // An exact count is compared, so a start that ran the diameter step twice would fail too.
    EXPECT_EQ(drilling.diameterSteps, c.starts ? 1 : 0);
    // The two conditions are joined before the comparison. A case that starts needs both, while
    // one that does not start only has to miss one of them.
    EXPECT_EQ(app.activeForm() == &drilling && drilling.txtDepth.hasFocus(), c.starts);
    // The window is unloaded so that the next case does not find it still active.
    drilling.unload();
  }
}

}  // namespace
