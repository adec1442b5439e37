// SPDX-License-Identifier: MIT
// The turning window's rich-text report: its lines and tabs, the formatted runs, the host's products,
// the RTF with an escaped brace and Czech texts, and Save as with a cancel, a file and a failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "ReportsTest.h"
#include "app/calculators/skeleton/ReportValues.h"
#include "app/core/modQuorix.h"

namespace turningtest {
namespace {

using namespace modQuorix;

// A stretch is given by the index of its first character, from 0, and its length; the defaulted
// comparison lets whole vectors be checked at once.
struct TextRun {
  long start, length;
  bool operator==(const TextRun&) const = default;
};

// The stretches of characters whose format meets `test`.
std::vector<TextRun> runs(const richtext::RichTextBox& box, bool (*test)(const richtext::CharFormat&)) {
  std::vector<TextRun> found;
  const auto& formats = box.charFormats();
  for (long i = 0; i < static_cast<long>(formats.size()); ++i) {
    if (!test(formats[i])) continue;
    // A character extends the last run only if that run ends right before it. Matches at 33, 34
    // and 36 give {33, 2} and {36, 1}.
    if (!found.empty() && found.back().start + found.back().length == i)
      ++found.back().length;
    else
      found.push_back({i, 1});
  }
  return found;
}

// Title, heading and emphasis differ in size or weight, so one character can meet at most one of
// these three tests.
bool isTitle(const richtext::CharFormat& f) {
  return f.bold && f.size == 16;
}
bool isHeading(const richtext::CharFormat& f) {
  return f.bold && f.size == 12;
}
bool isEmphasised(const richtext::CharFormat& f) {
  return !f.bold && f.size == 12;
}
// Underlining alone decides, whatever the size or weight.
bool isSubHeading(const richtext::CharFormat& f) {
  return f.underline;
}

std::string fileText(const fs::path& file) {
  // Binary mode keeps the line breaks as they are on disk, which the comparisons with "\r\n" rely
  // on. A file that cannot be opened yields an empty string.
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class RichTextReportTest : public ReportsTest {};

// Index 8 is the title and index 12 the material heading; later tests address lines by these
// positions. In contrast to the sheet, the description shares the group's line and both diameters
// form one value, "100-50 mm". The last entry is empty because the text ends in a line break.
TEST_F(RichTextReportTest, TheReferenceReportLineByLine) {
  auto w = calculated(11);
  w->lblHeader.setCaption("General turning");
  const richtext::RichTextBox box = reportBox(*w);
  auto c = [&](int i) { return w->lblRes(i).caption(); };
  auto p = [&](int i) { return w->lblParam(i).caption(); };
  const std::vector<std::string> expected = {
      "",
      "",
      "\t\t\t\t\t\t\t" + today(),
      "",
      "",
      "",
      "",
      "",
      UpperCase(text(1090)),
      "General turning",
      "",
      "",
      UpperCase(w->Label1(0).caption()),
      w->lblLabel(1).caption() + " P1\tUnalloyed steel",
      text(1070) + "\t\t\t\t\t125 HB",
      "",
      UpperCase(text(1208)),
      p(8) + "\t\t\t\t\t95 \u00B0",
      "",
      UpperCase(text(1209)),
      text(1028) + "\t\t\tTC10",
      p(10) + "\t\t\t\t0.8 mm",
      "",
      UpperCase(w->Label1(2).caption()),
      c(0) + "\t\t\t250 m/min",
      p(12) + "\t\t\t2.5 mm",
      p(0) + "\t\t\t\t0.2 mm/" + text(1263),
      "",
      UpperCase(text(1210)),
      p(14) + "\t\t100-50 mm",
      p(16) + "\t\t\t\t20 mm",
      "",
      UpperCase(text(1211)),
      text(1166) + "\t\t\t\t\t10000 " + text(1052),
      "",
      UpperCase(w->Label1(5).caption()),
      c(10) + "\t\t\t\t262 - 131 m/min",
      c(2) + "\t\t\t\t835 - 1671 " + text(1052),
      c(8) + "\t\t\t\t\t4.2 kW",
      "",
      text(1212),
      "\t" + c(4) + "\t\t\t300 cm\u00B3/min",
      "\t" + c(6) + "\t\t\t1.23 min",
      "\t" + p(6) + "\t\t\t\t\t15.0 min",
      "\t" + p(19) + "\t\t\t2.5",
      "",
      text(1213),
      "\t" + c(12) + "\t\t12.3 \u00B5m",
      "\t" + c(14) + "\t\t\t1.60 \u00B5m",
      "\t" + c(16) + "\t1.80 \u00B5m",
      "",
  };
  EXPECT_EQ(lines(box.text()), expected);
}

TEST_F(RichTextReportTest, TitleHeadingsEmphasisAndSubHeadings) {
  auto w = calculated(11);
  const richtext::RichTextBox box = reportBox(*w);
  const long titleLength = richtext::RichTextBox::characterCount(text(1090));
  // Eight line breaks, seven tabs and the date precede the title. With two characters to a break
  // that is 16 + 7, which leaves ten for the date and makes 33.
  EXPECT_EQ(runs(box, isTitle), (std::vector<TextRun>{{33, titleLength}}));
  // The seven are the material, angle, grade, cutting data, 1210, 1211 and result headings. The
  // line break between two formatted lines keeps their runs apart.
  EXPECT_EQ(runs(box, isHeading).size(), 7u);
  EXPECT_EQ(runs(box, isEmphasised).size(), 3u);
  const std::vector<TextRun> underlined = runs(box, isSubHeading);
  ASSERT_EQ(underlined.size(), 2u);
  EXPECT_EQ(underlined[0].length, richtext::RichTextBox::characterCount(text(1212)));
  // An emphasised line reaches to the end of its unit, without the line break.
  const TextRun speed = runs(box, isEmphasised)[0];
  const std::u32string& chars = box.characters();
  // The index start + length is the first character after the run, here the line break; the one
  // before it is the last letter of "m/min".
  EXPECT_EQ(chars[speed.start + speed.length], U'\r');
  EXPECT_EQ(chars[speed.start + speed.length - 1], U'n');
  // The whole text has the two indents, 10 and 15 mm (the empty paragraph after the last line break
  // holds no text); nothing stays selected.
  const auto& paragraphs = box.paragraphFormats();
  ASSERT_GT(paragraphs.size(), 40u);
  for (std::size_t i = 0; i + 1 < paragraphs.size(); ++i) {
    // At 1440 units to the inch, 10 mm is 566.9 and 15 mm is 850.4, which gives 567 and 850.
    EXPECT_EQ(paragraphs[i].leftIndent, 567) << i;
    EXPECT_EQ(paragraphs[i].rightIndent, 850) << i;
  }
  EXPECT_EQ(box.selLength(), 0);
}

// Leaving out the angle section takes one heading away, hence 6 instead of 7. Code 41 also ends
// after the Tc line, so its second sub-heading is missing.
TEST_F(RichTextReportTest, WhatEachKindOfWindowWrites) {
  struct Case {
    const char* name;
    int iFormel;
    bool standard;
    std::size_t headings, subHeadings;
    std::string lastLine;
  } cases[] = {
      {"round insert", 21, false, 6, 2, "RMS"},
      {"profiling", 40, false, 6, 2, "RMS"},
      {"a standard chosen", 11, true, 7, 2, "RMS"},
      {"a host's code above 40", 41, false, 6, 1, "Tc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = calculated(c.iFormel, false, c.standard);
    const richtext::RichTextBox box = reportBox(*w);
    const std::vector<std::string> all = lines(box.text());
    EXPECT_EQ(runs(box, isHeading).size(), c.headings);
    EXPECT_EQ(runs(box, isSubHeading).size(), c.subHeadings);
    // The final element is the empty string after the last line break, so the last written line is
    // the one before it.
    const std::string last = all[all.size() - 2];
    // Just the tab and the caption are compared, lblRes(6) for Tc and lblRes(16) otherwise; the
    // value behind them is left open.
    EXPECT_EQ(last.substr(0, 1 + w->lblRes(c.lastLine == "Tc" ? 6 : 16).caption().size()),
              "\t" + w->lblRes(c.lastLine == "Tc" ? 6 : 16).caption());
    const bool angleSection = std::find(all.begin(), all.end(), UpperCase(text(1208))) != all.end();
    EXPECT_EQ(angleSection, c.iFormel == 11);
    if (c.iFormel == 21) {
      EXPECT_EQ(all[18], w->lblParam(8).caption() + "\t\t\t\t12.7 mm");
    }
    if (c.iFormel == 40) {
      EXPECT_EQ(all[18], w->lblParam(10).caption() + "\t\t\t\t0.8 mm");
    }
    if (c.standard) {
      EXPECT_EQ(all[13], w->lblLabel(4).caption() + "\t\t\t\t\tEN");
      EXPECT_EQ(all[14], w->lblLabel(3).caption() + "\t\t\t\t\tC22");
      EXPECT_EQ(all[15], "QRG = P1\tUnalloyed steel");
    }
    dismiss(*w);
  }
}

TEST_F(RichTextReportTest, TheHostsProductsFollowTheHeader) {
  struct Case {
    const char* product1;
    const char* product2;
    // An empty second product drops the separator. With both empty the host's line is still there
    // but blank, so the positions below hold for all three cases.
    std::string line;
  } cases[] = {{"Holder A", "Insert B", "Holder A, Insert B"}, {"Holder A", "", "Holder A"}, {"", "", ""}};
  installChoiceMenu();
  gbFromHost = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    gsProduct1 = c.product1;
    gsProduct2 = c.product2;
    auto w = calculated(11);
    const richtext::RichTextBox box = reportBox(*w);
    const std::vector<std::string> all = lines(box.text());
    EXPECT_EQ(all[12], c.line);
    EXPECT_EQ(all[13], "");
    EXPECT_EQ(all[14], "");
    EXPECT_EQ(all[15], UpperCase(w->Label1(0).caption()));
    EXPECT_EQ(runs(box, isTitle)[0].start, 33);
    dismiss(*w);
  }
}

TEST_F(RichTextReportTest, ACzechReportInRichTextWithAnEscapedBrace) {
  gsLanguage = "CZE";
  auto w = calculated(11);
  const richtext::RichTextBox box = reportBox(*w);
  const std::string title = UpperCase(text(1090));
  // This makes sure that upper-casing changes the Czech title at all; otherwise the next checks
  // would pass without it.
  EXPECT_NE(title, text(1090));
  const std::vector<std::string> all = lines(box.text());
  EXPECT_EQ(all[8], title);
  EXPECT_EQ(all[13], w->lblLabel(1).caption() + " P1\tNelegovaná ocel {C ≤ 0,25 %}");
  // The length counts characters, not bytes, which differ for accented letters in UTF-8.
  EXPECT_EQ(runs(box, isTitle)[0].length, richtext::RichTextBox::characterCount(title));

  const std::string rtf = box.textRTF();
  // RTF writes a character beyond ASCII as its decimal code point, á as 225 and ≤ as 8804,
  // followed by a "?" for readers that lack Unicode. Braces delimit groups in RTF, so those in the
  // text need a backslash.
  EXPECT_NE(rtf.find("Nelegovan\\u225?"), std::string::npos);
  EXPECT_NE(rtf.find("\\{C \\u8804? 0,25 %\\}"), std::string::npos);
  EXPECT_EQ(rtf.find_first_of("\x80\xff"), std::string::npos);  // 7-bit text only
  // Every line of the text, the tabs included, is in the rich text as it is in the box.
  const std::string plain = box.text();
  const auto tabs = static_cast<std::size_t>(std::count(plain.begin(), plain.end(), '\t'));
  std::size_t rtfTabs = 0;
  // The search goes on four characters further, the length of "\tab", so each tab is counted once.
  for (std::size_t at = rtf.find("\\tab"); at != std::string::npos; at = rtf.find("\\tab", at + 4)) ++rtfTabs;
  EXPECT_EQ(rtfTabs, tabs);
}

TEST_F(RichTextReportTest, SaveAsWritesTheRichTextAndOneLineBreak) {
  auto w = calculated(11);
  const fs::path file = folder() / "report.rtf";
  services.answerFileDialog(file.string());
  w->mnuFileSaveAs.click();
  ASSERT_EQ(services.fileDialogs().size(), 1u);
  EXPECT_EQ(services.fileDialogs()[0].title, text(1001));
  EXPECT_EQ(services.fileDialogs()[0].filter, "RichTextFormat (*.rtf)|*.rtf");
  // The report is built a second time for the comparison, so the same window must yield the same
  // text again.
  EXPECT_EQ(fileText(file), reportBox(*w).textRTF() + "\r\n");
  EXPECT_TRUE(w->bNoDefault);
  // The form that the command used must be gone from the application once the file is written.
  for (forms::Form* form : app.forms()) EXPECT_NE(form->name(), "frmUtskr");
}

TEST_F(RichTextReportTest, ACancelWritesNothingAndTheNextReportStartsAfresh) {
  auto w = calculated(11);
  services.cancelFileDialog();
  w->mnuFileSaveAs.click();
  EXPECT_TRUE(services.messages().empty());
  std::size_t rtfFiles = 0;
  // Each comparison adds 0 or 1; the folder also holds the database, so files are picked by their
  // extension.
  for (const auto& entry : fs::directory_iterator(folder())) rtfFiles += entry.path().extension() == ".rtf";
  EXPECT_EQ(rtfFiles, 0u);

  const fs::path file = folder() / "again.rtf";
  services.answerFileDialog(file.string());
  w->mnuFileSaveAs.click();
  // Equality with one freshly built report shows that nothing of the cancelled one was carried
  // over into this file.
  EXPECT_EQ(fileText(file), reportBox(*w).textRTF() + "\r\n");
}

// A report whose text cannot be written is not offered for saving: the error box ends the Save as.
TEST_F(RichTextReportTest, AReportThatFailsIsNeitherOfferedNorSaved) {
  auto w = calculated(11);
  // Replacing the database after the calculation makes the report itself fail and not the filling
  // of the window.
  gdbData = dao::Database();
  services.answerMessageBox(forms::MsgResult::OK);
  w->mnuFileSaveAs.click();
  ASSERT_EQ(services.messages().size(), 1u);
  EXPECT_EQ(services.messages()[0].prompt.substr(0, 4), "91\r\n");
  EXPECT_TRUE(services.fileDialogs().empty());
  EXPECT_TRUE(w->isLoaded());
  for (forms::Form* form : app.forms()) EXPECT_NE(form->name(), "frmUtskr");
}

}  // namespace
}  // namespace turningtest
