// SPDX-License-Identifier: MIT
// The start feed and its slider from the capacity tables (product families, both ends of a diameter
// band, the indexed-drill fallback, no range, the ejector's smallest drill, inch units, a decimal
// comma), the diameter range in the tool tips, and the indexable insert drill's geometries.
#include <gtest/gtest.h>

#include "DrillingTest.h"
#include "app/core/modQuorix.h"
#include "platform/runtime/NumberLocale.h"

namespace drillingtest {
namespace {

using namespace modQuorix;
using forms::MsgResult;

// Checks how the diameter step fills the feed box, its slider and its percentage from the
// fixture's capacity tables, and which diameter range the tips show. A test opens a window with a
// group and grade, enterDiameter() types a diameter and presses Enter, and the outcome is read
// back from the controls. GeometryTest adds the geometry list of the indexable insert drill, whose
// preselection depends on globals set before the window opens.
class StartFeedTest : public DrillingTest {
 protected:
  StartFeedTest() { useFixtureDatabase(); }
  // The locale is shared by the whole process, so the decimal point is put back for the tests that
  // follow.
  ~StartFeedTest() override { runtime::setCurrentLocale({'.', ','}); }

  // A diameter entered and left with Enter: the diameter step.
  static void enterDiameter(TestDrilling& w, const std::string& dc) {
    w.txtd.setText(dc);
    w.txtd.pressKey(13);
  }
};

TEST_F(StartFeedTest, TheStartFeedAndItsSliderComeFromTheCapacityTables) {
  struct Case {
    const char* name;
    const char* group;
    const char* grade;
    const char* dc;
    bool inch;
    const char* fn;
    // The slider counts hundredths of a millimetre or ten-thousandths of an inch. A feed of 0.2 mm
    // between 0.1 and 0.3 is 20 between 10 and 30; in inches 0.2 / 25.4 = 0.00787 becomes 79,
    // between 39 and 118.
    int min, max, value;
  } cases[] = {
      {"other grades, metric", "P1", "DN20", "14", false, "0.2", 10, 30, 20},
      {"other grades, inch", "P1", "DN20", "0.551", true, "0.0079", 39, 118, 79},
      {"the band's smallest diameter", "P1", "DN20", "10", false, "0.2", 10, 30, 20},
      {"the band's largest diameter", "P1", "DN20", "18", false, "0.2", 10, 30, 20},
      {"grade 6815: families 7361 and 7362", "P1", "6815", "12", false, "0.16", 14, 18, 16},
      {"grade R57K: family 7388", "P1", "R57K", "22", false, "0.26", 24, 28, 26},
      {"other grades: not 7361 or 7362", "P1", "DN20", "20", false, "0.26", 24, 28, 26},
      {"no capacity row: the indexed-drill table", "K1", "DN20", "10", false, "0.12", 8, 16, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = openWithGrade(12, c.group, c.grade, c.inch);
    enterDiameter(*w, c.dc);
    EXPECT_EQ(w->txtfn.text(), c.fn);
    EXPECT_TRUE(w->slfn.enabled());
    EXPECT_EQ(w->slfn.min(), c.min);
    EXPECT_EQ(w->slfn.max(), c.max);
    EXPECT_EQ(w->slfn.value(), c.value);
    EXPECT_EQ(w->lblPr(1).caption(), "100%");
    EXPECT_NE(w->lblPc.caption(), "") << "a start feed calculates";
    dismiss(*w);
  }
  // Checked once for all cases: no message came up, not even where the indexed-drill table had to
  // step in.
  EXPECT_TRUE(prompts().empty());
}

TEST_F(StartFeedTest, WithoutAFeedRangeTheUserIsToldAndTheSliderIsOff) {
  auto w = openWithGrade(12, "P1", "DN20");
  // The answer is queued before Enter, because the message comes up during that key press.
  services.answerMessageBox(MsgResult::OK);
  // 30 lies above 26, the largest diameter that the tips name for P1.
  enterDiameter(*w, "30");
  EXPECT_EQ(prompts(), std::vector<std::string>{text(1185)});
  EXPECT_EQ(services.beeps(), 1);
  EXPECT_EQ(w->sbStatusBar.panelText(1), text(1185));
  EXPECT_FALSE(w->slfn.enabled());
  EXPECT_EQ(w->txtfn.text(), "0");
  EXPECT_TRUE(w->txtfn.hasFocus());
  EXPECT_EQ(w->lblPc.caption(), "") << "no feed: no calculation";
}

TEST_F(StartFeedTest, TheEjectorSystemHasNoDrillBelowItsSmallestDiameter) {
  struct Case {
    const char* name;
    bool ejector;
    const char* dc;
    const char* fn;
  } cases[] = {
      {"ejector, 18.39 mm", true, "18.39", "0"},
      {"ejector, 18.4 mm", true, "18.4", "0.2"},
      {"single tube, 18.39 mm", false, "18.39", "0.2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = openWindow(21);
    // Option 1 is the ejector system, option 0 the single tube.
    w->optSTSEjector(c.ejector ? 1 : 0).setValue(true);
    w->cboQRG.choose("P1");
    // Read between the choice of the group and the diameter, so a difference could come only from
    // the diameter step.
    const int sliderBefore = w->slfn.max();
    enterDiameter(*w, c.dc);
    EXPECT_EQ(w->txtfn.text(), c.fn);
    // Wrapped in std::string to compare the characters; two char pointers would compare addresses.
    if (std::string(c.fn) == "0") {
      EXPECT_EQ(w->slfn.max(), sliderBefore) << "the slider stays";
    }
    dismiss(*w);
  }
  EXPECT_TRUE(prompts().empty()) << "the smallest diameter is passed over silently";
}

TEST_F(StartFeedTest, ADecimalCommaReachesTheQueryAsANumber) {
  runtime::setCurrentLocale({',', '.'});
  auto w = openWithGrade(12, "P1", "DN20");
  // This is 12.5 mm, inside the band from 10 to 18 that gives 0.2. With the comma taken as a
  // thousands sign it would be 125, far beyond the 26 in the tip.
  enterDiameter(*w, "12,5");
  EXPECT_EQ(w->txtfn.text(), "0,2");
  EXPECT_EQ(w->slfn.value(), 20);
  EXPECT_EQ(w->txtd.toolTipText(), text(1186) + " 10 - 26");
}

TEST_F(StartFeedTest, TheDiameterRangeStandsInTheToolTipsOfDc) {
  struct Case {
    const char* name;
    int iFormel;
    const char* group;
    bool inch;
    bool ejector;
    // Inch limits for the groups are the millimetres over 25.4: 10 gives 0.394 and 26 gives 1.024.
    // The ejector's 0.725 is not had by plain rounding, as 18.4 / 25.4 = 0.7244.
    const char* range;  // "" for none
  } cases[] = {
      {"capacity rows of every family", 12, "P1", false, false, "10 - 26"},
      {"in inches", 12, "P1", true, false, "0.394 - 1.024"},
      {"the indexed-drill table", 12, "K1", false, false, "5 - 20"},
      {"no range", 12, "N1", false, false, ""},
      {"the ejector system, whatever the group", 21, "P1", false, true, "18.4 - 65"},
      {"the ejector system in inches", 21, "P1", true, true, "0.725 - 2.559"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = openWindow(c.iFormel, c.inch);
    // Chosen before the group, so the ejector's range has to survive the choice of a group.
    if (c.ejector) w->optSTSEjector(1).setValue(true);
    w->cboQRG.choose(c.group);
    if (w->cboGrade.listIndex() < 0) w->cboGrade.choose(0);
    // No range means an empty tip, without even the leading text.
    const std::string tip = *c.range ? text(1186) + " " + c.range : "";
    EXPECT_EQ(w->txtd.toolTipText(), tip);
    EXPECT_EQ(w->lblParam(0).toolTipText(), tip);
    EXPECT_EQ(w->imgHelp(0).toolTipText(), tip);
    dismiss(*w);
  }
}

class GeometryTest : public StartFeedTest {
 protected:
  // Leaves the host globals alone: a test sets them before this call, since the preselection is
  // made while the window opens and its group and grade are chosen.
  std::shared_ptr<TestDrilling> open(const std::string& grade) {
    gsArea = "'QXE'";
    auto w = CalculatorTest::openWindow<TestDrilling>(13);
    w->cboQRG.choose("S1");
    if (w->cboGrade.listIndex() < 0) w->cboGrade.choose(grade);
    return w;
  }
};

TEST_F(GeometryTest, TheGradesGeometriesWithTheHostsOwnPreselected) {
  // The list's text and sGeometry differ in one case: YH is kept in sGeometry although DX20 does
  // not offer it, so the list shows no choice. ZZ and K' fall back to the first entry.
  struct Case {
    const char* name;
    bool host;
    const char* product;
    const char* chosen;
    const char* geometry;
  } cases[] = {
      {"no host: the first", false, "", "KF", "KF"},
      {"the host's KJ", true, "Tamber drill 12KJ 34", "KJ", "KJ"},
      {"the host's YH, which the grade lacks", true, "Tamber drill 12YH 34", "", "YH"},
      {"a host code that names no geometry: the first", true, "Tamber drill 12ZZ", "KF", "KF"},
      {"a quote in the host's code", true, "Tamber drill 12K' 34", "KF", "KF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gbFromHost = c.host;
    gsGrade = c.host ? "DX20" : "";
    gsProduct1 = c.product;
    auto w = open("DX20");
    EXPECT_TRUE(w->cboWiper.visible());
    // The same two entries in every case: a host geometry that the grade lacks is not added.
    EXPECT_EQ(entries(w->cboWiper), (std::vector<std::string>{"KF", "KJ"}));
    EXPECT_EQ(w->cboWiper.text(), c.chosen);
    EXPECT_EQ(w->sGeometry, c.geometry);
    dismiss(*w);
  }
}

TEST_F(GeometryTest, TheHostsGeometryRecomputesNothingAnotherGivesItsStartFeed) {
  gbFromHost = true;
  gsGrade = "DX20";
  gsProduct1 = "Tamber drill 12KJ";
  gsArea = "'QXE'";
  auto w = CalculatorTest::openWindow<TestDrilling>(13);
  // Typed before the group is chosen, so that choice already finds a diameter to look up a feed
  // for.
  w->txtd.setText("20");
  w->cboQRG.choose("S1");
  EXPECT_EQ(w->cboWiper.text(), "KJ");
  EXPECT_EQ(w->txtfn.text(), "0.08") << "the KJ feed of the diameter step";
  EXPECT_FALSE(w->bGeometryChanged) << "the preselection changed no geometry";
  EXPECT_EQ(w->txtd.toolTipText(), text(1186) + " 14 - 50");

  // Another geometry brings its own feed and range: 0.06 puts the slider at 6, and the tip widens
  // from 14 - 50 to 12 - 60.
  w->cboWiper.choose("KF");
  EXPECT_EQ(w->sGeometry, "KF");
  EXPECT_EQ(w->txtfn.text(), "0.06");
  EXPECT_EQ(w->slfn.value(), 6);
  EXPECT_FALSE(w->bGeometryChanged) << "fn and the slider followed at once";
  EXPECT_TRUE(w->imgHelpWiper.visible());
  EXPECT_EQ(w->txtd.toolTipText(), text(1186) + " 12 - 60");
}

TEST_F(GeometryTest, AGradeWithoutGeometriesHidesTheList) {
  auto w = open("DX10");
  EXPECT_FALSE(w->cboWiper.visible());
  EXPECT_FALSE(w->imgHelpWiper.visible());
  // An index of -1 means that nothing stays selected behind the hidden list.
  EXPECT_EQ(w->cboWiper.listIndex(), -1);
}

}  // namespace
}  // namespace drillingtest
