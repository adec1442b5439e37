// SPDX-License-Identifier: MIT
// The rough boring window's print sheet and rich-text report: the row map, the framed result block,
// the host's product line, and the report's lines, runs and rich text.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "RoughTest.h"
#include "app/calculators/skeleton/ReportValues.h"
#include "app/core/modQuorix.h"

namespace boringtest {
namespace {

using namespace modQuorix;

class ReportsTest : public RoughTest {
 protected:
  // Group P1 (or standard EN, material C22), grade TC10, diameters 80, 90, 95 and a calculation with
  // the stand-in results.
  std::shared_ptr<TestBoringRough> calculated(bool viaMaterial = false) {
    auto w = readyWindow({"80", "90", "95"});
    if (viaMaterial) {
      // The standard is chosen before its material, and the grade once more after both, so that
      // either path ends with TC10.
      w->cboMtrlstnd.choose("EN");
      w->cboMaterial.choose("C22");
      w->cboGrade.choose("TC10");
    }
    w->lblHeader.setCaption("Boring tools Multi-edge rough boring");
    // The results have to be in place before the click, because the click runs the calculation
    // that takes them.
    w->results = Giving({});
    w->cmdCalc.click();
    return w;
  }
};

TEST_F(ReportsTest, TheSheetRowByRow) {
  auto w = calculated();
  // Cells are addressed column first, then row: text(5, 25) is column 5 of row 25.
  const sheet::SheetDocument s = printPreview(*w);
  auto c = [&](int i) { return w->lblRes(i).caption(); };
  auto p = [&](int i) { return w->lblParam(i).caption(); };
  // The 38 labels stand on consecutive rows with the empty ones as spacers, and the first is on
  // row 10, so entry k is on row k + 9. The 16th, c(0), is on row 25 beside "155 m/min", and the
  // 38th is on row 47, the last row of the sheet. A row added or dropped therefore moves every row
  // number checked below it.
  const std::vector<std::string> expected = {
      UpperCase(text(1207)),
      "Boring tools Multi-edge rough boring",
      "",
      UpperCase(w->Label1(0).caption()),
      w->lblLabel(1).caption() + " P1",
      text(1070),
      "",
      UpperCase(text(1208)),
      p(8),
      "",
      UpperCase(text(1209)),
      w->Label1(3).caption(),
      p(10),
      "",
      UpperCase(w->Label1(2).caption()),
      c(0),
      c(20),
      p(0),
      "",
      UpperCase(text(1210)),
      p(14),
      p(16),
      "",
      UpperCase(text(1211)),
      p(18),
      "",
      UpperCase(w->Label1(5).caption()),
      c(2),
      c(8),
      "",
      text(1212),
      "  " + c(4),
      "  " + c(6),
      "",
      text(1213),
      "  " + c(12),
      "  " + c(14),
      "  " + c(16),
  };
  EXPECT_EQ(sheetLabels(s), expected);
  EXPECT_EQ(s.maxRows(), 47);
  EXPECT_EQ(s.text(7, 2), today());
  const struct {
    int row;
    std::string value;
  } values[] = {
      {14, "Low-carbon steel"},
      {15, "180 HB"},
      {18, "84\u00B0"},
      {21, "TC10"},
      {22, "0.8 mm"},
      {25, "155 m/min"},
      {26, "7.5 mm"},
      {27, "0.2 mm/rev"},
      {30, "80, 90, 95 mm"},
      {31, "50 mm"},
      {34, "10000 " + text(1052)},
      {37, "548 " + text(1052)},
      {38, "2.4 kW"},
      {41, "41 cm\u00B3/min"},
      {42, "27.4 sec"},
      {45, "3.2 \u00B5m"},
      {46, "0.80 \u00B5m"},
      {47, "0.89 \u00B5m"},
  };
  for (const auto& v : values) EXPECT_EQ(s.text(5, v.row), v.value) << v.row;
  // The result block is framed from its heading to the feed row, columns 3 to 6.
  EXPECT_EQ(s.border(3, 24), (sheet::BorderSides{.left = true, .top = true}));
  // The comparison takes in all four sides, so a cell with one side too many fails as well. Only
  // the corners have two sides, and a cell on an edge has just the outer one.
  EXPECT_EQ(s.border(5, 24), (sheet::BorderSides{.top = true}));
  EXPECT_EQ(s.border(6, 25), (sheet::BorderSides{.right = true}));
  EXPECT_EQ(s.border(3, 27), (sheet::BorderSides{.left = true, .bottom = true}));
  EXPECT_EQ(s.border(6, 27), (sheet::BorderSides{.right = true, .bottom = true}));
  // Row 28 is the spacer below the feed row; without a side of its own it shows that the frame
  // ends at row 27.
  EXPECT_EQ(s.border(3, 28), sheet::BorderSides{});
}

// A standard with its material takes two rows more than a group, and a host's product line two
// more again: 47 + 2 + 2 = 51.
TEST_F(ReportsTest, RowCountsOfEachKindOfSheet) {
  struct Case {
    const char* name;
    bool standard;
    bool host;
    int rows;
  } cases[] = {
      {"group", false, false, 47},
      {"standard and material", true, false, 49},
      {"host, group", false, true, 49},
      {"host, standard and material", true, true, 51},
  };
  installChoiceMenu();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // These globals outlive a window, so each case writes all three before calculated() opens the
    // next one.
    gbFromHost = c.host;
    gsProduct1 = "";
    gsProduct2 = "";
    auto w = calculated(c.standard);
    const sheet::SheetDocument s = printPreview(*w);
    EXPECT_EQ(s.maxRows(), c.rows);
    if (c.host) {
      // Both product names are empty here, so only the separator between them is left on the
      // product row.
      EXPECT_EQ(s.text(3, 13), ", ");
    }
    if (c.standard) {
      // The group has moved down from row 14 to 16 behind the standard and the material, and the
      // two host rows push it on to 18.
      EXPECT_EQ(s.text(3, c.host ? 18 : 16), "QRG = P1");
      EXPECT_EQ(s.text(5, c.host ? 18 : 16), "Low-carbon steel") << "the description of the material's group";
    }
    dismiss(*w);
  }
}

TEST_F(ReportsTest, AfterABoxChangeTheResultRowsAreEmpty) {
  auto w = calculated();
  // The length is an input, so the sheet shows its new value at once, while changing it clears the
  // results of the old one.
  w->txtL.setText("60");
  ASSERT_TRUE(w->mnuFilePrintPreview.enabled());
  const sheet::SheetDocument s = printPreview(*w);
  // The cell joins value, space and unit, so a cleared result leaves the space and the unit.
  EXPECT_EQ(s.text(5, 25), " m/min");
  EXPECT_EQ(s.text(5, 26), " mm");
  EXPECT_EQ(s.text(5, 31), "60 mm");
}

TEST_F(ReportsTest, TheReportLineByLine) {
  auto w = calculated();
  const richtext::RichTextBox box = reportBox(*w);
  auto c = [&](int i) { return w->lblRes(i).caption(); };
  auto p = [&](int i) { return w->lblParam(i).caption(); };
  // Unlike the sheet, the report heads the material block with text 1078, puts the group's
  // description on the group's own line and sets a space before the degree sign. The tabs line up
  // the values behind labels of different length, so their number belongs to the expected text.
  const std::vector<std::string> expected = {
      "",
      "",
      "\t\t\t\t\t\t\t" + today(),
      "",
      "",
      "",
      "",
      "",
      UpperCase(text(1207)),
      "Boring tools Multi-edge rough boring",
      "",
      "",
      UpperCase(text(1078)),
      w->lblLabel(1).caption() + " P1\tLow-carbon steel",
      text(1070) + "\t\t\t\t\t180 HB",
      "",
      UpperCase(text(1208)),
      p(8) + "\t\t\t\t\t84 \u00B0",
      "",
      UpperCase(text(1209)),
      w->Label1(3).caption() + "\t\t\tTC10",
      p(10) + "\t\t\t\t0.8 mm",
      "",
      UpperCase(w->Label1(2).caption()),
      c(0) + "\t\t\t155 m/min",
      c(20) + "\t\t\t7.5 mm",
      p(0) + "\t\t0.2 mm/rev",
      "",
      UpperCase(text(1210)),
      p(14) + "\t\t\t\t80, 90, 95 mm",
      p(16) + "\t\t\t\t\t50 mm",
      "",
      UpperCase(text(1211)),
      p(18) + "\t\t\t\t10000 " + text(1052),
      "",
      UpperCase(w->Label1(5).caption()),
      c(2) + "\t\t\t\t548 " + text(1052),
      c(8) + "\t\t\t\t\t2.4 kW",
      "",
      text(1212),
      "\t" + c(4) + "\t\t\t41 cm\u00B3/min",
      "\t" + c(6) + "\t\t\t27.4 sec",
      "",
      text(1213),
      "\t" + c(12) + "\t\t3.2 \u00B5m",
      "\t" + c(14) + "\t\t\t0.80 \u00B5m",
      "\t" + c(16) + "\t0.89 \u00B5m",
      "",
  };
  EXPECT_EQ(lines(box.text()), expected);

  // Title, seven headings, three emphasised rows, two sub-headings.
  EXPECT_EQ(runCount(box, [](const richtext::CharFormat& f) { return f.bold && f.size == 16; }), 1u);
  EXPECT_EQ(runCount(box, [](const richtext::CharFormat& f) { return f.bold && f.size == 12; }), 7u);
  // Size 12 is shared with the headings, so only the missing bold tells these three runs apart
  // from them.
  EXPECT_EQ(runCount(box, [](const richtext::CharFormat& f) { return !f.bold && f.size == 12; }), 3u);
  EXPECT_EQ(runCount(box, [](const richtext::CharFormat& f) { return f.underline; }), 2u);
}

TEST_F(ReportsTest, TheReportOfAHostsWindowWithAStandardAndMaterial) {
  installChoiceMenu();
  gbFromHost = true;
  gsProduct1 = "Boring head";
  gsProduct2 = "";
  auto w = calculated(true);
  const std::vector<std::string> all = lines(reportBox(*w).text());
  // Without a host the material heading is at index 12; the product line and what follows it move
  // the heading to 15. The standard and the material then take 16 and 17 and leave the group at
  // 18. An empty second product name adds no separator here.
  EXPECT_EQ(all[12], "Boring head");
  EXPECT_EQ(all[15], UpperCase(text(1078)));
  EXPECT_EQ(all[16], w->lblLabel(4).caption() + "\t\t\t\t\tEN");
  EXPECT_EQ(all[17], w->lblLabel(3).caption() + "\t\t\t\t\tC22");
  EXPECT_EQ(all[18], "QRG = P1\tLow-carbon steel");
  // The hardness is that of the chosen material, 170 HB for C22, where the group P1 alone gives
  // 180 HB.
  EXPECT_EQ(all[19], text(1070) + "\t\t\t\t\t170 HB");
}

TEST_F(ReportsTest, SaveAsWritesTheRichText) {
  auto w = calculated();
  const fs::path file = folder() / "rough.rtf";
  // The answer is laid ready before the click, because the file dialog is asked for during it.
  services.answerFileDialog(file.string());
  w->mnuFileSaveAs.click();
  // Binary mode keeps the line ends as they are on disk, so the closing carriage return and line
  // feed can be compared.
  std::ifstream in(file, std::ios::binary);
  std::stringstream written;
  written << in.rdbuf();
  EXPECT_EQ(written.str(), reportBox(*w).textRTF() + "\r\n");
  // The comparison above would also hold for two reports without data; this one needs the
  // diameters to be in the file.
  EXPECT_NE(written.str().find("80, 90, 95 mm"), std::string::npos);
}

}  // namespace
}  // namespace boringtest
