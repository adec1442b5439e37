// SPDX-License-Identifier: MIT
// A host's texts reach the queries of the turning family only as bound values: a grade or a thread
// profile holding quotes is looked up as it stands, on every road a host opens (the calculator directly,
// or the turning choice window first), and neither widens a query nor breaks it.
#include <gtest/gtest.h>

#include "app/calculators/threading/frmThreading.h"
#include "app/core/modQuorix.h"
#include "app/menus/frmMainTr.h"
#include "tests/app/consistency/HostQuotes.h"
#include "tests/app/consistency/TurningFamilyRoads.h"

namespace roads {
namespace {

using forms::MsgResult;

using namespace hostquotes;

// Each road in a program of its own: a grade that finds no group ends the program.
class HostQuotesTest : public TurningFamilyRoadsTest, public ::testing::WithParamInterface<Road> {};

TEST_P(HostQuotesTest, AGradeWithQuotesFindsNoGroup) {
  const Road& road = GetParam();
  clsQuorix host;
  host.Formula = road.formula;
  host.Metric = true;
  host.Grade = road.grade;
  if (road.formula == 50) host.ThreadType = "MM", host.Pitch = 1.5;
  services.answerMessageBox(MsgResult::OK);
  if (road.menuCode == 0) {
    app.dispatch([&] { host.ShowFormTurning(); });
  } else {
    hostOpensMenu(host);
    app.dispatch([&] { chooseInMenu(road.menuCode, false); });
  }
  expectNoGroupFound(services, text(1192), road.grade);
}

INSTANTIATE_TEST_SUITE_P(
    Roads, HostQuotesTest,
    ::testing::Values(Road{"Turning", 11, Widening, 0}, Road{"RoundInserts", 23, Unpaired, 0},
                      Road{"Profiling", 40, Empty, 0}, Road{"PartingAndGrooving", 30, Widening, 0},
                      Road{"Threading", 50, Unpaired, 0}, Road{"MenuPathToTurning", 0, Widening, 12},
                      Road{"MenuPathToParting", 20, Unpaired, 30}),
    roadName);

// The host's thread profile goes into the threading window as it stands; every query that reads it finds
// no row of it, and none breaks.
TEST_F(TurningFamilyRoadsTest, AThreadProfileWithQuotesFindsNoRowsOfItsOwn) {
  for (const std::string& profile : {Widening, Unpaired, Empty}) {
    SCOPED_TRACE(profile);
    clsQuorix host;
    host.Formula = 50;
    host.Metric = true;
    host.ThreadType = profile;
    host.Pitch = 1.5;
    ASSERT_TRUE(host.ShowFormTurning());
    auto& w = dynamic_cast<frmThreading&>(*modQuorix::gfrmTurningFamily);
    EXPECT_EQ(w.sThreadType, profile);
    EXPECT_NE(w.lblHeader.caption().find(profile), std::string::npos) << w.lblHeader.caption();
    EXPECT_GT(w.cboQRG.listCount(), 0);
    w.cboQRG.choose(0);
    EXPECT_EQ(w.cboPoints.listCount(), 0) << "no infeeds of another profile";
    EXPECT_EQ(services.messages().size(), 0u);
    closeAll();
  }
}

}  // namespace
}  // namespace roads
