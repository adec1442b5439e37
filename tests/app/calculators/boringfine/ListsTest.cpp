// SPDX-License-Identifier: MIT
// The fine boring window's lists: a group or a material lists the geometries of its grades, a geometry
// its grades; the host's grade is selected and fixed; a new group starts over.
#include <gtest/gtest.h>

#include "FineTest.h"
#include "app/core/modQuorix.h"

namespace boringtest {
namespace {

using namespace modQuorix;
using Texts = std::vector<std::string>;

// Follows the chain of lists in the fine boring window: a group, or a standard and material, fills
// the geometries, a geometry fills the grades, and a grade enables Calculate. A choice higher up
// undoes those below it, so the tests check entries, selection and enabled state after each step.
// In the host test the globals gbFromHost and gsGrade must be set before the window opens.
class ListsTest : public FineTest {};

TEST_F(ListsTest, AGroupListsItsGeometriesAndAGeometryItsGrades) {
  auto w = openFine();
  EXPECT_FALSE(w->cboWiper.enabled());
  EXPECT_FALSE(w->cboGrade.enabled());
  w->cboQRG.choose("P1");
  EXPECT_EQ(entries(w->cboWiper), (Texts{"PF", "PM", "WF"}));
  EXPECT_TRUE(w->cboWiper.enabled());
  EXPECT_EQ(w->cboWiper.listIndex(), -1);
  EXPECT_EQ(w->cboGrade.listCount(), 0);
  EXPECT_FALSE(w->cboGrade.enabled());
  EXPECT_FALSE(w->cmdCalc.enabled());

  w->cboWiper.choose("PF");
  EXPECT_EQ(entries(w->cboGrade), (Texts{"TC10", "TC20"}));
  EXPECT_TRUE(w->cboGrade.enabled());
  EXPECT_FALSE(w->cmdCalc.enabled());
  w->cboGrade.choose("TC20");
  EXPECT_TRUE(w->cmdCalc.enabled());

  // A grade under two geometries is the same cutting-data row under either.
  w->cboWiper.choose("WF");
  EXPECT_EQ(entries(w->cboGrade), Texts{"TC10"});
  // Going back to PF does not bring back the earlier TC20: the grade is unselected, and Calculate
  // stays off until one is chosen.
  w->cboWiper.choose("PF");
  EXPECT_EQ(w->cboGrade.listIndex(), -1);
  EXPECT_FALSE(w->cmdCalc.enabled());
}

TEST_F(ListsTest, AMaterialListsTheGeometriesOfItsGroup) {
  auto w = openFine();
  w->cboMtrlstnd.choose("EN");
  // A standard alone names no group yet; the geometries come with the material.
  EXPECT_FALSE(w->cboWiper.enabled());
  w->cboMaterial.choose("C45");
  EXPECT_EQ(entries(w->cboWiper), (Texts{"PF", "WF"}));
  EXPECT_TRUE(w->cboWiper.enabled());
  w->cboWiper.choose("PF");
  EXPECT_EQ(entries(w->cboGrade), Texts{"TC10"});
  // The hardness comes from the material.
  EXPECT_EQ(w->txtHB.text(), "250");
  // The standard list starts over: the geometry list is closed without a selection, its entries stay.
  w->cboMtrlstnd.choose("AISI");
  EXPECT_FALSE(w->cboWiper.enabled());
  EXPECT_EQ(w->cboWiper.listIndex(), -1);
  EXPECT_EQ(w->cboWiper.listCount(), 2);
  EXPECT_EQ(w->cboGrade.listCount(), 0);
}

TEST_F(ListsTest, ASecondGroupEmptiesTheGradeListAndDisablesCalculate) {
  auto w = readyWindow();
  ASSERT_TRUE(w->cmdCalc.enabled());
  // The grade goes with the old group even though TC10 is also found under P2.
  w->cboQRG.choose("P2");
  EXPECT_EQ(w->cboGrade.listCount(), 0);
  EXPECT_FALSE(w->cboGrade.enabled());
  EXPECT_FALSE(w->cmdCalc.enabled());
  EXPECT_EQ(entries(w->cboWiper), (Texts{"PF", "WF"}));
  EXPECT_EQ(w->cboWiper.listIndex(), -1);
}

TEST_F(ListsTest, AGroupWhoseGradesHaveNoGeometryOffersNothingToCalculateWith) {
  auto w = openFine();
  // No geometry means no grade list either, so Calculate can't be reached from this group.
  w->cboQRG.choose("K1");
  EXPECT_EQ(w->cboWiper.listCount(), 0);
  EXPECT_EQ(w->cboGrade.listCount(), 0);
  EXPECT_FALSE(w->cmdCalc.enabled());
}

TEST_F(ListsTest, AGeometryChoiceClearsTheResultsAndLeavesTheReportItems) {
  auto w = readyWindow();
  w->results = Giving({});
  w->cmdCalc.click();
  ASSERT_TRUE(w->mnuFileSaveAs.enabled());
  w->cboWiper.choose("WF");
  EXPECT_EQ(w->lblVc.caption(), "");
  // Clearing happens in two steps: the geometry takes away the results shown, and the report items
  // are disabled once a grade is chosen.
  EXPECT_TRUE(w->mnuFileSaveAs.enabled());
  EXPECT_TRUE(w->mnuFilePrintPreview.enabled());
  w->cboGrade.choose("TC10");
  EXPECT_FALSE(w->mnuFileSaveAs.enabled());
}

TEST_F(ListsTest, AHostsGradeIsSelectedAndFixed) {
  // Only geometries that carry the host's grade are listed, so P1 loses PM for TC10. The "tc10"
  // row still finds them, but the grade is then matched by exact letters: nothing is selected, and
  // because the list is fixed Calculate stays off.
  struct Case {
    const char* name;
    const char* grade;
    Texts geometries;
    int selected;
  } cases[] = {
      {"listed under two geometries", "TC10", {"PF", "WF"}, 0},
      {"letter case differs", "tc10", {"PF", "WF"}, -1},
      {"a grade without geometry", "TK10", {}, -1},
  };
  installChoiceMenu();
  gbFromHost = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gsGrade = c.grade;
    auto w = openFine();
    w->cboQRG.choose(c.geometries.empty() ? "P2" : "P1");
    EXPECT_EQ(entries(w->cboWiper), c.geometries);
    // Without a geometry there is no entry to choose, and the grade checks don't apply.
    if (!c.geometries.empty()) {
      EXPECT_TRUE(w->cboWiper.enabled());
      w->cboWiper.choose(0);
      EXPECT_EQ(w->cboGrade.listIndex(), c.selected);
      EXPECT_FALSE(w->cboGrade.enabled());
      EXPECT_EQ(w->cmdCalc.enabled(), c.selected >= 0);
    }
    dismiss(*w);
  }
}

}  // namespace
}  // namespace boringtest
