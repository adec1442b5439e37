// SPDX-License-Identifier: MIT
// The Calculate button of the milling window: its checks in order, the diameters of circular
// interpolation, the inputs written to the window's one clsMilling, the outcomes, and the results shown.
#include <gtest/gtest.h>

#include <cmath>

#include "MillingTest.h"
#include "app/core/modQuorix.h"
#include "platform/automation/AutomationError.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/NumberLocale.h"

namespace millingtest {
namespace {

using forms::MsgResult;
using namespace modQuorix;

// Opens a milling window for one application code, overwrites some of its boxes, presses Calculate
// and reads back the message, the focus, the component's fields or the result labels. The tens
// digit of the code is the procedure and the units digit the insert: 11 is general milling with a
// straight insert, 23 internal circular interpolation with a ball nose. Where a test sets the
// window's results function, that function stands in for the component's calculation and its
// return value decides success; otherwise the program's own component runs. The calls counter
// tells whether control got past the window's checks. Loops dismiss each window before opening the
// next.
class CalculateTest : public MillingTest {
 protected:
  CalculateTest() { useFixtureDatabase(); }

  // Presses Calculate expecting one information box; its prompt.
  std::string refusal(TestMilling& w) {
    // The answer is queued before the click because the box opens, and has to be answered, while
    // the click is still running.
    services.answerMessageBox(MsgResult::OK);
    const size_t before = services.messages().size();
    w.cmdCalc.click();
    // Counting first keeps back() off an empty list and turns a missing or a second box into a
    // readable mismatch instead of a stale prompt.
    if (services.messages().size() != before + 1) return "(no message)";
    return services.messages().back().prompt;
  }
};

// Each row starts from a window with complete inputs and spoils just enough of them to reach one
// check, so the message also shows where that check stands in the order.
TEST_F(CalculateTest, MissingInputsAreRefusedInOrderWithTheFocusOnTheBox) {
  struct Case {
    const char* name;
    int iFormel;
    std::function<void(TestMilling&)> input;
    std::string message;
    // A pointer to member lets the table name the box before a window exists; each row gets its
    // own window later.
    forms::TextBox TestMilling::*focus;
    int beeps;
  } cases[] = {
      {"no feed, before anything else", 11,
       [](TestMilling& w) {
         // Both the feed and the cutter diameter are missing here. Getting the feed message, with
         // the focus on txtfz although txtHex was emptied, shows that the feed is checked first.
         w.txtHex.setText("");
         w.txtd.setText("");
       },
       text(1051), &TestMilling::txtfz, 0},
      {"no cutter diameter", 11, [](TestMilling& w) { w.txtd.setText("0"); }, text(1056), &TestMilling::txtd,
       0},
      {"no angle", 11, [](TestMilling& w) { w.txtKriCD3.setText(""); }, text(1066), &TestMilling::txtKriCD3,
       0},
      {"no teeth", 11, [](TestMilling& w) { w.txtz.setText("x"); }, text(1265), &TestMilling::txtz, 0},
      {"no depth", 11, [](TestMilling& w) { w.txtap.setText(""); }, text(1057), &TestMilling::txtap, 0},
      {"no width of cut in general milling", 12,
       [](TestMilling& w) {
         // For a round insert this box holds the insert diameter iC, not an angle. It is filled so
         // that the check of ae is the one that fails.
         w.txtKriCD3.setText("12");
         w.txtaeDm.setText("0");
       },
       text(1055), &TestMilling::txtaeDm, 0},
      {"no Dw, with a beep", 21,
       [](TestMilling& w) {
         // Dm is valid, so the empty Dw is what stops the calculation. An empty Dw is refused,
         // while a typed 0 is accepted in the next test.
         w.txtaeDm.setText("100");
         w.txtaeiDw.setText("");
       },
       text(1043), &TestMilling::txtaeiDw, 1},
      {"round insert deeper than iC / 2", 12,
       [](TestMilling& w) {
         // With iC 12 the limit is 12 / 2 = 6, so 6.001 is just over it. Equality is allowed, as
         // the next test shows with iC 6.
         w.txtKriCD3.setText("12");
         w.txtap.setText("6.001");
       },
       text(1183), &TestMilling::txtap, 0},
      {"entering angle above 90", 11, [](TestMilling& w) { w.txtKriCD3.setText("91"); }, text(1147),
       &TestMilling::txtKriCD3, 0},
      {"entering angle below 0", 11, [](TestMilling& w) { w.txtKriCD3.setText("-1"); }, text(1147),
       &TestMilling::txtKriCD3, 0},
      {"ball as deep as it is wide", 13,
       [](TestMilling& w) {
         // Unlike the round insert, equality is refused here: depth 3 with a ball of 3. The focus
         // goes to the ball diameter, not to the depth.
         w.txtKriCD3.setText("3");
         w.txtap.setText("3");
       },
       text(1148), &TestMilling::txtKriCD3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = readyWindow(c.iFormel);
    c.input(*w);
    // The beep counter runs on through the whole loop, so each row compares the difference.
    const int beeps = services.beeps();
    EXPECT_EQ(refusal(*w), c.message);
    EXPECT_EQ(services.messages().back().icon(), forms::msgbox::Information);
    EXPECT_TRUE(((*w).*c.focus).hasFocus());
    EXPECT_EQ(services.beeps() - beeps, c.beeps);
    // A refusal has to come before the component is called, which would otherwise work on
    // incomplete inputs.
    EXPECT_EQ(w->calls, 0);
    dismiss(*w);
  }
}

// The counterpart of the refusals: values on a limit, or values that would be refused under
// another code because the same box means something else there.
TEST_F(CalculateTest, ChecksThatLetAnApplicationThrough) {
  struct Case {
    const char* name;
    int iFormel;
    std::function<void(TestMilling&)> input;
  } cases[] = {
      {"a 100 mm ball-nose cutter is no angle", 13, [](TestMilling& w) { w.txtKriCD3.setText("100"); }},
      {"a 100 mm round insert is no angle", 12,
       [](TestMilling& w) {
         // 100 would fail the 90 degree limit of a straight insert. As iC it allows a depth up to
         // 50, so 3 passes.
         w.txtKriCD3.setText("100");
         w.txtap.setText("3");
       }},
      {"0 and 90 degrees", 11, [](TestMilling& w) { w.txtKriCD3.setText("90"); }},
      {"ap equal to iC / 2", 12, [](TestMilling& w) { w.txtKriCD3.setText("6"); }},
      {"the hidden ball-nose diameter", 13, [](TestMilling& w) { w.txtKriCD3.setText("25"); }},
      {"circular interpolation with ae/Dm checked by diameters only", 21,
       [](TestMilling& w) {
         // A Dw of 0 is a valid entry in circular interpolation, and Dm 100 is greater than it as
         // internal milling requires.
         w.txtaeDm.setText("100");
         w.txtaeiDw.setText("0");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = readyWindow(c.iFormel);
    c.input(*w);
    if (c.iFormel == 21) w->txtaeiDw.setText("0");
    // Success is returned without calculating, so the window's own checks alone decide whether
    // calls reaches 1.
    w->results = [](Rennick::MillingComponent&) { return true; };
    w->cmdCalc.click();
    EXPECT_EQ(w->calls, 1);
    dismiss(*w);
  }
}

// All three feed boxes are touched, but txtHex is the one given a tooltip. It is the one kept: its
// text reads 0.2, its tooltip is used up and the other two boxes are emptied.
TEST_F(CalculateTest, TheFeedEnteredLastIsTheOneCalculatedWith) {
  auto w = readyWindow(11);
  w->txtfz.setText("0.1");
  w->txthm.setText("0.05");
  w->txtHex.setToolTipText("0.2000001");
  w->txtap.setText("");  // a later check fails: the feed boxes stay emptied
  EXPECT_EQ(refusal(*w), text(1057));
  EXPECT_EQ(w->txtHex.text(), "0.2");
  EXPECT_EQ(w->txtHex.toolTipText(), "");
  EXPECT_EQ(w->txtfz.text(), "");
  EXPECT_EQ(w->txthm.text(), "");
}

// Each message states the relation the input has to satisfy. Internal milling needs Dm > Dw, so
// equal diameters fail; external milling needs Dw > Dm; an internal ball nose also needs a bore
// wider than the ball.
TEST_F(CalculateTest, DiametersOfCircularInterpolationAreCheckedBeforeTheComponent) {
  struct Case {
    const char* name;
    int iFormel;
    bool inch;
    const char *dm, *dw, *d3;
    const char* message;  // nullptr: passes
    forms::TextBox TestMilling::*focus;
  } cases[] = {
      {"internal, equal diameters", 21, false, "50", "50", "", "Dm > Dw", &TestMilling::txtaeDm},
      {"external round, Dm below Dw passes", 32, false, "80", "100", "12", nullptr, nullptr},
      {"external round, Dw below Dm", 32, false, "100", "80", "12", "Dw > Dm", &TestMilling::txtaeDm},
      {"internal ball nose, ball wider than the bore", 23, false, "100", "20", "25", "Dw > D3",
       &TestMilling::txtKriCD3},
      {"the same in inch", 23, true, "3.937", "0.787", "0.984", "Dw > D3", &TestMilling::txtKriCD3},
      {"internal ball nose that fits", 23, false, "100", "30", "25", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = readyWindow(c.iFormel, c.inch);
    // A small depth keeps the earlier depth checks quiet, so the diameters are what decides. 0.039
    // inch is about 1 mm.
    w->txtap.setText(c.inch ? "0.039" : "1");
    // The straight insert row has no D3 and keeps the entering angle the ready window came with.
    if (*c.d3) w->txtKriCD3.setText(c.d3);
    w->txtaeDm.setText(c.dm);
    w->txtaeiDw.setText(c.dw);
    w->results = [](Rennick::MillingComponent&) { return true; };
    // A leftover result is planted so that clearing it can be seen below.
    w->lblVc.setCaption("255");
    if (c.message) {
      EXPECT_EQ(refusal(*w), c.message);
      EXPECT_TRUE(((*w).*c.focus).hasFocus());
      EXPECT_EQ(w->calls, 0);
      EXPECT_EQ(w->lblVc.caption(), "") << "results cleared";
    } else {
      w->cmdCalc.click();
      EXPECT_EQ(w->calls, 1);
    }
    dismiss(*w);
  }
}

// A ball nose has its cutter diameter in a hidden box that normally holds 0. With that box empty
// the press must still reach the comparison of Dw 20 with the ball of 25, not stop at the message
// for a missing cutter diameter.
TEST_F(CalculateTest, TheDwCheckOfABallNoseAlsoHoldsAfterAHostEmptiedTheHiddenBox) {
  auto w = readyWindow(23);
  w->txtd.setText("");
  w->txtKriCD3.setText("25");
  w->txtap.setText("1");
  w->txtaeDm.setText("100");
  w->txtaeiDw.setText("20");
  EXPECT_EQ(refusal(*w), "Dw > D3");
}

// The check of each row runs inside the results function, at the moment the component is asked to
// calculate, so it sees exactly the inputs the window has written by then. Lengths have to arrive
// in millimetres and angles in radians, whatever the units of the window.
TEST_F(CalculateTest, TheInputsOfEachProcedureInMetricAndInch) {
  struct Case {
    const char* name;
    int iFormel;
    bool inch;
    std::function<void(TestMilling&)> input;
    std::function<void(const Rennick::MillingComponent&)> check;
  } cases[] = {
      {"general straight, metric",
       11,
       false,
       {},
       [](const Rennick::MillingComponent& c) {
         EXPECT_DOUBLE_EQ(c.d, 125);
         // The same 15-digit pi as in the expected value must be used by the code: a fuller one
         // would differ by about 7 units in the last place, and EXPECT_DOUBLE_EQ allows 4.
         EXPECT_DOUBLE_EQ(c.KappaR, 45 * 3.14159265358979 / 180);
         EXPECT_DOUBLE_EQ(c.z, 8);
         EXPECT_DOUBLE_EQ(c.ap, 3);
         EXPECT_DOUBLE_EQ(c.ae, 100);
         EXPECT_DOUBLE_EQ(c.aei, 0);
         // One feed is handed over and the other two stay 0, which tells the component which of
         // them was entered.
         EXPECT_DOUBLE_EQ(c.hex, 0.2);
         EXPECT_DOUBLE_EQ(c.fz, 0);
         EXPECT_DOUBLE_EQ(c.hm, 0);
         EXPECT_DOUBLE_EQ(c.Vc0, 280);
         EXPECT_DOUBLE_EQ(c.Cvc, -0.25);
         EXPECT_DOUBLE_EQ(c.Kc1, 1600) << "the group's row without a material";
         EXPECT_DOUBLE_EQ(c.Alfas, 0.25);
         EXPECT_DOUBLE_EQ(c.Aks, 0.2106);
         EXPECT_DOUBLE_EQ(c.HB, 180);
       }},
      {"inch: the exact Dc behind the rounded text, the lead angle, the feed", 11, true,
       [](TestMilling& w) {
         w.txtd.setText("2.000");
         // The text alone would give 2.000 * 25.4 = 50.8 mm. The exact value gives 1.968504 * 25.4
         // = 50.0000016 mm, and that is the one expected.
         w.inch_Dc = 1.968504;
         w.txtKriCD3.setText("15");
         w.txtHex.setText("0.008");
         w.txtap.setText("0.118");
         w.txtaeDm.setText("3.9");
         w.txtaeiDw.setText("0");
       },
       [](const Rennick::MillingComponent& c) {
         EXPECT_NEAR(c.d, 50.0000016, 1e-9);
         // An inch window takes the lead angle, the complement of the entering angle: 90 - 15 = 75
         // degrees.
         EXPECT_DOUBLE_EQ(c.KappaR, 75 * 3.14159265358979 / 180);
         EXPECT_DOUBLE_EQ(c.hex, 0.008 * 25.4);
         EXPECT_DOUBLE_EQ(c.ap, 0.118 * 25.4);
         EXPECT_DOUBLE_EQ(c.ae, 3.9 * 25.4);
       }},
      {"inch without an exact Dc", 11, true,
       [](TestMilling& w) {
         w.txtd.setText("2.000");
         // 0 means that no exact diameter is known, so the text counts: 2.000 * 25.4 = 50.8 mm.
         w.inch_Dc = 0;
         w.txtKriCD3.setText("15");
         w.txtap.setText("0.118");
         w.txtaeDm.setText("3.9");
         w.txtaeiDw.setText("0");
       },
       [](const Rennick::MillingComponent& c) { EXPECT_NEAR(c.d, 50.8, 1e-12); }},
      {"circular straight with an empty Dw, metric", 21, false,
       [](TestMilling& w) {
         w.txtaeDm.setText("100");
         w.txtaeiDw.setText("");
         w.txtaeiDw.setText("0");
       },
       [](const Rennick::MillingComponent& c) {
         // With a straight insert a Dw of 0 is replaced by 0.001, so the component does not get a
         // zero bore.
         EXPECT_DOUBLE_EQ(c.Dw, 0.001);
         EXPECT_DOUBLE_EQ(c.Dm, 100);
       }},
      {"circular straight with Dw 0, inch", 21, true,
       [](TestMilling& w) {
         w.txtKriCD3.setText("0");
         w.txtap.setText("0.1");
         w.txtaeDm.setText("4");
         w.txtaeiDw.setText("0");
       },
       [](const Rennick::MillingComponent& c) {
         // The replacement is made in the window's own unit and converted afterwards: 0.001 inch *
         // 25.4 = 0.0254 mm.
         EXPECT_NEAR(c.Dw, 0.0254, 1e-15);
         EXPECT_DOUBLE_EQ(c.KappaR, 90 * 3.14159265358979 / 180);
       }},
      {"circular round with Dw 0", 22, false,
       [](TestMilling& w) {
         w.txtKriCD3.setText("12");
         w.txtd.setText("25");
         w.txtaeDm.setText("100");
         w.txtaeiDw.setText("0");
       },
       [](const Rennick::MillingComponent& c) {
         // The replacement of a zero Dw does not apply to round inserts; the 0 arrives unchanged.
         EXPECT_DOUBLE_EQ(c.Dw, 0);
         EXPECT_DOUBLE_EQ(c.iC, 12);
         EXPECT_DOUBLE_EQ(c.KappaR, 0) << "never set for round inserts";
       }},
      {"ball nose: the hidden 0 diameter and the ball as iC", 13, false,
       [](TestMilling& w) {
         w.txtKriCD3.setText("25");
         w.txtaeDm.setText("5");
       },
       [](const Rennick::MillingComponent& c) {
         EXPECT_DOUBLE_EQ(c.d, 0);
         EXPECT_DOUBLE_EQ(c.iC, 25);
         EXPECT_DOUBLE_EQ(c.Dm, 0) << "never set in general milling";
       }},
      {"a material's coefficients", 11, false,
       [](TestMilling& w) {
         w.cboMtrlstnd.choose("EN");
         w.cboMaterial.choose("C22");
         w.cboGrade.choose("MP25");
         // The boxes are filled after the three choices, so the inputs are complete whatever the
         // choices did to them. The first element spells out std::pair to fix the list's element
         // type; the bare braces convert to it.
         for (auto [box, text] : {std::pair{&w.txtd, "125"},
                                  {&w.txtKriCD3, "45"},
                                  {&w.txtz, "8"},
                                  {&w.txtap, "3"},
                                  {&w.txtaeDm, "100"},
                                  {&w.txtaeiDw, "0"}})
           box->setText(text);
       },
       [](const Rennick::MillingComponent& c) {
         // The group's row has the same 1600, so this value cannot tell the two rows apart. The
         // hardness can: 170 here against 180 for the group.
         EXPECT_DOUBLE_EQ(c.Kc1, 1600);
         EXPECT_DOUBLE_EQ(c.HB, 170) << "the chosen material's own hardness";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = readyWindow(c.iFormel, c.inch);
    // The feed is converted to a plausible inch value before the row's own input, so that a row
    // can still override it.
    if (c.inch) w->txtHex.setText("0.008");
    if (c.input) c.input(*w);
    Rennick::MillingComponent* seen = nullptr;
    w->results = [&](Rennick::MillingComponent& component) {
      seen = &component;
      c.check(component);
      return true;
    };
    w->cmdCalc.click();
    // If a check had refused the input, seen would still be null, so this also proves that the
    // row's expectations ran.
    EXPECT_EQ(seen, &w->component()) << "the window's one component";
    dismiss(*w);
  }
}

// A successful calculation comes first in each row, then the failing one, so every expectation of
// an empty label is about results that were really there.
TEST_F(CalculateTest, OutcomesThatShowNoResultsAndLeaveTheFormulaItemOff) {
  struct Case {
    const char* name;
    std::function<void(TestMilling&)> setUp;
    // Empty where the text is not compared; such a row also expects the component not to be called
    // again.
    std::string message;
    // 0 leaves the icon unchecked.
    int icon;
  } cases[] = {
      {"refused by the component",
       [](TestMilling& w) {
         w.results = [](Rennick::MillingComponent& c) {
           // The cast keeps the bit pattern and makes the number negative. For this refusal the
           // message is shown alone, while the run-time errors below are shown with their number
           // on a line of its own.
           c.ErrNum = static_cast<int32_t>(0x80040201u);
           c.ErrMsg = "ae + aei; value to high";
           return false;
         };
       },
       "ae + aei; value to high", forms::msgbox::Information},
      {"a run-time error inside a general method",
       [](TestMilling& w) {
         w.results = [](Rennick::MillingComponent& c) {
           c.ErrNum = 11;
           c.ErrMsg = "Division by zero";
           return false;
         };
       },
       "11\r\nDivision by zero", 0},
      {"a run-time error raised by a circular method",
       [](TestMilling& w) {
         // The window was opened and calculated with code 11. Its code is switched here and the
         // boxes are refilled to suit internal milling, Dm 100 > Dw 80, so that the checks pass
         // and the component is reached.
         w.iFormel = 21;
         w.txtKriCD3.setText("90");
         w.txtd.setText("25");
         w.txtaeDm.setText("100");
         w.txtaeiDw.setText("80");
         w.results = [](Rennick::MillingComponent&) -> bool {
           // This failure arrives as an exception instead of a false return. The window has to
           // catch it and show it in the same form.
           throw automation::AutomationError(6, "Rennick.clsMilling", "Overflow");
         };
       },
       "6\r\nOverflow", 0},
      {"an input step that fails (no current grade row)",
       [](TestMilling& w) {
         w.loseGradeRow();
         w.results = [](Rennick::MillingComponent&) { return true; };
       },
       "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = readyWindow(11);
    w->cmdCalc.click();  // results of an earlier calculation
    // Without these two preconditions the empty labels and the disabled menu item at the end would
    // prove nothing.
    ASSERT_FALSE(w->lblVc.caption().empty());
    ASSERT_TRUE(w->mnuCalculationformulas.enabled());
    c.setUp(*w);
    services.answerMessageBox(MsgResult::OK);
    const size_t before = services.messages().size();
    w->cmdCalc.click();
    if (c.message.empty()) {
      // The error box of the input step; the component does not run on the inputs set until then.
      EXPECT_EQ(services.messages().size(), before + 1);
      EXPECT_EQ(w->calls, 1) << "the earlier calculation only";
    } else {
      ASSERT_EQ(services.messages().size(), before + 1);
      EXPECT_EQ(services.messages().back().prompt, c.message);
      if (c.icon) {
        EXPECT_EQ(services.messages().back().icon(), c.icon);
      }
    }
    EXPECT_EQ(w->lblVc.caption(), "");
    EXPECT_EQ(w->lblPc.caption(), "");
    EXPECT_FALSE(w->mnuCalculationformulas.enabled());
    EXPECT_EQ(w->sbStatusBar.panelText(1), "");
    EXPECT_DOUBLE_EQ(w->gdDap, 0);
    dismiss(*w);
  }
}

// The numbers are what the component reports, in metric units for both kinds of window; the
// strings are what the labels must show.
struct DisplayCase {
  const char* name;
  bool inch;
  double vc;
  int32_t vcRound;
  double vf, q, pc, mc;
  const char *shownVc, *shownVf, *shownQ, *shownPc, *shownTorque;
};

TEST_F(CalculateTest, ResultsAreShownInTheWindowsUnits) {
  const DisplayCase cases[] = {
      {"metric speed rounded by the component", false, 253.7, 255, 1000, 100, 9.96, 50, "255", "1000", "100",
       "10.0", "50"},
      {"inch speed from the unrounded vc, to tens", true, 251.3, 250, 1000, 100, 10.4, 50, "820", "39", "6.1",
       "14", "37"},
      {"power of 10.4 kW", false, 100, 100, 10, 10, 10.4, 9.99, "100", "10", "10", "10", "10.0"},
      {"power of 12.5 kW, halves to even", false, 100, 100, 10, 10, 12.5, 12.5, "100", "10", "10", "12",
       "12"},
  };
  for (const DisplayCase& c : cases) {
    SCOPED_TRACE(c.name);
    gbShowTooltip = true;
    auto w = readyWindow(11, c.inch);
    // The inputs still have to pass the window's checks, although the results below do not depend
    // on them.
    if (c.inch) {
      w->txtHex.setText("0.008");
      w->txtap.setText("0.118");
      w->txtaeDm.setText("3.9");
      w->txtaeiDw.setText("0");
    }
    w->results = [&](Rennick::MillingComponent& m) {
      m.vc = c.vc, m.VcRound = c.vcRound, m.n = 646.5, m.vf = c.vf, m.Vfm = 0, m.q = c.q, m.Pc = c.pc;
      m.Mc = c.mc, m.fz = 0.2828, m.hex = 0.2, m.hm = 0.1234, m.Dap = 125, m.Kc = 2100.5;
      return true;
    };
    w->cmdCalc.click();
    EXPECT_EQ(w->lblVc.caption(), c.shownVc);
    // 646.5 lies on a half and goes to the even neighbour, as 12.5 goes to 12.
    EXPECT_EQ(w->lbln.caption(), "646");
    EXPECT_EQ(w->lblVf.caption(), c.shownVf);
    EXPECT_EQ(w->lblVfm.caption(), "0");
    EXPECT_EQ(w->lblQ.caption(), c.shownQ);
    EXPECT_EQ(w->lblPc.caption(), c.shownPc);
    EXPECT_EQ(w->lblTorque.caption(), c.shownTorque);
    if (!c.inch) {
      // The label shows the rounded 255 while the tooltip keeps the unrounded 253.7.
      EXPECT_EQ(w->lblVc.toolTipText(), runtime::numberToText(c.vc));
      EXPECT_EQ(w->txtfz.text(), "0.28");
      EXPECT_EQ(w->txthm.text(), "0.12");
      EXPECT_EQ(w->txtHex.text(), "0.2") << "the entered feed stays as typed";
    } else {
      // The calculated feed is converted as well and gets more decimals: 0.2828 / 25.4 = 0.01113.
      EXPECT_EQ(w->txtfz.text(), "0.0111");
    }
    // These two are kept unrounded and in metric units in an inch window too.
    EXPECT_DOUBLE_EQ(w->gdDap, 125);
    EXPECT_DOUBLE_EQ(w->gdKc, 2100.5);
    EXPECT_TRUE(w->mnuCalculationformulas.enabled());
    EXPECT_TRUE(w->mnuFileSaveAs.enabled());
    dismiss(*w);
  }
}

// The calculation on the program's own component, checked against the textbook relations.
TEST_F(CalculateTest, TheRealComponentAgreesWithTheTextbook) {
  auto w = readyWindow(11);
  // No results function is set, so this press runs the real calculation on the ready window's
  // inputs: 8 teeth, ap 3, ae 100 and hex 0.2.
  w->cmdCalc.click();
  const Rennick::MillingComponent& c = w->component();
  ASSERT_GT(c.n, 0);
  // The speed is calculated from the rounded cutting speed and from Dap, not from vc and the
  // nominal 125, so the expected value has to use the same two.
  const double n = 1000 * c.VcRound / (3.14159265358979 * c.Dap);
  EXPECT_NEAR(c.n, n, 1e-9 * n);
  // The labels show rounded numbers, so they may be off by up to half a unit.
  EXPECT_NEAR(std::stod(w->lbln.caption()), n, 0.5);
  EXPECT_NEAR(std::stod(w->lblVf.caption()), n * 8 * c.fz, 0.5);
  EXPECT_NEAR(std::stod(w->lblQ.caption()), 3 * 100 * c.vf / 1000, 0.5);
  EXPECT_NEAR(std::stod(w->lblTorque.caption()), 30000 * c.Pc / (3.14159265358979 * c.n), 0.5);
  EXPECT_EQ(w->txtHex.text(), "0.2");
  EXPECT_FALSE(w->txtfz.text().empty());
}

// A hardness typed with a comma or a point has to give the same value under both number formats.
// Taking the separator for a grouping sign would give 2505 instead of 250.
TEST_F(CalculateTest, TheHardnessIsReadWithEitherSeparatorInEitherLocale) {
  for (char decimal : {'.', ','}) {
    SCOPED_TRACE(decimal);
    // The grouping sign is set to the other character, so one of the two spellings contains it in
    // each round.
    runtime::setCurrentLocale({.decimal = decimal, .group = decimal == '.' ? ',' : '.'});
    for (const char* hardness : {"250,5", "250.5"}) {
      auto w = readyWindow(11);
      w->txtHB.setText(hardness);
      w->results = [](Rennick::MillingComponent& c) {
        EXPECT_DOUBLE_EQ(c.HB, 250);
        return true;
      };
      w->cmdCalc.click();
      // The window keeps the same whole number that it handed to the component.
      EXPECT_EQ(w->lHB, 250);
      dismiss(*w);
    }
  }
  // The locale outlives the windows, so the default is put back for the tests that follow.
  runtime::setCurrentLocale({});
}

// An empty hardness must end in a message that names HB, before the component is called.
TEST_F(CalculateTest, AHardnessThatIsNoNumberIsRefusedByName) {
  auto w = readyWindow(11);
  w->txtHB.setText("");
  services.answerMessageBox(MsgResult::OK);
  w->cmdCalc.click();
  EXPECT_EQ(prompts().back(), "HB must be greater than 0.");
  EXPECT_EQ(w->calls, 0);
}

// The nine codes are 11 to 13, 21 to 23 and 31 to 33. 14 has a valid procedure but no such insert:
// the press clears old results and does not calculate.
TEST_F(CalculateTest, AHostCodeOutsideTheNineOnlyClears) {
  auto w = readyWindow(14);
  w->lblVc.setCaption("255");
  w->cmdCalc.click();
  EXPECT_EQ(w->calls, 0);
  EXPECT_EQ(w->lblVc.caption(), "");
  EXPECT_FALSE(w->mnuCalculationformulas.enabled());
}

}  // namespace
}  // namespace millingtest
