// SPDX-License-Identifier: MIT
// The workbook of every calculator's print sheet computes with what the sheet shows as a number: each
// cell that shows a number, with or without its unit, is a numeric cell holding that number, whose
// number format shows it exactly as the sheet does; a range or a word stays text. Read back from the
// workbook's sheet XML by an independent reader.
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>

#include "ProgramLooks.h"
#include "platform/sheet/XlsxExport.h"
#include "platform/sheetpreview/SheetPreviewView.h"
#include "support/QtEnvironment.h"
#include "support/TemporaryFolder.h"
#include "tests/platform/sheet/WorkbookReader.h"

namespace {

namespace fs = std::filesystem;
using looks::Look;

const auto* const qtEnvironment = ::testing::AddGlobalTestEnvironment(new testsupport::QtEnvironment);

// A number, alone or followed by its unit (after a blank or written onto it: "180mm", "84°"), none of
// whose words is a second number ("0.20 / 0.0079", "770 - 3082", "19.05 mm (0.75 Inch)").
bool showsANumber(const std::string& text) {
  static const std::regex number(R"(-?[0-9]+(\.[0-9]+)?([^0-9 \-/.,][^ ]*)?( [^0-9 \-/][^ ]*)*)");
  static const std::regex secondNumber(R"((^|[^A-Za-z0-9])[0-9])");
  if (!std::regex_match(text, number)) return false;
  const std::size_t unit = text.find_first_not_of("-0123456789.");
  return unit == std::string::npos || !std::regex_search(text.substr(unit), secondNumber);
}

// What a spreadsheet shows for `value` in a format "0", "0.00", 0.0" unit" or 0"°".
std::string shownAs(const std::string& value, const std::string& format) {
  static const std::regex pattern(R"re(0(\.(0+))?("(.*)")?)re");
  std::smatch parts;
  if (!std::regex_match(format, parts, pattern)) return "(format " + format + ")";
  const int decimals = static_cast<int>(parts[2].length());
  char digits[64];
  std::snprintf(digits, sizeof digits, "%.*f", decimals, std::stod(value));
  std::string shown = digits;
  if (parts[4].matched) shown += parts[4].str();
  return shown;
}

void checkWorkbook(const sheet::SheetDocument& document, const fs::path& file) {
  sheet::exportToExcel(document, file.string(), "Sheet", '.');
  const sheettest::ReadBack book = sheettest::readWithOpenpyxl(file);
  bool numbers = false;
  for (const auto& [key, cell] : document.cells()) {
    if (cell.text.empty() || key.row > document.maxRows()) continue;
    const std::string at = sheettest::coordinate(key.col, key.row);
    SCOPED_TRACE(at + " \"" + cell.text + "\"");
    ASSERT_TRUE(book.cells.contains(at));
    const sheettest::ReadCell& read = book.cells.at(at);
    if (showsANumber(cell.text)) {
      EXPECT_EQ(read.type, "n");
      EXPECT_EQ(shownAs(read.value, read.numberFormat), cell.text)
          << read.value << " in " << read.numberFormat;
      numbers = true;
    } else {
      EXPECT_EQ(read.type, "s");
      EXPECT_EQ(read.value, cell.text);
    }
  }
  // Every sheet shows its results as numbers.
  EXPECT_TRUE(numbers);
}

TEST(PrintSheetWorkbooks, EveryNumberShownIsANumericCellThatReadsTheSame) {
  sheetpreview::installSheetPreviewView();
  const testsupport::TemporaryFolder folder("print-sheet-workbooks");
  int books = 0;
  for (const Look& look : looks::ProgramLooksAndStates()) {
    if (!look.state) continue;
    looks::OpenedLook opened(look, "ENG");
    for (const looks::PrintedSheet& printed : opened.printSheets()) {
      SCOPED_TRACE(look.title() + ", " + printed.name);
      checkWorkbook(printed.document, folder.path() / (std::to_string(++books) + ".xlsx"));
    }
  }
  ASSERT_GT(books, 0);
}

}  // namespace
