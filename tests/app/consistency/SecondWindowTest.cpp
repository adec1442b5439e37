// SPDX-License-Identifier: MIT
// A second window over the same values: the calculation-formulas window opened on a calculated milling
// window shows the milling window's numbers, as it opens and after Calculate with nothing changed, for
// every general-milling cutter, in both unit systems and a spread of material groups. The milling codes
// of circular interpolation offer no such window.
#include <gtest/gtest.h>

#include <cmath>

#include "app/calculators/milling/frmCalculations.h"
#include "app/calculators/milling/frmMilling.h"
#include "app/menus/frmMain2.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"
#include "tests/app/consistency/ChoiceRoads.h"

namespace consistency {
namespace {

using namespace modQuorix;

// The groups: unalloyed steel, austenitic stainless, nodular cast iron, cast aluminium, a nickel
// alloy, hardened steel.
const char* const Groups[] = {"11.20", "21.10", "32.10", "41.72", "52.10", "61.10"};

// A control of the formula window, the milling window's control that shows the same quantity, and the
// difference allowed: 0 for the same text, else a number in the display's unit.
struct Pair {
  const char* what;
  const forms::Control& formulas;
  const forms::Control& milling;
  double allowed = 0;
};

double number(const std::string& text) {
  return runtime::parseNumber(text, runtime::currentLocale()).value_or(NAN);
}

std::string shown(const forms::Control& control) {
  if (const auto* box = dynamic_cast<const forms::TextBox*>(&control)) return box->text();
  return dynamic_cast<const forms::Label&>(control).caption();
}

class SecondWindowTest : public ChoiceRoadsTest {
 protected:
  // The milling choice window's road to a calculated milling window of `type` and `insert`.
  frmMilling& calculatedMilling(int type, int insert, bool inch, const std::string& group) {
    frmMain2& choice = openChoice<frmMain2>(gfrmMain2, "frmMain2");
    choice.optMetric(inch ? 1 : 0).click();
    choice.optMilling(type).click();
    choice.optInsert(insert).click();
    choice.cmdCalc.click();
    auto& milling = dynamic_cast<frmMilling&>(openedCalculator());
    calculate(milling, group);
    return milling;
  }

  // The results as the milling window shows them; the inch speed of the formula window comes from
  // the spindle speed, which the milling window computes from the speed rounded to fives in m/min, while
  // its own inch speed is the unrounded one: one step of ten ft/min apart at most.
  static std::vector<Pair> results(const frmCalculations& f, const frmMilling& w, bool inch) {
    return {{"vc", f.txtVc, w.lblVc, inch ? 10.0 : 0},
            {"n", f.txtn, w.lbln},
            {"vf", f.txtVf, w.lblVf},
            {"Pc", f.txtPc, w.lblPc},
            {"Q", f.lblQ, w.lblQ},
            {"Mc", f.lblMc, w.lblTorque},
            {"fz", f.txtfz, w.txtfz}};
  }

  static void expectSame(const std::vector<Pair>& pairs) {
    for (const Pair& p : pairs) {
      SCOPED_TRACE(p.what);
      if (p.allowed == 0) {
        EXPECT_EQ(shown(p.formulas), shown(p.milling));
      } else {
        EXPECT_NEAR(number(shown(p.formulas)), number(shown(p.milling)), p.allowed)
            << shown(p.formulas) << " against " << shown(p.milling);
      }
    }
  }
};

TEST_F(SecondWindowTest, TheFormulaWindowShowsTheGeneralMillingNumbers) {
  const char* const cutters[] = {"straight inserts", "round inserts", "ball-nose cutter"};
  for (int insert = 0; insert <= 2; ++insert) {
    for (bool inch : {false, true}) {
      for (const char* group : Groups) {
        SCOPED_TRACE(std::string(cutters[insert]) + (inch ? ", inch, " : ", metric, ") + group);
        frmMilling& milling = calculatedMilling(0, insert, inch, group);
        ASSERT_TRUE(milling.mnuCalculationformulas.enabled());
        bool opened = false;
        services.onModal("frmCalculations", [&](forms::Form& window) {
          opened = true;
          auto& formulas = dynamic_cast<frmCalculations&>(window);
          {
            SCOPED_TRACE("as it opens");
            expectSame(results(formulas, milling, inch));
          }
          formulas.cmdCalc.click();
          {
            SCOPED_TRACE("Calculate with nothing changed");
            expectSame(results(formulas, milling, inch));
            const double length = inch ? 25.4 : 1;
            EXPECT_EQ(runtime::formatNumber(formulas.values().hm / length, inch ? "0.0000" : "0.00"),
                      milling.txthm.text());
          }
          window.unload();
        });
        milling.mnuCalculationformulas.click();
        EXPECT_TRUE(opened);
      }
    }
  }
}

TEST_F(SecondWindowTest, CircularInterpolationOffersNoFormulaWindow) {
  for (int type : {1, 2}) {
    for (int insert = 0; insert <= 2; ++insert) {
      SCOPED_TRACE(10 * (type + 1) + insert + 1);
      frmMilling& milling = calculatedMilling(type, insert, false, "11.20");
      EXPECT_FALSE(milling.mnuCalculationformulas.enabled());
    }
  }
}

}  // namespace
}  // namespace consistency
