// SPDX-License-Identifier: MIT
// The fine boring window's print sheet and rich-text report: the row map by kind, shank, host and
// material path, the framed result block, and the report's lines and runs.
#include <gtest/gtest.h>

#include "FineTest.h"
#include "app/calculators/skeleton/ReportValues.h"
#include "app/core/modQuorix.h"

namespace boringtest {
namespace {

using namespace modQuorix;

// Checks the two outputs made from a calculated window, the print sheet and the rich-text report.
// calculated prepares the window by kind, material path and shank and runs it with the default
// results; printPreview or reportBox then turns it into a document to compare. Captions are read
// from the window and the language texts, so the expected lists fix order and layout rather than
// wording.
class ReportsTest : public FineTest {
 protected:
  std::shared_ptr<TestBoringFine> calculated(int iFormel = 31, bool viaMaterial = false,
                                             bool carbide = false) {
    auto w = readyWindow(iFormel);
    if (viaMaterial) {
      w->cboMtrlstnd.choose("EN");
      w->cboMaterial.choose("C22");
      w->cboWiper.choose("PF");
      w->cboGrade.choose("TC10");
    }
    if (carbide) w->optType(1).click();
    w->lblHeader.setCaption("Boring tools Fine boring bar");
    w->results = Giving({});
    w->cmdCalc.click();
    return w;
  }
};

TEST_F(ReportsTest, TheSheetRowByRow) {
  auto w = calculated();
  const sheet::SheetDocument s = printPreview(*w);
  // Short names for the result and input captions that both documents reuse as row labels.
  auto c = [&](int i) { return w->lblRes(i).caption(); };
  auto p = [&](int i) { return w->lblParam(i).caption(); };
  // One entry per row, with empty strings for the blank rows between blocks. Entry n stands in row
  // n + 9: the fifth, the group, in row 14, and the 42nd and last in row 51.
  const std::vector<std::string> expected = {
      UpperCase(text(1214)),
      "Boring tools Fine boring bar",
      "",
      UpperCase(w->Label1(0).caption()),
      w->lblLabel(1).caption() + " P1",
      text(1070),
      "",
      UpperCase(text(1208)),
      p(0),
      text(1196),
      p(20),
      p(18),
      "",
      UpperCase(text(1209)),
      text(1130),
      text(1256),
      p(2),
      "",
      UpperCase(w->Label1(2).caption()),
      c(0),
      p(10),
      p(4),
      "",
      UpperCase(text(1210)),
      p(12),
      p(14),
      "",
      UpperCase(text(1211)),
      p(16),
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
  EXPECT_EQ(s.maxRows(), 51);
  // Values by sheet row, compared to the letter, so a missing space as in "180mm" counts as much
  // as a number.
  const struct {
    int row;
    std::string value;
  } values[] = {
      {14, "Low-carbon steel"},
      {18, "84\u00B0"},
      {19, text(1197)},
      {20, "180mm"},
      {21, "40mm"},
      {24, "PF"},
      {25, "TC10"},
      {26, "0.4 mm"},
      {29, "155 m/min"},
      {30, "0.2 mm"},
      {31, "0.1 mm/rev"},
      {34, "80 mm"},
      {35, "50 mm"},
      {38, "10000 " + text(1052)},
      {41, "548 " + text(1052)},
      {42, "2.4 kW"},
      {45, "41.3 cm\u00B3/min"},
      {46, "27.4 sec"},
      {51, "0.89 \u00B5m"},
  };
  // Values stand in column 5, beside the labels of column 3; the row is printed to tell which one
  // failed.
  for (const auto& v : values) EXPECT_EQ(s.text(5, v.row), v.value) << v.row;
  // The frame runs round columns 3 to 6 of rows 28 to 31, the block from the cutting data heading
  // down to the feed. A corner has two sides, a cell on the edge just one.
  EXPECT_EQ(s.border(3, 28), (sheet::BorderSides{.left = true, .top = true}));
  EXPECT_EQ(s.border(6, 30), (sheet::BorderSides{.right = true}));
  EXPECT_EQ(s.border(4, 31), (sheet::BorderSides{.bottom = true}));
  EXPECT_EQ(s.border(6, 31), (sheet::BorderSides{.right = true, .bottom = true}));
}

TEST_F(ReportsTest, RowCountsOfEachKindOfSheet) {
  // The counts start from 51 for the steel boring bar. Carbide drops the bar diameter (50), the
  // single-edge tool drops the overhang as well (49), and a host or a chosen standard adds two
  // rows each, so both together give 55.
  struct Case {
    const char* name;
    int iFormel;
    bool carbide, standard, host;
    int rows;
  } cases[] = {
      {"boring bar, steel", 31, false, false, false, 51},
      {"boring bar, carbide", 31, true, false, false, 50},
      {"single-edge tool", 32, false, false, false, 49},
      {"host", 31, false, false, true, 53},
      {"standard and material", 31, false, true, false, 53},
      {"host, standard, steel", 31, false, true, true, 55},
  };
  installChoiceMenu();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before calculated opens the window for this round.
    gbFromHost = c.host;
    auto w = calculated(c.iFormel, c.standard, c.carbide);
    const sheet::SheetDocument s = printPreview(*w);
    EXPECT_EQ(s.maxRows(), c.rows);
    // The type row is 19 in the plain sheet. The extra rows of a host and of a standard come above
    // it, so with both it moves to 23.
    const int typeRow = 19 + (c.host ? 2 : 0) + (c.standard ? 2 : 0);
    EXPECT_EQ(s.text(3, typeRow), w->fraType.caption());
    EXPECT_EQ(s.text(5, typeRow), text(c.iFormel == 32 ? 1200 : c.carbide ? 1198 : 1197));
    dismiss(*w);
  }
}

TEST_F(ReportsTest, TheReportLineByLine) {
  // The carbide shank leaves the bar diameter out, so the overhang is the last line of its block.
  auto w = calculated(31, false, true);
  const richtext::RichTextBox box = reportBox(*w);
  auto c = [&](int i) { return w->lblRes(i).caption(); };
  auto p = [&](int i) { return w->lblParam(i).caption(); };
  // The number of tabs is part of the expected layout: it changes with the label so that the
  // values line up.
  const std::vector<std::string> expected = {
      "",
      "",
      "\t\t\t\t\t\t\t" + today(),
      "",
      "",
      "",
      "",
      "",
      UpperCase(text(1214)),
      "Boring tools Fine boring bar",
      "",
      "",
      UpperCase(text(1078)),
      w->lblLabel(1).caption() + " P1\tLow-carbon steel",
      text(1070) + "\t\t\t\t\t180 HB",
      "",
      UpperCase(text(1208)),
      p(0) + "\t\t\t\t\t84 \u00B0",
      text(1196) + "\t\t\t\t" + text(1198),
      p(20) + "\t\t\t\t\t180 mm",
      "",
      UpperCase(text(1209)),
      text(1130) + "\t\t\t\tPF",
      text(1256) + "\t\t\tTC10",
      p(2) + "\t\t\t\t0.4 mm",
      "",
      UpperCase(w->Label1(2).caption()),
      c(0) + "\t\t\t155 m/min",
      p(10) + "\t\t\t0.2 mm",
      p(4) + "\t\t0.1 mm/rev",
      "",
      UpperCase(text(1210)),
      p(12) + "\t\t\t\t80 mm",
      p(14) + "\t\t\t\t\t50 mm",
      "",
      UpperCase(text(1211)),
      p(16) + "\t\t\t\t10000 " + text(1052),
      "",
      UpperCase(w->Label1(5).caption()),
      c(2) + "\t\t\t\t548 " + text(1052),
      c(8) + "\t\t\t\t\t2.4 kW",
      "",
      text(1212),
      "\t" + c(4) + "\t\t\t41.3 cm\u00B3/min",
      "\t" + c(6) + "\t\t\t27.4 sec",
      "",
      text(1213),
      "\t" + c(12) + "\t\t3.2 \u00B5m",
      "\t" + c(14) + "\t\t\t0.80 \u00B5m",
      "\t" + c(16) + "\t0.89 \u00B5m",
      "",
  };
  EXPECT_EQ(lines(box.text()), expected);
  EXPECT_EQ(runCount(box, [](const richtext::CharFormat& f) { return f.bold && f.size == 16; }), 1u);
  // Seven bold runs for the seven upper-case headings below the title, which is the single run of
  // size 16 above.
  EXPECT_EQ(runCount(box, [](const richtext::CharFormat& f) { return f.bold && f.size == 12; }), 7u);
  EXPECT_EQ(runCount(box, [](const richtext::CharFormat& f) { return !f.bold && f.size == 12; }), 3u);
  EXPECT_EQ(runCount(box, [](const richtext::CharFormat& f) { return f.underline; }), 2u);
}

TEST_F(ReportsTest, TheSingleEdgeReportHasTheTypeRowAndNeitherOverhangNorBarDiameter) {
  auto w = calculated(32);
  const std::vector<std::string> all = lines(reportBox(*w).text());
  // Index 18 is the line that holds the shank in the boring bar's report. Here it has label 1199
  // instead of 1196, and the next line is already the blank one before the tool block, where a
  // boring bar has its overhang.
  EXPECT_EQ(all[18], text(1199) + "\t\t\t\t" + text(1200));
  EXPECT_EQ(all[19], "");
  EXPECT_EQ(all[20], UpperCase(text(1209)));
}

TEST_F(ReportsTest, AGroupDescriptionWithBracesIsEscapedInTheRichText) {
  auto w = readyWindow();
  // P2 is chosen for its description, which contains braces; geometry and grade must follow again
  // because a new group empties them.
  w->cboQRG.choose("P2");
  w->cboWiper.choose("PF");
  w->cboGrade.choose("TC10");
  w->results = Giving({});
  w->cmdCalc.click();
  const richtext::RichTextBox box = reportBox(*w);
  EXPECT_EQ(lines(box.text())[13], w->lblLabel(1).caption() + " P2\tMedium-carbon steel {C 0.45}");
  // Braces open and close groups in RTF, so they need a backslash there, while the plain text
  // above shows them without one.
  EXPECT_NE(box.textRTF().find("\\{C 0.45\\}"), std::string::npos);
}

}  // namespace
}  // namespace boringtest
