// SPDX-License-Identifier: MIT
// A host's tool life (and, in the turning window, its number of passes) reaches the calculation: the
// grade choice keeps what the host preset when it lies within the grade's limits.
#include <gtest/gtest.h>

#include "TurningHostTest.h"
#include "app/calculators/partgroov/frmPartGroov.h"
#include "app/calculators/turning/frmTurning.h"
#include "app/core/modQuorix.h"
#include "app/menus/frmMainTr.h"

namespace turninghosttest {
namespace {

using namespace modQuorix;

class TurningHostToolLifeTest : public TurningHostTest {
 protected:
  // The host's call, then the user's choice of the group P1, which chooses the host's grade.
  CalculatorForm& chosen(clsQuorix& host) {
    EXPECT_TRUE(host.ShowFormTurning());
    CalculatorForm* w = calculator();
    EXPECT_NE(w, nullptr);
    w->cboQRG.choose("P1");
    EXPECT_EQ(w->cboGrade.text(), host.Grade);
    return *w;
  }
};

TEST_F(TurningHostToolLifeTest, TheHostsToolLifeWithinTheGradesLimitsIsKept) {
  struct Case {
    const char* name;
    const char* grade;
    double toolLife;
    int32_t passes;
    const char* txtt;
    bool toolLifeShown;
    const char* txtnap;  // turning only
  } cases[] = {
      {"30 within 5..45", "T15", 30, 0, "30", true, ""},
      {"60 beyond 45: the grade's", "T15", 60, 0, "15", true, ""},
      {"a grade without tool life", "T00", 30, 0, "0", false, ""},
      {"passes without a tool life", "T15", 0, 3, "", true, "3"},
      {"neither: the grade's", "T15", 0, 0, "15", true, ""},
  };
  for (int16_t formula : {30, 11}) {
    for (const Case& c : cases) {
      if (formula == 30 && c.passes > 0) continue;  // no passes in parting and grooving
      SCOPED_TRACE(std::string(c.name) + (formula == 30 ? ", parting and grooving" : ", turning"));
      clsQuorix host;
      plainHost(host, formula);
      host.Grade = c.grade;
      host.TLife = c.toolLife;
      host.nap = c.passes;
      CalculatorForm& w = chosen(host);
      forms::TextBox* toolLife = dynamic_cast<forms::TextBox*>(w.control("txtt"));
      ASSERT_NE(toolLife, nullptr);
      EXPECT_EQ(toolLife->text(), c.txtt);
      EXPECT_EQ(toolLife->visible(), c.toolLifeShown);
      if (auto* turning = dynamic_cast<frmTurning*>(&w)) {
        EXPECT_EQ(turning->txtnap.text(), c.txtnap);
      }
      closeAll();
    }
  }
}

// The menu path: the choice window writes the bag's tool life, which the grade choice keeps as well.
TEST_F(TurningHostToolLifeTest, TheMenuPathsToolLifeIsKeptAsWell) {
  clsQuorix host;
  plainHost(host, 0);
  host.TLife = 30;
  writeSetting("Settings", "TrType", "2");  // parting and grooving
  writeSetting("Settings", "TurnApp", "0");
  ASSERT_TRUE(host.ShowFormTurning());
  auto* menu = dynamic_cast<frmMainTr*>(gfrmMainTr.get());
  ASSERT_NE(menu, nullptr);
  menu->cmdFormelC.click();
  auto* w = loaded<frmPartGroov>();
  ASSERT_NE(w, nullptr);
  w->cboQRG.choose("P1");
  EXPECT_EQ(w->cboGrade.text(), "T15");
  EXPECT_EQ(w->txtt.text(), "30");
  EXPECT_TRUE(prompts().empty()) << prompts().front();
}

}  // namespace
}  // namespace turninghosttest
