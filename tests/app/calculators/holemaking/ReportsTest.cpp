// SPDX-License-Identifier: MIT
// The drilling window's rich-text report and print sheet: line by line and row by row for a group,
// then the layouts of the host's products, a standard and material, the indexable insert drill's
// geometry and the deep-hole drills' coolant system, with their runs, fonts and escaped signs.
#include <gtest/gtest.h>

#include <functional>

#include "DrillingTest.h"
#include "app/core/modQuorix.h"
#include "platform/richtext/RichTextBox.h"

namespace drillingtest {
namespace {

using namespace modQuorix;

// Puts a TestDrilling window into a fixed state and compares what reportBox and printPreview make
// of it with expected text, fonts and rows. ReportsTest::shown() opens the window, makes the
// choices and writes boxes and results by hand, so the outputs are tested apart from the
// calculation. The report is read as lines for its text and as runs of one format for its fonts,
// the sheet as cells. The host's flag and product names are globals read when the output is built,
// so tests set them after shown() and switch the flag off again before the next window.
struct TextRun {
  long start, length;
  bool operator==(const TextRun&) const = default;
};

// The stretches of characters whose format meets `test`.
std::vector<TextRun> runs(const richtext::RichTextBox& box,
                          const std::function<bool(const richtext::CharFormat&)>& test) {
  // Neighbouring matches lengthen the last run and a gap opens a new one: matches at 3, 4, 5 and 9
  // give {3, 3} and {9, 1}. An empty box gives no runs.
  std::vector<TextRun> found;
  const auto& formats = box.charFormats();
  for (long i = 0; i < static_cast<long>(formats.size()); ++i) {
    if (!test(formats[i])) continue;
    if (!found.empty() && found.back().start + found.back().length == i)
      ++found.back().length;
    else
      found.push_back({i, 1});
  }
  return found;
}

// The four predicates exclude one another, so a character belongs to at most one kind of run. One
// that is neither bold nor size 12 belongs to none.
bool isTitle(const richtext::CharFormat& f) {
  return f.bold && f.size == 16;
}
bool isHeading(const richtext::CharFormat& f) {
  return f.bold && f.size == 12;
}
bool isRowSegment(const richtext::CharFormat& f) {
  return !f.bold && f.size == 12;
}
// Bold in a size other than the two already taken; among the layouts tested here only the
// deep-hole report has such a stretch.
bool isBoldSegment(const richtext::CharFormat& f) {
  return f.bold && f.size != 12 && f.size != 16;
}

class ReportsTest : public DrillingTest {
 protected:
  ReportsTest() {
    // The row supplies the "Unalloyed steel" that the tests expect after P1.
    useFixtureDatabase("INSERT INTO rwkl_tblMaterial_Description VALUES (1, 'ENG', 'Unalloyed steel');");
  }
  // These globals outlive the fixture, so they are reset here even when an ASSERT ends a test
  // before its own reset.
  ~ReportsTest() override {
    gbFromHost = false;
    gsProduct1.clear();
    gsProduct2.clear();
  }

  // A window of the drill type that shows a group (or a standard and material), a grade and these
  // inputs and results.
  std::shared_ptr<TestDrilling> shown(int iFormel, bool standard = false) {
    // The kind is picked in order: 13 gets 'QXE', anything above 20 gets 'QY', the rest 'QN'.
    // Grade, group and material below follow the same split, so 21 opens with 'QY', P1 and DY20.
    gsArea = iFormel == 13 ? "'QXE'" : iFormel > 20 ? "'QY'" : "'QN'";
    auto w = CalculatorTest::openWindow<TestDrilling>(iFormel);
    const char* grade = iFormel == 13 ? "DX20" : iFormel > 20 ? "DY20" : "DN20";
    if (standard) {
      w->cboMtrlstnd.choose("EN");
      w->cboMaterial.choose(iFormel == 13 ? "S355" : "C45");
    } else {
      w->cboQRG.choose(iFormel == 13 ? "S1" : "P1");
    }
    // A negative index means that the choices so far selected no grade; one already selected is
    // left alone.
    if (w->cboGrade.listIndex() < 0) w->cboGrade.choose(grade);
    w->lblHeader.setCaption("Drilling");
    // Boxes come before results, because typing in a box clears the results and the other order
    // would leave empty captions. The numbers agree with each other: 150 m/min at 10 mm is 150 *
    // 1000 / (pi * 10) = 4775 turns a minute, and 0.20 * 4775 = 955 mm/min.
    const std::pair<forms::TextBox*, const char*> boxes[] = {{&w->txtd, "10"},    {&w->txtDepth, "50"},
                                                             {&w->txtVc, "150"},  {&w->txtn, "4775"},
                                                             {&w->txtfn, "0.20"}, {&w->txtVf, "955"}};
    for (auto [box, text] : boxes) box->setText(text);
    const std::pair<forms::Label*, const char*> results[] = {
        {&w->lblPc, "5.3"}, {&w->lblFf, "2000"}, {&w->lblMc, "12.5"}, {&w->lblQ, "100"}, {&w->lblql, "20"},
        {&w->lblp, "2.5"},  {&w->lblV, "100"},   {&w->lblt, "12.3"},  {&w->lblHD, "5.0"}};
    for (auto [label, text] : results) label->setCaption(text);
    w->mnuFilePrintPreview.setEnabled(true);  // as after a calculation
    return w;
  }
};

TEST_F(ReportsTest, TheReportLineByLine) {
  auto w = shown(12);
  const std::vector<std::string> all = lines(reportBox(*w).text());
  // Captions are read from the window, so the test pins down the layout and not the wording of the
  // labels.
  auto p = [&](int i) { return w->lblParam(i).caption(); };
  auto r = [&](int i) { return w->lblRes(i).caption(); };
  // The parameters stand in the order 0, 2, 8, 10, 4, 6, while the sheet runs from 0 to 10 by
  // index. shown() fills lblp and lblV for every kind, yet this layout has no pressure or volume
  // line.
  const std::vector<std::string> expected = {
      "",
      "",
      "\t\t\t\t\t\t\t" + today(),
      "",
      "",
      "",
      "",
      "",
      text(1092),
      "",
      "",
      text(1254) + "\t\t\tDrilling",
      "",
      "",
      w->lblLabel(1).caption() + "\t\t\tP1  Unalloyed steel",
      w->Label1(3).caption() + "\tDN20",
      "",
      "",
      text(1095),
      p(0) + "\t\t10 mm",
      p(2) + "\t\t\t50 mm",
      p(8) + "\t\t150 m/min",
      p(10) + "\t\t4775 " + text(1052),
      p(4) + "\t\t\t0.20 mm/" + text(1263),
      p(6) + "\t\t\t955 mm/min",
      "",
      "",
      w->Label1(2).caption(),
      r(0) + "\t\t\t5.3 kW",
      r(2) + "\t\t\t2000 N",
      r(4) + "\t\t\t12.5 Nm",
      r(6) + "\t\t100 cm\u00B3/min",
      "",
      r(8) + "\t\t20 l/min",
      "",
      r(12) + "\t12.3 sec",
      r(14) + "\t\t\t5.0 xDc",
      "",
  };
  // The complete text is compared, so blank lines and the number of tabs count too.
  EXPECT_EQ(all, expected);
}

TEST_F(ReportsTest, TheReportsLayouts) {
  struct Case {
    const char* name;
    int iFormel;
    bool standard;
    bool host;
    // Index, from 0, of the line with text(1254): 11 as in the plain report above, or 14 when the
    // host names two products.
    std::size_t headingLine;
    // Number of separate stretches in plain size 12; the layout with a standard and material has
    // three more than the others.
    std::size_t rowSegments;
    std::vector<std::string> present;  // whole lines
  } cases[] = {
      {"host, two products", 12, false, true, 14, 4, {"Holder A, Insert B"}},
      // S1 has no description: the group line's value is empty, its segment too.
      {"the indexable insert drill's geometry", 13, false, false, 11, 4, {"QRG:\t\t\t\r\n"}},
      {"deep hole", 21, false, false, 11, 4, {"STS-system"}},
      // Last: the window remembers the material choice for the next one.
      {"a standard and material", 12, true, false, 11, 7, {"QRG = P1  Unalloyed steel"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = shown(c.iFormel, c.standard);
    gbFromHost = c.host;
    gsProduct1 = "Holder A";
    gsProduct2 = "Insert B";
    const richtext::RichTextBox box = reportBox(*w);
    const std::vector<std::string> all = lines(box.text());
    // Ends the test before the index below could run past the last line.
    ASSERT_GT(all.size(), c.headingLine);
    EXPECT_EQ(all[c.headingLine], text(1254) + "\t\t\tDrilling");
    for (const std::string& piece : c.present) EXPECT_NE(box.text().find(piece), std::string::npos) << piece;
    EXPECT_EQ(runs(box, isTitle).size(), 1u);
    EXPECT_EQ(runs(box, isHeading).size(), 3u);
    EXPECT_EQ(runs(box, isRowSegment).size(), c.rowSegments);
    const std::vector<TextRun> bold = runs(box, isBoldSegment);
    // The length of 10 is that of "STS-system", so the bold stretch covers the system's name and
    // nothing more.
    if (c.iFormel > 20) {
      ASSERT_EQ(bold.size(), 1u);
      EXPECT_EQ(bold[0].length, 10);
      const auto system = std::find(all.begin(), all.end(), "STS-system");
      ASSERT_NE(system, all.end());
      EXPECT_EQ(*(system - 1), text(1095));
      // The coolant rows follow the flow, the temperature note alone on its line.
      const auto flow = std::find(all.begin(), all.end(), w->lblRes(8).caption() + "\t\t20 l/min");
      ASSERT_NE(flow, all.end());
      // flow[n] is the nth line after the flow, so these rows must follow it without a blank line
      // between them.
      EXPECT_EQ(flow[1], w->lblRes(10).caption() + "\t2.5 MPa");
      EXPECT_EQ(flow[2], w->lblRes(17).caption() + "\t\t100 l");
      EXPECT_EQ(flow[3], w->lblMsg.caption());
    } else {
      EXPECT_TRUE(bold.empty());
    }
    if (c.iFormel == 13) {
      // shown() chooses no geometry; KF is the one preselected for DX20 when there is no host.
      const auto grade = std::find(all.begin(), all.end(), w->Label1(3).caption() + "\tDX20");
      ASSERT_NE(grade, all.end());
      EXPECT_EQ(grade[1], text(1255) + "\t\tKF");
    }
    if (c.standard) {
      EXPECT_EQ(all[14], w->lblLabel(4).caption() + "\tEN");
      EXPECT_EQ(all[15], w->lblLabel(3).caption() + "\t\tC45");
    }
    // The next round opens its window before it sets the flag, so a host case must not leave it
    // on.
    gbFromHost = false;
    dismiss(*w);
  }
}

TEST_F(ReportsTest, TheRtfEscapesTheSignsAndClearedResultsKeepTheirLines) {
  auto w = shown(21);
  w->txtd.setText("12");  // typing clears the results
  // The row check below is about an empty result, so the test ends here if typing left the old one
  // standing.
  ASSERT_EQ(w->lblPc.caption(), "");
  const richtext::RichTextBox box = reportBox(*w);
  const std::vector<std::string> all = lines(box.text());
  // An empty caption leaves the row with its tabs, a blank and the unit.
  EXPECT_NE(std::find(all.begin(), all.end(), w->lblRes(0).caption() + "\t\t\t kW"), all.end());
  const std::string rtf = box.textRTF();
  EXPECT_NE(rtf.find("\\u176?"), std::string::npos) << "the degree sign of the temperature note";
  EXPECT_NE(rtf.find("\\u179?"), std::string::npos) << "cm\u00B3";
  EXPECT_EQ(rtf.find_first_of("\x80\xff"), std::string::npos);
}

// Reuses shown() and its clean-up. Cells are addressed by column, then row: labels stand in column
// 3, values in column 5 and the date in column 7.
class PrintSheetTest : public ReportsTest {
 protected:
  // Column 3 of every row from the title down, "" for empty rows.
  static std::vector<std::string> labels(const sheet::SheetDocument& sheet) {
    std::vector<std::string> all;
    // Entry k is row 10 + k, so the 29 entries expected below end at row 38, the last of that
    // sheet.
    for (int row = 10; row <= sheet.maxRows(); ++row) all.push_back(sheet.text(3, row));
    return all;
  }
};

TEST_F(PrintSheetTest, TheSheetRowByRow) {
  auto w = shown(12);
  // The hardness fills row 17. Typing it, unlike typing a diameter, leaves the results standing:
  // row 30 still expects 5.3 kW.
  w->txtHB.setText("180");
  const sheet::SheetDocument s = printPreview(*w);
  EXPECT_EQ(s.text(7, 2), today());
  EXPECT_DOUBLE_EQ(s.colWidth(3), 20);
  auto p = [&](int i) { return w->lblParam(i).caption(); };
  auto r = [&](int i) { return w->lblRes(i).caption(); };
  const std::vector<std::string> expected = {text(1092),
                                             "",
                                             "",
                                             text(1254),
                                             "",
                                             "",
                                             w->lblLabel(1).caption(),
                                             w->lblLabel(2).caption(),
                                             w->Label1(3).caption(),
                                             "",
                                             "",
                                             text(1095),
                                             p(0),
                                             p(2),
                                             p(4),
                                             p(6),
                                             p(8),
                                             p(10),
                                             "",
                                             w->Label1(2).caption(),
                                             r(0),
                                             r(2),
                                             r(4),
                                             r(6),
                                             "",
                                             r(8),
                                             "",
                                             r(12),
                                             r(14)};
  EXPECT_EQ(labels(s), expected);
  EXPECT_EQ(s.maxRows(), 38);
  const struct {
    int row;
    std::string value;
  } values[] = {
      {13, "Drilling"},
      {16, "P1  Unalloyed steel"},
      {17, "180 " + w->lblLabel(5).caption()},
      {18, "DN20"},
      {22, "10 mm"},
      {24, "0.20 mm/" + text(1263)},
      {25, "955 mm/min"},
      {26, "150 m/min"},
      {27, "4775 " + text(1052)},
      {30, "5.3 kW"},
      {33, "100 cm\u00B3/min"},
      {35, "20 l/min"},
      {37, "12.3 sec"},
      {38, "5.0 xDc"},
  };
  for (const auto& v : values) EXPECT_EQ(s.text(5, v.row), v.value) << v.row;

  // Fonts are compared as a whole, so a member not named must have its default, and {} asks for
  // the default font.
  const struct {
    const char* name;
    int col, row;
    sheet::CellFont font;
  } fonts[] = {
      {"title", 3, 10, {.size = 14, .bold = true}},
      {"header, every column", 5, 13, {.size = 12, .bold = true}},
      {"group, every column", 5, 16, {.size = 12}},
      {"hardness", 5, 17, {}},
      {"grade", 5, 18, {.size = 12}},
      {"parameter heading", 3, 21, {.bold = true}},
      {"parameter", 3, 22, {}},
      {"result heading", 3, 29, {.bold = true}},
      {"date", 7, 2, {}},
  };
  for (const auto& f : fonts) EXPECT_EQ(s.font(f.col, f.row), f.font) << f.name;
}

TEST_F(PrintSheetTest, TheRowsMoveWithTheLayout) {
  // The rows are best read against 13, 18, 21, 35 and 38 in the sheet above. One host product
  // moves them all down by 2. The geometry adds a row after the grade, so the grade stays at 18
  // and the rest moves by 1. The deep hole moves nothing up to the flow but adds three rows after
  // it, from 38 to 41. A standard and material put 2 more rows between header and grade.
  struct Case {
    const char* name;
    int iFormel;
    bool standard;
    bool host;
    const char* product2;
    int header, grade, parameterHeading, flow, last;
  } cases[] = {
      {"host, one product", 12, false, true, "", 15, 20, 23, 37, 40},
      {"the geometry row", 13, false, false, "", 13, 18, 22, 36, 39},
      {"deep hole", 21, false, false, "", 13, 18, 21, 35, 41},
      // Last: the window remembers the material choice for the next one.
      {"a standard and material", 12, true, false, "", 13, 20, 23, 37, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = shown(c.iFormel, c.standard);
    gbFromHost = c.host;
    gsProduct1 = "Holder A";
    gsProduct2 = c.product2;
    const sheet::SheetDocument s = printPreview(*w);
    EXPECT_EQ(s.text(3, c.header), text(1254));
    EXPECT_EQ(s.text(3, c.grade), w->Label1(3).caption());
    EXPECT_EQ(s.text(3, c.parameterHeading), text(1095));
    EXPECT_EQ(s.text(3, c.flow), w->lblRes(8).caption());
    EXPECT_EQ(s.text(3, c.last), w->lblRes(14).caption());
    EXPECT_EQ(s.maxRows(), c.last);
    if (c.host) {
      // The product takes the row that the header has without a host, in size 12 but not bold.
      EXPECT_EQ(s.text(3, 13), "Holder A");
      EXPECT_EQ(s.font(5, 13), (sheet::CellFont{.size = 12}));
    }
    if (c.standard) {
      EXPECT_EQ(s.text(5, 16), "EN");
      EXPECT_EQ(s.text(5, 17), "C45");
      EXPECT_EQ(s.text(5, 18), "QRG = P1  Unalloyed steel");
      // The group's value has no label in this layout, yet the empty label cell still carries the
      // row's font.
      EXPECT_EQ(s.text(3, 18), "");
      EXPECT_EQ(s.font(3, 18), (sheet::CellFont{.size = 12}));
    }
    if (c.iFormel == 13) {
      EXPECT_EQ(s.text(3, 19), text(1255));
      EXPECT_EQ(s.text(5, 19), "KF");
      EXPECT_EQ(s.text(5, 16), "S1  ") << "no description: the code and two blanks";
    }
    if (c.iFormel == 21) {
      EXPECT_EQ(s.text(3, 36), w->lblRes(10).caption());
      EXPECT_EQ(s.text(3, 37), w->lblRes(17).caption());
      EXPECT_EQ(s.text(3, 38), w->lblMsg.caption());
      EXPECT_EQ(s.text(3, 40), w->lblRes(12).caption());
      // The system line that the report prints in bold has no counterpart among the sheet's
      // labels.
      for (int row = 10; row <= 41; ++row) EXPECT_NE(s.text(3, row), "STS-system") << row;
    }
    gbFromHost = false;
    dismiss(*w);
  }
}

}  // namespace
}  // namespace drillingtest
