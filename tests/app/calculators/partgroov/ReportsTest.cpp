// SPDX-License-Identifier: MIT
// The print sheet and the rich-text report: row maps with and without a standard and a host, the result
// box, fonts, the group description on every path, the formatted runs, and Save as.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "PartGroovTest.h"
#include "app/calculators/skeleton/ReportValues.h"
#include "app/core/modQuorix.h"
#include "platform/text/Utf8.h"

namespace partgroovtest {
namespace {

using namespace modQuorix;
using Strings = std::vector<std::string>;

// The texts of the stretches of characters whose format meets `test`.
Strings runs(const richtext::RichTextBox& box, bool (*test)(const richtext::CharFormat&)) {
  // Walks one position past the last character so that a stretch reaching the end of the text is
  // closed too: with formats yes, yes, no, yes the stretches end at index 2 and at index 4, the
  // size. Neighbouring characters that both meet `test` join into one stretch, even where their
  // formats differ in other ways.
  Strings found;
  const auto& formats = box.charFormats();
  std::u32string run;
  for (std::size_t i = 0; i <= formats.size(); ++i) {
    if (i < formats.size() && test(formats[i])) {
      run += box.characters()[i];
    } else if (!run.empty()) {
      found.push_back(text::encodeUtf8(run));
      run.clear();
    }
  }
  return found;
}

// Title, heading and emphasised row are told apart by size and weight alone, so a character meets
// at most one of these three tests.
bool isTitle(const richtext::CharFormat& f) {
  return f.bold && f.size == 16;
}
bool isHeading(const richtext::CharFormat& f) {
  return f.bold && f.size == 12;
}
bool isEmphasised(const richtext::CharFormat& f) {
  return !f.bold && f.size == 12;
}
// Looks at the underline only, so an underlined character of any size or weight counts.
bool isUnderlined(const richtext::CharFormat& f) {
  return f.underline;
}

// Runs one complete calculation on the fixture database and compares the print sheet and the rich
// text with what the window shows. A test sets gbFromHost, the products and the language before
// calling reported(), because the window is opened in there.
class ReportsTest : public PartGroovTest {
 protected:
  ReportsTest() { useFixtureDatabase(); }

  // Group P1 (or standard EN and material C22), grade G15, the example inputs, and the results of
  // Results: Vc 150, range 150 - 63, n 478 - 1000, Pc 2.3, Q 60, Tc 0.46.
  std::shared_ptr<TestPartGroov> reported(bool standard = false) {
    modQuorix::gbShowDefault = true;
    auto w = openWindow();
    if (standard) {
      w->cboMtrlstnd.choose("EN");
      w->cboMaterial.choose("C22");
    } else {
      w->cboQRG.choose("P1");
    }
    w->cboGrade.choose("G15");
    // Decided by the global, so a test has to set gbFromHost before it calls this method.
    if (gbFromHost) {
      // A host's window has no example values: the same inputs by hand.
      const std::pair<forms::TextBox*, const char*> inputs[] = {
          {&w->txta, "0"},       {&w->txtfn, "0.1"},   {&w->txtla, "4.0"},  {&w->txtre(0), "0.4"},
          {&w->txtre(1), "0.4"}, {&w->txtd(0), "100"}, {&w->txtd(1), "20"}, {&w->txtn_max, "10000"}};
      for (auto [box, text] : inputs) box->setText(text);
    }
    calculate(*w, {});
    // A fixed header, put in after the calculation, so that the expected rows can name it
    // literally in every language.
    w->lblHeader.setCaption("Parting and grooving");
    return w;
  }

  // Column 3 of every row from the title down, "" for empty rows.
  static Strings labels(const sheet::SheetDocument& sheet) {
    // Element i is row 10 + i, so the 32 expected labels of the full sheet end at row 41.
    Strings all;
    for (int row = 10; row <= sheet.maxRows(); ++row) all.push_back(sheet.text(3, row));
    return all;
  }
};

// Labels stand in column 3 and values in column 5; a second value, such as the other radius or the
// stop diameter, goes to column 6 and carries the unit for both.
TEST_F(ReportsTest, TheSheetRowByRow) {
  auto w = reported(true);
  const sheet::SheetDocument s = printPreview(*w);
  EXPECT_EQ(s.text(7, 2), today());
  EXPECT_DOUBLE_EQ(s.colWidth(3), 20);
  // Even indexes of lblRes hold the labels and the odd ones after them the units, which is why
  // only even numbers are used. Reading the captions from the window keeps the expected rows in
  // step with its language.
  auto c = [&](int i) { return w->lblRes(i).caption(); };
  auto p = [&](int i) { return w->lblParam(i).caption(); };
  const Strings expected = {UpperCase(text(1093)),
                            "Parting and grooving",
                            UpperCase(text(1078)),
                            text(1079),
                            text(1080),
                            "QRG = P1",
                            text(1070),
                            "",
                            UpperCase(text(1209)),
                            text(1162),
                            p(12),
                            p(8),
                            p(10),
                            "",
                            UpperCase(text(1031)),
                            c(0),
                            p(0),
                            "",
                            UpperCase(text(1210)),
                            p(14),
                            "",
                            UpperCase(text(1211)),
                            p(16),
                            "",
                            UpperCase(text(1169)),
                            c(2),
                            c(4),
                            c(6),
                            "",
                            text(1212),
                            "  " + c(8),
                            "  " + c(10)};
  EXPECT_EQ(labels(s), expected);
  // Also shows that nothing follows the machining time, which is the last row.
  EXPECT_EQ(s.maxRows(), 41);
  const struct {
    int col, row;
    std::string value;
  } values[] = {
      {5, 13, "EN"},
      {5, 14, "C22"},
      {5, 15, "Unalloyed steel"},
      {5, 16, "160 HB"},
      {5, 19, "G15"},
      {5, 20, "4.0 mm"},
      {5, 21, "0 \u00B0"},
      {5, 22, "0.4"},
      {6, 22, "0.4 mm"},
      {5, 25, "150 m/min"},
      {5, 26, "0.1 mm/" + text(1263)},
      {5, 29, "100"},
      {6, 29, "20 mm"},
      {5, 32, "10000 " + text(1052)},
      {5, 35, "150 - 63 m/min"},
      {5, 36, "478 - 1000 " + text(1052)},
      {5, 37, "2.3 kW"},
      {5, 40, "60 cm\u00B3/min"},
      {5, 41, "0.46 min"},
  };
  for (const auto& v : values) EXPECT_EQ(s.text(v.col, v.row), v.value) << v.col << ", " << v.row;
}

// The row numbers add up: a chosen standard inserts two rows below the material heading, and a
// host inserts two above it. The shortest sheet ends at row 39, so either one gives 41 and both
// give 43. The result heading moves by the same amounts, from 22 to 24 and 26, and always lies 17
// rows above the last.
TEST_F(ReportsTest, RowsWithAndWithoutStandardAndHost) {
  struct Case {
    const char* name;
    bool standard, host;
    int firstHeading, resultBox, lastRow;
  } cases[] = {
      {"group only", false, false, 12, 22, 39},
      {"standard chosen", true, false, 12, 24, 41},
      {"host, group only", false, true, 14, 24, 41},
      {"host, standard chosen", true, true, 14, 26, 43},
  };
  // The choice window stands in gfrmMainTr for the host cases; the cases without a host run with
  // it in place as well.
  installChoiceMenu();
  gsProduct1 = "Holder A";
  gsProduct2 = "";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before reported(), which both opens the window and picks its way of filling the inputs
    // by this flag.
    gbFromHost = c.host;
    auto w = reported(c.standard);
    const sheet::SheetDocument s = printPreview(*w);
    // With an empty second product the sheet keeps the comma and blank after the first, whereas
    // the rich text shows "Holder A" alone.
    EXPECT_EQ(s.text(3, 12), c.host ? "Holder A, " : UpperCase(text(1078)));
    EXPECT_EQ(s.text(3, c.firstHeading), UpperCase(text(1078)));
    EXPECT_EQ(s.text(3, c.resultBox), UpperCase(text(1031)));
    EXPECT_EQ(s.maxRows(), c.lastRow);
    EXPECT_EQ(s.lastUsedRow(), c.lastRow);
    EXPECT_EQ(s.text(3, c.lastRow), "  " + w->lblRes(10).caption());
    // The box frames the first result heading, the cutting speed and the feed, and nothing else.
    const int b = c.resultBox;
    // A frame of three rows by columns 3 to 6. The two inner cells of the middle row carry no side
    // and are therefore not listed, which leaves 4 + 2 + 4 = 10 cells.
    const struct {
      int col, row;
      sheet::BorderSides sides;
    } framed[] = {
        {3, b, {.left = true, .top = true}},
        {4, b, {.top = true}},
        {5, b, {.top = true}},
        {6, b, {.right = true, .top = true}},
        {3, b + 1, {.left = true}},
        {6, b + 1, {.right = true}},
        {3, b + 2, {.left = true, .bottom = true}},
        {4, b + 2, {.bottom = true}},
        {5, b + 2, {.bottom = true}},
        {6, b + 2, {.right = true, .bottom = true}},
    };
    for (const auto& f : framed) EXPECT_EQ(s.border(f.col, f.row), f.sides) << f.col << ", " << f.row;
    // Counts every cell with any side set. The list above proves only that the frame is there; the
    // total of 10 proves that no other cell has a border.
    int bordered = 0;
    for (const auto& [key, cell] : s.cells()) bordered += cell.border.any();
    EXPECT_EQ(bordered, 10);
    // Each case opens a window of its own, so the present one goes before the next is built.
    dismiss(*w);
  }
}

// Host and group without a standard, so the material heading is in row 14, the result heading in
// row 24 and the sub-heading in row 39, two above the last. Each comparison covers the whole font,
// with the fields not named at their defaults.
TEST_F(ReportsTest, FontsOfTheSheet) {
  installChoiceMenu();
  gbFromHost = true;
  gsProduct1 = "Holder A";
  gsProduct2 = "Insert B";
  auto w = reported();
  const sheet::SheetDocument s = printPreview(*w);
  const struct {
    const char* name;
    int col, row;
    sheet::CellFont font;
  } cases[] = {
      {"title", 3, 10, {.size = 14, .bold = true}},
      {"header", 3, 11, {.size = 12}},
      {"host line, every column", 5, 12, {.size = 12}},
      {"material heading", 3, 14, {.size = 12, .bold = true}},
      {"item", 3, 15, {.size = 10}},
      {"section heading", 3, 18, {.size = 10, .bold = true}},
      {"result heading", 3, 24, {.size = 10, .bold = true}},
      {"sub-heading", 3, 39, {.size = 10, .underline = true}},
  };
  EXPECT_EQ(s.text(3, 12), "Holder A, Insert B");
  for (const auto& c : cases) EXPECT_EQ(s.font(c.col, c.row), c.font) << c.name;
  EXPECT_TRUE(s.allowCellOverflow());
}

// Fault mended: the description belongs to the group the group recordset stands on, so it is found
// after a material choice too, which leaves the group list without a selection.
TEST_F(ReportsTest, TheGroupDescriptionOnEveryPath) {
  struct Case {
    const char* name;
    const char* language;
    bool standard;
    const char* group;
    int row;
    std::string description;
    std::string reportLine;
  } cases[] = {
      {"chosen group", "ENG", false, "P1", 13, "Unalloyed steel", "QRG: P1\tUnalloyed steel"},
      {"chosen material", "ENG", true, "P1", 15, "Unalloyed steel", "QRG = P1\tUnalloyed steel"},
      {"a group without one", "ENG", false, "N1", 13, "", "QRG: N1"},
      {"a language without one", "FIN", false, "P1", 13, "", "QRG: P1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The language has to be set before the window opens, as the expected description depends on
    // it.
    gsLanguage = c.language;
    modQuorix::gbShowDefault = true;
    auto w = openWindow();
    if (c.standard) {
      w->cboMtrlstnd.choose("EN");
      w->cboMaterial.choose("C22");
    } else {
      w->cboQRG.choose(c.group);
    }
    w->cboGrade.choose("G15");
    calculate(*w, {});
    // Gives the group line a known beginning. After a material choice the line starts with "QRG =
    // P1" instead, so this caption does not show there.
    w->lblLabel(1).setCaption("QRG:");
    const sheet::SheetDocument s = printPreview(*w);
    EXPECT_EQ(s.text(5, c.row), c.description);
    EXPECT_EQ(lines(reportBox(*w).text())[c.standard ? 15 : 13], c.reportLine);
    EXPECT_TRUE(prompts().empty());
    dismiss(*w);
  }
}

// Inch captions, results cleared after the calculation, and an empty second radius and diameter.
TEST_F(ReportsTest, TheReportsShowWhatTheWindowShowsNow) {
  // Without a standard or host the rows lie two higher than in the full sheet: cutting speed in
  // 23, feed in 24, removal rate in 38.
  modQuorix::gbShowDefault = true;
  auto w = openWindow(true);
  w->cboQRG.choose("P1");
  w->cboGrade.choose("G15");
  calculate(*w, {});
  // Emptying an input after the calculation removes the results. The reports must follow the
  // window and not keep the numbers of the last calculation.
  w->txtre(1).setText("");
  w->txtd(1).setText("");
  // The print command stays available once the results are gone; the rest of the test depends on
  // it.
  ASSERT_TRUE(w->mnuFilePrintPreview.enabled());
  const sheet::SheetDocument s = printPreview(*w);
  // A cleared result leaves its unit behind, with the blank that separates them. The typed feed is
  // an input and stays.
  EXPECT_EQ(s.text(5, 23), " ft/min");
  EXPECT_EQ(s.text(5, 24), "0.004 " + text(1046) + "/" + text(1263));
  EXPECT_EQ(s.text(5, 20), "0.016");
  EXPECT_EQ(s.text(6, 20), " " + text(1046));
  EXPECT_EQ(s.text(6, 27), " " + text(1046));
  EXPECT_EQ(s.text(5, 38), " " + text(1046) + "\u00B3/min");
  const Strings all = lines(reportBox(*w).text());
  // The two ranges are joined differently. Radii use " - " with the unit directly behind the
  // number, as in "0.4 - 0.4mm"; diameters use a bare dash and a blank before the unit, as in
  // "100-20 mm". With the second value empty this gives "0.016 - " and "3.937- " followed by the
  // unit. 3.937 is 100 / 25.4.
  EXPECT_EQ(all[20], w->lblParam(10).caption() + "\t\t\t\t0.016 - " + text(1046));
  EXPECT_EQ(all[27], w->lblParam(14).caption() + "\t\t3.937- " + text(1046));
  EXPECT_EQ(all[23], w->lblRes(0).caption() + "\t\t\t ft/min");
}

// The other tests address lines by their index in this list: the group line is 13, the radii 20,
// the cutting speed 23 and the diameters 27. A line added or removed here moves those numbers too.
// The empty last entry is what follows the final line break. The title is text 1090, while the
// sheet uses 1093.
TEST_F(ReportsTest, TheRichTextLineByLine) {
  auto w = reported();
  const richtext::RichTextBox box = reportBox(*w);
  auto c = [&](int i) { return w->lblRes(i).caption(); };
  auto p = [&](int i) { return w->lblParam(i).caption(); };
  const Strings expected = {
      "",
      "",
      "\t\t\t\t\t\t\t" + today(),
      "",
      "",
      "",
      "",
      "",
      UpperCase(text(1090)),
      "Parting and grooving",
      "",
      "",
      UpperCase(text(1078)),
      text(1029) + " P1\tUnalloyed steel",
      text(1070) + "\t\t\t\t\t125 HB",
      "",
      UpperCase(text(1209)),
      text(1162) + "\t\t\tG15",
      p(12) + "\t\t\t\t4.0mm",
      p(8) + "\t\t\t\t\t0\u00B0",
      p(10) + "\t\t\t\t0.4 - 0.4mm",
      "",
      UpperCase(text(1031)),
      c(0) + "\t\t\t150 m/min",
      p(0) + "\t\t\t\t0.1 mm/" + text(1263),
      "",
      UpperCase(text(1210)),
      p(14) + "\t\t100-20 mm",
      "",
      UpperCase(text(1211)),
      p(16) + "\t\t10000 " + text(1052),
      "",
      UpperCase(text(1169)),
      c(2) + "\t\t\t\t150 - 63 m/min",
      c(4) + "\t\t\t\t478 - 1000 " + text(1052),
      c(6) + "\t\t\t\t\t2.3 kW",
      "",
      text(1212),
      "\t" + c(8) + "\t\t\t60 cm\u00B3/min",
      "\t" + c(10) + "\t\t\t0.46 min",
      "",
  };
  EXPECT_EQ(lines(box.text()), expected);
}

// The runs are counted in characters, so that letters beyond ASCII before them (a Czech report, the
// degree sign) move them along; the two indents cover the whole text.
TEST_F(ReportsTest, TitleHeadingsRowsAndSubHeadingAreFormatted) {
  // Both languages have a description of P1, and the Czech one puts letters beyond ASCII in front
  // of most of the formatted stretches. A position counted in bytes would cut the later headings
  // in the wrong place.
  for (const char* language : {"ENG", "CZE"}) {
    SCOPED_TRACE(language);
    gsLanguage = language;
    auto w = reported(true);
    const richtext::RichTextBox box = reportBox(*w);
    EXPECT_EQ(runs(box, isTitle), Strings{UpperCase(text(1090))});
    // Exactly six headings in this order; a heading format spilling into the next line would
    // change the text of its stretch and fail here.
    EXPECT_EQ(runs(box, isHeading),
              (Strings{UpperCase(text(1078)), UpperCase(text(1209)), UpperCase(text(1031)),
                       UpperCase(text(1210)), UpperCase(text(1211)), UpperCase(text(1169))}));
    // Cutting speed and feed, the same two rows that the sheet frames together with their heading.
    EXPECT_EQ(runs(box, isEmphasised), (Strings{w->lblRes(0).caption() + "\t\t\t150 m/min",
                                                w->lblParam(0).caption() + "\t\t\t\t0.1 mm/" + text(1263)}));
    EXPECT_EQ(runs(box, isUnderlined), Strings{text(1212)});
    const auto& paragraphs = box.paragraphFormats();
    // Keeps the loop below from passing on a text with hardly any paragraphs. The loop leaves out
    // the last paragraph.
    ASSERT_GT(paragraphs.size(), 40u);
    for (std::size_t i = 0; i + 1 < paragraphs.size(); ++i) {
      EXPECT_EQ(paragraphs[i].leftIndent, 567) << i;
      EXPECT_EQ(paragraphs[i].rightIndent, 850) << i;
    }
    // Formatting must not leave a stretch of the text selected.
    EXPECT_EQ(box.selLength(), 0);
    dismiss(*w);
  }
}

// With a host the products' line takes index 12 and two empty lines follow, so the material
// heading moves from 12 to 15. That is three lines, against two rows in the sheet. An empty second
// product leaves no comma behind the first.
TEST_F(ReportsTest, TheHostsProductsFollowTheHeader) {
  struct Case {
    const char* product1;
    const char* product2;
    std::string line;
  } cases[] = {{"Holder A", "Insert B", "Holder A, Insert B"}, {"Holder A", "", "Holder A"}};
  installChoiceMenu();
  gbFromHost = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    gsProduct1 = c.product1;
    gsProduct2 = c.product2;
    auto w = reported();
    const Strings all = lines(reportBox(*w).text());
    EXPECT_EQ(all[12], c.line);
    EXPECT_EQ(all[13], "");
    EXPECT_EQ(all[14], "");
    EXPECT_EQ(all[15], UpperCase(text(1078)));
    dismiss(*w);
  }
}

TEST_F(ReportsTest, SaveAsWritesTheRichText) {
  auto w = reported();
  const fs::path file = folder() / "report.rtf";
  // The answer has to be waiting before the click, since the click opens the dialog and uses the
  // answer at once.
  services.answerFileDialog(file.string());
  w->mnuFileSaveAs.click();
  // Stops the test here if no dialog came up, because the next line reads the first entry.
  ASSERT_EQ(services.fileDialogs().size(), 1u);
  EXPECT_EQ(services.fileDialogs()[0].filter, "RichTextFormat (*.rtf)|*.rtf");
  // Binary mode, so that the line end "\r\n" is compared as it was written on every platform.
  std::ifstream in(file, std::ios::binary);
  std::stringstream written;
  written << in.rdbuf();
  // The file is the report's RTF plus one line end. The report is built a second time for the
  // comparison, so this also requires two builds from the same window to agree.
  EXPECT_EQ(written.str(), reportBox(*w).textRTF() + "\r\n");
  EXPECT_NE(written.str().find("\\b"), std::string::npos);
  EXPECT_TRUE(w->bNoDefault);
}

}  // namespace
}  // namespace partgroovtest
