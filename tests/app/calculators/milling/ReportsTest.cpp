// SPDX-License-Identifier: MIT
// The milling window's print sheet and rich-text report: which rows and lines, in which order and
// looks, from what the window shows.
#include <gtest/gtest.h>

#include "MillingTest.h"
#include "app/core/Language.h"
#include "app/core/modQuorix.h"
#include "app/core/windows/frmUtskr.h"
#include "platform/richtext/RichTextBox.h"

namespace millingtest {
namespace {

using namespace modQuorix;

// Runs a calculation with fixed results, then compares the printed output with the captions on the
// same window. Expected labels are taken from the window and the language texts, so the tests hold
// the layout and the values but not the wording.
class ReportsTest : public MillingTest {
 protected:
  ReportsTest() { useFixtureDatabase(); }

  // Code `iFormel` calculated with a standard and material (EN, C15) or the group P1, grade MP25, and
  // results the test gives.
  std::shared_ptr<TestMilling> calculated(int iFormel, bool standard) {
    // The switch is on only while the window opens, which is when the example inputs are filled
    // in. It goes off again so that windows opened later are not affected.
    gbShowDefault = true;
    auto w = openWindow(iFormel);
    gbShowDefault = false;
    if (standard) {
      w->cboMtrlstnd.choose("EN");
      w->cboMaterial.choose("C15");
    } else {
      w->cboQRG.choose("P1");
    }
    w->cboGrade.choose("MP25");
    if (gbFromHost) {  // a host's window gets no example values
      // The first pair is spelled out to fix the element type; the others can then be plain
      // braces.
      for (auto [box, value] : {std::pair{&w->txtHex, "0.2"},
                                {&w->txtd, "125"},
                                {&w->txtKriCD3, "45"},
                                {&w->txtz, "8"},
                                {&w->txtap, "3"},
                                {&w->txtaeDm, "100"},
                                {&w->txtaeiDw, "0"}})
        box->setText(value);
    }
    // Replaces the component's method, so the output depends on these numbers alone. The exact
    // speed 251 and the rounded 250 differ on purpose of the check: the sheet must show 250.
    // Likewise a power of 12.4 must appear as 12.
    w->results = [](Rennick::MillingComponent& c) {
      c.vc = 251, c.VcRound = 250, c.n = 637, c.vf = 1529, c.Vfm = 2000, c.q = 459, c.Pc = 12.4, c.Mc = 186;
      c.fz = 0.3, c.hex = 0.2, c.hm = 0.15, c.Dap = 125, c.Kc = 2100;
      return true;
    };
    w->cmdCalc.click();
    return w;
  }

  // Writes the report into a holder form that is loaded but not shown. The box is copied out
  // before the holder is unloaded, so the result outlives the form.
  richtext::RichTextBox reportBox(TestMilling& window) {
    auto holder = app.create<frmUtskr>();
    holder->load();
    holder->ParentForm = window;
    window.WriteReportText(*holder);
    richtext::RichTextBox box = holder->rtxtPrint;
    holder->unload();
    return box;
  }

  // The number of runs (maximal stretches) of each look: bold 12 pt, 12 pt, bold at the default size.
  struct Runs {
    int headings = 0, values = 0, labels = 0;
  };
  static Runs runsOf(const richtext::RichTextBox& box) {
    Runs runs;
    const auto& formats = box.charFormats();
    const richtext::CharFormat plain;
    for (std::size_t i = 0; i < formats.size(); ++i) {
      const richtext::CharFormat& f = formats[i];
      // A run is counted at its first character, and a character that looks like the one before it
      // is skipped. Three bold 12 pt characters, one plain and two more bold 12 pt ones therefore
      // give two headings.
      if (i > 0 && formats[i - 1] == f) continue;
      if (f.bold && f.size == 12) ++runs.headings;
      if (!f.bold && f.size == 12) ++runs.values;
      // Text that is neither bold nor 12 pt falls into none of the three counts, but it still
      // separates the runs on either side.
      if (f.bold && f.size == plain.size) ++runs.labels;
    }
    return runs;
  }
};

TEST_F(ReportsTest, TheSheetRowsWithAStandardWithoutUnits) {
  auto w = calculated(11, true);
  const sheet::SheetDocument sheet = printPreview(*w);
  EXPECT_EQ(sheet.maxRows(), 36);
  EXPECT_EQ(sheet.text(3, 10), text(1090)) << "as stored, not in capitals";
  EXPECT_TRUE(sheet.font(3, 10).bold);
  EXPECT_EQ(sheet.text(3, 11), "");
  // Each entry is a row with its label in column 3 and its value in column 5. The results start at
  // row 30 and take one row for every two label indices, so lblRes(6) stands in row 33 and
  // lblRes(12) in row 36.
  const std::pair<int, std::pair<std::string, std::string>> rows[] = {
      {12, {w->lblLabel(4).caption(), "EN"}},
      {13, {w->lblLabel(3).caption(), "C15"}},
      {14, {"QRG = P1", "Low-carbon steel"}},
      {15, {w->lblLabel(2).caption(), "150"}},
      {16, {w->Label1(3).caption(), "MP25"}},
      {18, {text(1095), ""}},
      {19, {w->lblParam(2).caption(), "0.2"}},  // hex, the feed entered last at the start
      {20, {w->lblParam(6).caption(), "125"}},
      {21, {w->lblParam(8).caption(), "45"}},
      {25, {w->lblParam(14).caption(), "100"}},
      {27, {text(1031), ""}},
      {28, {w->lblParam(0).caption(), "0.30"}},
      {29, {w->lblParam(4).caption(), "0.15"}},
      {30, {w->lblRes(0).caption(), "250"}},
      {33, {w->lblRes(6).caption(), "2000"}},  // the hidden vfm row too
      {34, {w->lblRes(8).caption(), "12"}},
      {36, {w->lblRes(12).caption(), "186"}},
  };
  for (const auto& [row, cells] : rows) {
    SCOPED_TRACE(row);
    EXPECT_EQ(sheet.text(3, row), cells.first);
    EXPECT_EQ(sheet.text(5, row), cells.second);
  }
  // The choice rows have bold labels and 12 pt values, while the hardness row 15 keeps a label
  // that is not bold.
  for (int row : {12, 13, 16}) {
    EXPECT_TRUE(sheet.font(3, row).bold) << row;
    EXPECT_EQ(sheet.font(5, row).size, 12) << row;
  }
  EXPECT_FALSE(sheet.font(3, 15).bold);
}

TEST_F(ReportsTest, TheSheetOfAGroupAndOfAHostAndTheFeedRowsByTheFeedEnteredLast) {
  struct Case {
    const char* name;
    bool standard, host;
    int feedBox;  // focused before the calculation: 0 none
    int rows;
    int parameterFeed;  // lblParam index of the feed among the parameters
    std::pair<int, int> resultFeeds;
  } cases[] = {
      {"a group", false, false, 0, 34, 2, {0, 4}},
      {"a host's products", true, true, 0, 38, 2, {0, 4}},
      {"fz entered last", false, false, 1, 34, 0, {2, 4}},
      {"hm entered last", false, false, 3, 34, 4, {0, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the window is made, because calculated() reads it to decide whether the inputs
    // must be typed.
    gbFromHost = c.host;
    gsProduct1 = "Cutter A";
    gsProduct2 = "";
    auto w = calculated(11, c.standard);
    forms::TextBox* feeds[] = {nullptr, &w->txtfz, &w->txtHex, &w->txthm};
    if (c.feedBox) {
      // The box gets the focus after the calculation and before the preview, so the sheet must
      // look up the feed entered last when it is printed. Moving on to txtz shows that the choice
      // lasts after the focus has left the feed box.
      feeds[c.feedBox]->setFocus();
      w->txtz.setFocus();
    }
    const sheet::SheetDocument sheet = printPreview(*w);
    EXPECT_EQ(sheet.maxRows(), c.rows);
    // The product lines push everything below them down by two rows, which is why a host's sheet
    // has 38 rows and not 36.
    const int shift = c.host ? 2 : 0;
    if (c.host) {
      EXPECT_EQ(sheet.text(3, 12), "Cutter A, ");
    }
    // The last 18 rows keep the same layout, so positions are counted from the end: 34 rows put
    // the heading in row 16, 36 in row 18 and 38 in row 20. The feed follows one row below, and
    // the other two feeds ten and eleven rows below.
    const int parameters = c.rows - 18;  // the parameter heading
    EXPECT_EQ(sheet.text(3, parameters + 1), w->lblParam(c.parameterFeed).caption());
    EXPECT_EQ(sheet.text(3, parameters + 10), w->lblParam(c.resultFeeds.first).caption());
    EXPECT_EQ(sheet.text(3, parameters + 11), w->lblParam(c.resultFeeds.second).caption());
    if (!c.standard) {
      EXPECT_EQ(sheet.text(3, 12 + shift), w->lblLabel(1).caption() + " P1");
    }
    dismiss(*w);
    gbFromHost = false;
  }
}

TEST_F(ReportsTest, TheReportOfAGroupWithoutTheHiddenVfmLine) {
  auto w = calculated(11, false);
  const richtext::RichTextBox box = reportBox(*w);
  const std::string text = box.text();
  const std::string title = modQuorix::GetText(1090);
  // The title starts after exactly 33 characters, and the comparison of the body begins right
  // behind it.
  EXPECT_EQ(text.find(title), 33u);
  const std::string body = text.substr(33 + title.size());
  // With a group and no material, the hardness is the group's own, 180 HB, with its unit. C15 has
  // 150 in the sheet test above.
  const std::string expected = "\r\n\r\n" + w->lblLabel(1).caption() + "\tP1  Low-carbon steel\r\n" +
                               w->lblLabel(2).caption() + "\t\t\t\t180 HB\r\n\r\n\r\n" +
                               w->Label1(3).caption() + "\t\tMP25\r\n\r\n\r\n" + modQuorix::GetText(1095) +
                               "\r\n" + w->lblParam(0).caption() + "\t\t0.30 mm\r\n";
  EXPECT_EQ(body.substr(0, expected.size()), expected);
  // With code 11 the report leaves out vfm, although the print sheet for the same code has a row
  // for it.
  EXPECT_EQ(body.find(w->lblRes(6).caption()), std::string::npos) << "no vfm line";
  EXPECT_TRUE(text.ends_with(w->lblRes(12).caption() + "\t\t\t186 Nm\r\n"));
  const Runs runs = runsOf(box);
  EXPECT_EQ(runs.headings, 4);
  EXPECT_EQ(runs.values, 2);
  EXPECT_EQ(runs.labels, 15);
}

TEST_F(ReportsTest, TheReportOfAStandardWithTheVfmLine) {
  auto w = calculated(21, true);
  const richtext::RichTextBox box = reportBox(*w);
  const std::string text = box.text();
  EXPECT_NE(text.find(w->lblLabel(4).caption() + "\t\tEN\r\n" + w->lblLabel(3).caption() +
                      "\t\t\tC15\r\nQRG = P1  Low-carbon steel\r\n"),
            std::string::npos);
  // Code 21 brings the vfm line into the report, with the 2000 set by calculated().
  EXPECT_NE(text.find(w->lblRes(6).caption() + "\t\t\t\t\t\t2000 "), std::string::npos);
  const Runs runs = runsOf(box);
  EXPECT_EQ(runs.headings, 5);
  EXPECT_EQ(runs.values, 4);
  EXPECT_EQ(runs.labels, 16);
}

}  // namespace
}  // namespace millingtest
