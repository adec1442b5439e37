// SPDX-License-Identifier: MIT
// A host's grade reaches the milling window's queries only as a bound value: holding quotes, it is looked
// up as it stands on both roads a host opens (the calculator directly, or the milling choice window
// first), and neither widens a query nor breaks it.
#include <gtest/gtest.h>

#include "app/calculators/milling/frmMilling.h"
#include "app/core/WindowRegistry.h"
#include "app/core/clsQuorix.h"
#include "app/core/modQuorix.h"
#include "app/menus/frmMain2.h"
#include "tests/app/consistency/HostQuotes.h"
#include "tests/app/consistency/RoadsTest.h"

namespace roads {
namespace {

using forms::MsgResult;

using namespace hostquotes;

// Each road in a program of its own: a grade that finds no group ends the program.
class MillingHostQuotesTest : public RoadsTest, public ::testing::WithParamInterface<Road> {
 protected:
  MillingHostQuotesTest() {
    frmMain2::Register();
    frmMilling::Register();
  }
  ~MillingHostQuotesTest() override {
    closeAll();
    for (const char* name : {"frmMain2", "frmMilling"}) modQuorix::RegisterWindow(name, nullptr);
  }
};

TEST_P(MillingHostQuotesTest, AGradeWithQuotesFindsNoGroup) {
  const Road& road = GetParam();
  clsQuorix host;
  host.Formula = road.formula;
  host.Metric = true;
  host.Grade = road.grade;
  services.answerMessageBox(MsgResult::OK);
  if (road.formula >= 10) {
    app.dispatch([&] { host.ShowFormMilling(); });
  } else {
    ASSERT_TRUE(host.ShowFormMilling());
    auto& menu = dynamic_cast<frmMain2&>(*modQuorix::gfrmMain2);
    menu.optMilling(0).click();
    app.dispatch([&] { menu.cmdCalc.click(); });
  }
  expectNoGroupFound(services, text(1192), road.grade);
}

INSTANTIATE_TEST_SUITE_P(Roads, MillingHostQuotesTest,
                         ::testing::Values(Road{"GeneralMilling", 11, "MP25' OR '1'='1"},
                                           Road{"CircularInterpolation", 21, "O'Neil"},
                                           Road{"MenuPath", 2, "' OR ''='"}),
                         roadName);

}  // namespace
}  // namespace roads
