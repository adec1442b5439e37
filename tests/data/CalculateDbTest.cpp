// SPDX-License-Identifier: MIT
// The built material database: read-only, its schema, and the consistency of its content.
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "platform/automation/AutomationError.h"
#include "tests/data/MaterialDbFixture.h"

namespace material_db {
namespace {

// Checks the finished database file from three sides: it refuses writes, it has the expected
// tables, columns and text collation, and its rows agree with one another. Most tests go through
// the fixture's query helper and look at record counts or field values. Two tests open the same
// file directly with SQLite, because they need column metadata and the foreign key check. The
// content checks protect what the calculations and lists rely on, such as corrections of 1 at
// nominal hardness and links without orphans.
TEST_F(MaterialDb, OpensReadOnly) {
  auto before = std::filesystem::last_write_time(file());
  // Creating the statement is expected to work; only running it may throw, so it stays outside the
  // EXPECT_THROW. The unchanged file time and the version query then show that the refused write
  // left the file alone and the connection usable.
  dao::QueryDef write = db_.createQueryDef("UPDATE DBVersion SET Version = 'x'");
  EXPECT_THROW(write.openRecordset(), automation::AutomationError);
  EXPECT_EQ(std::filesystem::last_write_time(file()), before);
  dao::Recordset version = query(window_queries::kDbVersion);
  ASSERT_EQ(version.recordCount(), 1);
  EXPECT_FALSE(version.fields("Version").toString().empty());
}

TEST_F(MaterialDb, HoldsEveryTableAndViewWithItsColumns) {
  // The columns are named in a SELECT, so a missing table or column makes the query itself fail.
  // Additional columns go unnoticed, and an empty table fails on the record count.
  const std::map<std::string, std::vector<std::string>> schema = {
      {"rwkl_tblMaterial", {"QRG_ID", "Material_Name", "HB", "Mtrlstnd"}},
      {"rwkl_tblMaterial_Data",
       {"QRG_ID", "QRG_Name", "ISO_Area", "HBnom", "Unit", "Properties", "Kc", "Kcm", "Alfas", "Avc", "Bvc",
        "Aks", "Bks"}},
      {"rwkl_tblCutting_Speed",
       {"QRG_ID", "Grade_ID", "Area", "VCA_dry", "VCB_dry", "VCC_dry", "VCA_wet", "VCB_wet", "VCC_wet",
        "TLIFE", "ALPHA", "HMAX", "VCIN", "VCAX"}},
      {"rwkl_tblMaterial_QRGM", {"QRGM_ID", "QRG_ID"}},
      {"rwkl_vOlmara_QRGdescription", {"QRG_ID", "LangID", "Text"}},
      {"rwkl_vRec_Infeeds",
       {"Thread_Profile_ID", "Thread_Points", "PPTH", "standard", "Int_Ext_threading", "QRGM_ID", "infeeds",
        "stock", "infeed_1", "infeed_2", "infeed_3", "infeed_4", "infeed_5"}},
      {"rwkl_tblThreadProfile", {"Thread_Profile_ID", "Description"}},
      {"Thread_Profile_to_Image", {"Thread_Profile_ID", "description", "image"}},
      {"rwkl_tblInfoType_Text", {"Element_ID", "Lang_ID", "Text"}},
      {"rwkl_tblInsert_Capacity_DrillBrazed", {"Prodfam_ID", "QRG_ID", "DMIN", "DMAX", "SZIN", "SZAX"}},
      {"rwkl_tblProdfam_MorvexArea", {"Prodfam_ID", "VeltraneArea_ID"}},
      {"rwkl_tblVeltrane_Area", {"VeltraneArea_ID", "Area"}},
      {"fn_DrillIndexed", {"Dc_min", "Dc_max", "QRG_Name", "Area", "fn_min", "fn_max"}},
      {"fn_DrillIndexedQuenby", {"Dc_min", "Dc_max", "QRG_Name", "Area", "fn_min", "fn_max", "Geom"}},
      {"GeometryGradeQuenby", {"Grade_ID", "Geom"}},
      {"GeometryGrade", {"Grade", "Geom"}},
      {"Hardness", {"Brinell", "Tensile", "Vickers", "Rockwell", "Shore"}},
      {"DBVersion", {"Version"}},
  };
  for (const auto& [table, columns] : schema) {
    SCOPED_TRACE(table);
    std::string list;
    for (const std::string& c : columns) list += (list.empty() ? "" : ", ") + c;
    dao::Recordset rs = query("SELECT " + list + " FROM " + table);
    EXPECT_GT(rs.recordCount(), 0);
  }
}

// Text columns compare without regard to case; the schema declares it and the build keeps it.
TEST_F(MaterialDb, TextColumnsCompareWithoutRegardToCase) {
  // A separate read-only connection, since the collation of a column is read through SQLite's own
  // metadata function.
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open_v2(file().c_str(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* columns = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(
                raw,
                "SELECT m.name, c.name, c.type FROM sqlite_master AS m, pragma_table_info(m.name) AS c "
                "WHERE m.type = 'table'",
                -1, &columns, nullptr),
            SQLITE_OK);
  int textColumns = 0;
  while (sqlite3_step(columns) == SQLITE_ROW) {
    // The text pointers are valid only until the next step, so the values are copied into strings.
    std::string table = reinterpret_cast<const char*>(sqlite3_column_text(columns, 0));
    std::string column = reinterpret_cast<const char*>(sqlite3_column_text(columns, 1));
    std::string type = reinterpret_cast<const char*>(sqlite3_column_text(columns, 2));
    if (type != "TEXT") continue;
    ++textColumns;
    const char* collation = nullptr;
    // Only the collation is asked for; the null arguments skip the other details. The returned
    // pointer belongs to SQLite and is used before the next call.
    sqlite3_table_column_metadata(raw, nullptr, table.c_str(), column.c_str(), nullptr, &collation, nullptr,
                                  nullptr, nullptr);
    EXPECT_STREQ(collation, "NOCASE") << table << "." << column;
  }
  // Statements have to be finalized before the connection is closed, otherwise sqlite3_close
  // refuses with a busy result.
  sqlite3_finalize(columns);
  sqlite3_close(raw);
  // Guards the loop above, which would also pass if the query found no text columns.
  EXPECT_GT(textColumns, 20);
  // Shows the effect in a real filter: lower-case and upper-case values must select the same
  // number of rows.
  EXPECT_EQ(
      query("SELECT * FROM rwkl_vRec_Infeeds WHERE standard = 'm' AND Int_Ext_threading = 'e'").recordCount(),
      query("SELECT * FROM rwkl_vRec_Infeeds WHERE standard = 'M' AND Int_Ext_threading = 'E'")
          .recordCount());
}

TEST_F(MaterialDb, KeysPointAtExistingRows) {
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open_v2(file().c_str(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* check = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(raw, "PRAGMA foreign_key_check", -1, &check, nullptr), SQLITE_OK);
  EXPECT_EQ(sqlite3_step(check), SQLITE_DONE) << "a row points at a missing key";
  sqlite3_finalize(check);
  sqlite3_close(raw);
  struct Case {
    const char* name;
    const char* orphans;
  } cases[] = {
      {"infeeds of unknown main groups",
       "SELECT * FROM rwkl_vRec_Infeeds WHERE QRGM_ID NOT IN (SELECT QRGM_ID FROM rwkl_tblMaterial_QRGM)"},
      {"names of unknown text elements",
       "SELECT * FROM Thread_Profile_to_Image WHERE description NOT IN (SELECT Element_ID FROM "
       "rwkl_tblInfoType_Text)"},
      {"geometries of unknown grades",
       "SELECT * FROM GeometryGrade WHERE Grade NOT IN (SELECT Grade_ID FROM rwkl_tblCutting_Speed)"},
      {"drill geometries of unknown grades",
       "SELECT * FROM GeometryGradeQuenby WHERE Grade_ID NOT IN (SELECT Grade_ID FROM "
       "rwkl_tblCutting_Speed)"},
      {"capacity rows of families without area",
       "SELECT * FROM rwkl_tblInsert_Capacity_DrillBrazed WHERE Prodfam_ID NOT IN (SELECT Prodfam_ID FROM "
       "rwkl_tblProdfam_MorvexArea)"},
      {"groups without materials",
       "SELECT * FROM rwkl_tblMaterial_Data WHERE QRG_ID NOT IN (SELECT QRG_ID FROM rwkl_tblMaterial)"},
      {"groups without main group",
       "SELECT * FROM rwkl_tblMaterial_Data WHERE QRG_ID NOT IN (SELECT QRG_ID FROM rwkl_tblMaterial_QRGM)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(query(c.orphans).recordCount(), 0);
  }
}

// The ISO areas must match exactly, while the list of standards may hold more than those named
// here. Main group 7 has to exist because the host preset test looks it up by number.
TEST_F(MaterialDb, CoversEveryIsoGroupInSeveralStandards) {
  EXPECT_EQ(textSet(query("SELECT ISO_Area FROM rwkl_tblMaterial_Data"), "ISO_Area"),
            (std::set<std::string>{"H", "K", "M", "N", "P", "S"}));
  std::set<std::string> standards = textSet(query(window_queries::kAllStandards), "Mtrlstnd");
  for (const char* s : {"EN", "DIN", "AISI/SAE", "JIS", "SS", "BS", "AFNOR"})
    EXPECT_TRUE(standards.count(s)) << s;
  EXPECT_EQ(query("SELECT * FROM rwkl_tblMaterial_QRGM WHERE QRGM_ID = 7").recordCount() > 0, true);
}

// The number of descriptions in a language must equal the number of groups, so a group left
// untranslated or a language left out shows up as a difference.
TEST_F(MaterialDb, DescribesEveryGroupInEveryLanguage) {
  long groups = query("SELECT * FROM rwkl_tblMaterial_Data").recordCount();
  for (const char* language : kLanguages) {
    SCOPED_TRACE(language);
    EXPECT_EQ(query("SELECT * FROM rwkl_vOlmara_QRGdescription WHERE LangID = ?", {Variant(language)})
                  .recordCount(),
              groups);
  }
}

// The corrections are 1 at the group's nominal hardness, and Kc is kc1.1 at 0.4 mm chip thickness.
TEST_F(MaterialDb, GroupCoefficientsAreConsistent) {
  dao::Recordset rs = query("SELECT * FROM rwkl_tblMaterial_Data");
  for (; !rs.eof(); rs.moveNext()) {
    SCOPED_TRACE(rs.fields("QRG_Name").toString());
    double nominal = rs.fields("HBnom").toDouble();
    // Avc * HBnom^Bvc has to be 1: with a nominal hardness of 200 and Bvc = -1, Avc would have to
    // be 200. Changing HBnom, Avc or Bvc alone breaks this, and the same holds for Aks and Bks
    // below.
    EXPECT_NEAR(rs.fields("Avc").toDouble() * std::pow(nominal, rs.fields("Bvc").toDouble()), 1.0, 1e-12);
    EXPECT_NEAR(rs.fields("Aks").toDouble() * std::pow(nominal, rs.fields("Bks").toDouble()), 1.0, 1e-12);
    // Kc may be stored rounded to a whole number, hence the tolerance of 0.5. For example, Kcm =
    // 1500 and Alfas = 0.25 give 1500 * 1.2574 = 1886.1, and 1886 passes.
    EXPECT_NEAR(rs.fields("Kc").toDouble(),
                rs.fields("Kcm").toDouble() * std::pow(0.4, -rs.fields("Alfas").toDouble()), 0.5);
    // Property and unit must agree in both directions: a hardness never has N/mm2, and any other
    // property always has it.
    bool hardness = rs.fields("Properties").toString() == "Hardness";
    EXPECT_EQ(hardness, rs.fields("Unit").toString() != "N/mm2");
  }
}

TEST_F(MaterialDb, HardnessTableRisesStepByStep) {
  dao::Recordset rs = query(window_queries::kHardness);
  ASSERT_GT(rs.recordCount(), 30);
  // Starting at 0 makes the first value positive as well. The comparison is strict, so a repeated
  // Vickers value fails just as a falling one does.
  double lastVickers = 0;
  int tensileEmpty = 0, rockwellEmpty = 0;
  for (; !rs.eof(); rs.moveNext()) {
    double vickers = rs.fields("Vickers").toDouble();
    EXPECT_GT(vickers, lastVickers);
    lastVickers = vickers;
    tensileEmpty += rs.fields("Tensile").isNull();
    rockwellEmpty += rs.fields("Rockwell").isNull();
    // Rows without a Brinell value have no ratio to check. For the others Vickers must lie between
    // 1.00 and 1.10 times Brinell.
    if (!rs.fields("Brinell").isNull()) {
      EXPECT_NEAR(vickers / rs.fields("Brinell").toDouble(), 1.05, 0.05);
    }
  }
  // At least one empty cell must read as null in each column, so gaps in the scales are not filled
  // with zeros.
  EXPECT_GT(tensileEmpty, 0);
  EXPECT_GT(rockwellEmpty, 0);
}

}  // namespace
}  // namespace material_db
