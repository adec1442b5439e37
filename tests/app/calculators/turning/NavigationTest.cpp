// SPDX-License-Identifier: MIT
// The turning window between its choice menu and the rest of the program: opened by the turning menu
// through the family's interface, and back to the menu.
#include <gtest/gtest.h>

#include "TurningTest.h"
#include "app/core/WindowRegistry.h"
#include "app/core/modQuorix.h"
#include "app/menus/frmMainTr.h"

namespace turningtest {
namespace {

class NavigationTest : public TurningTest {
 protected:
  NavigationTest() {
    useFixtureDatabase();
    frmTurning::Register();
  }
  ~NavigationTest() override { modQuorix::RegisterWindow("frmTurning", nullptr); }
};

TEST_F(NavigationTest, TheTurningMenuOpensTheCalculatorAndBackReturnsToIt) {
  modQuorix::gbShowDefault = true;
  auto menu = app.create<frmMainTr>();
  modQuorix::gfrmMainTr = menu;
  menu->show();
  menu->optGT(1).setValue(true);  // round inserts
  menu->optArea(1).setValue(true);
  menu->cmdFormelC.click();

  auto* w = dynamic_cast<frmTurning*>(modQuorix::gfrmTurningFamily.get());
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isLoaded());
  EXPECT_FALSE(menu->isLoaded());
  EXPECT_EQ(w->iFormel, 22);
  EXPECT_TRUE(w->bRound);
  EXPECT_EQ(w->sHeaderText, "\u00A41067  \u00A41133");
  EXPECT_EQ(w->txtKriC.text(), "12.7");  // the class's example values: defaults were applied
  EXPECT_EQ(w->lblParam(8).caption(), text(1171));
  // The menu cleared both flags when it unloaded itself after the hand-over.
  EXPECT_FALSE(modQuorix::gbQuitOnUnload);
  EXPECT_FALSE(modQuorix::gbBackToMenu);

  // File Close and Back leave with these flags: the menu comes back.
  modQuorix::gbBackToMenu = true;
  modQuorix::gbQuitOnUnload = false;
  w->unload();
  EXPECT_FALSE(services.ended());
  EXPECT_TRUE(modQuorix::gfrmMainTr->isLoaded());
  EXPECT_TRUE(modQuorix::gfrmMainTr->visible());
  EXPECT_EQ(setting("Settings", "Metric"), "True");
}

}  // namespace
}  // namespace turningtest
