// SPDX-License-Identifier: MIT
// The turning window's print sheet: its row map, the result box, fonts, the group description on both
// paths, what the window shows at that moment, and a filling that fails.
#include <gtest/gtest.h>

#include "ReportsTest.h"
#include "app/calculators/skeleton/ReportValues.h"
#include "app/core/modQuorix.h"

namespace turningtest {
namespace {

using namespace modQuorix;

// Each test builds a window, most of them through calculated(), then reads the sheet that
// preview() hands back cell by cell, column first and row second. Rows shift with the kind of
// sheet: a chosen standard and material add two, and so does a host line, so a row number holds
// for one set of inputs.
class PrintSheetTest : public ReportsTest {
 protected:
  // Column 3 of every row from the title down, "" for empty rows.
  static std::vector<std::string> labels(const sheet::SheetDocument& sheet) {
    std::vector<std::string> all;
    // Index i of the result is row 10 + i, so a missing or extra row shows up as a shift of all
    // labels after it.
    for (int row = 10; row <= sheet.maxRows(); ++row) all.push_back(sheet.text(3, row));
    return all;
  }
};

// The window is filled through a standard and a material, which gives the fuller material block:
// rows 14 and 15 name them and push the group to row 16.
TEST_F(PrintSheetTest, TheReferenceSheetRowByRow) {
  auto w = calculated(11, false, true);
  w->lblHeader.setCaption("General turning");
  const sheet::SheetDocument s = preview(*w);
  EXPECT_EQ(s.text(7, 2), today());
  EXPECT_DOUBLE_EQ(s.colWidth(3), 20);
  EXPECT_DOUBLE_EQ(s.colWidth(5), sheet::SheetDocument::DefaultColumnWidth);
  auto c = [&](int i) { return w->lblRes(i).caption(); };
  auto p = [&](int i) { return w->lblParam(i).caption(); };
  // The 43 entries stand for rows 10 to 52. Captions are read from the live window, so the test
  // checks which label lands in which row rather than its wording.
  const std::vector<std::string> expected = {UpperCase(text(1093)),
                                             "General turning",
                                             "",
                                             UpperCase(w->Label1(0).caption()),
                                             text(1079),
                                             text(1080),
                                             "QRG = P1",
                                             text(1070),
                                             "",
                                             text(1208),
                                             p(8),
                                             "",
                                             UpperCase(text(1209)),
                                             text(1028),
                                             p(10),
                                             "",
                                             UpperCase(w->Label1(2).caption()),
                                             c(0),
                                             p(12),
                                             p(0),
                                             "",
                                             UpperCase(text(1210)),
                                             p(14),
                                             p(16),
                                             "",
                                             UpperCase(text(1211)),
                                             text(1166),
                                             "",
                                             UpperCase(w->Label1(5).caption()),
                                             c(10),
                                             c(2),
                                             c(8),
                                             "",
                                             text(1212),
                                             "  " + c(4),
                                             "  " + c(6),
                                             "  " + p(6),
                                             "  " + p(19),
                                             "",
                                             text(1213),
                                             "  " + c(12),
                                             "  " + c(14),
                                             "  " + c(16)};
  EXPECT_EQ(labels(s), expected);
  EXPECT_EQ(s.maxRows(), 52);

  // Column 5 holds the value, and column 6 a second one where a row has two, such as the diameters
  // 100 and 50 in row 32. The numbers are the rounded results of calculated(): 262.4 and 131.2
  // become "262 - 131", 1670.6 becomes 1671. The speed in row 27 is VcRound, 250, and not vc,
  // 251.37.
  const struct {
    int col, row;
    std::string value;
  } values[] = {
      {5, 14, "EN"},
      {5, 15, "C22"},
      {5, 16, "Unalloyed steel"},
      {5, 17, "160 HB"},
      {5, 20, "95\u00B0"},
      {5, 23, "TC10"},
      {6, 23, ""},
      {5, 24, "0.8 mm"},
      {5, 27, "250 m/min"},
      {5, 28, "2.5 mm"},
      {5, 29, "0.2 mm/" + text(1263)},
      {5, 32, "100"},
      {6, 32, "50 mm"},
      {5, 33, "20 mm"},
      {5, 36, "10000 " + text(1052)},
      {5, 39, "262 - 131 m/min"},
      {5, 40, "835 - 1671 " + text(1052)},
      {5, 41, "4.2 kW"},
      {5, 44, "300 cm\u00B3/min"},
      {5, 45, "1.23 min"},
      {5, 46, "15.0 min"},
      {5, 47, "2.5"},
      {5, 50, "12.3 \u00B5m"},
      {5, 51, "1.60 \u00B5m"},
      {5, 52, "1.80 \u00B5m"},
  };
  for (const auto& v : values) EXPECT_EQ(s.text(v.col, v.row), v.value) << v.col << ", " << v.row;
}

// The counts follow from 52 rows for a standard. A group alone has two fewer and a host line adds
// two. Round inserts and profiling have three fewer, the size of the angle section with its
// heading and blank row. Code 41 drops those three and also the seven rows after the Tc row: 50 -
// 3 - 7 = 40.
TEST_F(PrintSheetTest, RowCountsOfEachKindOfSheet) {
  struct Case {
    const char* name;
    int iFormel;
    bool standard;
    bool host;
    int rows;
  } cases[] = {
      {"standard chosen", 11, true, false, 52},
      {"group only", 11, false, false, 50},
      {"round insert", 21, true, false, 49},
      {"profiling", 40, true, false, 49},
      {"host, standard chosen", 11, true, true, 54},
      {"host, group only", 11, false, true, 52},
      {"a host's code above 40", 41, false, false, 40},
  };
  installChoiceMenu();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The globals outlive a pass, so each one sets them again before its window is created;
    // otherwise the last case would inherit the host flag from the two before it.
    gbFromHost = c.host;
    gsProduct1 = "Holder A";
    gsProduct2 = "";
    auto w = calculated(c.iFormel, false, c.standard);
    const sheet::SheetDocument s = preview(*w);
    EXPECT_EQ(s.maxRows(), c.rows);
    // Both counts must agree, so the sheet does not end in blank rows.
    EXPECT_EQ(s.lastUsedRow(), c.rows);
    if (c.host) {
      // With an empty second product the sheet keeps the separator, whereas the rich-text report
      // leaves it out.
      EXPECT_EQ(s.text(3, 13), "Holder A, ");
    }
    dismiss(*w);
  }
}

// The box is the cutting data block, columns 3 to 6 and rows 26 to 29. Its 16 cells split into 12
// on the edge and 4 inside.
TEST_F(PrintSheetTest, OnlyTheResultBoxHasBorders) {
  auto w = calculated(11, false, true);
  const sheet::SheetDocument s = preview(*w);
  const sheet::BorderSides none{};
  const struct {
    int col, row;
    sheet::BorderSides sides;
  } expected[] = {
      {3, 26, {.left = true, .top = true}},
      {4, 26, {.top = true}},
      {5, 26, {.top = true}},
      {6, 26, {.right = true, .top = true}},
      {3, 27, {.left = true}},
      {6, 27, {.right = true}},
      {3, 28, {.left = true}},
      {6, 28, {.right = true}},
      {3, 29, {.left = true, .bottom = true}},
      {4, 29, {.bottom = true}},
      {5, 29, {.bottom = true}},
      {6, 29, {.right = true, .bottom = true}},
      {4, 27, none},
      {5, 28, none},
  };
  int framed = 0;
  for (const auto& e : expected) {
    EXPECT_EQ(s.border(e.col, e.row), e.sides) << e.col << ", " << e.row;
    // The bool counts as 0 or 1, so framed ends at 12; the two inner cells listed add nothing.
    framed += e.sides.any();
  }
  int bordered = 0;
  // Counting over all cells catches a border outside the table above, including one on the two
  // inner cells it does not list.
  for (const auto& [key, cell] : s.cells()) bordered += cell.border.any();
  EXPECT_EQ(bordered, framed);
}

// A group without a standard plus a host line places the material heading in row 15 and the first
// sub-heading in row 43: row 43 of the reference sheet, less two, plus two.
TEST_F(PrintSheetTest, FontsOfTitleHeaderHeadingsAndHostLine) {
  installChoiceMenu();
  gbFromHost = true;
  gsProduct1 = "Holder A";
  gsProduct2 = "Insert B";
  auto w = calculated(11);
  const sheet::SheetDocument s = preview(*w);
  const struct {
    const char* name;
    int col, row;
    sheet::CellFont font;
  } cases[] = {
      {"title", 3, 10, {.size = 14, .bold = true}},
      {"header", 3, 11, {.size = 12}},
      {"host line, every column", 5, 13, {.size = 12}},
      {"material heading", 3, 15, {.size = 12, .bold = true}},
      {"item", 3, 16, {.size = 10}},
      {"section heading", 3, 19, {.size = 10, .bold = true}},
      {"sub-heading", 3, 43, {.size = 10, .underline = true}},
  };
  EXPECT_EQ(s.text(3, 13), "Holder A, Insert B");
  for (const auto& c : cases) EXPECT_EQ(s.font(c.col, c.row), c.font) << c.name;
  EXPECT_TRUE(s.allowCellOverflow());
}

// Row 21 is the grade row here, two above its place in the reference sheet because no standard is
// chosen.
TEST_F(PrintSheetTest, AWiperInsertNamesItselfInTheGradeRow) {
  auto w = calculated(11);
  w->cboWiper.choose("Wiper");
  sheet::SheetDocument s = preview(*w);
  EXPECT_EQ(s.text(3, 21), w->Label1(3).caption());
  EXPECT_EQ(s.text(6, 21), "Wiper");
  // Going back in the same window shows that label and wiper name are read afresh for each preview
  // and leave nothing behind.
  w->cboWiper.choose("Conventional");
  s = preview(*w);
  EXPECT_EQ(s.text(3, 21), text(1028));
  EXPECT_EQ(s.text(6, 21), "");
}

// The description belongs to the group the group recordset stands on, so that it is found after a
// material choice too, which leaves the group list without a selection.
TEST_F(PrintSheetTest, TheGroupDescriptionOnEveryPath) {
  // The description stands beside the group, in row 14 for a chosen group and in row 16 once
  // standard and material precede it. In the material case calculated() ignores the group
  // argument; P1 comes from choosing C22.
  struct Case {
    const char* name;
    const char* language;
    bool viaMaterial;
    const char* group;
    int row;
    std::string description;
  } cases[] = {
      {"chosen group", "ENG", false, "P1", 14, "Unalloyed steel"},
      {"chosen material", "ENG", true, "P1", 16, "Unalloyed steel"},
      {"in the window's language", "CZE", false, "P1", 14, "Nelegovaná ocel {C ≤ 0,25 %}"},
      {"a group without one", "ENG", false, "N1", 14, ""},
      {"a language without one", "FIN", false, "P1", 14, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gsLanguage = c.language;
    auto w = calculated(11, false, c.viaMaterial, c.group);
    const sheet::SheetDocument s = preview(*w);
    EXPECT_EQ(s.text(5, c.row), c.description);
    // A missing description is an ordinary empty cell, not an error, so no message box may appear.
    EXPECT_TRUE(services.messages().empty());
    dismiss(*w);
  }
}

TEST_F(PrintSheetTest, TheSheetShowsWhatTheWindowShowsNow) {
  auto w = calculated(11, true);
  sheet::SheetDocument s = preview(*w);
  // The results are given in metric units and the window converts them: 250 m/min is 820 ft/min,
  // and 12.34 µm / 0.0254 is 486 µin. Inputs such as the radius appear as typed.
  EXPECT_EQ(s.text(5, 22), "0.031 " + text(1046));
  EXPECT_EQ(s.text(5, 25), "820 ft/min");
  EXPECT_EQ(s.text(5, 27), "0.008 " + text(1046) + "/" + text(1263));
  EXPECT_EQ(s.text(5, 48), "486 \u00B5in");

  // An input change clears the results but leaves the preview enabled.
  w->txtd(0).setText("5");
  ASSERT_TRUE(w->mnuFilePrintPreview.enabled());
  s = preview(*w);
  // A cleared result leaves the blank and the unit in its cell, while row 30 already shows the new
  // diameter.
  EXPECT_EQ(s.text(5, 25), " ft/min");
  EXPECT_EQ(s.text(5, 48), " \u00B5in");
  EXPECT_EQ(s.text(5, 30), "5");
  EXPECT_FALSE(w->mnuFilePrint.enabled());
}

TEST_F(PrintSheetTest, AFailingFillingIsReportedAndThePreviewStillShows) {
  auto w = calculated(11);
  // The database is replaced after the calculation, since the window needs the real one to fill
  // its lists. The answer to the message box has to be in place before the preview opens that box.
  gdbData = dao::Database();
  services.answerMessageBox(forms::MsgResult::OK);
  const sheet::SheetDocument s = preview(*w);
  ASSERT_EQ(services.messages().size(), 1u);
  EXPECT_EQ(services.messages()[0].prompt.substr(0, 4), "91\r\n");
  // Nothing was written before the failure, yet the preview still delivers a sheet, an empty one.
  EXPECT_EQ(s.lastUsedRow(), 0);
  EXPECT_TRUE(w->isLoaded());
}

TEST_F(PrintSheetTest, AClosedDatabaseOnlyLeavesTheDescriptionOut) {
  auto w = calculated(11);
  // Unlike a fresh Database object, a closed one raises no message: the description cell stays
  // empty and the sheet keeps its full 50 rows.
  gdbData.close();
  const sheet::SheetDocument s = preview(*w);
  EXPECT_TRUE(services.messages().empty());
  EXPECT_EQ(s.text(5, 14), "");
  EXPECT_EQ(s.maxRows(), 50);
}

// No calculation is needed, so open() is enough. The answer false stands for a cancel, which must
// end the command without a message.
TEST_F(PrintSheetTest, PageSetupPassesOverItsCancel) {
  auto w = open(11);
  services.answerPrinterDialog(false);
  w->mnuFilePageSetup.click();
  EXPECT_EQ(services.printerDialogs().size(), 1u);
  EXPECT_EQ(w->dlgCommonDialog.dialogTitle(), "Page Setup");
  EXPECT_TRUE(services.messages().empty());
}

}  // namespace
}  // namespace turningtest
