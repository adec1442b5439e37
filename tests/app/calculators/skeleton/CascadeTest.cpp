// SPDX-License-Identifier: MIT
// The list cascade: the window's hooks in one order on each path, what a grade choice may do last,
// a grade listed twice, and the area list placed before a name.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "SkeletonTest.h"
#include "app/calculators/skeleton/ListQueries.h"
#include "app/core/modQuorix.h"
#include "platform/dao/Database.h"

namespace skeletontest {
namespace {

using namespace modQuorix;
using Calls = std::vector<std::string>;

class CascadeTest : public SkeletonTest {};

TEST_F(CascadeTest, EachPathRunsTheWindowsStepsInOneOrder) {
  struct Case {
    const char* name;
    bool host;
    const char* hostGrade;
    std::function<void(FakeCalculator&)> choose;
    Calls calls;
  } cases[] = {
      {"group",
       false,
       "",
       [](FakeCalculator& w) { w.cboQRG.choose("G1"); },
       {"ResetGradeExtras", "ListGrades", "GradesListed group", "AfterGradeStep group"}},
      {"group, host without a grade",
       true,
       "",
       [](FakeCalculator& w) { w.cboQRG.choose("G1"); },
       {"ResetGradeExtras", "ListGrades", "GradesListed group", "AfterGradeStep group", "ApplyHostPresets"}},
      {"group, host grade",
       true,
       "TX",
       [](FakeCalculator& w) { w.cboQRG.choose("G2"); },
       {"ResetGradeExtras", "ListGrades", "GradesListed group", "GradeChosen TX 2.1", "AfterGradeStep group",
        "ApplyHostPresets"}},
      {"standard", false, "", [](FakeCalculator& w) { w.cboMtrlstnd.choose("EN"); }, {"ResetGradeExtras"}},
      {"material",
       false,
       "",
       [](FakeCalculator& w) {
         w.cboMtrlstnd.choose("EN");
         w.calls.clear();
         w.cboMaterial.choose("M1");
       },
       {"ListGrades", "GradesListed material", "AfterGradeStep material"}},
      {"material, host grade",
       true,
       "TX",
       [](FakeCalculator& w) {
         w.cboMtrlstnd.choose("EN");
         w.calls.clear();
         w.cboMaterial.choose("M2");
       },
       {"ListGrades", "GradesListed material", "ApplyHostPresets", "GradeChosen TX 2.1",
        "AfterGradeStep material"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gbFromHost = c.host;
    gsGrade = c.hostGrade;
    auto w = open();
    w->calls.clear();
    c.choose(*w);
    EXPECT_EQ(w->calls, c.calls);
    dismiss(*w);
  }
}

// Fault mended: a group choice cleared the results and disabled the report items after the nested
// grade selection, wiping a calculation that the grade choice made.
TEST_F(CascadeTest, WhatTheGradeChoiceDoesLastStays) {
  struct Case {
    const char* name;
    bool hostGrade;
  } cases[] = {{"the user's grade", false}, {"the host's grade, selected by the group choice", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gbFromHost = c.hostGrade;
    gsGrade = c.hostGrade ? "TX" : "";
    auto w = open();
    w->onGradeChosen = [&w] {
      w->lblResult.setCaption("calculated by the grade choice");
      w->mnuFileSaveAs.setEnabled(true);
    };
    w->cboQRG.choose("G2");
    if (!c.hostGrade) w->cboGrade.choose("TC10");
    EXPECT_EQ(w->lblResult.caption(), "calculated by the grade choice");
    EXPECT_TRUE(w->mnuFileSaveAs.enabled());
    dismiss(*w);
  }
}

TEST_F(CascadeTest, TheGradeChoiceMaySwitchCalculateOffAgain) {
  auto w = open();
  w->onGradeChosen = [&w] { w->cmdCalc.setEnabled(false); };
  w->cboQRG.choose("G1");
  w->cboGrade.choose(0);
  EXPECT_FALSE(w->cmdCalc.enabled());
  w->onGradeChosen = nullptr;
  w->cboGrade.choose(1);
  EXPECT_TRUE(w->cmdCalc.enabled());
}

// Fault mended: a grade listed twice was found by its text, so the second entry calculated with the
// first row's data.
TEST_F(CascadeTest, AGradeListedTwiceCalculatesWithItsOwnRow) {
  auto w = ready();
  ASSERT_EQ(w->cboGrade.list(1), "TC20");
  ASSERT_EQ(w->cboGrade.list(2), "TC20");
  std::vector<std::string> used;
  w->inputs = [&](FakeComponent&) {
    used.push_back(w->rsGrade.fields("VCC_dry").toString() + " " + w->rsGrade.fields("TLIFE").toString());
    return true;
  };
  for (int entry : {1, 2}) {
    w->cboGrade.choose(entry);
    w->cmdCalc.click();
  }
  ASSERT_EQ(used.size(), 2u);
  EXPECT_EQ(std::set<std::string>(used.begin(), used.end()),
            (std::set<std::string>{"2.1958 15", "2.1596 20"}));
  EXPECT_TRUE(prompts().empty());
}

// The threading and boring windows write "{areas}" right before a keyword, as their texts stand.
TEST_F(CascadeTest, ANameRightAfterTheAreaListStaysApart) {
  const dao::Database db =
      dao::openDatabase(std::filesystem::path(PROGRAM_FOLDER_FOR_TESTS) / "Calculate.db");
  for (const char* sql :
       {"SELECT Grade_ID FROM rwkl_tblCutting_Speed WHERE Area = {areas}Order by Grade_ID",
        "SELECT Grade_ID FROM rwkl_tblCutting_Speed WHERE Area = {areas}ORDER BY Grade_ID",
        "SELECT Grade_ID FROM rwkl_tblCutting_Speed WHERE Area In ({areas})Order by Grade_ID"}) {
    SCOPED_TRACE(sql);
    dao::QueryDef query = PrepareListQuery(db, sql, "'VN'", {});
    dao::Recordset rows = query.openRecordset();
    EXPECT_GT(rows.recordCount(), 5);
  }
}

}  // namespace
}  // namespace skeletontest
