// SPDX-License-Identifier: MIT
// The window between the turning choice menu and the rest of the program, with the real menu: opened
// from "Parting && Grooving", "Parting, Grooving", and back to the menu.
#include <gtest/gtest.h>

#include "PartGroovTest.h"
#include "app/core/WindowRegistry.h"
#include "app/core/clsPropertys.h"
#include "app/core/modQuorix.h"
#include "app/menus/frmMainTr.h"

namespace partgroovtest {
namespace {

using namespace modQuorix;

class NavigationTest : public PartGroovTest {
 protected:
  NavigationTest() {
    useFixtureDatabase();
    frmPartGroov::Register();
    frmMainTr::Register();
    gbShowDefault = true;
  }
  ~NavigationTest() override {
    RegisterWindow("frmPartGroov", nullptr);
    RegisterWindow("frmMainTr", nullptr);
  }

  std::shared_ptr<frmMainTr> menuOnParting() {
    auto menu = std::dynamic_pointer_cast<frmMainTr>(CreateWindow("frmMainTr"));
    gfrmMainTr = menu;
    menu->show();
    menu->optPG1.setValue(true);
    menu->optPG(0).setValue(true);
    return menu;
  }
};

TEST_F(NavigationTest, TheTurningMenuOpensTheWindowAndBackReturnsToIt) {
  auto menu = menuOnParting();
  menu->optMetric(1).setValue(true);
  menu->cmdFormelC.click();

  auto* w = dynamic_cast<frmPartGroov*>(gfrmTurningFamily.get());
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isLoaded());
  EXPECT_FALSE(menu->isLoaded());
  EXPECT_EQ(w->iFormel, 30);
  EXPECT_TRUE(w->bInch);
  EXPECT_EQ(gsArea, "'VG'");
  EXPECT_EQ(w->sHeaderText, "\u00A41072  \u00A41163");
  EXPECT_EQ(w->lblHeader.caption(), menu->optPG1.caption() + "  " + menu->optPG(0).caption());
  EXPECT_EQ(w->txtla.text(), "0.157");  // the example values in inches: the defaults were applied
  EXPECT_EQ(w->cboQRG.listCount(), 4);
  EXPECT_TRUE(prompts().empty());

  w->cmdBack.click();
  EXPECT_FALSE(w->isLoaded());
  EXPECT_FALSE(services.ended());
  EXPECT_TRUE(gfrmMainTr->isLoaded());
  EXPECT_TRUE(gfrmMainTr->visible());
  EXPECT_TRUE(menu->optPG(0).value());
  EXPECT_EQ(setting("Settings", "Metric"), "False");
}

// A host that opened the menu: its values go into the window's boxes, its products into the caption;
// Back stays, and the menu comes back with its own Back disabled.
TEST_F(NavigationTest, AHostsValuesReachTheBoxesThroughTheMenu) {
  gbFromHost = true;
  gsProduct1 = "Holder A";
  auto bag = std::make_shared<clsPropertys>();
  bag->fn = 0.08;
  bag->Dc = 60;
  bag->la = 3;
  bag->t = 12;
  gProps = bag;
  auto menu = menuOnParting();
  menu->cmdFormelC.click();

  auto* w = dynamic_cast<frmPartGroov*>(gfrmTurningFamily.get());
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->caption(), text(1020) + "  Holder A");
  EXPECT_EQ(w->txtfn.text(), "0.08");
  EXPECT_EQ(w->txtd(0).text(), "60");
  EXPECT_EQ(w->txtla.text(), "3");
  EXPECT_EQ(w->txtd(1).text(), "");  // no example values for a host
  EXPECT_TRUE(w->bClear);
  EXPECT_EQ(w->sHeaderText, "\u00A41072  \u00A41163");
  w->cboQRG.choose("P1");
  w->cboGrade.choose("G15");
  EXPECT_EQ(w->txtt.text(), "12");  // the host's tool life lies within the grade's range

  w->cmdBack.click();
  ASSERT_TRUE(gfrmMainTr);
  EXPECT_TRUE(gfrmMainTr->isLoaded());
  EXPECT_FALSE(dynamic_cast<frmMainTr&>(*gfrmMainTr).cmdBack.enabled());
}

}  // namespace
}  // namespace partgroovtest
