// SPDX-License-Identifier: MIT
// The Calculate command: its checks, the inputs and methods of each drill type's calculation, a
// failed calculation, the results in both unit systems, the hole-depth warning and the range mark.
#include <gtest/gtest.h>

#include <cmath>

#include "DrillingTest.h"
#include "app/core/modQuorix.h"

namespace drillingtest {
namespace {

using namespace modQuorix;
using forms::MsgResult;

// Pi is cut to 15 digits, an error of a few 1e-15 at the angles used here, so the comparisons with
// the component's radians allow 1e-12 instead of asking for equality.
constexpr double Degree = 3.14159265358979 / 180;

// The helpers build on each other: ready() opens a window with valid inputs, record() puts a
// recorder in the place of its calculation component, and calculatedHole() does both and clicks
// Calculate. A test that skips record() gets the results of the real calculation.
class CalculateTest : public DrillingTest {
 protected:
  CalculateTest() { useFixtureDatabase(); }

  // Any drill type on the steel group's grade DN20 (its rows are the QN area's), ready to calculate.
  std::shared_ptr<TestDrilling> ready(int iFormel, bool inch = false) {
    // The area has to be set before the window opens, because a window keeps the area it was
    // opened with.
    gsArea = "'QN'";
    auto w = CalculatorTest::openWindow<TestDrilling>(iFormel, inch);
    // The group goes before the grade, and both before the boxes: choosing a grade proposes a
    // cutting speed, which would replace a txtVc written earlier.
    w->cboQRG.choose("P1");
    w->cboGrade.choose("DN20");
    // The inch inputs are not the metric ones converted. They are round in the component's units:
    // 1 inch is 25.4 mm, 2 inches are 50.8 mm, and 328 ft/min at 3.28 ft to the metre are 100
    // m/min.
    w->txtd.setText(inch ? "1" : "10");
    w->txtfn.setText(inch ? "0.008" : "0.2");
    w->txtVc.setText(inch ? "328" : "150");
    w->txtDepth.setText(inch ? "2" : "40");
    return w;
  }
  // Window and test share the recorder, so a test can set its answers before the click and read
  // the inputs it received afterwards. It has to be attached before the click that it is meant to
  // record.
  std::shared_ptr<RecordingDrilling> record(TestDrilling& w) {
    w.recorder = std::make_shared<RecordingDrilling>();
    return w.recorder;
  }
  // A 20 mm hole `depth` mm deep, calculated with the coolant system chosen.
  std::shared_ptr<TestDrilling> calculatedHole(int iFormel, bool ejector, const char* depth) {
    auto w = ready(iFormel);
    if (ejector) w->optSTSEjector(1).setValue(true);
    // With 20 mm, the limits of 100 x Dc and 150 x Dc lie at 2000 and 3000 mm, so depths of 2001
    // and 3001 mm pass them by a single millimetre.
    w->txtd.setText("20");
    w->txtDepth.setText(depth);
    // The recorder works out no ratio by itself, so this callback supplies it from the inputs the
    // window handed over: 2001 / 20 gives 100.05. It reads them when it runs, not when it is
    // assigned.
    record(*w)->results = [](RecordingDrilling& rec) { rec.HDxDC = rec.HoleDepth / rec.d; };
    w->cmdCalc.click();
    return w;
  }
};

// Empty text, text that is no number, zero and negative values are all refused in the same way.
// The message names the box at fault and the focus goes there, so the user can correct it at once.
TEST_F(CalculateTest, DiameterAndFeedMustBeAboveZero) {
  struct Case {
    const char* name;
    const char* dc;
    const char* fn;
    int message;
    bool focusOnDiameter;
  } cases[] = {
      {"no diameter", "", "0.2", 1056, true},
      {"diameter 0", "0", "0.2", 1056, true},
      {"negative diameter", "-5", "0.2", 1056, true},
      {"no number", "abc", "0.2", 1056, true},
      {"feed 0", "10", "0", 1151, false},
      {"negative feed", "10", "-0.1", 1151, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = ready(12);
    auto recorder = record(*w);
    w->txtd.setText(c.dc);
    w->txtfn.setText(c.fn);
    // The answer is queued before the click, since the message box opens and closes within it.
    services.answerMessageBox(MsgResult::OK);
    w->cmdCalc.click();
    ASSERT_FALSE(services.messages().empty());
    // The newest message is the one compared, because the loop opens several windows under one set
    // of services.
    EXPECT_EQ(services.messages().back().prompt, text(c.message));
    EXPECT_TRUE((c.focusOnDiameter ? w->txtd : w->txtfn).hasFocus());
    EXPECT_TRUE(recorder->calls.empty()) << "nothing is calculated";
    dismiss(*w);
  }
}

// Three things depend on the drill type here: the hole method, the coolant method and the entering
// angle with its feed per edge. For 21 and 23 the ejector option leads to Calc_Fluid_Deep; with a
// single tube 21 and 22 share one coolant method while 23 has its own. The order in `calls` counts
// too: hole first, coolant second.
TEST_F(CalculateTest, EachDrillTypeRunsItsHoleAndCoolantMethods) {
  struct Case {
    const char* name;
    int iFormel;
    bool ejector;
    std::vector<std::string> calls;
    double enteringAngle;
    // Share of fn that one edge takes: 0.5 turns 0.2 mm per revolution into an fz of 0.1, and 1
    // leaves it at 0.2.
    double fzPerFn;
  } cases[] = {
      {"solid carbide, internal coolant", 11, false, {"CalcHole(False)", "Calc_Fluid_KestraV"}, 70, 0.5},
      {"exchangeable tip", 12, false, {"CalcHole(False)", "Calc_Fluid_Kestra"}, 70, 0.5},
      {"indexable insert drill", 13, false, {"CalcHoleTamberDrill", "Calc_Fluid_Tamber"}, 85, 1},
      {"solid carbide, external coolant", 14, false, {"CalcHole(False)", "Calc_Fluid_KestraV"}, 70, 0.5},
      {"brazed head, single tube", 21, false, {"CalcHole(True)", "Calc_Fluid_DeepTolvekSTS"}, 72, 1},
      {"brazed head, ejector", 21, true, {"CalcHole(True)", "Calc_Fluid_Deep"}, 72, 1},
      {"indexable head, single tube", 22, false, {"CalcHole(True)", "Calc_Fluid_DeepTolvekSTS"}, 72, 1},
      {"multi-insert head, single tube", 23, false, {"CalcHole(True)", "Calc_Fluid_DeepTSTS"}, 72, 1},
      {"multi-insert head, ejector", 23, true, {"CalcHole(True)", "Calc_Fluid_Deep"}, 72, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = ready(c.iFormel);
    if (c.ejector) w->optSTSEjector(1).setValue(true);
    // Recording starts after the coolant option is set, so `calls` holds just what the click
    // causes.
    auto r = record(*w);
    w->cmdCalc.click();
    EXPECT_EQ(r->calls, c.calls);
    EXPECT_NEAR(r->KappaR, c.enteringAngle * Degree, 1e-12);
    // Epa is twice the entering angle: 70 degrees give 140, or about 2.443 in radians.
    EXPECT_NEAR(r->Epa, 2 * c.enteringAngle * Degree, 1e-12);
    EXPECT_DOUBLE_EQ(r->d, 10);
    EXPECT_DOUBLE_EQ(r->fn, 0.2);
    EXPECT_DOUBLE_EQ(r->fz, 0.2 * c.fzPerFn);
    // ap is half the diameter, 10 / 2.
    EXPECT_DOUBLE_EQ(r->ap, 5);
    EXPECT_DOUBLE_EQ(r->vc, 150);
    EXPECT_DOUBLE_EQ(r->HoleDepth, 40);
    EXPECT_DOUBLE_EQ(r->Kc, 2000);
    // The fallback works per coefficient, not per row: Vca comes from the dry column and Vcc from
    // the wet one within the same calculation.
    EXPECT_DOUBLE_EQ(r->Vca, -0.08) << "the dry coefficient where the wet one is Null";
    EXPECT_DOUBLE_EQ(r->Vcc, 1.9) << "the wet one where there is one";
    EXPECT_EQ(w->lHB, 180);
    EXPECT_TRUE(w->mnuFileSaveAs.enabled());
    dismiss(*w);
  }
}

// The component works in metric units whatever the window shows, so the conversion has to happen
// before the inputs are handed over. ap follows the converted diameter: 25.4 / 2 = 12.7.
TEST_F(CalculateTest, InchInputsReachTheCalculationInMillimetresAndMetresPerMinute) {
  auto w = ready(12, true);
  auto r = record(*w);
  w->cmdCalc.click();
  EXPECT_DOUBLE_EQ(r->d, 25.4);
  EXPECT_DOUBLE_EQ(r->ap, 12.7);
  EXPECT_DOUBLE_EQ(r->fn, 0.008 * 25.4);
  // The speed is divided by a factor that has no exact binary form, hence a tolerance in place of
  // equality.
  EXPECT_NEAR(r->vc, 100, 1e-12);
  EXPECT_DOUBLE_EQ(r->HoleDepth, 50.8);
}

// Unlike diameter and feed, the hole depth may be missing: it goes in as 0, no message is raised,
// and both the hole and the coolant method still run.
TEST_F(CalculateTest, AnEmptyHoleDepthPassesNothing) {
  auto w = ready(12);
  auto r = record(*w);
  w->txtDepth.setText("");
  w->cmdCalc.click();
  EXPECT_EQ(r->HoleDepth, 0);
  EXPECT_EQ(r->calls.size(), 2u);
}

// Time and depth ratio are those of the hole depth: without one the component gives 0 for both, which is
// no result ("t 0.00 sec", "0.00 xDc"); the other results stand.
TEST_F(CalculateTest, WithoutAHoleDepthTimeAndDepthRatioStayEmpty) {
  // Tooltips have to be on here, or the check for empty tooltips below would pass without showing
  // anything.
  gbShowTooltip = true;
  for (bool inch : {false, true}) {
    SCOPED_TRACE(inch ? "inch" : "metric");
    auto w = ready(12, inch);
    w->cmdCalc.click();
    // The first calculation has a depth and fills both labels, so finding them empty later is the
    // effect of the missing depth and not of a calculation that never filled them.
    ASSERT_NE(w->lblt.caption(), "");
    EXPECT_NE(w->lblHD.caption(), "");
    w->txtDepth.setText("");
    w->cmdCalc.click();
    // Power and chip volume do not depend on the depth; their values show that the second
    // calculation went through.
    EXPECT_NE(w->lblPc.caption(), "");
    EXPECT_NE(w->lblQ.caption(), "");
    for (forms::Label* result : {&w->lblt, &w->lblHD}) {
      EXPECT_EQ(result->caption(), "") << result->name();
      EXPECT_EQ(result->toolTipText(), "") << result->name();
    }
    dismiss(*w);
  }
}

TEST_F(CalculateTest, AFailedHoleCalculationIsReportedAndShowsNothing) {
  auto w = ready(12);
  auto r = record(*w);
  r->holeAnswer = false;
  r->ErrNum = 6;
  // Number and text of the error are joined by a line break into one prompt, "6\r\nOverflow".
  r->ErrMsg = "Overflow";
  // A result is set up as well, so the empty lblPc below is not simply due to a recorder with
  // nothing to give.
  r->results = [](RecordingDrilling& c) { c.Pc = 5; };
  services.answerMessageBox(MsgResult::OK);
  w->cmdCalc.click();
  EXPECT_EQ(prompts(), std::vector<std::string>{"6\r\nOverflow"});
  EXPECT_EQ(w->lblPc.caption(), "");
  // Save As and the print preview need a calculation that succeeded, and this window has had none.
  EXPECT_FALSE(w->mnuFileSaveAs.enabled());
  EXPECT_FALSE(w->mnuFilePrintPreview.enabled());
  EXPECT_EQ(w->Label1(2).caption(), text(1152)) << "the range is marked all the same: no feed range yet";
}

// The two failures are treated differently: a failed hole calculation is reported and shows no
// results, a failed coolant calculation raises no message and keeps the hole results. The same
// window calculates twice, so the test also proves that coolant values from the earlier success
// are removed.
TEST_F(CalculateTest, AFailedCoolantCalculationLeavesOnlyTheCoolantRowsEmpty) {
  auto w = ready(21);
  auto r = record(*w);
  r->results = [](RecordingDrilling& c) {
    c.Pc = 5;
    c.ql = 30;
    c.p = 2;
    c.V = 300;
  };
  w->cmdCalc.click();
  EXPECT_EQ(w->lblql.caption(), "30");
  r->calls.clear();
  r->coolantAnswer = false;
  w->cmdCalc.click();
  EXPECT_EQ(w->lblPc.caption(), "5.0");
  EXPECT_EQ(w->lblql.caption(), "");
  EXPECT_EQ(w->lblp.caption(), "");
  EXPECT_EQ(w->lblV.caption(), "");
  EXPECT_TRUE(prompts().empty());
}

// The number of decimals is chosen from the unrounded value in the unit shown. A Pc of 9.96 is
// below 10, keeps one decimal and reads "10.0", while 10.4 reads "10". For inch the conversion
// comes first: 44.47 N are about 9.997 lbs, so one decimal stays. Halves go to the even neighbour,
// 12.5 to 12. The limits of the depth ratio still belong to the finer step: 10 shows two decimals
// and 50 shows one.
TEST_F(CalculateTest, EachResultIsRoundedByItsRule) {
  struct Case {
    const char* name;
    bool inch;
    std::function<void(RecordingDrilling&)> results;
    forms::Label TestDrilling::*label;
    const char* shown;
  } cases[] = {
      {"Pc below 10", false, [](RecordingDrilling& c) { c.Pc = 9.96; }, &TestDrilling::lblPc, "10.0"},
      {"Pc from 10", false, [](RecordingDrilling& c) { c.Pc = 10.4; }, &TestDrilling::lblPc, "10"},
      {"Pc half to even", false, [](RecordingDrilling& c) { c.Pc = 12.5; }, &TestDrilling::lblPc, "12"},
      {"t below 10", false, [](RecordingDrilling& c) { c.t = 9.999; }, &TestDrilling::lblt, "10.00"},
      {"t below 60", false, [](RecordingDrilling& c) { c.t = 59.96; }, &TestDrilling::lblt, "60.0"},
      {"t from 60", false, [](RecordingDrilling& c) { c.t = 75.5; }, &TestDrilling::lblt, "76"},
      {"t in inch", true, [](RecordingDrilling& c) { c.t = 75.5; }, &TestDrilling::lblt, "75.50"},
      {"depth ratio 50", false, [](RecordingDrilling& c) { c.HDxDC = 50; }, &TestDrilling::lblHD, "50.0"},
      {"depth ratio 10", false, [](RecordingDrilling& c) { c.HDxDC = 10; }, &TestDrilling::lblHD, "10.00"},
      {"depth ratio above 50", false, [](RecordingDrilling& c) { c.HDxDC = 50.5; }, &TestDrilling::lblHD,
       "50"},
      {"Q", false, [](RecordingDrilling& c) { c.q = 100.5; }, &TestDrilling::lblQ, "100"},
      {"Q in inch", true, [](RecordingDrilling& c) { c.q = 100; }, &TestDrilling::lblQ, "6.1"},
      {"Ff in inch, below 10 converted", true, [](RecordingDrilling& c) { c.Ff = 44.47; },
       &TestDrilling::lblFf, "10.0"},
      {"Mc in inch", true, [](RecordingDrilling& c) { c.Mc = 20; }, &TestDrilling::lblMc, "15"},
      {"Pc in inch", true, [](RecordingDrilling& c) { c.Pc = 5.3; }, &TestDrilling::lblPc, "7.1"},
      {"p", false, [](RecordingDrilling& c) { c.p = 2; }, &TestDrilling::lblp, "2.0"},
      {"p in inch", true, [](RecordingDrilling& c) { c.p = 2; }, &TestDrilling::lblp, "290"},
      {"ql", false, [](RecordingDrilling& c) { c.ql = 9.96; }, &TestDrilling::lblql, "10.0"},
      {"ql in inch", true, [](RecordingDrilling& c) { c.ql = 30; }, &TestDrilling::lblql, "7.9"},
      {"V", false, [](RecordingDrilling& c) { c.V = 300.5; }, &TestDrilling::lblV, "300"},
      {"V in inch", true, [](RecordingDrilling& c) { c.V = 300; }, &TestDrilling::lblV, "79.3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = ready(21, c.inch);
    auto r = record(*w);
    r->results = c.results;
    w->cmdCalc.click();
    // The label is reached through a member pointer on the dereferenced window, since shared_ptr
    // has no ->* operator.
    EXPECT_EQ(((*w).*(c.label)).caption(), c.shown);
    dismiss(*w);
  }
}

TEST_F(CalculateTest, TheUnroundedValuesStandInTheToolTipsWhileSwitchedOn) {
  gbShowTooltip = true;
  auto w = ready(21, true);
  auto r = record(*w);
  r->results = [](RecordingDrilling& c) {
    c.V = 300;
    c.t = 75.5;
  };
  w->cmdCalc.click();
  // 300 litres at 0.2642 gallons each are 79.26; the label itself shows 79.3.
  EXPECT_EQ(w->lblV.toolTipText(), "79.26");
  EXPECT_EQ(w->lblt.toolTipText(), "75.5");
  w->pressKey(120, 2);  // Ctrl+F9 switches them off
  // Switching off empties tooltips already set, without a new calculation.
  EXPECT_EQ(w->lblV.toolTipText(), "");
  EXPECT_EQ(w->lblt.toolTipText(), "");
}

// Visibility follows the depth ratio, the caption follows the coolant system. For the single tube
// at 2001 mm the caption is therefore already set while the line is hidden: 100.05 lies under its
// limit of 150.
TEST_F(CalculateTest, TheHoleDepthWarningFollowsTheCoolantSystem) {
  struct Case {
    const char* name;
    int iFormel;
    bool ejector;
    const char* depth;
    bool warned;
    std::string caption;
  } cases[] = {
      {"ejector: 100 x Dc", 21, true, "2001", true, text(1261)},
      {"single tube: 150 x Dc", 21, false, "2001", false, text(1262)},
      {"single tube beyond 150 x Dc", 21, false, "3001", true, text(1262)},
      {"a short-hole drill: the line without a text", 12, false, "3001", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = calculatedHole(c.iFormel, c.ejector, c.depth);
    EXPECT_EQ(w->lblxDCWarn.visible(), c.warned);
    EXPECT_EQ(w->lblxDCWarn.caption(), c.caption);
    dismiss(*w);
  }
}

// Fault mended: the warning kept the language it was shown in after a language change in the window.
TEST_F(CalculateTest, TheHoleDepthWarningTakesTheNewLanguage) {
  // The table holds text numbers and not texts, because text() answers in the language current at
  // the call; the expected caption has to be looked up after the change to German.
  struct Case {
    const char* name;
    int iFormel;
    bool ejector;
    const char* depth;
    int caption;  // 0: the line without a text
  } cases[] = {
      {"ejector", 21, true, "2001", 1261},
      {"single tube", 21, false, "3001", 1262},
      {"a short-hole drill", 12, false, "3001", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case before left the language at German, so each round has to start from English again.
    gsLanguage = "ENG";
    auto w = calculatedHole(c.iFormel, c.ejector, c.depth);
    // The choice is queued first, because the double-click opens the popup menu and takes its
    // answer straight away.
    services.pickFromPopup("mnuGER");
    w->Image1.dblClick();
    ASSERT_EQ(gsLanguage, "GER");
    EXPECT_TRUE(w->lblxDCWarn.visible());
    EXPECT_EQ(w->lblxDCWarn.caption(), c.caption ? text(c.caption) : "");
    dismiss(*w);
  }
  // Without a real difference between the two languages, a caption left untranslated would pass
  // the cases above.
  EXPECT_NE(text(1261), "Max. hole depth with the ejector system: 100 x Dc") << "German differs from English";
}

// Both ends of a range count as inside: speeds 100 and 200 pass and 201 does not. The feed slider
// counts hundredths of a millimetre, so 10 to 30 means 0.10 to 0.30 and 0.09 falls below it.
TEST_F(CalculateTest, TheResultIsMarkedAgainstTheRecommendedRanges) {
  struct Case {
    const char* name;
    const char* vc;
    const char* fn;
    bool feedSliderOff;
    bool inRange;
  } cases[] = {
      {"inside", "150", "0.2", false, true},
      {"at the lowest speed and feed", "100", "0.1", false, true},
      {"at the highest speed and feed", "200", "0.3", false, true},
      {"speed above", "201", "0.2", false, false},
      {"feed below", "150", "0.09", false, false},
      {"no feed range known", "150", "0.2", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = ready(12);
    w->txtd.setText("14");
    w->txtd.pressKey(13);  // the start feed gives the feed slider 10 to 30
    w->txtVc.enter(c.vc);  // leaving Dc finds the start feed again
    // The feed is entered last, since the start feed found on leaving Dc would overwrite it.
    w->txtfn.enter(c.fn);
    // A disabled feed slider means that no range is known, and the result then counts as outside
    // even with a feed of 0.2.
    w->slfn.setEnabled(!c.feedSliderOff);
    w->cmdCalc.click();
    EXPECT_EQ(w->Label1(2).caption(), text(c.inRange ? 1031 : 1152));
    EXPECT_EQ(w->Label1(2).foreColor(), c.inRange ? forms::colors::White : forms::rgb(0xFF, 0xC0, 0xC0));
    EXPECT_EQ(w->lblWarning.caption(), c.inRange ? "" : text(1174));
    dismiss(*w);
  }
}

}  // namespace
}  // namespace drillingtest
