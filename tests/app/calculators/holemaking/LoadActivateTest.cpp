// SPDX-License-Identifier: MIT
// The drilling window's first activation by drill type (grade header, entering angle, coolant rows),
// the header of a host-opened window from the holemaking choice window, and its load.
#include <gtest/gtest.h>

#include "DrillingTest.h"
#include "app/core/modQuorix.h"
#include "app/menus/frmMainDr.h"

namespace drillingtest {
namespace {

using namespace modQuorix;

// Opens the drilling window for one drill type after another and checks what its load and first
// activation leave on screen and in the shared settings. The drill type decides the captions, the
// entering angle and the visible rows, while a host-opened window also gets its header through the
// choice window. Each looped case dismisses its window before the next opens, so the cases differ
// by drill type and not by leftover controls.
class LoadActivateTest : public DrillingTest {
 protected:
  LoadActivateTest() { useFixtureDatabase(); }
};

// Coolant flow and the deep-hole rows vary separately: type 14 shows neither, types 11 to 13 and
// 15 show the flow alone, and types 21 to 23 show both.
TEST_F(LoadActivateTest, EachDrillTypeShowsItsRowsAndEnteringAngle) {
  struct Case {
    int iFormel;
    int gradeHeader;  // text id
    double dKr;
    bool coolantFlow;
    bool deepHole;  // coolant system, pressure, volume and fluid advice
  } cases[] = {
      {11, 1028, 70, true, false},  {12, 1028, 70, true, false}, {13, 1137, 85, true, false},
      {14, 1028, 70, false, false}, {21, 1028, 72, true, true},  {22, 1137, 72, true, true},
      {23, 1137, 72, true, true},   {15, 1137, 0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.iFormel);
    auto w = openWindow(c.iFormel);
    EXPECT_EQ(w->Label1(3).caption(), text(c.gradeHeader));
    EXPECT_EQ(w->Label1(3).tag(), "1137") << "only the caption changes";
    EXPECT_EQ(w->dKr, c.dKr);
    // The controls have different classes, so the list names the base pointer type; the compiler
    // could not deduce one from the mixed addresses.
    for (forms::Control* flow :
         std::initializer_list<forms::Control*>{&w->lblRes(8), &w->lblql, &w->lblRes(9), &w->imgHelp(2)})
      EXPECT_EQ(flow->visible(), c.coolantFlow) << flow->displayName();
    for (forms::Control* deep : std::initializer_list<forms::Control*>{
             &w->lblRes(10), &w->lblp, &w->lblRes(11), &w->imgHelp(3), &w->imgHelp(5), &w->lblRes(17),
             &w->lblV, &w->lblRes(16), &w->lblMsg, &w->lblMsg2, &w->Frame1})
      EXPECT_EQ(deep->visible(), c.deepHole) << deep->displayName();
    // Type 15 is the exception: it shows this help picture without the other deep-hole controls.
    EXPECT_EQ(w->imgHelp(10).visible(), c.deepHole || c.iFormel == 15);
    EXPECT_EQ(w->txtDepth.toolTipText(), c.deepHole ? text(1262) : "");
    EXPECT_FALSE(w->cmdCalc.isDefault()) << "Enter belongs to the boxes";
    // The label takes the place of the group list when a material decides the group, so both must
    // sit at the same height.
    EXPECT_EQ(w->lblQRG.top(), w->cboQRG.top());
    dismiss(*w);
  }
}

TEST_F(LoadActivateTest, TheLoadGivesTheAdviceItsDegreeSignAndTheHelpFile) {
  auto w = openWindow(21);
  // The load cuts the last two bytes off the stored text and appends the degree sign and C, so a
  // translation of this text must keep a two-byte ending.
  EXPECT_EQ(w->lblMsg.caption(), text(1175).substr(0, text(1175).size() - 2) + "\u00B0 C");
  EXPECT_EQ(app.helpFile(), "QuorixD.HLP");
  EXPECT_EQ(w->sGeometry, "YH");
  EXPECT_TRUE(w->optSTSEjector(0).value());
  EXPECT_EQ(w->Label1(3).caption(), text(1028));
  EXPECT_FALSE(w->imgHelpQRG.picture().empty());
  EXPECT_FALSE(w->imgHelp(10).picture().empty());
}

TEST_F(LoadActivateTest, AHostOpenedWindowTakesItsHeaderFromTheHolemakingChoiceWindow) {
  frmMainDr::Register();  // in place of the fixture's stand-in, which the fixture unregisters
  gbFromHost = true;
  // Written once before the loop, the setting carries over from case to case; it must read 0 for
  // types 11 to 14 and 1 from type 21 on.
  writeSetting("Settings", "DrType", "0");
  struct Case {
    int iFormel;
    const char* header;
  } cases[] = {{11, "¤1099 ¤1206 ¤1102"}, {12, "¤1099 ¤1103"}, {13, "¤1099 ¤1284"},
               {14, "¤1099 ¤1206 ¤1184"}, {21, "¤1100 ¤1107"}, {22, "¤1100 ¤1235 ¤1109"},
               {23, "¤1100 ¤1235 ¤1111"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.iFormel);
    if (auto code = HolemakingCodeOf(c.iFormel)) gsArea = code->area;
    // The base opener is used for its callback, which turns Back off. It does not set the area, so
    // the line above does that.
    auto w = CalculatorTest::openWindow<TestDrilling>(
        c.iFormel, false, [](TestDrilling& window) { window.cmdBack.setEnabled(false); });
    EXPECT_EQ(w->sHeaderText, c.header);
    EXPECT_FALSE(gfrmMainDr) << "a window without Back lets the choice window go";
    EXPECT_EQ(setting("Settings", "DrType"), c.iFormel > 20 ? "1" : "0");
    EXPECT_TRUE(gbQuitOnUnload);
    dismiss(*w);
  }
  EXPECT_TRUE(prompts().empty());
}

}  // namespace
}  // namespace drillingtest
