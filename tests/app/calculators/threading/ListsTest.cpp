// SPDX-License-Identifier: MIT
// The lists of the threading window: the points of the chosen group or material, what a points entry
// takes from its infeed row, the state of Calculate after every step, and a host's grade and points.
#include <gtest/gtest.h>

#include "ThreadingTest.h"
#include "app/core/modQuorix.h"

namespace threadingtest {
namespace {

// Makes choices in the lists of the threading window and checks what they fill, enable and reset
// in the other controls. The choices depend on each other: a group or material gives the points
// list, a grade opens it, and a points entry supplies the passes, the total infeed and the profile
// code and turns Calculate on. Going back to an earlier choice undoes the later ones. In a host
// start the grade and number of points are preset, so the same chain runs on from the choice of
// group or material.
class ListsTest : public ThreadingTest {
 protected:
  ListsTest() { useFixtureDatabase(); }
};

TEST_F(ListsTest, AGroupListsEachPointsValueOnceAMaterialOncePerInfeedRow) {
  auto w = openWindow();
  w->cboQRG.choose("P1");
  EXPECT_EQ(entries(w->cboPoints), (Texts{"1", "2"}));
  EXPECT_EQ(w->standard(), "M");
  w->cboMtrlstnd.choose("EN");
  w->cboMaterial.choose("C45");
  EXPECT_EQ(entries(w->cboPoints), (Texts{"1", "1", "2"})) << "P1 belongs to two main groups";
  // Another direction, another pitch: their own rows.
  dismiss(*w);
  w = openWindow(false, "MM", 0.75, true);
  w->cboQRG.choose("P1");
  EXPECT_EQ(entries(w->cboPoints), (Texts{"1"}));
}

TEST_F(ListsTest, CalculateWaitsForAPointsEntryWithItsInfeedRow) {
  // One window runs through the steps, so each starts from the state the last one left and their
  // order matters. A new grade drops the points entry, which turns Calculate off while the points
  // list stays open; a new group, standard or material closes the list as well. The step "its
  // points" picks by index, as C45 lists the text 1 twice.
  struct Step {
    const char* name;
    std::function<void(TestThreading&)> act;
    bool calculate;
    bool pointsOpen;
  } steps[] = {
      {"a group", [](TestThreading& w) { w.cboQRG.choose("P1"); }, false, false},
      {"a grade", [](TestThreading& w) { w.cboGrade.choose("XA05"); }, false, true},
      {"a points entry", [](TestThreading& w) { w.cboPoints.choose("1"); }, true, true},
      {"another grade", [](TestThreading& w) { w.cboGrade.choose("XN00"); }, false, true},
      {"the points again", [](TestThreading& w) { w.cboPoints.choose("2"); }, true, true},
      {"a standard", [](TestThreading& w) { w.cboMtrlstnd.choose("EN"); }, false, false},
      {"a material", [](TestThreading& w) { w.cboMaterial.choose("C45"); }, false, false},
      {"its grade", [](TestThreading& w) { w.cboGrade.choose("XA05"); }, false, true},
      {"its points", [](TestThreading& w) { w.cboPoints.choose(0); }, true, true},
      {"the group again", [](TestThreading& w) { w.cboQRG.choose("P1"); }, false, false},
  };
  auto w = openWindow();
  EXPECT_FALSE(w->cmdCalc.enabled());
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    s.act(*w);
    EXPECT_EQ(w->cmdCalc.enabled(), s.calculate);
    EXPECT_EQ(w->cboPoints.enabled(), s.pointsOpen);
  }
  EXPECT_TRUE(prompts().empty());
}

TEST_F(ListsTest, APointsEntryProposesInfeedsAndShowsTheTotalInfeedAndTheProfileCode) {
  struct Case {
    const char* name;
    const char* profile;
    double pitch;
    bool internal;
    const char* grade;
    const char* points;
    bool inch;
    const char* infeeds;
    const char* total;
    // Profile, number of points, then the pitch times 100 in three digits (0.75 gives 075) or the
    // threads per inch times 10 (11.5 gives 115).
    const char* code;
    double stock;
  } cases[] = {
      {"one point, stock 1.5 and HMAX 0.5: four passes", "MM", 1.5, false, "XA05", "1", false, "4", "1.5",
       "MM1-150", 1.5},
      {"one point, stock 1.0: the stored three", "MM", 1, false, "XA05", "1", false, "3", "1", "MM1-100", 1},
      {"two points: the stored infeeds", "MM", 1.5, false, "XA05", "2", false, "5", "0.5", "MM2-150", 0.5},
      {"no largest infeed", "MM", 1.5, false, "XN00", "1", false, "3", "1.5", "MM1-150", 1.5},
      {"a largest infeed of 0", "MM", 1.5, false, "XZ00", "1", false, "3", "1.5", "MM1-150", 1.5},
      {"pitch 0.75 internal", "MM", 0.75, true, "XA05", "1", false, "4", "0.75", "MM1-075", 0.75},
      {"inch units", "MM", 1.5, false, "XA05", "1", true, "4", "0.059", "MM1-150", 1.5},
      {"18 threads per inch", "UN", 18, false, "XA05", "1", false, "5", "0.87", "UN1-180", 0.87},
      {"11.5 threads per inch", "UN", 11.5, false, "XA05", "1", false, "6", "1.35", "UN1-115", 1.35},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = openWindow(c.inch, c.profile, c.pitch, c.internal);
    // Starting from 3 makes the reset visible: two points set the box to 1 and lock it, one point
    // keeps the 3.
    w->txtStarts.setText("3");
    choose(*w, "P1", c.grade, c.points);
    EXPECT_EQ(w->txtnap.text(), c.infeeds);
    EXPECT_EQ(w->lblap.caption(), c.total);
    EXPECT_EQ(w->lblCode.caption(), c.code);
    // The label is rounded in the window's unit, 0.059 in inch, while stock() keeps the exact 1.5.
    EXPECT_DOUBLE_EQ(w->stock(), c.stock) << "millimetres in both unit systems";
    const bool onePoint = std::string(c.points) == "1";
    EXPECT_EQ(w->txtnap.enabled(), onePoint);
    EXPECT_EQ(w->txtStarts.enabled(), onePoint);
    EXPECT_EQ(w->txtStarts.text(), onePoint ? "3" : "1");
    EXPECT_TRUE(w->cmdCalc.enabled());
    EXPECT_TRUE(prompts().empty()) << "no error box";
    dismiss(*w);
  }
}

// A new grade resets the points entry: no infeed row has an empty points text.
TEST_F(ListsTest, WithoutAnInfeedRowTheInfeedsAreEmptyAndTheTotalInfeedIsKept) {
  auto w = openWindow();
  choose(*w, "P1", "XA05", "1");
  w->cboGrade.choose("XN00");
  EXPECT_EQ(w->cboPoints.listIndex(), -1);
  EXPECT_EQ(w->txtnap.text(), "");
  EXPECT_EQ(w->lblap.caption(), "");
  EXPECT_FALSE(w->cmdCalc.enabled());
  EXPECT_FALSE(w->txtnap.enabled());
  EXPECT_EQ(w->txtStarts.text(), "1");
  // The code loses its points digit but keeps the pitch, and the stock stays at 1.5 although its
  // label is empty.
  EXPECT_EQ(w->lblCode.caption(), "MM-150");
  EXPECT_DOUBLE_EQ(w->stock(), 1.5);
}

// The host's grade is matched with its case: xa05 chooses nothing, and the grade box stays locked
// all the same. A number of points of 0 presets none. On the material path the one point is chosen
// even without a grade, but Calculate stays off.
TEST_F(ListsTest, AHostsGradeAndNumberOfPointsAreChosenForTheUser) {
  struct Case {
    const char* name;
    const char* hostGrade;
    bool materialPath;
    int points;
    const char* chosenGrade;
    const char* chosenPoints;
    bool calculate;
  } cases[] = {
      {"group, grade listed, no points", "XA05", false, 0, "XA05", "", false},
      {"group, grade listed, one point", "XA05", false, 1, "XA05", "1", true},
      {"group, grade listed, two points", "XA05", false, 2, "XA05", "2", true},
      {"group, grade not listed exactly", "xa05", false, 1, "", "", false},
      {"material, grade listed, no points", "XA05", true, 0, "XA05", "", false},
      {"material, grade listed, one point", "XA05", true, 1, "XA05", "1", true},
      {"material, grade listed, two points", "XA05", true, 2, "XA05", "2", true},
      {"material, grade not listed exactly", "xa05", true, 1, "", "1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both globals are set before the load, so that the window comes up as a host start.
    modQuorix::gbFromHost = true;
    modQuorix::gsGrade = c.hostGrade;
    auto w = loadWindow();
    w->iFormel = 50;
    w->sThreadType = "MM";
    w->dPitch = 1.5;
    w->lNoOfPoints = c.points;
    w->show();
    if (c.materialPath) {
      w->cboMtrlstnd.choose("EN");
      w->cboMaterial.choose("C45");
    } else {
      w->cboQRG.choose("P1");
    }
    EXPECT_EQ(w->cboGrade.text(), c.chosenGrade);
    EXPECT_FALSE(w->cboGrade.enabled());
    EXPECT_EQ(w->cboPoints.text(), c.chosenPoints);
    EXPECT_EQ(w->cmdCalc.enabled(), c.calculate);
    // The first character tells an empty expected grade from a named one: the points list opens
    // once a grade is chosen.
    EXPECT_EQ(w->cboPoints.enabled(), *c.chosenGrade != 0);
    dismiss(*w);
  }
}

// Fault mended: the points of the group chosen before were still listed when the host's grade was
// chosen, so that its preset enabled Calculate for a list that the material choice then emptied.
TEST_F(ListsTest, AMaterialWithoutPointsLeavesCalculateOffInAHostStart) {
  modQuorix::gbFromHost = true;
  modQuorix::gsGrade = "XA05";
  auto w = loadWindow();
  w->sThreadType = "MM";
  w->dPitch = 1;  // pitch 1 has infeeds for P1 only
  w->lNoOfPoints = 1;
  w->show();
  w->cboMtrlstnd.choose("EN");
  w->cboMaterial.choose("C45");
  // C45 first has to turn Calculate on; otherwise the check after GG20, which lists no points,
  // would pass on a button that was never enabled.
  EXPECT_EQ(w->cboPoints.text(), "1");
  EXPECT_TRUE(w->cmdCalc.enabled());
  w->cboMaterial.choose("GG20");
  EXPECT_EQ(w->cboPoints.listCount(), 0);
  EXPECT_FALSE(w->cmdCalc.enabled());
}

}  // namespace
}  // namespace threadingtest
