// SPDX-License-Identifier: MIT
// The calculation-formulas window: the values it takes in either unit system, how it shows them, the
// recomputation of each box and its print.
#include <gtest/gtest.h>

#include <cmath>

#include "MillingTest.h"
#include "app/calculators/milling/frmCalculations.h"
#include "app/core/modQuorix.h"
#include "app/core/windows/frmPrint.h"
#include "platform/runtime/Conversions.h"

namespace millingtest {
namespace {

using forms::MsgResult;
using namespace modQuorix;

constexpr double Pi = 3.14159265358979;

double radians(double degrees) {
  return degrees * Pi / 180;
}

class FormulasWindowTest : public MillingTest {
 protected:
  FormulasWindowTest() { useFixtureDatabase(); }

  struct Opening {
    bool inch = false, round = false, ballNose = false;
    double Dc = 20, zc = 4, Kr = 90, ap = 2, ae = 10, aei = 0, fz = 0.1, vc = 200, vf = 1273, Pc = 1.5,
           n = 3183, Q = 25, Mc = 4.5, Dap = 20, hm = 0.08, Kc = 2400, Kc1 = 1600, Alfas = 0.25;
    int32_t HB = 180;
  };
  // A formula window of its own (no milling window behind it), loaded and given the values.
  std::shared_ptr<frmCalculations> open(const Opening& o) {
    auto f = app.create<frmCalculations>();
    f->load();
    f->bInch = o.inch;
    f->bRound = o.round;
    f->bBallnose = o.ballNose;
    EXPECT_TRUE(f->IniValues(o.Dc, o.zc, o.Kr, o.ap, o.ae, o.aei, o.fz, o.vc, o.vf, o.Pc, o.n, o.Q, o.Mc,
                             o.Dap, o.hm, o.Kc, o.Kc1, o.Alfas, 280, 37.9, -0.7, -0.25, o.HB, 0.2106, 0.3));
    f->show();
    return f;
  }
  // Types `text` into the box and leaves it for another box.
  static void enter(frmCalculations& f, forms::TextBox& box, const std::string& text) {
    box.setFocus();
    box.setText(text);
    (&box == &f.txtn ? f.txtZc : f.txtn).setFocus();
  }
};

TEST_F(FormulasWindowTest, IniValuesInMetricStoresWhatItGetsAndShowsTheResults) {
  Opening o;
  o.Kr = 75, o.Pc = 9.96, o.Mc = 50, o.Q = 300.4, o.vc = 250.4;
  auto f = open(o);
  const auto& v = f->values();
  EXPECT_DOUBLE_EQ(v.Kr, radians(75));
  EXPECT_NEAR(v.Kc1, 0.2106 * std::pow(180.0, 0.3) * 1600, 1e-9) << "corrected for the hardness";
  EXPECT_EQ(f->txtDc.text(), "20");
  EXPECT_EQ(f->txtKr.text(), "75");
  EXPECT_EQ(f->txtfz.text(), "0.10");
  EXPECT_EQ(f->txtVc.text(), "250");
  EXPECT_EQ(f->txtVc.toolTipText(), "250.4");
  EXPECT_EQ(f->txtPc.text(), "10.0") << "one decimal below 10";
  EXPECT_EQ(f->lblQ.caption(), "300");
  EXPECT_EQ(f->lblMc.caption(), "50");
  EXPECT_EQ(f->Frame1(2).toolTipText(), "Dap = 20; hm = 0.08; kc = 2400");
  EXPECT_FALSE(f->Image3.picture().empty()) << "KappaR2.ico";
  EXPECT_FALSE(f->Label1(2).visible());
}

// Fault mended: the numbers received were shown in other formats than the milling window's (fz with
// three decimals, a power of 2.0 hp as "2").
TEST_F(FormulasWindowTest, IniValuesInInchConvertsAndShowsWhatItGotUntilTheFirstRecomputation) {
  Opening o;
  o.inch = true, o.Dc = 0.787, o.Kr = 15, o.ap = 0.079, o.ae = 0.394, o.fz = 0.0039, o.vc = 660, o.vf = 50,
  o.Pc = 2, o.Q = 1.5, o.Mc = 3.3, o.hm = 0.0031;
  auto f = open(o);
  const auto& v = f->values();
  EXPECT_DOUBLE_EQ(v.Kr, radians(75)) << "the lead angle 15";
  EXPECT_DOUBLE_EQ(v.Dc, 0.787 * 25.4);
  EXPECT_DOUBLE_EQ(v.vc, 660 / 3.28);
  EXPECT_DOUBLE_EQ(v.Pc, 2 / 1.341);
  EXPECT_DOUBLE_EQ(v.hm, 0.0031 * 25.4);
  EXPECT_EQ(f->txtfz.text(), "0.0039");
  EXPECT_EQ(f->txtVc.text(), "660");
  EXPECT_EQ(f->txtPc.text(), "2.0");
  EXPECT_EQ(f->lblQ.caption(), "1.5");
  EXPECT_EQ(f->txtVc.toolTipText(), "");
  EXPECT_EQ(f->Frame1(2).toolTipText(), "");

  enter(*f, f->txtfz, "0.0039");
  EXPECT_EQ(f->txtfz.text(), "0.0039");
  const double feet = f->values().vc * 3.28;
  EXPECT_EQ(f->txtVc.text(), std::to_string(10 * runtime::toLong(feet / 10))) << "to tens: " << feet;
  EXPECT_EQ(f->txtVc.toolTipText(), runtime::numberToText(feet));
  EXPECT_NE(f->Frame1(2).toolTipText().find("hm = " + runtime::numberToText(f->values().hm)),
            std::string::npos);
}

TEST_F(FormulasWindowTest, AnInchSpeedIsShownToTens) {
  Opening o;
  o.inch = true, o.Dc = 0.787, o.Kr = 0, o.ap = 0.079, o.ae = 0.394, o.fz = 0.0039, o.n = 3183;
  // The speed comes back from n and Dap: Dap = 1000 vc / (pi n) for vc 656.7 / 3.28 m/min.
  o.Dap = 1000 * (656.7 / 3.28) / (3.14159265358979 * 3183);
  auto f = open(o);
  f->txtn.setFocus();
  f->txtZc.setFocus();
  EXPECT_EQ(f->txtVc.text(), "660");
}

TEST_F(FormulasWindowTest, RoundInsertsAndBallNoseCuttersShowTheirDiameterRow) {
  Opening round;
  round.inch = true, round.round = true, round.Kr = 0.5, round.ap = 0.079;
  auto r = open(round);
  EXPECT_DOUBLE_EQ(r->values().iC, 12.7);
  EXPECT_TRUE(r->Label1(2).visible());
  EXPECT_EQ(r->Label1(2).caption(), "iC:");
  EXPECT_FALSE(r->Image3.visible());
  r->unload();

  Opening ball;
  ball.round = ball.ballNose = true, ball.Dc = 0, ball.Kr = 20;
  auto b = open(ball);
  EXPECT_EQ(b->Label1(2).caption(), "D3");
  EXPECT_FALSE(b->txtDc.visible());
  EXPECT_FALSE(b->Label1(0).visible());
}

TEST_F(FormulasWindowTest, EachBoxRecomputesWhatDependsOnIt) {
  struct Case {
    const char* name;
    forms::TextBox frmCalculations::*box;
    const char* text;
    std::function<void(const frmCalculations::Values& before, const frmCalculations::Values& after)> check;
  } cases[] = {
      {"Kr 90 to 45: Dap and what follows, Q stays", &frmCalculations::txtKr, "45",
       [](const auto& b, const auto& a) {
         EXPECT_NEAR(a.Dap, 20 + 2 * 2 / std::tan(radians(45)), 1e-9);
         EXPECT_NE(a.vc, b.vc);
         EXPECT_NE(a.hm, b.hm);
         EXPECT_NE(a.Pc, b.Pc);
         EXPECT_EQ(a.Q, b.Q);
       }},
      {"ae equal to Dap: the full-width removal rate", &frmCalculations::txtae, "20",
       [](const auto&, const auto& a) { EXPECT_NEAR(a.Q, (a.Dap + a.Dc) / 2 * a.ap * a.vf / 1000, 1e-9); }},
      {"ae below Dap", &frmCalculations::txtae, "15",
       [](const auto&, const auto& a) { EXPECT_NEAR(a.Q, a.ap * 15 * a.vf / 1000, 1e-9); }},
      {"a new fz: vf, Pc, Q, Mc with the previous Kc", &frmCalculations::txtfz, "0.2",
       [](const auto& b, const auto& a) {
         EXPECT_NEAR(a.vf, a.n * 4 * 0.2, 1e-9);
         EXPECT_EQ(a.Kc, b.Kc);
         EXPECT_EQ(a.hm, b.hm);
         EXPECT_NE(a.Mc, b.Mc);
       }},
      {"a new Pc: vf, n and vc, Mc stays", &frmCalculations::txtPc, "3",
       [](const auto& b, const auto& a) {
         EXPECT_NEAR(a.vf, 60e6 * 3 / (2 * 10 * b.Kc), 1e-6);
         EXPECT_NEAR(a.n, a.vf / (0.1 * 4), 1e-6);
         EXPECT_EQ(a.Mc, b.Mc);
       }},
      {"no teeth: no feed, power, removal or torque", &frmCalculations::txtZc, "0",
       [](const auto&, const auto& a) {
         EXPECT_EQ(a.vf, 0);
         EXPECT_EQ(a.Pc, 0);
         EXPECT_EQ(a.Q, 0);
         EXPECT_EQ(a.Mc, 0);
       }},
      {"a new n (the box is enabled)", &frmCalculations::txtn, "1000",
       [](const auto&, const auto& a) { EXPECT_NEAR(a.vc, Pi * 20 * 1000 / 1000, 1e-9); }},
      // Fault mended: leaving a box unchanged stored its rounded text, so numbers moved though nothing
      // was typed.
      {"leaving vc unchanged keeps the speed behind its rounded text", &frmCalculations::txtVc, "200",
       [](const auto& b, const auto& a) {
         EXPECT_NEAR(b.vc, 199.994, 1e-3) << "from n 3183 on Dc 20, shown 200";
         EXPECT_EQ(a.vc, b.vc);
         EXPECT_EQ(a.n, b.n);
       }},
      {"a speed typed is stored as typed", &frmCalculations::txtVc, "210",
       [](const auto&, const auto& a) { EXPECT_EQ(a.vc, 210); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto f = open({});
    forms::TextBox& box = (*f).*c.box;
    box.setFocus();  // the box the focus came from runs its own sequence first
    const frmCalculations::Values before = f->values();
    enter(*f, box, c.text);
    c.check(before, f->values());
    f->unload();
  }
}

// Round inserts and ball-nose cutters as the milling component computes them: Kc1 without a hardness
// correction, the entering angle from the depth of cut and the diameter, the full-width removal of the
// insert's section.
TEST_F(FormulasWindowTest, RoundInsertsFollowTheirOwnGeometry) {
  Opening o;
  o.round = true, o.Dc = 20, o.Kr = 10, o.ap = 2, o.ae = 10, o.Dap = 20 + 8;
  auto f = open(o);
  EXPECT_DOUBLE_EQ(f->values().Kc1, 1600) << "no hardness correction";
  enter(*f, f->txtap, "4");
  const double kr = std::acos(1 - 2 * 4 / 10.0);
  EXPECT_NEAR(f->values().Kr, kr, 1e-12);
  EXPECT_NEAR(f->values().Dap, 20 + 10 * std::sin(kr), 1e-12);
  enter(*f, f->txtap, "5");  // half the insert: a right angle, Dap = Dc + iC
  EXPECT_NEAR(f->values().Dap, 30, 1e-12);
  enter(*f, f->txtae, "30");  // the whole cutter in the cut
  EXPECT_NEAR(f->values().Q, (Pi * 10 * 10 / 8 + 20 * 5) * f->values().vf / 1000, 1e-9);
}

TEST_F(FormulasWindowTest, AnEngagementWiderThanTheEffectiveDiameterIsRefused) {
  auto f = open({});
  enter(*f, f->txtaei, "10");  // ae + aei = Dap passes
  EXPECT_TRUE(prompts().empty());
  const std::string shown = f->txtVc.text();
  services.answerMessageBox(MsgResult::OK);
  enter(*f, f->txtaei, "10.001");
  ASSERT_EQ(prompts().size(), 1u);
  EXPECT_EQ(prompts()[0], text(1060));
  EXPECT_EQ(services.messages()[0].icon(), forms::msgbox::Exclamation);
  EXPECT_DOUBLE_EQ(f->values().aei, 10.001) << "the box's number stays stored";
  EXPECT_EQ(f->txtVc.text(), shown);
}

TEST_F(FormulasWindowTest, CalculateRunsTheSequenceOfTheBoxThatHadTheFocusLast) {
  auto f = open({});
  EXPECT_EQ(f->lastField(), "Dc");
  f->txtDc.setText("30");
  f->cmdCalc.click();  // no box had the focus: the cutter diameter's sequence
  EXPECT_DOUBLE_EQ(f->values().Dap, 30);
  f->txtap.setFocus();
  EXPECT_EQ(f->lastField(), "ap");
  f->txtZc.setFocus();
  EXPECT_EQ(f->lastField(), "Zc") << "the focus, not the edits";

  f->txtfz.setFocus();
  f->txtfz.enter(".8x");
  f->cmdCalc.click();
  EXPECT_TRUE(f->txtfz.hasFocus()) << "no number: the box keeps the focus";
  EXPECT_EQ(services.beeps(), 1);
  f->txtfz.setText(",2");
  f->txtZc.setFocus();
  EXPECT_EQ(f->txtfz.text(), "0.20");
}

// Fault mended: the window recomputed every cutter with the straight insert's chip thickness and a
// hardness-corrected Kc1, while the milling component takes the round insert's chip thickness and no
// correction for round inserts and ball-nose cutters: Calculate with nothing changed showed another
// power, torque and hm than the milling window. In inch units the milling window showed the speed
// before its rounding beside the spindle speed of the rounded one (780 ft/min beside n 859, where
// 780 ft/min gives 851), and Calculate with nothing changed turned 780 into 790.
TEST_F(FormulasWindowTest, CalculateWithNothingChangedShowsTheMillingWindowsNumbers) {
  struct Case {
    const char* name;
    int iFormel;
    bool inch;
  } cases[] = {
      {"straight insert", 11, false},   {"round insert", 12, false},
      {"ball-nose cutter", 13, false},  {"straight insert, inch", 11, true},
      {"round insert, inch", 12, true}, {"ball-nose cutter, inch", 13, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = readyWindow(c.iFormel);
    w->txtaeDm.setText("15");  // within a ball-nose cutter's Dap (22.4) as well
    w->txtaeiDw.setText("2");
    w->cmdCalc.click();
    if (c.inch) w->mnuInch.click();
    w->cmdCalc.click();
    ASSERT_FALSE(w->lblPc.caption().empty());
    const Rennick::MillingComponent& milling = w->component();
    services.onModal("frmCalculations", [&](forms::Form& window) {
      auto& f = dynamic_cast<frmCalculations&>(window);
      f.cmdCalc.click();
      EXPECT_NEAR(f.values().hm, milling.hm, 1e-9 * milling.hm);
      EXPECT_NEAR(f.values().Kc, milling.Kc, 1e-9 * milling.Kc);
      EXPECT_EQ(f.txtPc.text(), w->lblPc.caption());
      EXPECT_EQ(f.lblMc.caption(), w->lblTorque.caption());
      EXPECT_EQ(f.lblQ.caption(), w->lblQ.caption());
      EXPECT_EQ(f.txtVf.text(), w->lblVf.caption());
      EXPECT_EQ(f.txtn.text(), w->lbln.caption());
      EXPECT_EQ(f.txtVc.text(), w->lblVc.caption());
      window.unload();
    });
    w->mnuCalculationformulas.click();
    // The speed shown and the spindle speed shown agree through n = 1000 vc / (pi Dap), within half a
    // step of each (whole m/min, tens of ft/min at 3.28 ft per metre, whole revolutions).
    const double metresPerShown = c.inch ? 1 / 3.28 : 1;
    const double speedStep = c.inch ? 10 : 1;
    const double perSpeed = 1000 * metresPerShown / (Pi * milling.Dap);
    EXPECT_NEAR(std::stod(w->lbln.caption()), std::stod(w->lblVc.caption()) * perSpeed,
                0.5 + 0.5 * speedStep * perSpeed);
    dismiss(*w);
  }
}

// A feed typed within one step of the box's rounding is a feed of the user's, not the calculated one.
TEST_F(FormulasWindowTest, AFeedTypedNearTheCalculatedOneIsKeptAsTyped) {
  struct Case {
    const char* name;
    bool inch;
    double step;
  } cases[] = {{"metric", false, 0.01}, {"inch", true, 0.0001}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = readyWindow(11);
    w->txtaeDm.setText("15");
    w->txtaeiDw.setText("2");
    if (c.inch) w->mnuInch.click();
    w->cmdCalc.click();
    ASSERT_FALSE(w->lblPc.caption().empty());
    services.onModal("frmCalculations", [&](forms::Form& window) {
      auto& f = dynamic_cast<frmCalculations&>(window);
      const double shownFeed = std::stod(f.txtfz.text());
      const std::string typed = runtime::numberToText(shownFeed + c.step, '.');
      enter(f, f.txtfz, typed);
      f.cmdCalc.click();
      EXPECT_NEAR(f.values().fz, std::stod(typed) * (c.inch ? 25.4 : 1), 1e-12);
      window.unload();
    });
    w->mnuCalculationformulas.click();
    dismiss(*w);
  }
}

TEST_F(FormulasWindowTest, ThePrintListsTheMillingWindowsMaterialAndTheBoxesAsShown) {
  struct Case {
    const char* name;
    int iFormel;
    bool standard;
    const char* krLabel;
    int gradeRow;
  } cases[] = {
      {"group, straight insert", 11, false, "Kr", 13},
      {"standard, round insert", 12, true, "iC:", 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gbShowDefault = true;
    auto w = openWindow(c.iFormel);
    if (c.standard) {
      w->cboMtrlstnd.choose("EN");
      w->cboMaterial.choose("C15");
    } else {
      w->cboQRG.choose("P1");
    }
    w->cboGrade.choose("MP25");
    w->cmdCalc.click();
    sheet::SheetDocument printed;
    services.onModal("frmCalculations", [&](forms::Form& window) {
      services.onModal("frmPrint", [&](forms::Form& preview) {
        printed = dynamic_cast<frmPrint&>(preview).sprDocument;
        preview.unload();
      });
      dynamic_cast<frmCalculations&>(window).cmdPrint.click();
      window.unload();
    });
    w->mnuCalculationformulas.click();
    EXPECT_EQ(printed.maxRows(), 31);
    EXPECT_EQ(printed.text(3, 10), text(1176));
    EXPECT_EQ(printed.text(3, 12), c.standard ? w->lblLabel(4).caption() : w->lblLabel(1).caption());
    EXPECT_EQ(printed.text(5, c.gradeRow), "MP25");
    EXPECT_EQ(printed.text(3, 16), text(1095));
    EXPECT_EQ(printed.text(3, 19), c.krLabel);
    EXPECT_EQ(printed.text(3, 25), text(1177));
    EXPECT_EQ(printed.text(3, 31), "Mc:");
    EXPECT_FALSE(printed.text(5, 26).empty());
    dismiss(*w);
    gbShowDefault = false;
  }
}

}  // namespace
}  // namespace millingtest
