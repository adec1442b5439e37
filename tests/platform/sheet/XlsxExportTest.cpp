// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <vector>

#include "platform/automation/AutomationError.h"
#include "platform/sheet/XlsxExport.h"
#include "tests/platform/sheet/SampleReport.h"
#include "tests/platform/sheet/TestSupport.h"

namespace {

namespace fs = std::filesystem;

struct ReadCell {
  std::string type, bold, size, underline, borders, value;
};

// What openpyxl, run with Debian's own Python, reads from a workbook.
struct ReadBack {
  std::vector<std::string> sheets;
  std::map<std::string, std::string> widths;
  std::map<std::string, ReadCell> cells;
};

std::vector<std::string> splitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream stream(line);
  std::string field;
  while (std::getline(stream, field, '\t')) fields.push_back(field);
  if (!line.empty() && line.back() == '\t') fields.emplace_back();
  return fields;
}

ReadBack readWithOpenpyxl(const fs::path& file) {
  const std::string command = "/usr/bin/python3 " XLSX_READER_SCRIPT " '" + file.string() + "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot start " + command);
  std::string output;
  char buffer[4096];
  while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  const int status = pclose(pipe);
  if (status != 0)
    throw std::runtime_error("openpyxl could not read the workbook (python3-openpyxl installed?):\n" +
                             output);

  ReadBack result;
  std::stringstream lines(output);
  std::string line;
  while (std::getline(lines, line)) {
    const auto f = splitTabs(line);
    if (f.at(0) == "sheet") result.sheets.push_back(f.at(1));
    if (f.at(0) == "width") result.widths[f.at(1)] = f.at(2);
    if (f.at(0) == "cell") result.cells[f.at(1)] = {f.at(2), f.at(3), f.at(4), f.at(5), f.at(6), f.at(7)};
  }
  return result;
}

class XlsxExportTest : public ::testing::Test {
 protected:
  sheettest::TempFolder temp_;
  const fs::path& folder_ = temp_.path();
};

TEST(ExcelSheetNameTest, CaptionsBecomeValidSheetNames) {
  struct Case {
    const char* name;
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
  sheet::exportToExcel(sheettest::sampleReport(), file.string(), "Turning: [ISO] P/M?");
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
    ASSERT_TRUE(book.cells.contains(c.coordinate));
    const ReadCell& cell = book.cells.at(c.coordinate);
    EXPECT_EQ(cell.value, c.value);
    EXPECT_EQ(cell.type, "s");  // text, never a formula
    EXPECT_EQ(cell.bold, c.bold);
    EXPECT_EQ(cell.size, c.size);
    EXPECT_EQ(cell.underline, c.underline);
  }
  EXPECT_EQ(book.cells.at("C17").borders, "L-T-");
  EXPECT_EQ(book.cells.at("D17").borders, "--T-");
  EXPECT_EQ(book.cells.at("F19").borders, "-R--");
  EXPECT_EQ(book.cells.at("F20").borders, "-R-B");
  EXPECT_NEAR(std::stod(book.widths.at("C")), 20, 1);
}

TEST_F(XlsxExportTest, RowsBelowTheRowCountAreLeftOut) {
  sheet::SheetDocument doc;
  doc.setText(1, 1, "kept");
  doc.setText(1, 3, "dropped");
  doc.setMaxRows(2);
  const fs::path file = folder_ / "short.xlsx";
  sheet::exportToExcel(doc, file.string(), "Short");
  const ReadBack book = readWithOpenpyxl(file);
  EXPECT_TRUE(book.cells.contains("A1"));
  EXPECT_FALSE(book.cells.contains("A3"));
}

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
      ADD_FAILURE() << "no error raised";
    } catch (const automation::AutomationError& e) {
      EXPECT_EQ(e.number(), c.number);
      EXPECT_NE(e.description().find(c.file.string()), std::string::npos) << e.description();
    }
  }
}

}  // namespace
