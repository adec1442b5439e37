// SPDX-License-Identifier: MIT
// The window that ShowFormTurning opens for each application code, and what it sets on it.
#include <gtest/gtest.h>

#include "TurningHostTest.h"
#include "app/calculators/partgroov/frmPartGroov.h"
#include "app/calculators/threading/frmThreading.h"
#include "app/calculators/turning/frmTurning.h"
#include "app/core/clsPropertys.h"
#include "app/core/modQuorix.h"
#include "app/menus/frmMainTr.h"

namespace turninghosttest {
namespace {

using namespace modQuorix;

// A direct code leaves its calculator in gfrmTurningFamily and gfrmMainTr empty; a menu code does
// the reverse. The tests check both pointers, because a window left in the wrong one would change
// what a later step finds.
class TurningHostPathTest : public TurningHostTest {};

// Eight codes run in both unit systems, sixteen calls in all. Codes outside the known ranges, -3
// and 70, still open the turning window, and iFormel keeps the number as given instead of a
// corrected one.
TEST_F(TurningHostPathTest, EachCodeOpensItsCalculatorFilledAndClosedToTheWayBack) {
  struct Case {
    const char* name;
    int16_t formula;
    const char* window;
    const char* area;
    bool round;
    const char* header;  // after the first activation
  } cases[] = {
      {"round inserts", 25, "frmTurning", "'VN', 'VH'", true, "\u00A41067  \u00A41133"},
      {"parting and grooving", 30, "frmPartGroov", "'VG'", false, "\u00A41072  \u00A41163"},
      {"profiling", 40, "frmTurning", "'VG'", false, "\u00A41072  \u00A41164"},
      {"41 to 49", 45, "frmTurning", "'VN', 'VH'", false, ""},
      {"threading", 50, "frmThreading", "'VX'", false,
       "\u00A41077  \u00A41222 ISO metric, P=1.5 mm/\u00A41250"},
      {"below 0", -3, "frmTurning", "'VN', 'VH'", false, ""},
      {"above 50", 70, "frmTurning", "'VN', 'VH'", false, ""},
      {"11 (no menu code)", 11, "frmTurning", "'VN', 'VH'", false, "\u00A41067  C, D, S, T, V, W"},
  };
  for (const Case& c : cases) {
    for (bool metric : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (metric ? ", metric" : ", inch"));
      clsQuorix host;
      plainHost(host, c.formula);
      host.Metric = metric;
      // The blanks around the grade are deliberate: gsGrade must hold "T15" without them.
      host.Grade = "  T15 ";
      host.ThreadType = "MM", host.Pitch = 1.5;
      host.Product1 = "Insert A";
      // Asserted, not just expected, because the lines below use the window that a successful call
      // leaves.
      ASSERT_TRUE(host.ShowFormTurning());

      CalculatorForm* w = calculator();
      ASSERT_NE(w, nullptr);
      EXPECT_EQ(w->name(), c.window);
      EXPECT_TRUE(w->visible());
      EXPECT_EQ(gsArea, c.area);
      EXPECT_EQ(gsGrade, "T15");
      EXPECT_EQ(w->iFormel, c.formula);
      EXPECT_EQ(w->bInch, !metric);
      // Only the turning window has bRound, so the cast skips this check for the other two
      // calculators. Among the turning codes here, 25 alone sets it.
      if (auto* turning = dynamic_cast<frmTurning*>(w)) {
        EXPECT_EQ(turning->bRound, c.round);
      }
      EXPECT_FALSE(w->cmdBack.enabled());
      EXPECT_FALSE(w->mnuPopUpClose.enabled());
      EXPECT_FALSE(w->mnuFileExit.enabled());
      EXPECT_TRUE(w->mnuExit.enabled()) << "the program can still be ended";
      EXPECT_TRUE(w->caption().ends_with("  Insert A")) << w->caption();
      EXPECT_FALSE(w->Image1.picture().empty()) << "the turning choice window's banner";
      EXPECT_TRUE(w->bClear);
      EXPECT_EQ(w->sHeaderText, c.header) << "built at the first activation, the choice window created anew";
      EXPECT_FALSE(gfrmMainTr) << "released: the window has no menu to go back to";
      EXPECT_EQ(w->cboGrade.listCount() > 0 || w->cboQRG.listCount() > 0, true);
      EXPECT_TRUE(gbFromHost);
      // The streamed front() is evaluated only when the check fails, which means there is at least
      // one prompt, so an empty list is never read.
      EXPECT_TRUE(prompts().empty()) << prompts().front();
      closeAll();
    }
  }
}

// The stored kind differs from the expected one for codes 10 and 20, so a call that ignored the
// code would show the wrong option. Code 0 has to leave the stored round choice, 1, in place.
TEST_F(TurningHostPathTest, MenuCodesOpenTheChoiceWindowWithTheHostsBag) {
  struct Case {
    const char* name;
    int16_t formula;
    int storedKind;  // the choice the settings remember (0 inserts C..W, 1 round, ...)
    bool shapes, round;
  } cases[] = {
      {"0 keeps the stored choice", 0, 1, false, true},
      {"10 chooses the inserts C, D, S, T, V, W", 10, 1, true, false},
      {"20 chooses the round inserts", 20, 0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeSetting("Settings", "TrType", std::to_string(c.storedKind));
    // Stored as the opposite of what the host asks for, so that "False" afterwards can only come
    // from the call.
    writeSetting("Settings", "Metric", "True");
    // A marker text: the direct path sets gsArea for its calculator, while the menu path must
    // leave it alone, as the area is not yet chosen.
    gsArea = "before";
    clsQuorix host;
    plainHost(host, c.formula);
    host.Metric = false;
    host.Product1 = "X1";
    host.Product2 = "Y2";
    ASSERT_TRUE(host.ShowFormTurning());

    auto* menu = dynamic_cast<frmMainTr*>(gfrmMainTr.get());
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->visible());
    EXPECT_EQ(setting("Settings", "Metric"), "False") << "written at once, before the window loads";
    EXPECT_TRUE(menu->optMetric(1).value()) << "the window shows the host's unit system";
    EXPECT_EQ(menu->optGT(0).value(), c.shapes);
    EXPECT_EQ(menu->optGT(1).value(), c.round);
    EXPECT_FALSE(menu->cmdBack.enabled());
    EXPECT_FALSE(menu->mnuPopUpClose.enabled());
    EXPECT_TRUE(menu->mnuClose.enabled()) << "File Close stays";
    EXPECT_TRUE(menu->caption().ends_with("  X1, Y2")) << menu->caption();
    EXPECT_EQ(gsArea, "before");
    EXPECT_EQ(gsGrade, "T15");
    ASSERT_TRUE(gProps);
    // No calculator opens yet; the host's values wait in gProps until the user picks one in the
    // choice window.
    EXPECT_FALSE(gfrmTurningFamily);
    EXPECT_TRUE(prompts().empty()) << prompts().front();
    closeAll();
  }
}

// A second call opens a second window; the first stays, its bag replaced.
TEST_F(TurningHostPathTest, ASecondCallOpensASecondWindow) {
  clsQuorix host;
  plainHost(host, 10);
  host.fn = 0.2;
  ASSERT_TRUE(host.ShowFormTurning());
  // These copies share ownership, so the first window and bag stay alive after the globals move
  // on. That also keeps the comparisons below sound, since a freed address could be reused by the
  // second object.
  std::shared_ptr<forms::Form> first = gfrmMainTr;
  std::shared_ptr<clsPropertys> firstBag = gProps;
  // Changing the same host object between calls shows that each call reads its values afresh into
  // a new bag.
  host.fn = 0.3;
  ASSERT_TRUE(host.ShowFormTurning());
  EXPECT_NE(gfrmMainTr, first);
  EXPECT_TRUE(first->isLoaded());
  EXPECT_NE(gProps, firstBag);
  EXPECT_EQ(gProps->fn, 0.3);

  // The direct path follows the same rule. The window from the menu path must also outlive both of
  // these calls, although they use the other global.
  host.Formula = 30;
  ASSERT_TRUE(host.ShowFormTurning());
  std::shared_ptr<forms::Form> calculatorOne = gfrmTurningFamily;
  ASSERT_TRUE(host.ShowFormTurning());
  EXPECT_NE(gfrmTurningFamily, calculatorOne);
  EXPECT_TRUE(calculatorOne->isLoaded());
  EXPECT_TRUE(first->isLoaded());
}

}  // namespace
}  // namespace turninghosttest
