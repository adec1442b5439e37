// SPDX-License-Identifier: MIT
// The hardness table: its rows, and the column an import takes by the calling calculator's captions.
#include <gtest/gtest.h>

#include <functional>

#include "AuxWindowsTest.h"
#include "app/core/modQuorix.h"
#include "app/core/windows/frmHardness.h"

namespace {

using namespace modQuorix;
using auxtest::AuxWindowsTest;

// Opens the hardness table over a fake calculator, picks rows in it and checks the text, captions
// and tag that come back in the calculator's controls. The fixture loads these three rows before
// each test, and openTable runs a test's steps inside the modal window. In the grid the rows stand
// at 2 to 4, below two heading rows, so the second one (286, 965, 302, 30, 42) is grid row 3. The
// Nulls let the tests check both an empty cell and an empty import.
constexpr const char* Table = R"sql(
INSERT INTO Hardness VALUES (180, 610, 189, NULL, 27), (286, 965, 302, 30, 42), (NULL, NULL, 746, 62, 85.5);
)sql";

class frmHardnessTest : public AuxWindowsTest {
 protected:
  frmHardnessTest() { materialDatabase(Table); }

  // openCalculator must have run before, since the member calculator is dereferenced here.
  void openTable(const std::function<void(frmHardness&)>& user) {
    services.onModal("frmHardness", [&](forms::Form& window) { user(dynamic_cast<frmHardness&>(window)); });
    frmHardness::Open(*calculator);
  }
};

TEST_F(frmHardnessTest, ShowsTwoHeadingRowsAndTheTableWithNullsEmpty) {
  openCalculator();
  openTable([&](frmHardness& table) {
    const forms::Grid& grid = table.fgHardness;
    ASSERT_EQ(grid.rows(), 5);
    EXPECT_EQ(grid.fixedRows(), 2);
    const std::vector<std::vector<std::string>> expected = {
        {"Brinell", "Tensile Strength", "Vickers", "Rockwell", "Shore"},
        {"HB", "N/mm2", "HV", "HRC", "C"},
        {"180", "610", "189", "", "27"},
        {"286", "965", "302", "30", "42"},
        {"", "", "746", "62", "85.5"},
    };
    for (int row = 0; row < 5; ++row)
      for (int col = 0; col < 5; ++col)
        EXPECT_EQ(grid.textMatrix(row, col), expected[row][col]) << row << col;
    const int widths[] = {700, 1300, 800, 900, 700};
    for (int col = 0; col < 5; ++col) EXPECT_EQ(grid.colWidth(col), widths[col]);
    // The first data row is current from the start, which is what Import takes when nothing was
    // clicked.
    EXPECT_EQ(grid.row(), 2);
    EXPECT_EQ(app.mousePointer(), forms::MousePointer::Default);
    table.cmdClose.click();
  });
}

TEST_F(frmHardnessTest, TheCallersCaptionsChooseTheColumn) {
  // The unit is looked at first: with HRC the Rockwell column is taken, so grid row 3 gives 30.
  // Otherwise a property with "Tensile" takes the tensile strength, 965 in the same row. Anything
  // else takes Brinell, 286, and sets the captions back to HB and HB:. Both comparisons depend on
  // capitals, as the last two cases show.
  struct Case {
    const char* name;
    const char* property;
    const char* unit;
    int row;
    const char* value;
    const char* propertyAfter;
    const char* unitAfter;
  } cases[] = {
      {"unit HRC: Rockwell, labels kept", "Hardness", "HRC", 3, "30", "Hardness", "HRC"},
      {"HRC wins over a tensile property", "Tensile strength", "HRC:", 4, "62", "Tensile strength", "HRC:"},
      {"tensile property: tensile strength", "Tensile strength", "N/mm2", 3, "965", "Tensile strength",
       "N/mm2"},
      {"a Null tensile strength imports an empty text", "Tensile", "N/mm2", 4, "", "Tensile", "N/mm2"},
      {"hardness in HB: Brinell, labels back to Brinell", "Härte", "HB", 2, "180", "HB", "HB:"},
      {"hrc in small letters is not Rockwell", "Hardness", "hrc", 3, "286", "HB", "HB:"},
      {"tensile in small letters is not tensile", "tensile", "N/mm2", 3, "286", "HB", "HB:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeCalculator& caller = openCalculator();
    caller.lblLabel(2).setCaption(c.property);
    // Emptied so that a tag of 1070 afterwards can only come from the import.
    caller.lblLabel(2).setTag("");
    caller.lblLabel(5).setCaption(c.unit);
    // A value that no row holds, so that importing an empty text can be told from writing nothing.
    caller.txtHB.setText("999");
    // The double click is in column 0 for each case, so the clicked cell cannot be what chooses
    // the column.
    openTable([&](frmHardness& table) { table.fgHardness.dblClickCell(c.row, 0); });
    EXPECT_EQ(caller.txtHB.text(), c.value);
    EXPECT_EQ(caller.lblLabel(2).caption(), c.propertyAfter);
    EXPECT_EQ(caller.lblLabel(5).caption(), c.unitAfter);
    EXPECT_EQ(caller.lblLabel(2).tag(), std::string(c.unitAfter) == "HB:" ? "1070" : "");
    EXPECT_TRUE(caller.bNoDefault);
  }
}

TEST_F(frmHardnessTest, ImportTakesTheCurrentRowFirstTheFirstDataRow) {
  FakeCalculator& caller = openCalculator();
  openTable([&](frmHardness& table) { table.cmdImport.click(); });
  EXPECT_EQ(caller.txtHB.text(), "180");
  openTable([&](frmHardness& table) {
    // Column 4 is Shore, yet the import gives 286 from the Brinell column: a click selects only
    // the row.
    table.fgHardness.clickCell(3, 4);
    table.cmdImport.click();
  });
  EXPECT_EQ(caller.txtHB.text(), "286");
}

TEST_F(frmHardnessTest, CloseWritesNothingButKeepsTheCallersInputs) {
  FakeCalculator& caller = openCalculator();
  caller.txtHB.setText("222");
  openTable([&](frmHardness& table) { table.close(); });
  EXPECT_EQ(caller.txtHB.text(), "222");
  EXPECT_EQ(caller.lblLabel(5).caption(), "HB:");
  // The flag is set on closing even though nothing was imported.
  EXPECT_TRUE(caller.bNoDefault);
}

TEST_F(frmHardnessTest, AFailingQueryIsReportedAndTheHeadingsStay) {
  // Replaces the fixture's database with one that lacks the table, so the query fails while the
  // window opens.
  materialDatabase("DROP TABLE Hardness;");
  openCalculator();
  services.answerMessageBox(forms::MsgResult::OK);
  openTable([&](frmHardness& table) {
    EXPECT_EQ(table.fgHardness.rows(), 2);
    EXPECT_EQ(app.mousePointer(), forms::MousePointer::Default);
    // Without a data row there is nothing to import, so the click must neither close the window
    // nor write to the calculator.
    table.cmdImport.click();
    EXPECT_TRUE(table.isLoaded());
    table.cmdClose.click();
  });
  ASSERT_EQ(services.messages().size(), 1u);
  // Only the error number and the line break after it are compared, which leaves the wording of
  // the error text free.
  EXPECT_EQ(services.messages()[0].prompt.substr(0, 6), "3078\r\n");
  EXPECT_EQ(calculator->txtHB.text(), "");
}

}  // namespace
