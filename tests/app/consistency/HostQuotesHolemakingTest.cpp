// SPDX-License-Identifier: MIT
// A host's grade reaches the queries of the drilling and boring windows only as a bound value: holding
// quotes, it is looked up as it stands, and neither widens a query nor breaks it.
#include <gtest/gtest.h>

#include "app/core/clsQuorix.h"
#include "tests/app/consistency/HolemakingRoads.h"
#include "tests/app/consistency/HostQuotes.h"

namespace consistency {
namespace {

using forms::MsgResult;

using namespace hostquotes;

// Each road in a program of its own: a grade that finds no group ends the program.
class HolemakingHostQuotesTest : public HolemakingRoadsTest, public ::testing::WithParamInterface<Road> {};

TEST_P(HolemakingHostQuotesTest, AGradeWithQuotesFindsNoGroup) {
  const Road& road = GetParam();
  clsQuorix host;
  host.Formula = road.formula;
  host.Metric = true;
  host.Grade = road.grade;
  services.answerMessageBox(MsgResult::OK);
  app.dispatch([&] { host.ShowFormHolemaking(); });
  expectNoGroupFound(services, text(1192), road.grade);
}

INSTANTIATE_TEST_SUITE_P(Roads, HolemakingHostQuotesTest,
                         ::testing::Values(Road{"SolidDrill", 11, "DS20' OR '1'='1"},
                                           Road{"DeepHoleDrill", 14, "O'Neil"},
                                           Road{"RoughBoring", 21, "' OR ''='"},
                                           Road{"FineBoring", 31, "x' OR 'a'='a"}),
                         roadName);

}  // namespace
}  // namespace consistency
