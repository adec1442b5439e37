// SPDX-License-Identifier: MIT
// Snapshot navigation, field values and finds.
#include <gtest/gtest.h>

#include "platform/dao/Criteria.h"
#include "tests/platform/dao/DaoFixture.h"

namespace dao {
namespace {
using automation::Variant;
using automation::VarType;
using testing::DaoFixture;
using testing::errorNumberOf;

// Opens queries through the fixture and checks how a Recordset keeps its current row. The moves
// come first, with the positions before the first row and after the last; then the kinds of the
// values that fields returns; then the finds. A find takes either criteria text, which is parsed,
// or a field name with a value, which is not, and reports its outcome through noMatch. Refused
// calls are compared by the error number that errorNumberOf yields.
TEST_F(DaoFixture, NavigatesASnapshot) {
  Recordset rs = open("SELECT QRG_ID FROM grp ORDER BY QRG_ID");
  EXPECT_EQ(rs.recordCount(), 3);
  EXPECT_FALSE(rs.bof());
  EXPECT_FALSE(rs.eof());
  EXPECT_EQ(rs.fields(0).toLong(), 1);
  rs.moveLast();
  EXPECT_EQ(rs.fields(0).toLong(), 3);
  // One step past the last row is allowed and sets eof. No row is current there, so reading a
  // field and stepping further both raise 3021.
  rs.moveNext();
  EXPECT_TRUE(rs.eof());
  EXPECT_EQ(errorNumberOf([&] { rs.fields(0); }), 3021);
  EXPECT_EQ(errorNumberOf([&] { rs.moveNext(); }), 3021);
  // moveFirst leads back from the end. One step before the first row sets bof alone, and a second
  // step back raises 3021.
  rs.moveFirst();
  rs.movePrevious();
  EXPECT_TRUE(rs.bof());
  EXPECT_FALSE(rs.eof());
  EXPECT_EQ(errorNumberOf([&] { rs.movePrevious(); }), 3021);
  // From the position before the first row, moveNext lands on row 1, not on row 2.
  rs.moveNext();
  EXPECT_EQ(rs.fields(0).toLong(), 1);
}

TEST_F(DaoFixture, AnEmptySnapshotIsAtBothEnds) {
  Recordset rs = open("SELECT * FROM grp WHERE QRG_ID = 99");
  EXPECT_TRUE(rs.bof());
  EXPECT_TRUE(rs.eof());
  EXPECT_EQ(rs.recordCount(), 0);
  // With no rows, moveFirst and moveLast raise 3021, but a find raises nothing and only sets
  // noMatch.
  EXPECT_EQ(errorNumberOf([&] { rs.moveFirst(); }), 3021);
  EXPECT_EQ(errorNumberOf([&] { rs.moveLast(); }), 3021);
  rs.findFirst("QRG_ID = 1");
  EXPECT_TRUE(rs.noMatch());
}

TEST_F(DaoFixture, FieldsKeepTheirKindAndNullStaysNull) {
  // 3000000000 is above 2147483647, the largest signed 32-bit number, so Big arrives as a Double
  // while QRG_ID stays a Long. Blank keeps empty text apart from Null.
  Recordset rs = open(
      "SELECT QRG_ID, VCA_wet, Grade_ID, TLIFE, '' AS Blank, 3000000000 AS Big FROM speed "
      "WHERE Area = 'VH'");
  struct Case {
    const char* name;
    const char* field;
    VarType type;
  } cases[] = {
      {"whole number", "qrg_id", VarType::Long},  {"Null stays Null", "VCA_WET", VarType::Null},
      {"text", "Grade_ID", VarType::String},      {"empty text", "Blank", VarType::String},
      {"beyond 32 bits", "Big", VarType::Double},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(rs.fields(c.field).type(), c.type);
  }
  EXPECT_EQ(rs.fields("TLIFE"), Variant(15));
  EXPECT_EQ(rs.fields("Blank"), Variant(""));
  // Positions count from 0 in the order of the select list: 1 is VCA_wet and 2 is Grade_ID. With
  // six fields, 6 is the first position that raises 3265, the number an unknown name raises too.
  EXPECT_EQ(rs.fields(1).type(), VarType::Null);
  EXPECT_EQ(rs.fieldName(2), "Grade_ID");
  EXPECT_EQ(rs.fieldCount(), 6);
  EXPECT_EQ(errorNumberOf([&] { rs.fields("Kc"); }), 3265);
  EXPECT_EQ(errorNumberOf([&] { rs.fields(6); }), 3265);
  EXPECT_EQ(open("SELECT VCA_wet FROM speed WHERE Grade_ID = 'tc10'").fields(0), Variant(2.5));
}

TEST_F(DaoFixture, FindFirstMovesToTheFirstMatch) {
  // "VCA_wet Is Null" finds a row, yet "VCA_wet = Null" finds none: a comparison with Null is not
  // true, even for a field that is Null.
  struct Case {
    const char* name;
    const char* criteria;
    bool found;
    const char* grade;  // of the row found, or of the row that stays current
    const char* area;
  } cases[] = {
      {"number", "QRG_ID = 2", true, "TP20", "VN"},
      {"text in another letter case", "Grade_ID = 'tc20'", true, "TC20", "VN"},
      {"text with a doubled quote", "Grade_ID = 'O''Neil'", true, "O'Neil", "VN"},
      {"no match leaves the current row", "Grade_ID = 'XX'", false, "tc10", "VN"},
      {"decimal number", "VCA_wet = 2.1", true, "TP20", "VN"},
      {"Is Null", "VCA_wet Is Null", true, "TC20", "VH"},
      {"And, Or and parentheses", "(Area = 'VH' Or QRG_ID = 2) And TLIFE = 0", true, "TP20", "VN"},
      {"Null never equals", "VCA_wet = Null", false, "tc10", "VN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Recordset rs = open("SELECT * FROM speed ORDER BY QRG_ID, Grade_ID DESC, Area DESC");
    // Puts the cursor on tc10 first. The cases without a match expect tc10 again, which shows that
    // a failed find leaves the current row alone.
    rs.findFirst("Grade_ID = 'tc10'");
    rs.findFirst(c.criteria);
    EXPECT_EQ(rs.noMatch(), !c.found);
    EXPECT_EQ(rs.fields("Grade_ID").toString(), c.grade);
    EXPECT_EQ(rs.fields("Area").toString(), c.area);
  }
}

// The search starts behind the current row; if it included that row, the second find would stop at
// tc10 again. Three rows have QRG_ID 1, so the third findNext fails and the cursor stays on the
// last of them.
TEST_F(DaoFixture, FindNextGoesOnFromTheCurrentRow) {
  // Area in descending order puts VN before VH, so the VH row is the last match.
  Recordset rs = open("SELECT * FROM speed ORDER BY Area DESC, Grade_ID");
  rs.findFirst("QRG_ID = 1");
  EXPECT_EQ(rs.fields("Grade_ID").toString(), "tc10");
  rs.findNext("QRG_ID = 1");
  EXPECT_EQ(rs.fields("Grade_ID").toString(), "TC20");
  EXPECT_EQ(rs.fields("Area").toString(), "VN");
  rs.findNext("QRG_ID = 1");
  EXPECT_EQ(rs.fields("Area").toString(), "VH");
  rs.findNext("QRG_ID = 1");
  EXPECT_TRUE(rs.noMatch());
  EXPECT_EQ(rs.fields("Area").toString(), "VH");
}

TEST_F(DaoFixture, FindByValueTakesOutsideTextAsItIs) {
  Recordset rs = open("SELECT * FROM speed");
  // A value is compared as it is, so its quote needs no doubling, unlike in the criteria text
  // 'O''Neil'.
  rs.findFirst("Grade_ID", Variant("O'Neil"));
  EXPECT_FALSE(rs.noMatch());
  EXPECT_EQ(rs.fields("QRG_ID").toLong(), 2);
  // Set between quotes in criteria text, this would end the text early and add a second condition
  // that matches TC20. As a value it is one long text that equals no grade.
  rs.findFirst("Grade_ID", Variant("x' Or Grade_ID = 'TC20"));
  EXPECT_TRUE(rs.noMatch());
  rs.findFirst("qrg_id", Variant(1));
  EXPECT_EQ(rs.fields("Grade_ID").toString(), "TC20");
}

// Three kinds of refusal are told apart: 3077 for text that cannot be parsed, 3070 for a name that
// is no field, 3464 for operands of different kinds. TC20 without quotes parses well and fails
// only as a name.
TEST_F(DaoFixture, BadCriteriaRaiseTheEnginesErrors) {
  struct Case {
    const char* name;
    const char* criteria;
    int32_t number;
  } cases[] = {
      {"a quote that ends the text too early", "Grade_ID = 'O'Neil'", 3077},
      {"no operator", "Grade_ID 'TC20'", 3077},
      {"unknown field", "Kcm = 1", 3070},
      {"an unquoted text is a name", "Grade_ID = TC20", 3070},
      {"text against number", "Grade_ID = 5", 3464},
      {"unbalanced parenthesis", "(QRG_ID = 1", 3077},
  };
  // One recordset serves all the cases, so an error in one find must not spoil the next.
  Recordset rs = open("SELECT * FROM speed");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(errorNumberOf([&] { rs.findFirst(c.criteria); }), c.number);
  }
}

// Criteria come from the windows' own code, but nothing in them may take the program down: nesting
// beyond what any real criteria use is refused, long chains of terms are evaluated.
TEST_F(DaoFixture, DeepOrLongCriteriaNeverExhaustTheStack) {
  // nested(2, "x") gives "((x))".
  auto nested = [](int depth, const std::string& inner) {
    return std::string(static_cast<size_t>(depth), '(') + inner +
           std::string(static_cast<size_t>(depth), ')');
  };
  // The loop starts at 1 because last counts as a term: chain(3, " Or ", "A", "B") gives "A Or A
  // Or B". In the Or chains only the last term matches a row, so an evaluation that stopped early
  // would find nothing.
  auto chain = [](int terms, const char* join, const std::string& term, const std::string& last) {
    std::string text;
    for (int i = 1; i < terms; ++i) text += term + join;
    return text + last;
  };
  // The limit concerns parentheses open at the same time. The nested chains hold 999 bracketed
  // terms inside 50 outer pairs, but no more than 51 are open at once, so closed pairs must not
  // add up.
  struct Case {
    const char* name;
    std::string criteria;
    int32_t number;     // 0: accepted
    const char* grade;  // the row found when accepted
  } cases[] = {
      {"nesting at the limit", nested(Criteria::MaxNesting, "Grade_ID = 'TP20'"), 0, "TP20"},
      {"nesting beyond the limit", nested(Criteria::MaxNesting + 1, "Grade_ID = 'TP20'"), 3077, ""},
      {"100,000 parentheses", nested(100000, "QRG_ID = 1"), 3077, ""},
      {"100,000 opening parentheses only", std::string(100000, '('), 3077, ""},
      {"an Or chain of 100,000 terms", chain(100000, " Or ", "QRG_ID = 9", "Grade_ID = 'TP20'"), 0, "TP20"},
      {"an And chain of 100,000 terms", chain(100000, " And ", "QRG_ID = 2", "Grade_ID = 'TP20'"), 0, "TP20"},
      {"nested chains", nested(50, chain(1000, " Or ", "(QRG_ID = 9 And Area = 'VN')", "Grade_ID = 'TP20'")),
       0, "TP20"},
  };
  Recordset rs = open("SELECT * FROM speed");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(errorNumberOf([&] { rs.findFirst(c.criteria); }), c.number);
    if (c.number == 0) {
      EXPECT_FALSE(rs.noMatch());
      EXPECT_EQ(rs.fields("Grade_ID").toString(), c.grade);
    }
  }
}

}  // namespace
}  // namespace dao
