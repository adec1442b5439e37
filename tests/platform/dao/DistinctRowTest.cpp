// SPDX-License-Identifier: MIT
// DISTINCTROW: each row of the selected tables once, the joined tables only filtering.
#include <gtest/gtest.h>

#include "tests/platform/dao/DaoFixture.h"

namespace dao {
namespace {
using testing::DaoFixture;

// Runs DISTINCTROW queries, a keyword that SQLite itself does not have, through createQueryDef and
// openRecordset and checks which rows remain. The fixture's groups have several cutting-speed rows
// each, so a plain join repeats their rows, and group 3 has none, so a join with speed drops it.
// The tests compare row counts, then sorting and parameters, and last a join through a view.
TEST_F(DaoFixture, DistinctRowKeepsEachSelectedRowOnce) {
  const std::string from =
      " FROM material INNER JOIN speed ON material.QRG_ID = speed.QRG_ID WHERE speed.Area In ('VN', 'VH')";
  // Four is the three materials of group 1 plus the one of group 2. Over one table nothing is
  // merged: Unit gives HB, HB and HRC, three rows with two different values.
  struct Case {
    const char* name;
    std::string sql;
    long rows;
  } cases[] = {
      // Group 1 has three cutting-speed rows, group 2 two: the plain join repeats each material.
      {"plain join", "SELECT material.QRG_ID, material.HB" + from, 3 * 3 + 1 * 2},
      // C45 (EN) and 1045 (AISI) agree in the selected columns: DISTINCT merges them.
      {"DISTINCT", "SELECT DISTINCT material.QRG_ID, material.HB" + from, 3},
      {"DISTINCTROW", "SELECT DISTINCTROW material.QRG_ID, material.HB" + from, 4},
      {"DISTINCTROW with unqualified names", "SELECT DISTINCTROW Material_Name, HB" + from, 4},
      {"DISTINCTROW with an alias",
       "SELECT DISTINCTROW m.HB FROM material AS m INNER JOIN speed ON m.QRG_ID = "
       "speed.QRG_ID",
       4},
      {"DISTINCTROW over two selected tables",
       "SELECT DISTINCTROW grp.QRG_Name, material.HB FROM (grp INNER JOIN material ON grp.QRG_ID = "
       "material.QRG_ID) INNER JOIN speed ON grp.QRG_ID = speed.QRG_ID",
       4},
      {"DISTINCTROW over one table", "SELECT DISTINCTROW Unit FROM grp", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(open(c.sql).recordCount(), c.rows);
  }
}

// Both groups have two rows in area VN, so a plain join would give four. The query also has Order
// directly after the question mark, and a column is read by its name in another letter case.
TEST_F(DaoFixture, DistinctRowKeepsTheOrderAndTheParameters) {
  QueryDef q = db_.createQueryDef(
      "Select DISTINCTROW grp.QRG_ID, QRG_Name, HBnom, Unit From (grp INNER JOIN speed ON grp.QRG_ID = "
      "speed.QRG_ID) WHERE speed.Area = ?Order by QRG_Name DESC");
  q.setParameter(0, automation::Variant("vn"));
  Recordset rs = q.openRecordset();
  ASSERT_EQ(rs.recordCount(), 2);
  EXPECT_EQ(rs.fields("QRG_Name").toString(), "21.10");
  rs.moveNext();
  EXPECT_EQ(rs.fields("qrg_name").toString(), "11.20");
}

TEST_F(DaoFixture, DistinctRowOverAViewWithLanguageAndArea) {
  QueryDef q = db_.createQueryDef(
      "SELECT DISTINCTROW grp.QRG_Name AS QRG_No, vdescription.Text AS Material, grp.QRG_ID "
      "FROM (grp INNER JOIN vdescription ON grp.QRG_ID = vdescription.QRG_ID) INNER JOIN speed ON "
      "grp.QRG_ID = speed.QRG_ID WHERE (((vdescription.LangID)=?) AND ((speed.Area) In ('VN', 'VH'))) "
      "ORDER BY grp.QRG_Name");
  q.setParameter(0, automation::Variant("eng"));
  Recordset rs = q.openRecordset();
  // Three groups have an English text, but group 3 has no speed rows. Only group 1 has a German
  // one, which gives the single row below when the same query runs again.
  ASSERT_EQ(rs.recordCount(), 2);
  EXPECT_EQ(rs.fields("Material").toString(), "Unalloyed steel");
  q.setParameter(0, automation::Variant("GER"));
  EXPECT_EQ(q.openRecordset().recordCount(), 1);
}

}  // namespace
}  // namespace dao
