// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/automation/AutomationError.h"
#include "platform/sheet/XlsxExport.h"
#include "tests/platform/sheet/SampleReport.h"
#include "tests/platform/sheet/TestSupport.h"
#include "tests/platform/sheet/WorkbookReader.h"

namespace {

namespace fs = std::filesystem;

using sheettest::ReadBack;
using sheettest::ReadCell;
using sheettest::readWithOpenpyxl;

// Exports sheet documents to .xlsx files and checks them through openpyxl, so that the exporter is
// not judged by its own reading. A test writes a document into the fixture's temporary folder,
// reads the file back as strings with readWithOpenpyxl and compares cells by coordinate. Most
// cases sit in tables, with SCOPED_TRACE naming the row that fails. Failing exports are judged by
// the error's number and description. Sheet names are tested directly, without a file or the
// fixture.
class XlsxExportTest : public ::testing::Test {
 protected:
  sheettest::TempFolder temp_;
  // Stays below temp_: members are initialised in declaration order, and this one calls
  // temp_.path().
  const fs::path& folder_ = temp_.path();
};

// The limit of 31 counts UTF-16 units: 30 digits and an emoji make 30 + 2 = 32, so the emoji goes
// as a whole and 30 characters remain. Accented letters and dashes count one each, whatever their
// length in UTF-8, and a cut may leave a trailing space. A caption of nothing but NULs gets the
// same name as an empty one.
TEST(ExcelSheetNameTest, CaptionsBecomeValidSheetNames) {
  struct Case {
    const char* name;
    // A view with an explicit length, since a plain C string would end at the first NUL: the 9
    // bytes of "Tur\0ning\0" include one inside and one at the end.
    std::string_view caption;
    const char* expected;
  } cases[] = {
      {"plain caption", "Turning", "Turning"},
      {"exactly 31 characters", "1234567890123456789012345678901", "1234567890123456789012345678901"},
      {"cut to 31 characters", "General turning and profiling - CoroTurn 107",
       "General turning and profiling -"},
      {"forbidden characters", "a[b]c:d*e?f/g\\h", "a_b_c_d_e_f_g_h"},
      {"apostrophes at the ends", "'quoted'", "_quoted_"},
      {"apostrophe inside stays", "Tool's data", "Tool's data"},
      {"empty caption", "", "Sheet1"},
      {"reserved name", "history", "history_"},
      {"non-ASCII counted as characters", "Frézování – ČSN 41 2050 – żółć ĄĘ ✓",
       "Frézování – ČSN 41 2050 – żółć "},
      {"a character beyond the BMP counts two", "123456789012345678901234567890😀",
       "123456789012345678901234567890"},
      {"malformed UTF-8 repaired", "Turn\xff", "Turn\xef\xbf\xbd"},
      {"NUL characters dropped", std::string_view("Tur\0ning\0", 9), "Turning"},
      {"only NUL characters", std::string_view("\0\0", 2), "Sheet1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(sheet::excelSheetName(c.caption), c.expected);
  }
}

TEST_F(XlsxExportTest, IndependentReaderFindsSheetTextsAndFonts) {
  const fs::path file = folder_ / "report.xlsx";
  sheet::exportToExcel(sheettest::sampleReport(), file.string(), "Turning: [ISO] P/M?", '.');
  const ReadBack book = readWithOpenpyxl(file);

  ASSERT_EQ(book.sheets, std::vector<std::string>{"Turning_ _ISO_ P_M_"});
  struct Case {
    const char* coordinate;
    const char* value;
    const char* bold;
    const char* size;
    const char* underline;
  } cases[] = {
      {"G2", "2024-05-17", "False", "10.0", ""},
      {"C10", sheettest::kTitle, "True", "14.0", ""},
      {"C11", sheettest::kPolishHeader, "False", "12.0", ""},
      {"C13", "WORKPIECE  MATERIAL", "True", "12.0", ""},
      {"E14", sheettest::kCzechGroup, "False", "10.0", ""},
      {"C17", " RESULT", "True", "10.0", ""},
      {"C22", "Surface roughness", "False", "10.0", "single"},
      {"E23", "=1.6 µm", "False", "10.0", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.coordinate);
    // Ends the test with the coordinate in the trace, where at() would throw a bare
    // std::out_of_range.
    ASSERT_TRUE(book.cells.contains(c.coordinate));
    const ReadCell& cell = book.cells.at(c.coordinate);
    EXPECT_EQ(cell.value, c.value);
    EXPECT_EQ(cell.type, "s");  // text with a unit, never a formula
    EXPECT_EQ(cell.bold, c.bold);
    EXPECT_EQ(cell.size, c.size);
    EXPECT_EQ(cell.underline, c.underline);
  }
  // Four places for left, right, top and bottom, with a dash where a side has no line: C17 has
  // left and top, F20 right and bottom.
  EXPECT_EQ(book.cells.at("C17").borders, "L-T-");
  EXPECT_EQ(book.cells.at("D17").borders, "--T-");
  EXPECT_EQ(book.cells.at("F19").borders, "-R--");
  EXPECT_EQ(book.cells.at("F20").borders, "-R-B");
  EXPECT_NEAR(std::stod(book.widths.at("C")), 20, 1);
}

// A workbook computes with what the sheet shows as a number in the program's number format, with or
// without its unit, and shows it as the sheet does; every other text stays text, and nothing becomes a
// formula.
TEST_F(XlsxExportTest, NumbersAreWrittenAsNumbersEverythingElseAsText) {
  struct Case {
    const char* text;
    char decimal;
    const char* type;  // openpyxl: "n" number, "s" text
    // A number comes back without trailing zeros: 0.30 reads as 0.3, and its second decimal
    // survives in the number format alone.
    const char* value;
    // Decimals and unit follow the text: "8.3 kW" gives one decimal and a quoted unit with its
    // space, "180mm" a unit without one. The format has a point even when the program's decimal
    // sign is a comma, so "0,30" also gives 0.00.
    const char* numberFormat;
  };
  // The text rows mark where a number ends: 1234567.12345678 has 15 digits and becomes a number,
  // while 1234567890123456 has 16, more than the 15 Excel keeps. 007 stays text because a number
  // would show as 7.
  const Case cases[] = {
      {"215", '.', "n", "215", "0"},
      {"0.30", '.', "n", "0.3", "0.00"},
      {"-1.5", '.', "n", "-1.5", "0.0"},
      {"0,30", ',', "n", "0.3", "0.00"},
      {"1234567.12345678", '.', "n", "1234567.12345678", "0.00000000"},
      {"0,30", '.', "s", "0,30", "General"},
      {"0.30", ',', "s", "0.30", "General"},
      {"245 m/min", '.', "n", "245", "0\" m/min\""},
      {"8.3 kW", '.', "n", "8.3", "0.0\" kW\""},
      {"0,30 mm/U", ',', "n", "0.3", "0.00\" mm/U\""},
      {"-0.05 mm", '.', "n", "-0.05", "0.00\" mm\""},
      {"1.6 µm", '.', "n", "1.6", "0.0\" µm\""},
      {"45 °", '.', "n", "45", "0\" °\""},
      {"12 %", '.', "n", "12", "0\" %\""},
      {"1250 cm3/min", '.', "n", "1250", "0\" cm3/min\""},
      {"0.012 in/rev", '.', "n", "0.012", "0.000\" in/rev\""},
      {"100 - 120", '.', "s", "100 - 120", "General"},
      {"770 - 3082 rpm", '.', "s", "770 - 3082 rpm", "General"},
      {"10 x 45°", '.', "s", "10 x 45°", "General"},
      {"8.3  kW", '.', "s", "8.3  kW", "General"},
      {"8.3 kW ", '.', "s", "8.3 kW ", "General"},
      {"8.3 (kW)", '.', "s", "8.3 (kW)", "General"},
      {"5 \"x\"", '.', "s", "5 \"x\"", "General"},
      {"180mm", '.', "n", "180", "0\"mm\""},
      {"1.575Inch", '.', "n", "1.575", "0.000\"Inch\""},
      {"-5°", '.', "n", "-5", "0\"°\""},
      {"0.20 / 0.0079", '.', "s", "0.20 / 0.0079", "General"},
      {"19.05 mm (0.75 Inch)", '.', "s", "19.05 mm (0.75 Inch)", "General"},
      {"80, 90 mm", '.', "s", "80, 90 mm", "General"},
      {"-0.0", '.', "s", "-0.0", "General"},
      {"Ø 10 mm", '.', "s", "Ø 10 mm", "General"},
      {"2024-05-17", '.', "s", "2024-05-17", "General"},
      {"=1+2", '.', "s", "=1+2", "General"},
      {"-", '.', "s", "-", "General"},
      {"1E5", '.', "s", "1E5", "General"},
      {".5", '.', "s", ".5", "General"},
      {"5.", '.', "s", "5.", "General"},
      {" 5", '.', "s", " 5", "General"},
      {"1,234.5", '.', "s", "1,234.5", "General"},
      {"007", '.', "s", "007", "General"},
      {"1234567890123456", '.', "s", "1234567890123456", "General"},
  };
  // The decimal sign applies to a whole export, so each sign gets its own document and file with
  // just its own cases.
  for (const char decimal : {'.', ','}) {
    sheet::SheetDocument doc;
    int row = 0;
    for (const Case& c : cases)
      if (c.decimal == decimal) doc.setText(1, ++row, c.text);
    const fs::path file =
        folder_ / (std::string("numbers") + (decimal == '.' ? "-point" : "-comma") + ".xlsx");
    sheet::exportToExcel(doc, file.string(), "Numbers", decimal);
    const ReadBack book = readWithOpenpyxl(file);
    // Counts again from the top and skips the same cases as the writing loop, so that a case meets
    // its own cell: the comma pass has three, in A1 to A3.
    row = 0;
    for (const Case& c : cases) {
      if (c.decimal != decimal) continue;
      SCOPED_TRACE(std::string(c.text) + " with '" + decimal + "'");
      const ReadCell& cell = book.cells.at("A" + std::to_string(++row));
      EXPECT_EQ(cell.type, c.type);
      EXPECT_EQ(cell.value, c.value);
      EXPECT_EQ(cell.numberFormat, c.numberFormat);
    }
  }
}

TEST_F(XlsxExportTest, RowsBelowTheRowCountAreLeftOut) {
  sheet::SheetDocument doc;
  doc.setText(1, 1, "kept");
  doc.setText(1, 3, "dropped");
  // Set after row 3 has its text, so it is the row count that must keep the text out of the file.
  doc.setMaxRows(2);
  const fs::path file = folder_ / "short.xlsx";
  sheet::exportToExcel(doc, file.string(), "Short");
  const ReadBack book = readWithOpenpyxl(file);
  EXPECT_TRUE(book.cells.contains("A1"));
  EXPECT_FALSE(book.cells.contains("A3"));
}

// 32768 characters are one more than the 32767 an Excel cell holds. That case has a usable path,
// so its error comes from the text and carries another number than the two path errors.
TEST_F(XlsxExportTest, FailuresAreReported) {
  fs::create_directory(folder_ / "a folder");
  struct Case {
    const char* name;
    fs::path file;
    std::string text;
    int32_t number;
  } cases[] = {
      {"missing folder", folder_ / "missing" / "x.xlsx", "x", automation::err::PathFileAccess},
      {"a folder in the way", folder_ / "a folder", "x", automation::err::PathFileAccess},
      {"text longer than a cell holds", folder_ / "long.xlsx", std::string(32768, 'x'),
       automation::err::InvalidProcedureCall},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    sheet::SheetDocument doc;
    doc.setText(1, 1, c.text);
    try {
      sheet::exportToExcel(doc, c.file.string(), "Sheet");
      // Reached when the export returns normally. An exception of another type passes the catch
      // below and fails the test through GoogleTest.
      ADD_FAILURE() << "no error raised";
    } catch (const automation::AutomationError& e) {
      EXPECT_EQ(e.number(), c.number);
      EXPECT_NE(e.description().find(c.file.string()), std::string::npos) << e.description();
    }
  }
}

// The disk fills up while the workbook is written: a workbook that it replaces stays as it was, a new one
// is not left half-written, and the message names the file and the cause.
TEST_F(XlsxExportTest, AWorkbookThatTheDiskCannotHoldLeavesTheOldFile) {
  const fs::path file = folder_ / "report.xlsx";
  // The helper runs the lambda twice, over an old file and without one. The workbook must exceed
  // 4096 bytes, or the write would succeed and the helper would miss its error. The cause is the
  // system's text for EFBIG, a file grown past its size limit.
  sheettest::expectAFullDiskToKeepTheOldFile(file, 4096, "(File too large)", [&] {
    sheet::exportToExcel(sheettest::sampleReport(), file.string(), "Turning", '.');
  });
}

}  // namespace
