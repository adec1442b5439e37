// SPDX-License-Identifier: MIT
// The Calculate button: its checks in order, the inputs written to the component in both unit
// systems, a refused calculation and an input step that fails.
#include <gtest/gtest.h>

#include <cmath>

#include "TurningTest.h"
#include "app/core/modQuorix.h"

namespace turningtest {
namespace {

using forms::MsgResult;

// Tests of the click on Calculate from both sides: what the window refuses before the component is
// called, seen by `calls` staying 0, and what reaches the component, captured through `results`.
// The tests start from inputs that pass and then spoil or change single boxes.
class CalculateTest : public TurningTest {
 protected:
  CalculateTest() { useFixtureDatabase(); }

  // Group P1, grade TC10 (tool life 15), and inputs that pass every check.
  std::shared_ptr<TestTurning> readyWindow(int iFormel = 13, bool inch = false) {
    // The inch window takes the lead angle where the metric one takes the entering angle: 90 -
    // (-5) = 95, so both describe the same angle. The other inch values are only near the metric
    // ones, for example 0.1 inch = 2.54 mm against 2.5 mm.
    auto w = openWindow(iFormel, inch);
    w->cboQRG.choose("P1");
    w->cboGrade.choose("TC10");
    w->txtKriC.setText(inch ? "-5" : "95");
    w->txtre.setText(inch ? "0.031" : "0.8");
    w->txtfn.setText(inch ? "0.008" : "0.2");
    w->txtap.setText(inch ? "0.1" : "2.5");
    w->txtd(0).setText(inch ? "4" : "100");
    w->txtd(1).setText(inch ? "2" : "50");
    w->txtlz.setText(inch ? "1" : "20");
    return w;
  }
};

// Each case spoils a window that would pass, so the message shows which check comes first. Two
// cases spoil two boxes at once to fix the order: the feed is checked before the corner radius,
// and the radius before the angle.
TEST_F(CalculateTest, MissingInputsAreRefusedInOrderWithTheFocusOnTheBox) {
  struct Case {
    const char* name;
    int iFormel;
    std::function<void(TestTurning&)> input;
    std::string message;
    // A null pointer stands for the first diameter box, which is reached by index and therefore
    // cannot be named by a member pointer.
    forms::TextBox TestTurning::*focus;
  } cases[] = {
      {"no feed, before anything else", 13,
       [](TestTurning& w) {
         w.txtfn.setText("");
         w.txtre.setText("");
       },
       "fn, hex or hm " + text(1253), &TestTurning::txtfn},
      {"no corner radius", 13, [](TestTurning& w) { w.txtre.setText(""); }, text(1126), &TestTurning::txtre},
      {"corner radius before the angle", 13,
       [](TestTurning& w) {
         w.txtre.setText("0");
         w.txtKriC.setText("");
       },
       text(1126), &TestTurning::txtre},
      {"no angle", 13, [](TestTurning& w) { w.txtKriC.setText(""); }, text(1066), &TestTurning::txtKriC},
      {"round insert without diameter", 23, [](TestTurning& w) { w.txtKriC.setText("0"); }, text(1268),
       &TestTurning::txtKriC},
      {"no diameter", 13,
       [](TestTurning& w) {
         w.txtd(0).setText("");
         w.txtd(1).setText("0");
       },
       "Dm1, Dm2 " + text(1253), nullptr},
      {"no depth", 13, [](TestTurning& w) { w.txtap.setText("x"); }, text(1041) + " " + text(1253),
       &TestTurning::txtap},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = readyWindow(c.iFormel);
    // With formula 23 the angle box holds the diameter of the round insert, so it gets a valid
    // 12.7 before the case changes it.
    if (c.iFormel == 23) w->txtKriC.setText("12.7");
    c.input(*w);
    services.answerMessageBox(MsgResult::OK);
    w->cmdCalc.click();
    // Guards the calls of back() below, which need at least one message.
    ASSERT_FALSE(services.messages().empty());
    EXPECT_EQ(services.messages().back().prompt, c.message);
    EXPECT_EQ(services.messages().back().icon(), forms::msgbox::Information);
    EXPECT_TRUE(c.focus ? ((*w).*c.focus).hasFocus() : w->txtd(0).hasFocus());
    // A refusal happens before the component is called, leaves no text in the status bar and does
    // not enable Save As.
    EXPECT_EQ(w->calls, 0);
    EXPECT_EQ(w->sbStatusBar.panelText(1), "");
    EXPECT_FALSE(w->mnuFileSaveAs.enabled());
    dismiss(*w);
  }
}

// The optional inputs: one of the two diameters is enough, length and speed limit may be absent,
// and a round insert needs no corner radius, although formula 13 refuses an empty one.
TEST_F(CalculateTest, WhatPassesTheChecks) {
  struct Case {
    const char* name;
    int iFormel;
    std::function<void(TestTurning&)> input;
  } cases[] = {
      {"one diameter", 13, [](TestTurning& w) { w.txtd(0).setText(""); }},
      {"no length and no speed limit", 13,
       [](TestTurning& w) {
         w.txtlz.setText("0");
         w.txtMaxn.setText("");
       }},
      {"an entering angle just below 180", 13, [](TestTurning& w) { w.txtKriC.setText("179"); }},
      {"round insert without corner radius", 23,
       [](TestTurning& w) {
         w.txtKriC.setText("12.7");
         w.txtre.setText("");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = readyWindow(c.iFormel);
    c.input(*w);
    // Accepts without calculating, so only the window's own checks decide whether a case passes.
    w->results = [](Rennick::TurningComponent&) { return true; };
    w->cmdCalc.click();
    EXPECT_EQ(w->calls, 1);
    EXPECT_TRUE(services.messages().empty());
    EXPECT_TRUE(w->mnuFileSaveAs.enabled());
    EXPECT_TRUE(w->mnuFilePrintPreview.enabled());
    EXPECT_TRUE(w->mnuPopUpPreview.enabled());
    // A calculation enables Save As and both preview entries, but not the direct Print entry.
    EXPECT_FALSE(w->mnuFilePrint.enabled());
    EXPECT_EQ(w->sbStatusBar.panelText(1), "");
    EXPECT_EQ(app.mousePointer(), forms::MousePointer::Default);
    dismiss(*w);
  }
}

// A value no cut can have never reaches the component: the message names the box and what it takes,
// the box keeps the text and the focus, and the results of the calculation before are gone.
TEST_F(CalculateTest, AnImpossibleValueIsRefusedByItsBoxBeforeAnyFormula) {
  // Puts the values in for the marks %1, %2 and so on, in order: three values fill %1, %2 and %3.
  // If a text lacks a mark, find gives npos and replace throws, so the test fails instead of
  // comparing a half-filled message.
  auto filled = [](std::string message, std::initializer_list<std::string> values) {
    int mark = 1;
    for (const std::string& value : values) {
      const std::string at = "%" + std::to_string(mark++);
      message.replace(message.find(at), at.size(), value);
    }
    return message;
  };
  // The limits themselves are refused: 0 and 180 fail, while 179 passes in the test above. In the
  // inch window the limits are those of the lead angle, -90 and 90; a typed 95 would mean an
  // entering angle of 90 - 95 = -5.
  struct Case {
    const char* name;
    bool inch;
    forms::TextBox TestTurning::*box;
    std::string typed;
    std::string message;
  } cases[] = {
      {"an entering angle below 0", false, &TestTurning::txtKriC, "-5", filled(text(1292), {"Kr", "0", "180"})},
      {"an entering angle of 0", false, &TestTurning::txtKriC, "0", filled(text(1292), {"Kr", "0", "180"})},
      {"an entering angle of 180", false, &TestTurning::txtKriC, "180", filled(text(1292), {"Kr", "0", "180"})},
      {"an entering angle typed as the lead angle", true, &TestTurning::txtKriC, "95",
       filled(text(1292), {text(1161), "-90", "90"})},
      {"a negative depth", false, &TestTurning::txtap, "-2", filled(text(1291), {"ap", "0"})},
      {"a negative corner radius", false, &TestTurning::txtre, "-0.8", filled(text(1291), {"re", "0"})},
      {"a letter in the feed", false, &TestTurning::txtfn, "0,2x", filled(text(1290), {"fn"})},
      {"a negative length", false, &TestTurning::txtlz, "-20", filled(text(1293), {"lz", "0"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = readyWindow(13, c.inch);
    // The feed boxes as a calculation filled them, its results on the screen.
    w->txtHex.setText(c.inch ? "0.007" : "0.18");
    w->txthm.setText(c.inch ? "0.006" : "0.15");
    ((*w).*c.box).setText(c.typed);
    // Gives the window a visible old result and an enabled Save As, so that the checks below can
    // see both being taken back.
    w->lblVc.setCaption("250");
    w->mnuFileSaveAs.setEnabled(true);
    // Messages pile up over the cases, so the count before the click is kept and exactly one more
    // is expected.
    const size_t shown = services.messages().size();
    services.answerMessageBox(MsgResult::OK);
    w->cmdCalc.click();
    EXPECT_EQ(w->calls, 0);
    ASSERT_EQ(services.messages().size(), shown + 1);
    EXPECT_EQ(services.messages().back().prompt, c.message);
    EXPECT_EQ(services.messages().back().icon(), forms::msgbox::Information);
    EXPECT_TRUE(((*w).*c.box).hasFocus());
    EXPECT_EQ(((*w).*c.box).text(), c.typed);
    EXPECT_EQ(w->lblVc.caption(), "");
    EXPECT_FALSE(w->mnuFileSaveAs.enabled());
    dismiss(*w);
  }
}

// The component works in millimetres and radians whatever the window shows. An inch window's
// lengths are multiplied by 25.4, so a feed of 0.008 becomes 0.2032 mm and a diameter of 4 becomes
// 101.6 mm, and its lead angle of -5 arrives as an entering angle of 95 degrees.
TEST_F(CalculateTest, TheComponentGetsMetricInputsFromEitherUnitSystem) {
  for (bool inch : {false, true}) {
    SCOPED_TRACE(inch ? "inch" : "metric");
    auto w = readyWindow(13, inch);
    w->cboWiper.choose("Wiper");
    w->txtHB.setText("140");
    Rennick::TurningComponent* seen = nullptr;
    double KappaR = 0, fn = 0, ap = 0, dMax = 0, dMin = 0, re = 0, lz = 0, Vcc = 0, Kc1 = 0, HB = 0, t = 0;
    bool Inch = false, Wiper = false;
    w->results = [&](Rennick::TurningComponent& c) {
      // The values are copied during the call because the component need not exist after the
      // click; the pointer is used later only to see that the call took place.
      seen = &c;
      KappaR = c.KappaR, fn = c.fn, ap = c.ap, dMax = c.dMax, dMin = c.dMin, re = c.re, lz = c.lz;
      Vcc = c.Vcc, Kc1 = c.Kc1, HB = c.HB, t = c.t, Inch = c.Inch, Wiper = c.Wiper;
      return true;
    };
    w->cmdCalc.click();
    ASSERT_NE(seen, nullptr);
    const double mm = inch ? 25.4 : 1;
    EXPECT_NEAR(KappaR, 95 * 3.14159265358979 / 180, 1e-12);
    EXPECT_NEAR(fn, (inch ? 0.008 : 0.2) * mm, 1e-12);
    EXPECT_NEAR(ap, (inch ? 0.1 : 2.5) * mm, 1e-12);
    EXPECT_NEAR(dMax, (inch ? 4 : 100) * mm, 1e-9);
    EXPECT_NEAR(dMin, (inch ? 2 : 50) * mm, 1e-9);
    EXPECT_NEAR(re, (inch ? 0.031 : 0.8) * mm, 1e-12);
    EXPECT_NEAR(lz, (inch ? 1 : 20) * mm, 1e-12);
    EXPECT_EQ(Vcc, 2.3023);  // the wet coefficient where the grade has one
    EXPECT_EQ(Kc1, 1886);
    EXPECT_EQ(HB, 140);
    // The window keeps the hardness it calculated with in its own field as well.
    EXPECT_EQ(w->lHB, 140);
    EXPECT_EQ(t, 15);
    EXPECT_EQ(Inch, inch);
    EXPECT_TRUE(Wiper);
    dismiss(*w);
  }
}

TEST_F(CalculateTest, TheChosenMaterialsHardnessIsCalculatedWith) {
  auto w = readyWindow();
  // The material replaces the group chosen by readyWindow. The grade is chosen after it, so that
  // TC20 belongs to the new choice.
  w->cboMtrlstnd.choose("EN");
  w->cboMaterial.choose("C22");
  w->cboGrade.choose("TC20");
  double HB = 0, Vcc = 0;
  w->results = [&](Rennick::TurningComponent& c) {
    HB = c.HB, Vcc = c.Vcc;
    return true;
  };
  w->cmdCalc.click();
  EXPECT_EQ(HB, 160);
  EXPECT_EQ(Vcc, 2.1958);  // no wet coefficients: the dry one
}

// Of the three feed values only the one entered last is handed over; the other two arrive as 0,
// which tells the component what to work out. Its answers then fill the other boxes with two
// decimals.
TEST_F(CalculateTest, TheFeedEnteredLastIsTheOneCalculatedFrom) {
  auto w = readyWindow();
  w->txtfn.setText("0.3");
  w->txthm.setText("0.1");
  // The focus makes this the box the user is in, as with typing, so the click also leaves it.
  w->txtHex.setFocus();
  w->txtHex.setText("0.2");
  double fn = -1, hex = -1, hm = -1;
  w->results = [&](Rennick::TurningComponent& c) {
    fn = c.fn, hex = c.hex, hm = c.hm;
    // Differs from the feed typed first, 0.3, so the text read afterwards must come from the
    // component.
    c.fn = 0.25, c.hex = 0.2, c.hm = 0.18;
    return true;
  };
  w->cmdCalc.click();
  EXPECT_EQ(fn, 0);
  EXPECT_EQ(hex, 0.2);
  EXPECT_EQ(hm, 0);
  EXPECT_EQ(w->txtHex.text(), "0.20");  // as leaving the box wrote it
  EXPECT_EQ(w->txtfn.text(), "0.25");
  EXPECT_EQ(w->txthm.text(), "0.18");
}

// Leaving the feed box once rewrote the typed feed in the box's decimals (0.255 became 0.26), and the
// calculation took the rounding.
TEST_F(CalculateTest, AFeedTypedWithMoreDecimalsIsTheFeedCalculated) {
  // Two lengths of input: 0.255 mm must not turn into 0.26, and 0.0118 inch must arrive as 0.0118
  // * 25.4 = 0.29972 mm.
  struct Case {
    const char* name;
    bool inch;
    const char* typed;
    double mm;
  } cases[] = {
      {"metric", false, "0.255", 0.255},
      {"inch", true, "0.0118", 0.0118 * 25.4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = readyWindow(13, c.inch);
    w->txtfn.setFocus();
    w->txtfn.enter(c.typed);
    w->txtap.setFocus();  // leaving the feed box completes the other two
    EXPECT_EQ(w->txtfn.text(), c.typed);
    // Shows that leaving the box did its work, so the unchanged feed text is not just the result
    // of nothing having happened.
    EXPECT_FALSE(w->txtHex.text().empty());
    double fn = -1;
    w->results = [&](Rennick::TurningComponent& component) {
      fn = component.fn;
      return true;
    };
    w->cmdCalc.click();
    EXPECT_DOUBLE_EQ(fn, c.mm);
    EXPECT_EQ(w->txtfn.text(), c.typed);
    dismiss(*w);
  }
}

// An empty tool life passes the window's checks, and the calculation itself is what refuses. The
// window then writes the grade's tool life of 15 back as "15.0", puts the focus there and clears
// the old results.
TEST_F(CalculateTest, ARefusedCalculationPutsTheGradesToolLifeBack) {
  auto w = readyWindow();
  w->txtt.setText("");
  w->lblVc.setCaption("250");
  services.answerMessageBox(MsgResult::OK);
  w->cmdCalc.click();
  ASSERT_EQ(services.messages().size(), 1u);
  EXPECT_EQ(services.messages()[0].prompt, "out of range - choose larger value!");
  EXPECT_EQ(services.messages()[0].icon(), forms::msgbox::Information);
  EXPECT_EQ(w->txtt.text(), "15.0");
  EXPECT_TRUE(w->txtt.hasFocus());
  EXPECT_EQ(w->txtnap.text(), "");
  EXPECT_EQ(w->lblVc.caption(), "");
  // Unlike after a refused input, Save As is enabled here.
  EXPECT_TRUE(w->mnuFileSaveAs.enabled());
  EXPECT_EQ(w->sbStatusBar.panelText(1), "");

  // No further answer is lined up, because this click must not show a message.
  w->cmdCalc.click();  // with the tool life back, the second click calculates
  EXPECT_EQ(services.messages().size(), 1u);
  EXPECT_NE(w->lblVc.caption(), "");
}

TEST_F(CalculateTest, AnInputThatCannotBeReadAbandonsTheCalculation) {
  // Set up by hand instead of with readyWindow, because it needs another group and a grade without
  // a speed coefficient.
  auto w = openWindow(13);
  w->cboQRG.choose("P3");
  w->cboGrade.choose("TX");  // its speed coefficient is missing
  w->txtKriC.setText("95");
  w->txtre.setText("0.8");
  w->txtfn.setText("0.2");
  w->txtap.setText("2.5");
  w->txtd(0).setText("100");
  w->lblVc.setCaption("250");
  w->mnuFileSaveAs.setEnabled(true);
  services.answerMessageBox(MsgResult::OK);
  w->cmdCalc.click();
  ASSERT_EQ(services.messages().size(), 1u);
  // Only the number and the line break after it are compared, not the wording that follows.
  EXPECT_EQ(services.messages()[0].prompt.substr(0, 4), "94\r\n");
  EXPECT_EQ(w->calls, 0);
  // The abandoned calculation leaves the window as a refusal does: no old results, Save As and
  // preview off, status bar empty and the normal mouse pointer.
  EXPECT_EQ(w->lblVc.caption(), "");
  EXPECT_FALSE(w->mnuFileSaveAs.enabled());
  EXPECT_FALSE(w->mnuFilePrintPreview.enabled());
  EXPECT_EQ(w->sbStatusBar.panelText(1), "");
  EXPECT_EQ(app.mousePointer(), forms::MousePointer::Default);
}

// The hardness box is filled by the choice of a group but can be emptied by the user. The window
// then names the box and moves the focus to it before the component is called.
TEST_F(CalculateTest, AnEmptyHardnessBoxIsRefusedByName) {
  auto w = readyWindow();
  w->txtHB.setText("");
  w->lblVc.setCaption("250");
  services.answerMessageBox(MsgResult::OK);
  w->cmdCalc.click();
  ASSERT_EQ(services.messages().size(), 1u);
  EXPECT_EQ(services.messages()[0].prompt, "HB must be greater than 0.");
  EXPECT_EQ(w->calls, 0);
  EXPECT_TRUE(w->txtHB.hasFocus());
  EXPECT_EQ(w->lblVc.caption(), "");
  EXPECT_EQ(w->sbStatusBar.panelText(1), "");
  EXPECT_EQ(app.mousePointer(), forms::MousePointer::Default);
}

}  // namespace
}  // namespace turningtest
