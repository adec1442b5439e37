// SPDX-License-Identifier: MIT
// The boring windows between the holemaking choice window and the rest of the program: opened by its
// boring tools through the family's hand-over, with the code, units, banner and header it gives, and
// back to it.
#include <gtest/gtest.h>

#include "BoringTest.h"
#include "app/core/HolemakingHandOver.h"
#include "app/core/WindowRegistry.h"
#include "app/core/modQuorix.h"
#include "app/menus/frmMainDr.h"

namespace boringtest {
namespace {

using namespace modQuorix;

// Walks from the holemaking choice window into each boring window and back, once in metric and
// once in inch. The constructor registers both windows so that the hand-over can open them by
// name, and the destructor replaces the entries with nullptr so that they don't last beyond the
// test.
class NavigationTest : public BoringTest {
 protected:
  NavigationTest() {
    frmBoringRough::Register();
    frmBoringFine::Register();
  }
  ~NavigationTest() override {
    RegisterWindow("frmBoringRough", nullptr);
    RegisterWindow("frmBoringFine", nullptr);
  }
};

TEST_F(NavigationTest, TheBoringToolsOpenTheirWindowAndBackReturnsToTheChoiceWindow) {
  struct Case {
    int tool;
    int code;
    HolemakingWindow window;
    int toolText;
  } cases[] = {
      {0, 31, HolemakingWindow::BoringFine, 1119},
      {1, 32, HolemakingWindow::BoringFine, 1089},
      {2, 33, HolemakingWindow::BoringRough, 1121},
  };
  gbShowDefault = true;
  for (const Case& c : cases) {
    for (bool inch : {false, true}) {
      SCOPED_TRACE(std::to_string(c.code) + (inch ? ", inch" : ", metric"));
      auto menu = app.create<frmMainDr>();
      // The global is what Back is checked against below, so it must hold this round's menu before
      // the tool is opened.
      gfrmMainDr = menu;
      menu->show();
      menu->optType(2).click();
      menu->optDrilling(c.tool).click();
      menu->optMetric(inch ? 1 : 0).click();
      menu->cmdCalc.click();

      // The cast gives null both when no window was opened and when it is no calculator, so the
      // assertion covers both.
      auto* w = dynamic_cast<CalculatorForm*>(HolemakingWindowReference(c.window).get());
      ASSERT_NE(w, nullptr);
      EXPECT_TRUE(w->isLoaded());
      EXPECT_TRUE(w->visible());
      EXPECT_FALSE(menu->isLoaded());
      EXPECT_EQ(w->iFormel, c.code);
      EXPECT_EQ(w->bInch, inch);
      EXPECT_EQ(w->sHeaderText, "\u00A41101 \u00A4" + std::to_string(c.toolText));
      EXPECT_EQ(w->lblHeader.caption(), text(1101) + " " + text(c.toolText));
      EXPECT_FALSE(w->Image1.picture().empty()) << "the choice window's banner";
      EXPECT_EQ(w->mnuInch.checked(), inch);
      EXPECT_EQ(gsArea, "'VN'");
      if (auto* rough = dynamic_cast<frmBoringRough*>(w)) {
        EXPECT_EQ(rough->txtKr.text(), inch ? "6" : "84") << "example values, converted in inch";
      } else if (auto* fine = dynamic_cast<frmBoringFine*>(w)) {
        // The shank choice belongs to code 31 alone; the single-edge tool, code 32, hides it.
        EXPECT_EQ(fine->fraType.visible(), c.code == 31);
        // 0.1 mm / 25.4 = 0.0039 inch, shown with three decimals as 0.004.
        EXPECT_EQ(fine->txtfz.text(), inch ? "0.004" : "0.1");
      }
      EXPECT_TRUE(prompts().empty());

      w->cmdBack.click();
      EXPECT_FALSE(w->isLoaded());
      ASSERT_TRUE(gfrmMainDr);
      EXPECT_TRUE(gfrmMainDr->isLoaded());
      EXPECT_TRUE(gfrmMainDr->visible());
      EXPECT_FALSE(services.ended());
      // Back also stores the unit system, and "Metric" is "False" after an inch round.
      EXPECT_EQ(setting("Settings", "Metric"), inch ? "False" : "True");
      dismiss(*gfrmMainDr);
      // Dropped so that the next round starts from a menu of its own.
      gfrmMainDr.reset();
    }
  }
}

}  // namespace
}  // namespace boringtest
