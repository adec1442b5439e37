// SPDX-License-Identifier: MIT
// The Calculate button: its checks in order, the feed entered last, the inputs written to the
// component in both unit systems, and each way a calculation can fail.
#include <gtest/gtest.h>

#include "PartGroovTest.h"
#include "app/core/modQuorix.h"

namespace partgroovtest {
namespace {

using forms::MsgResult;

class CalculateTest : public PartGroovTest {
 protected:
  CalculateTest() {
    useFixtureDatabase();
    modQuorix::gbShowDefault = true;
  }

  // Group P1, grade G15 (tool life 15) and the example inputs.
  std::shared_ptr<TestPartGroov> readyWindow(bool inch = false) {
    auto w = openWindow(inch);
    w->cboQRG.choose("P1");
    w->cboGrade.choose("G15");
    return w;
  }
};

// Feeds are checked first, then the feed typed last is kept, then the diameters: a refusal of the
// diameters comes after the other feed boxes were emptied.
TEST_F(CalculateTest, MissingFeedOrDiametersAreRefusedWithTheFocusOnTheBox) {
  struct Case {
    const char* name;
    int focusedFeed;  // the feed box that had the focus last: 1 fn, 2 hex, 3 hm
    const char *fn, *hex, *hm, *dm1, *dm2;
    std::string message;
    forms::TextBox TestPartGroov::*focus;
    const char *fnAfter, *hexAfter, *hmAfter;
  } cases[] = {
      {"no feed", 1, "", "0", "", "100", "20", "fn, hex or hm " + text(1253), &TestPartGroov::txtfn, "", "0",
       ""},
      {"no feed and no diameter: the feeds first", 2, "0", "", "", "0", "0", "fn, hex or hm " + text(1253),
       &TestPartGroov::txtfn, "0", "", ""},
      {"no diameter, after the feeds were cut to the last", 2, "0.1", "0.12", "0.09", "", "0",
       "Dm1, Dm2 " + text(1253), nullptr, "", "0.12", ""},
      {"no diameter, the last feed box empty", 3, "0.1", "0.12", "", "0", "", "Dm1, Dm2 " + text(1253),
       nullptr, "0.1", "0.12", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = readyWindow();
    forms::TextBox* feeds[] = {&w->txtfn, &w->txtHex, &w->txthm};
    feeds[c.focusedFeed - 1]->setFocus();
    w->txtfn.setText(c.fn);
    w->txtHex.setText(c.hex);
    w->txthm.setText(c.hm);
    w->txtd(0).setText(c.dm1);
    w->txtd(1).setText(c.dm2);
    const size_t before = services.messages().size();
    services.answerMessageBox(MsgResult::OK);
    w->cmdCalc.click();
    ASSERT_EQ(services.messages().size(), before + 1);
    EXPECT_EQ(services.messages().back().prompt, c.message);
    EXPECT_EQ(services.messages().back().icon(), forms::msgbox::Information);
    EXPECT_TRUE(c.focus ? ((*w).*c.focus).hasFocus() : w->txtd(0).hasFocus());
    EXPECT_EQ(w->txtfn.text(), c.fnAfter);
    EXPECT_EQ(w->txtHex.text(), c.hexAfter);
    EXPECT_EQ(w->txthm.text(), c.hmAfter);
    EXPECT_EQ(w->calls, 0);
    EXPECT_EQ(w->sbStatusBar.panelText(1), "");
    EXPECT_FALSE(w->mnuFileSaveAs.enabled());
    dismiss(*w);
  }
}

// Angle, radii, width, spindle limit and tool life have no check of their own: 0 or nothing reaches the
// component. One diameter of 0 is a plunge to the centre.
TEST_F(CalculateTest, WhatPassesTheChecks) {
  struct Case {
    const char* name;
    std::function<void(TestPartGroov&)> input;
  } cases[] = {
      {"the examples", [](TestPartGroov&) {}},
      {"a stop diameter of 0", [](TestPartGroov& w) { w.txtd(1).setText("0"); }},
      {"no start diameter", [](TestPartGroov& w) { w.txtd(0).setText(""); }},
      {"no angle, radii, width, speed limit, tool life",
       [](TestPartGroov& w) {
         for (forms::TextBox* box : {&w.txta, &w.txtre(0), &w.txtre(1), &w.txtla, &w.txtn_max, &w.txtt})
           box->setText("");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = readyWindow();
    c.input(*w);
    calculate(*w, {});
    EXPECT_EQ(w->calls, 1);
    EXPECT_TRUE(prompts().empty());
    EXPECT_TRUE(w->mnuFileSaveAs.enabled());
    EXPECT_TRUE(w->mnuFilePrintPreview.enabled());
    EXPECT_TRUE(w->mnuPopUpPreview.enabled());
    EXPECT_FALSE(w->mnuFilePrint.enabled());
    EXPECT_EQ(w->sbStatusBar.panelText(1), "");
    EXPECT_EQ(app.mousePointer(), forms::MousePointer::Default);
    dismiss(*w);
  }
}

// The component works in mm, m/min and radians whatever the window shows.
TEST_F(CalculateTest, TheComponentGetsMetricInputsFromEitherUnitSystem) {
  struct Case {
    const char* name;
    bool inch;
    const char *a, *re, *re2, *la, *fn, *dm1, *dm2, *nmax, *hardness;
    double fnMm, laMm, dMax, dMin, reMm, re2Mm;
  } cases[] = {
      {"metric, inwards", false, "5", "0.4", "0.2", "3.0", "0.12", "100", "20", "3000", "140", 0.12, 3.0, 100,
       20, 0.4, 0.2},
      {"metric, outwards", false, "-5", "0.2", "0.4", "4", "0.1", "20", "100", "3000", "140,4", 0.1, 4, 100,
       20, 0.2, 0.4},
      {"inch", true, "5", "0.016", "0.008", "0.118", "0.005", "4", "1", "3000", "140", 0.127, 2.9972, 101.6,
       25.4, 0.4064, 0.2032},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = readyWindow(c.inch);
    w->txta.setText(c.a);
    w->txtre(0).setText(c.re);
    w->txtre(1).setText(c.re2);
    w->txtla.setText(c.la);
    w->txtfn.setText(c.fn);
    w->txtd(0).setText(c.dm1);
    w->txtd(1).setText(c.dm2);
    w->txtn_max.setText(c.nmax);
    w->txtt.setText("20");
    w->txtHB.setText(c.hardness);
    SeenInputs seen;
    w->results = [&](Rennick::TurningComponent& component) {
      seen = SeenInputs::of(component);
      return true;
    };
    w->cmdCalc.click();
    ASSERT_EQ(w->calls, 1);
    EXPECT_EQ(seen.TLife, 15);
    EXPECT_EQ(seen.n_max, 3000);
    EXPECT_NEAR(seen.fn, c.fnMm, 1e-12);
    EXPECT_EQ(seen.hex, 0);
    EXPECT_EQ(seen.hm, 0);
    EXPECT_EQ(seen.fz, 0);
    EXPECT_NEAR(seen.la, c.laMm, 1e-12);
    EXPECT_NEAR(seen.dMax, c.dMax, 1e-12);
    EXPECT_NEAR(seen.dMin, c.dMin, 1e-12);
    EXPECT_NEAR(seen.re, c.reMm, 1e-12);
    EXPECT_NEAR(seen.re2, c.re2Mm, 1e-12);
    EXPECT_NEAR(seen.a, std::stod(c.a) / 360 * 2 * 3.14159265358979, 1e-15);
    EXPECT_EQ(seen.t, 20);
    EXPECT_EQ(seen.Vcb, -0.31);  // wet before dry
    EXPECT_EQ(seen.Vca, -0.06);
    EXPECT_EQ(seen.Vcc, 2.15);
    EXPECT_EQ(seen.Avc, 29.3654735772005);
    EXPECT_EQ(seen.Bvc, -0.7);
    EXPECT_EQ(seen.Kc1, 1886);
    EXPECT_EQ(seen.Alpha, 0.25);
    EXPECT_EQ(seen.HB, 140);
    EXPECT_EQ(w->lHB, 140);
    EXPECT_EQ(seen.Inch, c.inch);
    dismiss(*w);
  }
}

// In metric units the feeds reach the component as read, also 0 or negative; in inch units only those
// above 0. The box focused last is empty: nothing is emptied.
TEST_F(CalculateTest, FeedsAsTheyReachTheComponent) {
  struct Case {
    const char* name;
    bool inch;
    int focusedFeed;
    const char *fn, *hex, *hm;
    double fnSeen, hexSeen, hmSeen;
  } cases[] = {
      {"hex typed last", false, 2, "0.1", "0.15", "0.2", 0, 0.15, 0},
      {"hm focused last but empty", false, 3, "0.1", "0.05", "", 0.1, 0.05, 0},
      {"inch, hex typed last", true, 2, "0.004", "0.006", "", 0, 0.1524, 0},
      {"inch, a zero one left out", true, 3, "0.004", "0", "", 0.1016, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = readyWindow(c.inch);
    forms::TextBox* feeds[] = {&w->txtfn, &w->txtHex, &w->txthm};
    feeds[c.focusedFeed - 1]->setFocus();
    w->txtfn.setText(c.fn);
    w->txtHex.setText(c.hex);
    w->txthm.setText(c.hm);
    double fn = -1, hex = -1, hm = -1;
    w->results = [&](Rennick::TurningComponent& component) {
      fn = component.fn, hex = component.hex, hm = component.hm;
      return true;
    };
    w->cmdCalc.click();
    EXPECT_NEAR(fn, c.fnSeen, 1e-12);
    EXPECT_NEAR(hex, c.hexSeen, 1e-12);
    EXPECT_NEAR(hm, c.hmSeen, 1e-12);
    dismiss(*w);
  }
}

TEST_F(CalculateTest, AChosenMaterialGivesItsGroupsCoefficientsAndItsOwnHardness) {
  auto w = openWindow();
  w->cboMtrlstnd.choose("EN");
  w->cboMaterial.choose("Ti6Al4V");
  w->cboGrade.choose("G15");
  SeenInputs seen;
  w->results = [&](Rennick::TurningComponent& c) {
    seen = SeenInputs::of(c);
    return true;
  };
  w->cmdCalc.click();
  EXPECT_EQ(seen.HB, 950);
  EXPECT_EQ(seen.Kc1, 1790);
  EXPECT_EQ(seen.Bvc, -0.9);
  EXPECT_EQ(seen.Vcc, 1.65);
}

// Fault mended: a grade without a tool life in the database calculates with the tool-life factor 1.
TEST_F(CalculateTest, AGradeWithoutToolLifeCalculatesWithout) {
  auto w = openWindow();
  w->cboQRG.choose("P1");
  w->cboGrade.choose("GNU");
  double tlife = -1, t = -1, Vcc = 0;
  w->results = [&](Rennick::TurningComponent& c) {
    tlife = c.TLife, t = c.t, Vcc = c.Vcc;
    return true;
  };
  w->cmdCalc.click();
  EXPECT_TRUE(services.messages().empty());
  EXPECT_EQ(tlife, 0);
  EXPECT_EQ(t, 0);
  EXPECT_EQ(Vcc, 2.05);
  EXPECT_FALSE(w->lblVc.caption().empty());
}

// Fault mended: a grade without a speed coefficient went on with partial inputs.
TEST_F(CalculateTest, AMissingCoefficientAbandonsTheCalculation) {
  auto w = openWindow();
  w->cboQRG.choose("P3");
  w->cboGrade.choose("GX");
  w->lblVc.setCaption("150");
  w->mnuFileSaveAs.setEnabled(true);
  services.answerMessageBox(MsgResult::OK);
  w->cmdCalc.click();
  ASSERT_EQ(services.messages().size(), 1u);
  EXPECT_EQ(services.messages()[0].prompt.substr(0, 4), "94\r\n");
  EXPECT_EQ(w->calls, 0);
  EXPECT_EQ(w->lblVc.caption(), "");
  EXPECT_FALSE(w->mnuFileSaveAs.enabled());
  EXPECT_FALSE(w->mnuFilePrintPreview.enabled());
  EXPECT_EQ(w->sbStatusBar.panelText(1), "");
  EXPECT_EQ(app.mousePointer(), forms::MousePointer::Default);
}

TEST_F(CalculateTest, AHardnessThatIsNoNumberIsRefusedByNameBeforeTheCalculation) {
  const struct {
    const char* hardness;
    const char* message;
  } cases[] = {{"", "HB must be greater than 0."}, {"hard", "HB: the value must be a number."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hardness);
    auto w = readyWindow();
    w->lblVc.setCaption("150");
    w->txtHB.setText(c.hardness);
    const size_t before = services.messages().size();
    services.answerMessageBox(MsgResult::OK);
    w->cmdCalc.click();
    ASSERT_EQ(services.messages().size(), before + 1);
    EXPECT_EQ(services.messages().back().prompt, c.message);
    EXPECT_EQ(w->calls, 0);
    EXPECT_EQ(w->lblVc.caption(), "");
    EXPECT_EQ(w->sbStatusBar.panelText(1), "");
    EXPECT_EQ(app.mousePointer(), forms::MousePointer::Default);
    dismiss(*w);
  }
}

// The component answers False only after a run-time error in its formulas: the results go, its message
// is shown, and the report items come on all the same (fault mended: "Calculating..." stayed).
TEST_F(CalculateTest, AComponentThatFailsClearsTheResultsAndShowsItsMessage) {
  auto w = readyWindow();
  calculate(*w, {});
  ASSERT_FALSE(w->lblVc.caption().empty());
  w->mnuFileSaveAs.setEnabled(false);
  w->results = [](Rennick::TurningComponent& c) {
    c.ErrMsg = "Division by zero";
    return false;
  };
  services.answerMessageBox(MsgResult::OK);
  w->cmdCalc.click();
  ASSERT_EQ(services.messages().size(), 1u);
  EXPECT_EQ(services.messages()[0].prompt, "Division by zero");
  EXPECT_EQ(services.messages()[0].icon(), forms::msgbox::Information);
  for (forms::Label* result : {&w->lblVc, &w->lblVcStartStop, &w->lbln, &w->lblPc, &w->lblQ, &w->lblTc})
    EXPECT_EQ(result->caption(), "") << result->displayName();
  EXPECT_EQ(w->txtfn.text(), "0.1");
  EXPECT_TRUE(w->mnuFileSaveAs.enabled());
  EXPECT_TRUE(w->mnuFilePrintPreview.enabled());
  EXPECT_EQ(w->sbStatusBar.panelText(1), "");
}

// With the real component: an empty maximum spindle speed reaches it and the spindle speed is red.
TEST_F(CalculateTest, AnEmptySpindleLimitReachesTheComponent) {
  auto w = readyWindow();
  w->txtn_max.setText("");
  w->cmdCalc.click();
  EXPECT_TRUE(services.messages().empty());
  EXPECT_EQ(w->lbln.foreColor(), forms::colors::Red);
  EXPECT_FALSE(w->lblVc.caption().empty());
}

}  // namespace
}  // namespace partgroovtest
