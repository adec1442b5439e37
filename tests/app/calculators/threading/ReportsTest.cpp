// SPDX-License-Identifier: MIT
// The threading window's two reports: the values converted by standard and units, the rows of the
// print sheet from its hardness row, the rich text with its runs (also for long single-point tables),
// the notes, and both reports of cleared results.
#include <gtest/gtest.h>

#include "ThreadingTest.h"
#include "app/calculators/skeleton/ReportValues.h"
#include "app/core/modQuorix.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/sheet/SheetDocument.h"

namespace threadingtest {
namespace {

using namespace modQuorix;

// Each test starts with the threads fixture open, so a window created in the test finds its
// groups, grades and pitches. The helpers take a window through one calculation and then look up a
// line or its character format in the rich text by caption, so a test need not count lines.
class ReportsTest : public ThreadingTest {
 protected:
  ReportsTest() { useFixtureDatabase(); }

  // Group P1 (or standard EN and material C45), grade XA05, one point, a calculation whose lead the
  // test gives (3 mm), with `nap` passes.
  std::shared_ptr<TestThreading> calculated(bool inch = false, bool viaMaterial = false,
                                            const char* nap = "4") {
    // Both ways end at grade XA05 with one point: the group way picks the points entry by its text
    // "1", the material way by list index 0. The check for messages does not stop the test, so the
    // window is returned even after a refusal.
    auto w = openWindow(inch);
    if (viaMaterial) {
      w->cboMtrlstnd.choose("EN");
      w->cboMaterial.choose("C45");
      w->cboGrade.choose("XA05");
      w->cboPoints.choose(0);
    } else {
      choose(*w, "P1", "XA05", "1");
    }
    w->txtd.setText(inch ? "0.8" : "20");
    w->txtnap.setText(nap);
    w->cmdCalc.click();
    EXPECT_TRUE(prompts().empty());
    return w;
  }

  // The report line that begins with `caption`.
  static std::string lineOf(const richtext::RichTextBox& box, const std::string& caption) {
    // Only a match at position 0 counts, so a caption inside another line is passed over, and the
    // first match wins. Without a match the result names the caption, which keeps a failed
    // comparison readable and distinct from an empty line.
    for (const std::string& line : lines(box.text()))
      if (line.rfind(caption, 0) == 0) return line;
    return "(no line " + caption + ")";
  }

  // The format of the characters of the line that begins with `caption`.
  static richtext::CharFormat formatOf(const richtext::RichTextBox& box, const std::string& caption) {
    const std::string text = box.text();
    // The search includes the line break in front, so a caption on the very first line of the text
    // is not found and gives a default format. `at` counts bytes while the formats are indexed by
    // character, and signs such as the degree sign can take several bytes. The text up to and
    // including the line break is therefore turned into a character count, which is the index of
    // the caption's first character.
    const std::size_t at = text.find("\r\n" + caption);
    if (at == std::string::npos) return {};
    const long characters = richtext::RichTextBox::characterCount(text.substr(0, at + 2));
    return box.charFormats()[static_cast<std::size_t>(characters)];
  }
};

TEST_F(ReportsTest, DiameterPitchAndLeadAreAlsoShownInTheOtherSystemWhereTheStandardDiffers) {
  const std::string thread = "/" + text(1250), rev = text(1263), inch = text(1046);
  // The lead needs two expected texts because the reports differ when both units are shown: the
  // rich text writes "/r" where the sheet writes text 1263. With one unit both use text 1263.
  struct Case {
    const char* name;
    bool inch;
    const char* standard;
    std::string diameter, pitchText, pitchSheet, leadText, leadSheet;
  } cases[] = {
      {"metric, M", false, "M", "20 mm", "1.5 mm" + thread, "1.5 mm" + thread, "3.00 mm/" + rev,
       "3.00 mm/" + rev},
      {"metric, I", false, "I", "0.787 " + inch + " (20 mm)", "1.5 t.p.i (16.93 mm" + thread + ")",
       "1.5 t.p.i (16.93 mm" + thread + ")", "0.1181 " + inch + "/r (3.00 mm/r)",
       "0.1181 " + inch + "/" + rev + " (3.00 mm/" + rev + ")"},
      {"metric, another", false, "X", "0.787 " + inch + " (20 mm)", "1.5 t.p.i (16.93 mm" + thread + ")",
       "1.5 t.p.i (16.93 mm" + thread + ")", "0.1181 " + inch + "/r (3.00 mm/r)",
       "0.1181 " + inch + "/" + rev + " (3.00 mm/" + rev + ")"},
      {"inch, M", true, "M", "20.32 mm (0.8 " + inch + ")", "1.5 mm" + thread + " (16.93 t.p.i)",
       "1.5 mm" + thread + " (16.93 t.p.i)", "3.00 mm/r (0.1181 " + inch + "/r)",
       "3.00 mm/" + rev + " (0.1181 " + inch + "/" + rev + ")"},
      {"inch, I", true, "I", "0.8 " + inch, "1.5 t.p.i", "1.5 t.p.i", "0.1181 " + inch + "/" + rev,
       "0.1181 " + inch + "/" + rev},
      {"inch, another", true, "X", "20.32 mm (0.8 " + inch + ")", "1.5 mm" + thread + " (16.93 t.p.i)",
       "1.5 mm" + thread + " (16.93 t.p.i)", "3.00 mm/r (0.1181 " + inch + "/r)",
       "3.00 mm/" + rev + " (0.1181 " + inch + "/" + rev + ")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = openWindow(c.inch);
    choose(*w, "P1", "XA05", "1");
    w->txtd.setText(c.inch ? "0.8" : "20");
    // Replacing the calculation fixes the lead at 3 mm, so the expected texts do not depend on the
    // formula.
    w->results = [](Rennick::TurningComponent& r) {
      r.LeadHelix = 3;
      return true;
    };
    w->cmdCalc.click();
    // The standard is changed only after the calculation, which shows that the reports read it
    // when they are made.
    w->setStandard(c.standard);
    const sheet::SheetDocument sheet = printPreview(*w);
    // The hardness row of a start with a material group and without a host; the next test covers
    // the other starts.
    constexpr int H = 10;
    EXPECT_EQ(sheet.text(5, H + 8), c.diameter);
    EXPECT_EQ(sheet.text(5, H + 9), c.pitchSheet);
    EXPECT_EQ(sheet.text(5, H + 11), c.leadSheet);
    const richtext::RichTextBox box = reportBox(*w);
    EXPECT_EQ(lineOf(box, w->lblParam(2).caption()), w->lblParam(2).caption() + "\t\t\t\t" + c.diameter);
    EXPECT_EQ(lineOf(box, text(1220)), text(1220) + "\t\t\t\t\t" + c.pitchText);
    EXPECT_EQ(lineOf(box, w->lblRes(4).caption()), w->lblRes(4).caption() + "\t\t\t\t" + c.leadText);
    dismiss(*w);
  }
}

// Rows 2 to 8 stay in place, while the hardness row H and what follows it move together. A start
// from a host adds two rows and a choice by standard and material adds two more, so H runs from 10
// to 10 + 2 + 2 = 14. A row added above the hardness changes H; one added below it changes the
// offsets.
TEST_F(ReportsTest, TheSheetsRowsFollowItsHardnessRow) {
  struct Case {
    const char* name;
    bool viaMaterial;
    bool host;
    int H;
  } cases[] = {
      {"a group", false, false, 10},
      {"a group, from a host", false, true, 12},
      {"a standard and material", true, false, 12},
      {"a standard and material, from a host", true, true, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The host flag and product are globals, set before the window opens. With the flag on, row 8
    // carries the product followed by ", " instead of the caption in capitals.
    modQuorix::gbFromHost = c.host;
    modQuorix::gsProduct1 = "Lathe";
    auto w = calculated(false, c.viaMaterial);
    const sheet::SheetDocument sheet = printPreview(*w);
    const int H = c.H;
    EXPECT_EQ(sheet.text(4, 2), text(1045) + " " + text(1240) + " (" + LowerCase(text(1200)) + "=M)");
    EXPECT_EQ(sheet.text(3, 5), text(1090) + " " + UpperCase(text(1077)));
    EXPECT_TRUE(sheet.font(3, 5).bold);
    EXPECT_EQ(sheet.text(3, 6), w->lblHeader.caption());
    EXPECT_EQ(sheet.text(3, 8), c.host ? "Lathe, " : UpperCase(w->Label1(0).caption()));
    EXPECT_EQ(sheet.text(3, H), w->lblLabel(2).caption());
    EXPECT_EQ(sheet.text(3, H + 2), UpperCase(text(1209)));
    EXPECT_EQ(sheet.text(5, H + 4), "MM1-150");
    EXPECT_EQ(sheet.text(3, H + 14), UpperCase(w->Label1(2).caption()));
    EXPECT_TRUE(sheet.border(3, H + 14).top);
    EXPECT_EQ(sheet.text(5, H + 15), w->lblVc.caption() + " m/min");
    EXPECT_EQ(sheet.text(5, H + 18), w->lblShim.caption() + " \u00B0 (" + text(1241) + ")");
    EXPECT_EQ(sheet.text(5, H + 20), "4");
    EXPECT_EQ(sheet.text(3, H + 22), text(1243));
    EXPECT_EQ(sheet.text(3, H + 23), text(1252));
    EXPECT_EQ(sheet.text(4, H + 25), text(1234));
    EXPECT_TRUE(sheet.font(4, H + 25).underline);
    EXPECT_EQ(sheet.text(4, H + 26), text(1236));
    // Row r of the grid lands on sheet row H + 26 + r. Two heading rows and four passes make 6
    // grid rows, so with H = 10 the last pass stands on row 10 + 25 + 6 = 41.
    const int last = H + 25 + w->fgap.rows();
    EXPECT_EQ(sheet.text(4, last), "4");
    EXPECT_EQ(sheet.text(6, last), w->fgap.textMatrix(w->fgap.rows() - 1, 2));
    EXPECT_TRUE(sheet.border(3, last).left);
    EXPECT_TRUE(sheet.border(6, last).right);
    EXPECT_TRUE(sheet.border(5, last).bottom);
    // The row above the last one must have no bottom border, or the box would look closed one pass
    // too early.
    EXPECT_FALSE(sheet.border(5, last - 1).bottom);
    EXPECT_EQ(sheet.maxRows(), last);
    // Room for the table's pass heading and a value with its inch value, in every language.
    EXPECT_EQ(sheet.colWidth(4), 11);
    EXPECT_EQ(sheet.colWidth(6), 12);
    dismiss(*w);
    // The flag outlives the window, so it is put back before the next case or test opens one.
    modQuorix::gbFromHost = false;
  }
}

// The expected lines are built from the window's captions and the language texts, so the test pins
// down order, blank lines and the number of tabs rather than the wording.
TEST_F(ReportsTest, TheRichTextLineByLine) {
  auto w = calculated();
  const std::vector<std::string> all = lines(reportBox(*w).text());
  const std::vector<std::string> expected = {
      "",
      "",
      text(1045) + " " + text(1240) + " (" + LowerCase(text(1200)) + "=M)\t\t\t\t\t\t" + TodayText(),
      "",
      text(1090) + " " + UpperCase(text(1077)),
      w->lblHeader.caption(),
      "",
      "",
      UpperCase(w->Label1(0).caption()),
      w->lblLabel(1).caption() + " P1\tMedium-carbon steel",
      w->lblLabel(2).caption() + "\t\t\t\t\t180 HB",
      "",
      UpperCase(text(1209)),
      w->Label1(3).caption() + "\t\t\t\tXA05",
      text(1247) + "\t\t\t\t\tMM1-150",
      w->lblParam(1).caption() + "\t\t\t\t1",
      "",
      UpperCase(text(1248)),
      w->lblParam(2).caption() + "\t\t\t\t20 mm",
      text(1220) + "\t\t\t\t\t1.5 mm/" + text(1250),
      w->lblParam(4).caption() + "\t\t\t\t1",
      w->lblRes(4).caption() + "\t\t\t\t" + w->lblLeadHelix.caption() + " mm/" + text(1263),
      w->lblRes(6).caption() + "\t\t\t\t\t" + w->lblHelixAngle.caption() + " \u00B0",
      "",
      UpperCase(w->Label1(2).caption()),
      w->lblRes(0).caption() + "\t\t\t" + w->lblVc.caption() + " m/min",
      w->lblRes(2).caption() + "\t\t\t" + w->lbln.caption() + " " + w->lblRes(3).caption(),
      w->lblRes(8).caption() + "\t\t\t1 \u00B0(" + text(1241) + ")",
      w->lblParam(6).caption() + "\t\t4",
      w->lblRes(10).caption() + "\t\t\t\t1.5 mm",
      text(1243),
      text(1252),
      "",
      text(1234),
      text(1236) + "\t\t\t" + text(1237) + "\t\t" + text(1238),
      "\t\t\t[mm] / [" + text(1046) + "]\t[mm] / [" + text(1046) + "]",
  };
  // Stops the test here when lines are missing, because the loop below indexes `all` by the
  // expected positions.
  ASSERT_GE(all.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(all[i], expected[i]) << "line " << i;
  // Grid rows 0 and 1 are headings, so the first pass is row 2.
  EXPECT_EQ(all[expected.size()], "1\t\t\t" + w->fgap.textMatrix(2, 1) + "\t\t" + w->fgap.textMatrix(2, 2));
  // 36 lines up to the units heading, 4 passes and the empty piece after the final line break make
  // 41.
  EXPECT_EQ(all.size(), expected.size() + 4 + 1) << "four passes, and the text ends with a line break";
  EXPECT_EQ(all.back(), "");
}

// Fault mended: the result runs of the rich text held 12 passes, so that Save As failed for a longer
// table; the database recommends up to 27 infeeds for one point.
TEST_F(ReportsTest, EveryPassOfALongTableIsWrittenAndFormatted) {
  // 12 and 13 lie on either side of the former limit, and 27 is the longest table named above.
  // Grade XN00 has no HMAX in the fixture.
  for (const char* passes : {"12", "13", "27"}) {
    SCOPED_TRACE(passes);
    auto w = openWindow();
    choose(*w, "P1", "XN00", "1");
    w->txtd.setText("20");
    w->txtnap.setText(passes);
    w->cmdCalc.click();
    const richtext::RichTextBox box = reportBox(*w);
    EXPECT_TRUE(prompts().empty());
    // The tabs after the number keep the search on the pass line; the bare number could also match
    // another line that starts with the same digits.
    const std::string last = std::string(passes) + "\t\t\t";
    EXPECT_EQ(formatOf(box, last).size, 12) << "the last pass is a result run";
    EXPECT_TRUE(formatOf(box, "\t\t\t[mm]").underline);
    EXPECT_EQ(formatOf(box, "\t\t\t[mm]").size, 12);
    EXPECT_TRUE(formatOf(box, text(1234)).underline);
    EXPECT_EQ(formatOf(box, w->lblRes(0).caption()).size, 12);
    EXPECT_TRUE(formatOf(box, UpperCase(text(1248))).bold);
    dismiss(*w);
  }
}

// Typing another diameter after the calculation is enough to clear the results, without a second
// click. The reports are still made: captions and units stay, the values between them are empty
// and the pass table is left out.
TEST_F(ReportsTest, ClearedResultsGiveEveryLabelAndNoTableLines) {
  auto w = calculated();
  w->txtd.setText("24");
  const richtext::RichTextBox box = reportBox(*w);
  const std::vector<std::string> all = lines(box.text());
  EXPECT_EQ(all[all.size() - 2], text(1234)) << "the text ends with the table's caption";
  EXPECT_TRUE(formatOf(box, text(1234)).underline);
  EXPECT_EQ(lineOf(box, w->lblRes(0).caption()), w->lblRes(0).caption() + "\t\t\t m/min");
  // An empty shim gets the note of text 1251, as a shim of 3 does in the next test; the calculated
  // shim of 1 gets text 1241.
  EXPECT_EQ(lineOf(box, w->lblRes(8).caption()),
            w->lblRes(8).caption() + "\t\t\t \u00B0(" + text(1251) + ")");

  const sheet::SheetDocument sheet = printPreview(*w);
  constexpr int H = 10;
  EXPECT_EQ(sheet.text(5, H + 15), " m/min");
  // Without grid rows the sheet ends on the table's caption, row 10 + 25 = 35, instead of row 41
  // with four passes.
  EXPECT_EQ(sheet.maxRows(), H + 25);
  EXPECT_TRUE(sheet.border(5, H + 25).bottom) << "the box closes on the table's caption";
}

TEST_F(ReportsTest, TheShimNoteAndTheUnitNoteFollowTheResultAndTheUnits) {
  auto w = calculated(true);
  // The report reads the shim from the label, so setting the caption is enough to change the note.
  w->lblShim.setCaption("3");
  const richtext::RichTextBox box = reportBox(*w);
  EXPECT_NE(lineOf(box, w->lblRes(8).caption()).find("(" + text(1251) + ")"), std::string::npos);
  EXPECT_EQ(lineOf(box, text(1242)), text(1242));
  // Comparing three characters is enough to tell a found title line from the "(no line" answer of
  // lineOf. The standard and the date that follow are not checked here.
  EXPECT_EQ(lineOf(box, text(1046) + " " + text(1240)).substr(0, 3), text(1046).substr(0, 3));
}

}  // namespace
}  // namespace threadingtest
