// SPDX-License-Identifier: MIT
// Every list of every calculator window finds rows on each road: by group, by standard and material,
// for a host's grade, and the grade row of each listed grade.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/data/MaterialDbFixture.h"

namespace material_db {
namespace {
using window_queries::ListQueries;

// Pairs the queries of one window with one area list, so that a test can run the same checks over
// many such pairs. The list is SQL text with its own quotes, because query() pastes it into the
// statement through forAreas and binds only the other values.
struct WindowArea {
  const ListQueries* lists;
  const char* areas;
};

// A window stands here once for each area list it is run with, so turning has two rows and
// holemaking one per drill area. AHostGradeInAnotherCaseFindsTheSameGroups takes row 0 for turning
// with 'VN' and 'VH', so new rows go after it. Threading and boring compare with Area = {areas} in
// some queries and therefore take a single code.
const WindowArea kWindows[] = {
    {&window_queries::kTurning, "'VN', 'VH'"},   {&window_queries::kTurning, "'VG'"},
    {&window_queries::kPartingGrooving, "'VG'"}, {&window_queries::kThreading, "'VX'"},
    {&window_queries::kMilling, "'ZQ'"},         {&window_queries::kHolemaking, "'QV'"},
    {&window_queries::kHolemaking, "'QN'"},      {&window_queries::kHolemaking, "'QXE'"},
    {&window_queries::kHolemaking, "'QH'"},      {&window_queries::kHolemaking, "'QY'"},
    {&window_queries::kHolemaking, "'Q4'"},      {&window_queries::kHolemaking, "'QZ'"},
    {&window_queries::kBoring, "'VN'"},
};

std::string nameOf(const WindowArea& w) {
  return std::string(w.lists->window) + " " + w.areas;
}

class WindowLists : public MaterialDb {
 protected:
  // The grade list of the group, checked: every listed grade finds its row.
  static std::vector<std::string> gradesOf(const char* gradesSql, const WindowArea& w, const Variant& group) {
    dao::Recordset grades = query(gradesSql, {group}, w.areas);
    std::vector<std::string> listed = texts(grades, "Grade_ID");
    for (const std::string& grade : listed) {
      grades.findFirst("Grade_ID", Variant(grade));
      // A non-fatal check lets every missing grade be reported, and the fatal ASSERT form would
      // not compile in a function that returns a value.
      EXPECT_FALSE(grades.noMatch()) << grade;
    }
    return listed;
  }
};

TEST_F(WindowLists, EveryListedGroupOffersGrades) {
  for (const WindowArea& w : kWindows) {
    SCOPED_TRACE(nameOf(w));
    dao::Recordset groups = query(w.lists->groups, {}, w.areas);
    EXPECT_GE(groups.recordCount(), 4);
    for (; !groups.eof(); groups.moveNext()) {
      SCOPED_TRACE(groups.fields("QRG_Name").toString());
      EXPECT_FALSE(gradesOf(w.lists->grades, w, groups.fields("QRG_ID")).empty());
    }
    groups.findFirst("QRG_ID = 2");
    EXPECT_FALSE(groups.noMatch()) << "unalloyed steel is machined in every area";
  }
}

TEST_F(WindowLists, EveryListedMaterialOffersGrades) {
  for (const WindowArea& w : kWindows) {
    SCOPED_TRACE(nameOf(w));
    // Counts standards and not materials: kAllStandards has no area condition, so a standard may
    // have no material in this area, and only a total of five is required.
    int standardsWithMaterials = 0;
    for (const std::string& standard : texts(query(w.lists->standards, {}, w.areas), "Mtrlstnd")) {
      dao::Recordset materials = query(w.lists->materials, {Variant(standard)}, w.areas);
      standardsWithMaterials += materials.recordCount() > 0;
      for (; !materials.eof(); materials.moveNext()) {
        SCOPED_TRACE(standard + " " + materials.fields("Material_Name").toString());
        EXPECT_FALSE(gradesOf(w.lists->grades, w, materials.fields("QRG_ID")).empty());
      }
    }
    EXPECT_GE(standardsWithMaterials, 5);
  }
}

TEST_F(WindowLists, EveryGradeOfAnAreaServesAHost) {
  for (const WindowArea& w : kWindows) {
    // The grades come straight from the speed table, so the loop also covers those that a plain
    // grade list leaves out, such as W64E in holemaking.
    for (const std::string& grade :
         textSet(query("SELECT DISTINCT Grade_ID FROM rwkl_tblCutting_Speed WHERE Area In ({areas})", {},
                       w.areas),
                 "Grade_ID")) {
      SCOPED_TRACE(nameOf(w) + " host grade " + grade);
      std::vector<std::string> standards =
          texts(query(w.lists->standardsHost, {Variant(grade)}, w.areas), "Mtrlstnd");
      EXPECT_FALSE(standards.empty());
      long materials = 0;
      for (const std::string& standard : standards)
        materials +=
            query(w.lists->materialsHost, {Variant(standard), Variant(grade)}, w.areas).recordCount();
      EXPECT_GT(materials, 0);
      dao::Recordset groups = query(w.lists->groupsHost, {Variant(grade)}, w.areas);
      int offering = 0;
      for (; !groups.eof(); groups.moveNext()) {
        std::vector<std::string> grades = gradesOf(w.lists->gradesHost, w, groups.fields("QRG_ID"));
        // Adds 1 when the host grade is in the group's list. One hit is enough, because gradesHost
        // may drop a grade that groupsHost matched: milling group 31.10 has an MP25 row without
        // VCA_dry, so it adds 0 for MP25.
        offering += std::find(grades.begin(), grades.end(), grade) != grades.end();
      }
      EXPECT_GT(offering, 0);
    }
  }
}

TEST_F(WindowLists, AHostGradeInAnotherCaseFindsTheSameGroups) {
  const WindowArea& turning = kWindows[0];
  EXPECT_EQ(texts(query(turning.lists->groupsHost, {Variant("tc20")}, turning.areas), "QRG_Name"),
            texts(query(turning.lists->groupsHost, {Variant("TC20")}, turning.areas), "QRG_Name"));
  // The whole text is bound as one value, quote and OR included, so it is compared as a grade name
  // and matches no row.
  EXPECT_EQ(query(turning.lists->groupsHost, {Variant("TC20' OR '1'='1")}, turning.areas).recordCount(), 0);
}

// A grade appears once in each grade list: the windows choose a grade by its list entry, and two
// entries of one name could not be told apart.
TEST_F(WindowLists, NoGradeListHoldsAGradeTwice) {
  dao::Recordset groups = query("SELECT QRG_ID, QRG_Name FROM rwkl_tblMaterial_Data");
  ASSERT_GT(groups.recordCount(), 10);
  for (const WindowArea& w : kWindows) {
    // One recordset serves all windows, so each pass must rewind it; otherwise the second window
    // would start at the end and check nothing.
    for (groups.moveFirst(); !groups.eof(); groups.moveNext()) {
      for (const char* sql : {w.lists->grades, w.lists->gradesHost}) {
        // Compares pointers and not texts. Parting and grooving holds kTurning.grades in both
        // fields, so neither of its traces says host.
        SCOPED_TRACE(nameOf(w) + " " + groups.fields("QRG_Name").toString() +
                     (sql == w.lists->grades ? "" : " host"));
        std::vector<std::string> listed = texts(query(sql, {groups.fields("QRG_ID")}, w.areas), "Grade_ID");
        // The set drops repeats: a list of TC20, TC20, TP20 gives 2 against 3 and fails. Groups
        // outside the window's areas give 0 against 0.
        std::set<std::string> distinct(listed.begin(), listed.end());
        EXPECT_EQ(distinct.size(), listed.size());
      }
    }
  }
}

// Each turning area on its own offers a choice of grade for every group it covers: a group with a lone
// grade in an area is a row lost from the data.
TEST_F(WindowLists, EachTurningAreaOffersEveryGroupItCoversAChoiceOfGrades) {
  // Run one at a time, since a joint 'VN', 'VH' list would hide a lone grade in one area behind
  // the grades of the other.
  for (const char* area : {"'VN'", "'VH'"}) {
    const WindowArea w{&window_queries::kTurning, area};
    dao::Recordset groups = query(w.lists->groups, {}, area);
    ASSERT_GE(groups.recordCount(), 4) << area;
    for (; !groups.eof(); groups.moveNext()) {
      SCOPED_TRACE(std::string(area) + " " + groups.fields("QRG_Name").toString());
      EXPECT_GE(gradesOf(w.lists->grades, w, groups.fields("QRG_ID")).size(), 2u);
    }
  }
}

TEST_F(WindowLists, HolemakingLeavesOutGradesAndGroupsOfItsRules) {
  const ListQueries& h = window_queries::kHolemaking;
  std::vector<std::string> plain = texts(query(h.grades, {Variant(2)}, "'QV'"), "Grade_ID");
  std::vector<std::string> host = texts(query(h.gradesHost, {Variant(2)}, "'QV'"), "Grade_ID");
  // The plain list drops W64E by name while the host list keeps it, and the count of 1 below shows
  // that the row exists in the data.
  EXPECT_EQ(std::count(plain.begin(), plain.end(), "W64E"), 0);
  EXPECT_EQ(std::count(host.begin(), host.end(), "W64E"), 1);
  std::vector<std::string> deep = texts(query(h.grades, {Variant(2)}, "'QY'"), "Grade_ID");
  EXPECT_EQ(std::count(deep.begin(), deep.end(), "692"), 0);

  std::set<std::string> qxe = textSet(query(h.groups, {}, "'QXE'"), "QRG_Name");
  // Read without the exclusion, so that a count of 1 here and 0 in qxe proves that the query
  // leaves the group out and not that its data is missing.
  std::set<std::string> all = textSet(query("SELECT DISTINCT QRG_Name FROM rwkl_tblMaterial_Data INNER JOIN "
                                            "rwkl_tblCutting_Speed USING (QRG_ID) WHERE Area = 'QXE'"),
                                      "QRG_Name");
  for (const char* excluded : {"41.72", "41.86", "57.19"}) {
    EXPECT_EQ(qxe.count(excluded), 0u) << excluded;
    EXPECT_EQ(all.count(excluded), 1u) << excluded;
    // The materials of a left-out group are left out with it.
    dao::Recordset materials = query(
        "SELECT Material_Name, Mtrlstnd FROM rwkl_tblMaterial INNER JOIN rwkl_tblMaterial_Data USING "
        "(QRG_ID) "
        "WHERE QRG_Name = ?",
        {Variant(excluded)});
    ASSERT_FALSE(materials.eof()) << excluded;
    for (; !materials.eof(); materials.moveNext()) {
      const std::set<std::string> listed =
          textSet(query(h.materials, {materials.fields("Mtrlstnd")}, "'QXE'"), "Material_Name");
      EXPECT_EQ(listed.count(materials.fields("Material_Name").toString()), 0u) << excluded;
    }
  }
}

// A milling row without speed data is not offered: the group keeps its other grades.
TEST_F(WindowLists, MillingLeavesOutGradesWithoutSpeedData) {
  dao::Recordset castIron = query("SELECT QRG_ID FROM rwkl_tblMaterial_Data WHERE QRG_Name = '31.10'");
  // The default area argument is enough, because the milling queries name 'ZQ' themselves and hold
  // no {areas} marker.
  std::vector<std::string> grades =
      texts(query(window_queries::kMilling.grades, {castIron.fields(0)}), "Grade_ID");
  EXPECT_EQ(grades, (std::vector<std::string>{"MC20", "MK15"}));
  // Shows that the MP25 row exists, so its absence above comes from the VCA_Dry condition.
  EXPECT_EQ(
      query("SELECT * FROM rwkl_tblCutting_Speed WHERE Area = 'ZQ' AND Grade_ID = 'MP25' AND QRG_ID = ?",
            {castIron.fields(0)})
          .recordCount(),
      1);
}

TEST_F(WindowLists, FineBoringOffersGradesThroughGeometries) {
  dao::Recordset groups = query(window_queries::kBoring.groups, {}, "'VN'");
  for (; !groups.eof(); groups.moveNext()) {
    SCOPED_TRACE(groups.fields("QRG_Name").toString());
    std::vector<std::string> geometries =
        texts(query(window_queries::kFineBoringGeometries, {groups.fields("QRG_ID")}, "'VN'"), "Geom");
    ASSERT_FALSE(geometries.empty());
    for (const std::string& geometry : geometries)
      EXPECT_GT(query(window_queries::kFineBoringGrades, {groups.fields("QRG_ID"), Variant(geometry)}, "'VN'")
                    .recordCount(),
                0)
          << geometry;
  }
  // The host form binds the group key first and the grade second, and the result comes sorted by
  // Geom.
  EXPECT_EQ(
      texts(query(window_queries::kFineBoringGeometriesHost, {Variant(2), Variant("TC20")}, "'VN'"), "Geom"),
      (std::vector<std::string>{"PF", "PM"}));
}

}  // namespace
}  // namespace material_db
