// SPDX-License-Identifier: MIT
// The queries around the lists: pick list, reports, host presets, thread choice and threading,
// holemaking start feed, diameter range and geometries.
#include <gtest/gtest.h>

#include "tests/data/MaterialDbFixture.h"

namespace material_db {
namespace {
using namespace window_queries;

// Runs the queries behind the choices on the built database in the order a user would need them,
// feeding the result of one query into the next. Groups lead to grades, profiles to pitches and
// directions, and a diameter range to a start feed. The checks ask that a choice offered by one
// query finds rows in the following one. Values are bound by position, so the order of the Variant
// lists must match each query, while the area codes are passed separately as a quoted SQL list.
TEST_F(MaterialDb, PickListShowsTheGroupsOfEveryAreaInEveryLanguage) {
  for (const char* areas :
       {"'VN', 'VH'", "'VG'", "'VX'", "'ZQ'", "'QV'", "'QN'", "'QXE'", "'QH'", "'QY'", "'Q4'", "'QZ'"}) {
    // The English groups serve as the reference: a group without text in another language would
    // drop out of that list and make the sets differ.
    std::set<std::string> english = textSet(query(kPickList, {Variant("ENG")}, areas), "QRG_No");
    for (const char* language : kLanguages) {
      SCOPED_TRACE(std::string(areas) + " " + language);
      dao::Recordset rs = query(kPickList, {Variant(language)}, areas);
      EXPECT_GE(rs.recordCount(), 4);
      EXPECT_EQ(textSet(rs, "QRG_No"), english);
      // The set removes duplicates, so equal sizes mean that no group appears twice.
      EXPECT_EQ(rs.recordCount(), static_cast<long>(english.size())) << "each group once, whatever its rows";
    }
  }
}

TEST_F(MaterialDb, ReportsFindTheGroupDescription) {
  for (const char* language : kLanguages) {
    SCOPED_TRACE(language);
    // Exactly one row is required, as a report shows a single description. The group is given by
    // its name, not by its QRG_ID.
    dao::Recordset rs = query(kGroupDescription, {Variant(language), Variant("21.10")});
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_FALSE(rs.fields("Text").toString().empty());
  }
  EXPECT_EQ(query(kGroupDescription, {Variant("ENG"), Variant("21.10")}).fields(0).toString(),
            "Austenitic stainless steel");
}

TEST_F(MaterialDb, HostPresetsFindMainGroups) {
  EXPECT_GE(query(kGroupsOfMainGroup, {Variant(7)}).recordCount(), 2);
  dao::Recordset titanium = query("SELECT QRG_ID FROM rwkl_tblMaterial_Data WHERE QRG_Name = '57.19'");
  // This group belongs to two main groups, and the row read first must be 7. The order of the
  // query result therefore matters, not only its content.
  dao::Recordset mains = query(kMainGroupOfGroup, {titanium.fields(0)});
  ASSERT_EQ(mains.recordCount(), 2) << "a group in two main groups";
  EXPECT_EQ(mains.fields(0).toLong(), 7);
  // Goes through all groups, because a preset could not be found for a group without a main group.
  dao::Recordset groups = query("SELECT QRG_ID FROM rwkl_tblMaterial_Data");
  for (; !groups.eof(); groups.moveNext())
    EXPECT_GE(query(kMainGroupOfGroup, {groups.fields(0)}).recordCount(), 1);
}

TEST_F(MaterialDb, ThreadChoiceOffersProfilesPitchesAndDirections) {
  dao::Recordset profiles = query(kThreadProfiles);
  std::vector<std::string> ids = texts(profiles, "Thread_Profile_ID");
  ASSERT_GE(ids.size(), 4u);
  for (const char* language : kLanguages) {
    SCOPED_TRACE(language);
    dao::Recordset names = query(kThreadNames, {Variant(language)});
    EXPECT_GE(names.recordCount(), 4);
    // The names come from a different query than the profiles, so MM is looked up to show that
    // both use the same identifiers.
    names.findFirst("Thread_Profile_ID", Variant("MM"));
    EXPECT_FALSE(names.noMatch());
  }
  std::set<std::string> standards;
  for (const std::string& id : ids) {
    SCOPED_TRACE(id);
    // Exactly one picture for each profile; none or several would fail.
    EXPECT_EQ(query(kThreadPicture, {Variant(id)}).recordCount(), 1);
    dao::Recordset pitches = query(kThreadPitches, {Variant(id)});
    ASSERT_GE(pitches.recordCount(), 4);
    for (; !pitches.eof(); pitches.moveNext()) {
      // Each pitch offered must allow at least one direction, or the choice would end in an empty
      // list.
      std::set<std::string> directions =
          textSet(query(kThreadDirections, {Variant(id), pitches.fields("PPTH")}), "Int_Ext_threading");
      EXPECT_FALSE(directions.empty());
    }
  }
  // The recordset was already used to collect the identifiers, so the second walk starts again
  // from the first row.
  for (profiles.moveFirst(); !profiles.eof(); profiles.moveNext())
    standards.insert(profiles.fields("standard").toString());
  EXPECT_EQ(standards, (std::set<std::string>{"I", "M"}));
  // A pitch that exists only for internal threads, and one only for external threads.
  EXPECT_EQ(texts(query(kThreadDirections, {Variant("TR"), Variant(1.5)}), "Int_Ext_threading"),
            std::vector<std::string>{"I"});
  EXPECT_EQ(texts(query(kThreadDirections, {Variant("MM"), Variant(0.5)}), "Int_Ext_threading"),
            std::vector<std::string>{"E"});
}

// For every group of the threading area, a common thread finds its points and infeeds.
TEST_F(MaterialDb, ThreadingFindsPointsAndInfeedsForEveryGroup) {
  // The pitch is in the unit of the standard: millimetres for M, threads per inch for I. UN 16
  // therefore stands for 25.4 / 16 = 1.5875 mm.
  struct Thread {
    const char* profile;
    double pitch;
    const char* standard;
  } threads[] = {{"MM", 1.5, "M"}, {"UN", 16, "I"}, {"NPT", 11.5, "I"}, {"TR", 4, "M"}};
  dao::Recordset groups = query(kThreading.groups, {}, "'VX'");
  for (; !groups.eof(); groups.moveNext()) {
    for (const Thread& t : threads) {
      for (const char* direction : {"E", "I"}) {
        SCOPED_TRACE(groups.fields("QRG_Name").toString() + " " + t.profile + " " + direction);
        Variant group = groups.fields("QRG_ID");
        // The order is profile, group, pitch, direction, and both point queries share it. The two
        // infeed queries below take the values in other orders, so this key cannot be reused for
        // them.
        std::vector<Variant> key = {Variant(t.profile), group, Variant(t.pitch), Variant(direction)};
        dao::Recordset points = query(kThreadPoints, key);
        ASSERT_GT(points.recordCount(), 0);
        EXPECT_EQ(points.fields("standard").toString(), t.standard);
        // The query by material may offer additional points but never fewer than the narrower one.
        EXPECT_GE(query(kThreadPointsOfMaterial, key).recordCount(), points.recordCount());
        for (const std::string& p : texts(points, "Thread_Points")) {
          // The points come back as text and go into the next query as such, so every number
          // offered has to lead to an infeed row.
          dao::Recordset row = query(kThreadInfeedRow, {Variant(t.profile), Variant(p), Variant(t.pitch),
                                                        group, Variant(direction)});
          ASSERT_GT(row.recordCount(), 0) << p;
          EXPECT_GE(row.fields("infeeds").toLong(), 2);
          EXPECT_GT(row.fields("stock").toDouble(), 0);
          dao::Recordset passes =
              query(kThreadPassInfeeds, {group, Variant(t.profile), Variant(p), Variant(t.pitch),
                                         Variant(t.standard), Variant(direction)});
          ASSERT_GT(passes.recordCount(), 0);
          EXPECT_FALSE(passes.fields("infeed_1").isNull());
        }
      }
    }
  }
}

TEST_F(MaterialDb, MultiPointInfeedsAddUpToTheTotalInfeed) {
  dao::Recordset rows = query("SELECT * FROM rwkl_vRec_Infeeds WHERE Thread_Points <> '1'");
  ASSERT_GT(rows.recordCount(), 0);
  for (; !rows.eof(); rows.moveNext()) {
    long passes = rows.fields("infeeds").toLong();
    // The table has five infeed columns, so a larger count could not be stored.
    ASSERT_LE(passes, 5);
    double sum = 0;
    for (long k = 1; k <= 5; ++k) {
      Variant infeed = rows.fields("infeed_" + std::to_string(k));
      // Filled and empty columns must match the count: with 3 passes, infeed_1 to infeed_3 hold
      // values and the last two are null.
      EXPECT_EQ(infeed.isNull(), k > passes);
      if (!infeed.isNull()) sum += infeed.toDouble();
    }
    // The single infeeds may be rounded, so their sum can miss the total by up to 0.003.
    EXPECT_NEAR(sum, rows.fields("stock").toDouble(), 0.003);
  }
}

// For each drill type, group and grade: the diameter range, a start feed in its middle, and for the
// indexable insert drill its geometries.
TEST_F(MaterialDb, HolemakingFindsDiameterRangeAndStartFeed) {
  for (const char* code : {"QV", "QN", "QXE", "QH", "QY", "Q4", "QZ"}) {
    std::string areas = std::string("'") + code + "'";
    dao::Recordset groups = query(kHolemaking.groups, {}, areas);
    for (; !groups.eof(); groups.moveNext()) {
      Variant group = groups.fields("QRG_ID");
      Variant name = groups.fields("QRG_Name");
      bool indexable = std::string(code) == "QXE";
      // Parameters for the indexed drill queries. The variants by geometry take the geometry as a
      // third value, so KJ is added for QXE only.
      std::vector<Variant> where = {name, Variant(code)};
      if (indexable) where.push_back(Variant("KJ"));
      for (const std::string& grade : texts(query(kHolemaking.gradesHost, {group}, areas), "Grade_ID")) {
        SCOPED_TRACE(std::string(code) + " " + name.toString() + " " + grade);
        dao::Recordset range = query(kDrillCapacityRange, {group, Variant(code)});
        // A null in the first field means that the capacity table has no range for this group and
        // drill; the indexed table is then asked instead.
        if (range.fields(0).isNull())
          range = query(indexable ? kDrillIndexedRangeByGeometry : kDrillIndexedRange, where);
        ASSERT_FALSE(range.fields(0).isNull());
        double dc = (range.fields(0).toDouble() + range.fields(1).toDouble()) / 2;
        // The diameter is widened by a tiny amount both ways, so a value lying exactly on the end
        // of a band still matches. The larger bound comes first.
        std::vector<Variant> bounds = {Variant(dc + 0.0000001), Variant(dc - 0.0000001)};
        // The family filter depends on the grade and is appended to the SQL text, while the four
        // values stay bound parameters.
        dao::Recordset feed = query(std::string(kDrillCapacity) + familyFilter(grade),
                                    {bounds[0], bounds[1], group, Variant(code)});
        // The same fallback as for the range, but here recognised by an empty result. The bounds
        // have to precede name, code and geometry.
        if (feed.eof()) {
          std::vector<Variant> indexed = bounds;
          indexed.insert(indexed.end(), where.begin(), where.end());
          feed = query(indexable ? kDrillIndexedFeedByGeometry : kDrillIndexedFeed, indexed);
        }
        ASSERT_FALSE(feed.eof());
        // The two fields are the lower and upper feed; a start feed between them needs a real
        // interval above zero.
        EXPECT_LT(feed.fields(0).toDouble(), feed.fields(1).toDouble());
        EXPECT_GT(feed.fields(0).toDouble(), 0);
      }
    }
  }
}

TEST_F(MaterialDb, ProductFamiliesSplitTheCapacityByGrade) {
  Variant steel = query("SELECT QRG_ID FROM rwkl_tblMaterial_Data WHERE QRG_Name = '11.20'").fields(0);
  // The group and drill code stay the same, so the row counts differ only through grade and
  // diameter. At 20 mm, 6815 finds one row; at 16 mm, where two bands meet, it finds both. R57K
  // has no row at 11 mm.
  struct Case {
    const char* name;
    const char* grade;
    double dc;
    long rows;
  } cases[] = {
      {"6815 has its own families", "6815", 20, 1},
      {"R57K has its own family", "R57K", 20, 1},
      {"other grades take every other family", "DN20", 20, 2},
      {"R57K starts at 12 mm", "R57K", 11, 0},
      {"both ends of a band apply", "6815", 16, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Variant> at = {Variant(c.dc + 0.0000001), Variant(c.dc - 0.0000001), steel, Variant("QN")};
    EXPECT_EQ(query(std::string(kDrillCapacity) + familyFilter(c.grade), at).recordCount(), c.rows);
  }
}

TEST_F(MaterialDb, IndexableInsertDrillGeometries) {
  // Compared as a vector, so the order of the geometries counts too.
  EXPECT_EQ(texts(query(kDrillGeometries, {Variant("DX20")}), "Geom"),
            (std::vector<std::string>{"KF", "KJ"}));
  EXPECT_EQ(query(kDrillGeometries, {Variant("DX10")}).recordCount(), 0) << "a grade without geometries";
  // Steel 11.20 has geometries to show and 31.10 has none, which tells apart the groups served by
  // the indexed table.
  EXPECT_GT(query(kDrillGeometryShown, {Variant("11.20")}).recordCount(), 0);
  EXPECT_EQ(query(kDrillGeometryShown, {Variant("31.10")}).recordCount(), 0)
      << "cast iron uses the capacity table";
  // Field 1 is the upper end of the diameter range; a value above zero shows that the geometry has
  // data for this group.
  for (const char* geometry : {"KF", "KJ", "YH"})
    EXPECT_GT(query(kDrillIndexedRangeByGeometry, {Variant("21.10"), Variant("QXE"), Variant(geometry)})
                  .fields(1)
                  .toDouble(),
              0)
        << geometry;
}

}  // namespace
}  // namespace material_db
