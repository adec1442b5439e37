// SPDX-License-Identifier: MIT
// The infeed table: the stored passes of a multi-point insert, the one pass of the total infeed, the
// component's depths of a single-point insert, the grid's width, its headings after a language change,
// and the unit switch, which converts what is shown and leaves the table.
#include <gtest/gtest.h>

#include "ThreadingTest.h"
#include "app/core/modQuorix.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"

namespace threadingtest {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Calculates in the threading window and compares the grid's cells, width and alignment with
// expected rows. The helper calculated() brings a window to a finished calculation without any
// message box, and mm() turns a shown cell back into a number. Rows of two points come from stored
// infeeds, rows of one point from the total infeed or the component's depths. The later tests take
// a copy of the rows, switch language or unit, and expect the same rows again, since the cells
// carry both millimetres and inches.
class InfeedTableTest : public ThreadingTest {
 protected:
  InfeedTableTest() { useFixtureDatabase(); }

  std::shared_ptr<TestThreading> calculated(const std::string& grade, const std::string& points,
                                            const std::string& nap, bool inch = false, double pitch = 1.5) {
    auto w = openWindow(inch, "MM", pitch);
    choose(*w, "P1", grade, points);
    w->txtd.setText(inch ? "0.8" : "20");
    // Choosing the points entry fills txtnap, so the wanted passes are typed after it.
    w->txtnap.setText(nap);
    w->cmdCalc.click();
    EXPECT_TRUE(prompts().empty());
    return w;
  }

  // A cell's millimetre value, before " / ".
  double mm(const std::string& cell) const {
    // An unreadable cell gives -1, which fails the check that the depths grow.
    return runtime::parseNumber(cell.substr(0, cell.find(" / ")), runtime::currentLocale()).value_or(-1);
  }
};

// The third column adds up the second: 0.1, 0.18, 0.25 and so on to 0.36 after five passes. A
// request for 7 is cut to five rows, and one for 0 still gives the first row; it gets this far
// because Calculate does not check the passes of two points.
TEST_F(InfeedTableTest, AMultiPointInsertShowsTheStoredInfeedsOfAtMostFivePasses) {
  struct Case {
    const char* name;
    const char* nap;
    Rows rows;
  } cases[] = {
      {"two passes", "2", {{"1", "0.1 / 0.0039", "0.1 / 0.004"}, {"2", "0.08 / 0.0031", "0.18 / 0.007"}}},
      {"seven passes: five shown",
       "7",
       {{"1", "0.1 / 0.0039", "0.1 / 0.004"},
        {"2", "0.08 / 0.0031", "0.18 / 0.007"},
        {"3", "0.07 / 0.0028", "0.25 / 0.010"},
        {"4", "0.06 / 0.0024", "0.31 / 0.012"},
        {"5", "0.05 / 0.0020", "0.36 / 0.014"}}},
      {"no passes: the first all the same", "0", {{"1", "0.1 / 0.0039", "0.1 / 0.004"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = calculated("XA05", "2", c.nap);
    EXPECT_EQ(passRows(*w), c.rows);
    // Row 2 is the first pass, below the two heading rows.
    EXPECT_EQ(w->fgap.cellAlignment(2, 1), forms::Alignment::Left) << "the stored rows keep the grid's";
    dismiss(*w);
  }
}

TEST_F(InfeedTableTest, OnePassOfASinglePointInsertIsTheTotalInfeed) {
  struct Case {
    const char* name;
    const char* nap;
    bool inch;
  } cases[] = {
      {"metric", "1", false},
      {"inch: still millimetres first", "1", true},
      {"a passes text of 1.0", "1.0", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = calculated("XZ00", "1", c.nap, c.inch);
    EXPECT_EQ(passRows(*w), (Rows{{"1", "1.5 / 0.0591", "1.5 / 0.059"}}));
    EXPECT_EQ(w->fgap.cellAlignment(2, 2), forms::Alignment::Center);
    dismiss(*w);
  }
}

// The infeeds of a single-point insert are the differences of the shown depths, so the table adds
// up; and the last depth is the total infeed.
TEST_F(InfeedTableTest, ASinglePointInsertShowsTheComponentsDepthAfterEveryPass) {
  // A number of passes with a half goes to the even number: 2.5 gives 2 rows, 3.5 gives 4.
  struct Case {
    const char* name;
    const char* grade;
    double pitch;
    const char* nap;
    size_t passes;
    const char* lastDepth;
  } cases[] = {
      {"four passes of 1.5 mm", "XA05", 1.5, "4", 4, "1.50 / 0.059"},
      {"no largest infeed", "XN00", 1.5, "4", 4, "1.50 / 0.059"},
      // Fault mended: a passes text with a half made the table disagree with the component's passes.
      {"2.5 passes: two", "XN00", 1, "2.5", 2, "1.00 / 0.039"},
      {"3.5 passes: four", "XN00", 1, "3.5", 4, "1.00 / 0.039"},
      {"27 passes", "XN00", 1.5, "27", 27, "1.50 / 0.059"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = calculated(c.grade, "1", c.nap, false, c.pitch);
    const Rows rows = passRows(*w);
    ASSERT_EQ(rows.size(), c.passes);
    EXPECT_EQ(rows.back()[2], c.lastDepth);
    double previous = 0;
    for (size_t k = 0; k < rows.size(); ++k) {
      SCOPED_TRACE("pass " + rows[k][0]);
      EXPECT_EQ(rows[k][0], std::to_string(k + 1));
      const double depth = mm(rows[k][2]);
      EXPECT_GT(depth, previous) << "no pass of 0.00";
      // Shown depths of 0.50 and 0.87 would need an infeed of 0.37 here, even where the unrounded
      // infeed rounds to 0.38.
      EXPECT_EQ(rows[k][1].substr(0, rows[k][1].find(" / ")),
                runtime::formatNumber(depth - previous, "0.00"));
      // The inch half is worked out from the shown millimetres: 1.50 / 25.4 gives 0.059.
      EXPECT_EQ(rows[k][2],
                runtime::formatNumber(depth, "0.00") + " / " + runtime::formatNumber(depth / 25.4, "0.000"));
      previous = depth;
    }
    for (int col = 0; col < 3; ++col)
      EXPECT_EQ(w->fgap.cellAlignment(w->fgap.rows() - 1, col), forms::Alignment::Center);
    dismiss(*w);
  }
}

TEST_F(InfeedTableTest, TheTableHasTwoHeadingRowsAndWidensForItsScrollBar) {
  // Seven passes fit the plain width; with the eighth the grid grows by 205 for the scroll bar.
  struct Case {
    const char* nap;
    int width;
  } cases[] = {{"7", 4300}, {"8", 4505}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nap);
    auto w = calculated("XN00", "1", c.nap);
    EXPECT_EQ(w->fgap.width(), c.width);
    EXPECT_EQ(w->fgap.fixedRows(), 2);
    EXPECT_EQ(w->fgap.colWidth(0), 1000);
    EXPECT_EQ(w->fgap.colWidth(1), 1600);
    EXPECT_EQ(w->fgap.textMatrix(0, 0), text(1236));
    EXPECT_EQ(w->fgap.textMatrix(0, 2), text(1238));
    EXPECT_EQ(w->fgap.textMatrix(1, 0), "");
    EXPECT_EQ(w->fgap.textMatrix(1, 1), "[mm] / [" + text(1046) + "]");
    EXPECT_EQ(w->fgap.cellAlignment(1, 2), forms::Alignment::Center);
    dismiss(*w);
  }
}

TEST_F(InfeedTableTest, ALanguageChangeRewritesTheHeadingsAndKeepsThePasses) {
  auto w = calculated("XA05", "1", "4");
  const Rows passes = passRows(*w);
  w->mnuGER.click();
  EXPECT_EQ(w->fgap.textMatrix(0, 1), text(1237));
  EXPECT_EQ(w->fgap.textMatrix(1, 2), "[mm] / [" + text(1046) + "]");
  EXPECT_EQ(passRows(*w), passes);
  EXPECT_EQ(w->lblRes(5).caption(), "mm/" + text(1263));
  // Results cleared: the table stays empty whatever the language.
  w->txtd.setText("24");
  // Clearing takes the heading rows away too, so the switch back to English must not write them
  // again.
  EXPECT_EQ(w->fgap.rows(), 0);
  EXPECT_EQ(w->lblap.caption(), "1.5") << "the total infeed stays";
  w->mnuENG.click();
  EXPECT_EQ(w->fgap.rows(), 0);
  EXPECT_EQ(w->caption(), text(1020));
}

TEST_F(InfeedTableTest, TheUnitSwitchConvertsWhatIsShownAndLeavesTheTable) {
  auto w = openWindow();
  choose(*w, "P1", "XA05", "1");
  w->txtd.setText("20");
  w->results = [](Rennick::TurningComponent& c) {
    // The label shows VcRound, and the unit switch converts that value: 120 m/min gives 394
    // ft/min, where 121.7 would give 399.
    c.VcRound = 120, c.vc = 121.7, c.n = 1909.9, c.LeadHelix = 3, c.lambda = 2.73, c.Shim = 3;
    return true;
  };
  modQuorix::gbShowTooltip = true;
  w->cmdCalc.click();
  const Rows passes = passRows(*w);
  struct Step {
    const char* name;
    // Refers into the window, so the steps are built after it and must not outlive it.
    forms::Menu& item;
    const char *diameter, *speed, *lead, *total, *unit;
  } steps[] = {
      {"to inch", w->mnuInch, "0.787", "394", "0.1181", "0.059", "ft/min"},
      {"inch again: nothing", w->mnuInch, "0.787", "394", "0.1181", "0.059", "ft/min"},
      {"back to metric", w->mnuMetric, "20", "120", "3.00", "1.5", "m/min"},
  };
  // The steps build on each other in one window. A second conversion to inch would turn 0.787 into
  // 0.031, and the way back starts from rounded texts such as 394 ft/min, yet must land on 120.
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    s.item.click();
    EXPECT_EQ(w->txtd.text(), s.diameter);
    EXPECT_EQ(w->lblVc.caption(), s.speed);
    EXPECT_EQ(w->lblLeadHelix.caption(), s.lead);
    EXPECT_EQ(w->lblap.caption(), s.total);
    EXPECT_EQ(w->lblRes(1).caption(), s.unit);
    EXPECT_EQ(w->lblVc.toolTipText(), "");
    EXPECT_EQ(w->lbln.caption(), "1910");
    EXPECT_EQ(w->lbln.toolTipText(), "1909.9") << "unit-free values keep their tips";
    EXPECT_EQ(w->lblHelixAngle.caption(), "2.7");
    EXPECT_EQ(passRows(*w), passes);
  }
  modQuorix::gbShowTooltip = false;
}

TEST_F(InfeedTableTest, CtrlF9SwitchesTheHiddenValuesOffAndEmptiesTheirTips) {
  modQuorix::gbShowTooltip = true;
  auto w = calculated("XA05", "1", "4");
  EXPECT_FALSE(w->lblHelixAngle.toolTipText().empty());
  int f9 = 120;
  // 120 is the key code of F9 and 2 the Ctrl bit. The key itself clears the global flag, so no
  // reset follows.
  w->pressKey(f9, 2);
  EXPECT_FALSE(modQuorix::gbShowTooltip);
  for (forms::Label* label : {&w->lblVc, &w->lblLeadHelix, &w->lbln, &w->lblHelixAngle})
    EXPECT_EQ(label->toolTipText(), "") << label->displayName();
}

}  // namespace
}  // namespace threadingtest
