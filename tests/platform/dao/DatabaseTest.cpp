// SPDX-License-Identifier: MIT
// Opening, query definitions, parameters, the engine's error numbers and closing.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/dao/QueryText.h"
#include "platform/runtime/NumberLocale.h"
#include "tests/platform/dao/DaoFixture.h"

namespace dao {
namespace {
using automation::Variant;
using testing::DaoFixture;
using testing::errorNumberOf;

// These tests run against the small database that DaoFixture builds anew for each of them, and
// read failures as numbers through errorNumberOf, where 0 means that nothing was raised. Work
// passes from a Database to a QueryDef and on to a Recordset, and the tests pin down what each
// step accepts or refuses. Parameters have to be set on the QueryDef before openRecordset. An
// object that was closed answers with another number than one that was never opened.
TEST_F(DaoFixture, OpeningFailuresGiveTheEnginesNumbers) {
  std::ofstream(folder_ / "notes.txt") << "this is no database, only a text that is long enough to be read";
  std::string description;
  EXPECT_EQ(errorNumberOf([&] { openDatabase(folder_ / "Calculate.db"); }, &description), 3024);
  EXPECT_EQ(description, "Couldn't find file '" + (folder_ / "Calculate.db").string() + "'.");
  // A folder exists but is no file, and counts as not found. The text file below is found and
  // fails on its content instead.
  EXPECT_EQ(errorNumberOf([&] { openDatabase(folder_); }), 3024);
  EXPECT_EQ(errorNumberOf([&] { openDatabase(folder_ / "notes.txt"); }), 3343);
  EXPECT_EQ(errorNumberOf([] { Database().createQueryDef("SELECT 1"); }), 91);
}

// Fault mended: a path beyond about 500 characters gave 3051 although the file was sound.
TEST_F(DaoFixture, ADatabaseUnderALongPathOpensAsAnyOther) {
  struct Case {
    const char* name;
    std::size_t length;
  } cases[] = {{"400 characters", 400}, {"600 characters", 600}, {"3000 characters", 3000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each round adds 151 characters, a separator and 150 letters, while more than 200 are still
    // wanted. Spreading the length over several folders keeps each name below the 255 bytes that
    // common file systems allow.
    std::filesystem::path folder = folder_;
    while (folder.string().size() + 200 < c.length) folder /= std::string(150, 'd');
    // The 14 are two separators and the 12 characters of "Calculate.db". With a start of 40
    // characters and a length of 600, the loop stops at 493, this name gets 93 letters, and 493 +
    // 1 + 93 + 1 + 12 is 600.
    folder /= std::string(c.length - folder.string().size() - 14, 'e');
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "Calculate.db";
    std::filesystem::copy_file(file_, file, std::filesystem::copy_options::overwrite_existing);
    ASSERT_EQ(file.string().size(), c.length);
    Database db = openDatabase(file);
    EXPECT_EQ(db.name(), file.string());
    EXPECT_EQ(db.createQueryDef("SELECT count(*) FROM speed").openRecordset().fields(0).toLong(), 5);
    QueryDef remove = db.createQueryDef("DELETE FROM speed");
    // The long path must not cost the read-only protection: creating the query works, and running
    // the DELETE is refused.
    EXPECT_EQ(errorNumberOf([&] { remove.openRecordset(); }), 3027);
    std::ofstream(folder / "notes.txt") << "this is no database, only a text that is long enough to be read";
    EXPECT_EQ(errorNumberOf([&] { openDatabase(folder / "notes.txt"); }), 3343);
  }
}

TEST_F(DaoFixture, TheDatabaseIsNeverWritten) {
  // The file's time is compared as well as the row count, so a write that left the rows alone
  // would also show.
  auto before = std::filesystem::last_write_time(file_);
  QueryDef remove = db_.createQueryDef("DELETE FROM speed");
  EXPECT_EQ(errorNumberOf([&] { remove.openRecordset(); }), 3027);
  EXPECT_EQ(open("SELECT count(*) FROM speed").fields(0).toLong(), 5);
  EXPECT_EQ(std::filesystem::last_write_time(file_), before);
}

TEST_F(DaoFixture, FailingQueriesGiveTheEnginesNumbers) {
  struct Case {
    const char* name;
    const char* sql;
    int32_t number;
  } cases[] = {
      {"missing table", "SELECT QRG_ID FROM rwkl_tblNothing", 3078},
      {"missing column", "SELECT Kcm FROM grp", 3061},
      {"syntax error", "SELECT FROM WHERE", 3075},
      {"unterminated text", "SELECT * FROM speed WHERE Grade_ID = 'TC20", 3075},
      {"a second statement", "SELECT * FROM grp; DELETE FROM grp", 3142},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Creating and opening sit in one action, so this does not tell which of them raises the
    // error. The check below shows that a missing table is already reported on creation.
    EXPECT_EQ(errorNumberOf([&] { db_.createQueryDef(c.sql).openRecordset(); }), c.number);
  }
  std::string description;
  errorNumberOf([&] { db_.createQueryDef("SELECT * FROM rwkl_tblNothing"); }, &description);
  EXPECT_NE(description.find("'rwkl_tblNothing'"), std::string::npos) << description;
}

TEST_F(DaoFixture, ParametersAreBoundNeverPastedIn) {
  QueryDef grades = db_.createQueryDef("SELECT Grade_ID FROM speed WHERE Grade_ID = ? AND Area = :area");
  // Both kinds of placeholder count, and indexes start at 0: the question mark is 0 and :area is
  // 1, so index 2 is out of range. The name is given without its colon.
  EXPECT_EQ(grades.parameterCount(), 2);
  std::string description;
  EXPECT_EQ(errorNumberOf([&] { grades.openRecordset(); }, &description), 3061);
  EXPECT_EQ(description, "Too few parameters. Expected 2.");
  EXPECT_EQ(errorNumberOf([&] { grades.setParameter(2, Variant("VN")); }), 3265);
  EXPECT_EQ(errorNumberOf([&] { grades.setParameter("region", Variant("VN")); }), 3265);

  struct Case {
    const char* name;
    const char* grade;
    long rows;
  } cases[] = {
      {"a grade with a quote in its name", "O'Neil", 1},
      {"a quote that would end the text finds nothing", "x' OR '1'='1", 0},
      {"a second statement stays text", "TC20'; DROP TABLE speed; --", 0},
      {"another letter case finds the same rows", "tc20", 1},
  };
  // A value stays bound between runs, so the loop only has to change the grade. With area VN,
  // "tc20" finds one of the two TC20 rows.
  grades.setParameter("area", Variant("VN"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grades.setParameter(0, Variant(c.grade));
    EXPECT_EQ(grades.openRecordset().recordCount(), c.rows);
  }
  EXPECT_EQ(open("SELECT count(*) FROM speed").fields(0).toLong(), 5);
}

TEST_F(DaoFixture, NumbersAndNullBindWithTheirKind) {
  QueryDef q =
      db_.createQueryDef("SELECT count(*) FROM speed WHERE VCA_wet = ? OR (? IS NULL AND VCA_wet IS NULL)");
  // The second value is 0 and not Null, so only the row with 2.4 counts.
  q.setParameter(0, Variant(2.4));
  q.setParameter(1, Variant(0));
  EXPECT_EQ(q.openRecordset().fields(0).toLong(), 1);
  // A comparison with Null is not true for any row, so the single match comes from the second half
  // of the condition: the VH row without a speed. Null bound as 0 or as empty text would find
  // nothing.
  q.setParameter(0, Variant::null());
  q.setParameter(1, Variant::null());
  EXPECT_EQ(q.openRecordset().fields(0).toLong(), 1);
  // A number written into the text carries a decimal point in every locale.
  runtime::setCurrentLocale({',', '.'});
  // The text is built while the comma is the decimal sign. The locale is set back before the query
  // runs, so that later code does not inherit it.
  std::string sql = "SELECT count(*) FROM speed WHERE VCA_wet = " + numberLiteral(2.4);
  runtime::setCurrentLocale({'.', ','});
  EXPECT_EQ(open(sql).fields(0).toLong(), 1);
  EXPECT_EQ(numberLiteral(12.5000001), "12.5000001");
  EXPECT_EQ(placeholders(3), "?, ?, ?");
  EXPECT_EQ(placeholders(0), "");
}

// Sorted by character code, "tc10" would come last, as small letters follow capitals. The list of
// two grades finds three rows because TC20 occurs in two areas.
TEST_F(DaoFixture, TextComparesAndSortsWithoutRegardToCase) {
  Recordset rs = open("SELECT Grade_ID FROM speed WHERE Area = 'vn' ORDER BY Grade_ID");
  std::vector<std::string> order;
  for (; !rs.eof(); rs.moveNext()) order.push_back(rs.fields(0).toString());
  EXPECT_EQ(order, (std::vector<std::string>{"O'Neil", "tc10", "TC20", "TP20"}));
  EXPECT_EQ(open("SELECT * FROM speed WHERE Grade_ID In ('tc20', 'TP20')").recordCount(), 3);
}

TEST_F(DaoFixture, DoubleQuotedTextIsText) {
  // SQL normally reads double quotes as a name. TC20 is no column here, and the query finds the
  // two rows of that grade.
  EXPECT_EQ(open("SELECT * FROM speed WHERE Grade_ID = \"TC20\"").recordCount(), 2);
}

TEST_F(DaoFixture, ClosedObjectsRaise3704) {
  QueryDef q = db_.createQueryDef("SELECT * FROM grp");
  // Two recordsets of the same query are independent: closing one leaves the other open.
  Recordset kept = q.openRecordset();
  Recordset closed = q.openRecordset();
  closed.close();
  EXPECT_EQ(errorNumberOf([&] { closed.eof(); }), 3704);
  EXPECT_EQ(errorNumberOf([&] { closed.fields("QRG_ID"); }), 3704);

  db_.close();
  EXPECT_EQ(errorNumberOf([&] { db_.createQueryDef("SELECT * FROM grp"); }), 3704);
  EXPECT_EQ(errorNumberOf([&] { q.openRecordset(); }), 3704);
  // A snapshot holds its rows: it stays readable after the database is closed.
  EXPECT_EQ(kept.fields("QRG_Name").toString(), "11.20");

  // Never opened is not the same as closed: an empty QueryDef tests false and raises 91, not 3704.
  QueryDef other;
  EXPECT_FALSE(other);
  EXPECT_EQ(errorNumberOf([&] { other.openRecordset(); }), 91);
}

}  // namespace
}  // namespace dao
