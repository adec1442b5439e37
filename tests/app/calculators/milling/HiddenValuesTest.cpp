// SPDX-License-Identifier: MIT
// What stands behind a milling calculation: the hidden-values window and the hand-over of the last
// general-milling calculation to the calculation-formulas window.
#include <gtest/gtest.h>

#include "MillingTest.h"
#include "app/calculators/milling/frmCalculations.h"
#include "app/core/modQuorix.h"
#include "app/core/windows/frmValues.h"
#include "platform/runtime/Format.h"

namespace millingtest {
namespace {

using forms::MsgResult;
using namespace modQuorix;

// Follows the numbers behind a calculation into two windows. The hidden-values window is opened by
// its pop-up command and read back as one caption; the formula window is inspected inside a
// scripted modal callback, which has to be registered before the menu click that shows it. The
// helpers search the application's list of forms instead of keeping pointers, so the tests can
// assert that a window is absent as well as present.
class HiddenValuesTest : public MillingTest {
 protected:
  HiddenValuesTest() { useFixtureDatabase(); }

  // The hidden-values windows loaded now.
  std::vector<frmValues*> valuesWindows() {
    std::vector<frmValues*> found;
    // The list holds forms of different types, so the cast selects the type and isLoaded drops
    // those that exist without being loaded.
    for (forms::Form* form : app.forms())
      if (auto* values = dynamic_cast<frmValues*>(form); values && values->isLoaded())
        found.push_back(values);
    return found;
  }
  // Returns the caption of the last window found, or "(none)". A window left loaded by an earlier
  // call is found too, so "(none)" is only conclusive while none has been opened before.
  std::string hiddenValues(TestMilling& w) {
    w.mnuPopUpValues.click();
    const auto windows = valuesWindows();
    return windows.empty() ? "(none)" : windows.back()->Label1.caption();
  }
  bool formulasLoaded() {
    for (forms::Form* form : app.forms())
      if (dynamic_cast<frmCalculations*>(form) && form->isLoaded()) return true;
    return false;
  }
};

TEST_F(HiddenValuesTest, TheCoefficientsOfGroupOrMaterialAndTheLastCalculation) {
  auto w = openWindow(11);
  EXPECT_EQ(hiddenValues(*w), "(none)") << "no group chosen: nothing shown, no message";

  w->cboQRG.choose("P1");
  w->cboGrade.choose("MP25");
  EXPECT_EQ(hiddenValues(*w),
            "HBNom = 180\r\nAvc = 37.9044983729038\r\nBvc = -0.7\r\nKc1 = 1600\r\nmc (Alfas) = 0.25\r\n"
            "Vc0 (VCA_dry) = 280\r\nCvc (VCB_dry) = -0.25\r\nDap = 0.00000000\r\nKc = 0.0000");

  // A standard chosen, then a group: the material recordset stands past its last row.
  w->cboMtrlstnd.choose("EN");
  w->cboQRG.choose("P2");
  w->cboGrade.choose("MP25");
  const std::string afterGroup = hiddenValues(*w);
  // Ending with Kc means that no HB line follows: a group has none, whereas a chosen material adds
  // one, as the C22 check further down shows.
  EXPECT_TRUE(afterGroup.ends_with("Kc = 0.0000")) << afterGroup;
  EXPECT_EQ(valuesWindows().size(), 1u) << "one hidden-values window at a time";

  w->cboMtrlstnd.choose("EN");
  w->cboMaterial.choose("C22");
  w->cboGrade.choose("MP25");
  for (auto [box, text] : {std::pair{&w->txtHex, "0.2"},
                           {&w->txtd, "125"},
                           {&w->txtKriCD3, "45"},
                           {&w->txtz, "8"},
                           {&w->txtap, "3"},
                           {&w->txtaeDm, "100"},
                           {&w->txtaeiDw, "0"}})
    box->setText(text);
  w->cmdCalc.click();
  const std::string calculated = hiddenValues(*w);
  EXPECT_TRUE(calculated.ends_with("\r\nHB = 170")) << calculated;
  EXPECT_NE(calculated.find("Dap = " + runtime::formatNumber(w->component().Dap, "0.00000000")),
            std::string::npos);
  // The expected Dap above is formatted from the component itself, so a calculation that never ran
  // would match with zero on both sides; this line rules that out.
  EXPECT_EQ(calculated.find("Dap = 0.00000000"), std::string::npos);
}

TEST_F(HiddenValuesTest, TheFormulaWindowReceivesTheLastGeneralMillingCalculation) {
  struct Case {
    const char* name;
    bool inch;
    bool tips;
    std::function<void(TestMilling&)> after;
    std::function<void(const frmCalculations&, TestMilling&)> check;
  } cases[] = {
      {"metric, unrounded feeds from the tool tips",
       false,
       true,
       {},
       [](const frmCalculations& f, TestMilling& w) {
         const auto& v = f.values();
         EXPECT_DOUBLE_EQ(v.Dc, 125);
         EXPECT_DOUBLE_EQ(v.ae, 100);
         // The tool tips hold 15 significant digits.
         EXPECT_NEAR(v.fz, w.component().fz, 1e-13) << "not the rounded " << w.txtfz.text();
         EXPECT_NEAR(v.hm, w.component().hm, 1e-13);
         EXPECT_DOUBLE_EQ(v.Dap, w.component().Dap);
         EXPECT_DOUBLE_EQ(v.HB, 180);
         // The formula window stores the angle in radians, 45 * pi / 180 = 0.7854, while its box
         // still shows 45 degrees.
         EXPECT_NEAR(v.Kr, 45 * 3.14159265358979 / 180, 1e-15);
         EXPECT_EQ(f.txtKr.text(), "45");
         EXPECT_FALSE(f.bRound);
       }},
      // The boxes show the lengths rounded; the values behind them are the calculation's own.
      {"inch, the boxes as shown, the calculation's exact values behind them",
       true,
       false,
       {},
       [](const frmCalculations& f, TestMilling& w) {
         const auto& v = f.values();
         EXPECT_EQ(f.txtDc.text(), "4.921");
         EXPECT_DOUBLE_EQ(v.Dc, w.component().d);
         EXPECT_DOUBLE_EQ(v.fz, w.component().fz) << "not the rounded " << w.txtfz.text();
         EXPECT_NEAR(v.Kr, 45 * 3.14159265358979 / 180, 1e-15) << "the lead angle 45 is Kr 45";
         EXPECT_TRUE(f.bInch);
       }},
      {"a feed typed after the calculation as typed", false, false,
       [](TestMilling& w) { w.txtfz.setText("0.31"); },
       [](const frmCalculations& f, TestMilling&) { EXPECT_DOUBLE_EQ(f.values().fz, 0.31); }},
      {"a hardness property of another kind keeps the last calculation's", false, false,
       [](TestMilling& w) {
         w.lblLabel(2).setTag("");
         // 999 differs clearly from the 180 of the calculation, so a hand-over that read this box
         // would show up in HB.
         w.txtHB.setText("999");
       },
       [](const frmCalculations& f, TestMilling&) { EXPECT_DOUBLE_EQ(f.values().HB, 180); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gbShowTooltip = c.tips;
    gbShowDefault = true;
    // The test types no lengths: the Dc 125 and ae 100 checked above are what the window supplies
    // itself. Both flags are therefore set before it opens.
    auto w = openWindow(11, c.inch);
    w->cboQRG.choose("P1");
    w->cboGrade.choose("MP25");
    w->cmdCalc.click();
    ASSERT_TRUE(w->mnuCalculationformulas.enabled());
    // Rows without a change hold an empty std::function, and calling one would throw
    // std::bad_function_call. The change runs after Calculate and before the hand-over, so it
    // tells the stored calculation from the current boxes.
    if (c.after) c.after(*w);
    // The checks live inside the callback and would be skipped silently if the window never
    // opened; this flag turns that into a failure. The captures by reference hold because the
    // callback runs during the click below.
    bool shown = false;
    services.onModal("frmCalculations", [&](forms::Form& window) {
      shown = true;
      c.check(dynamic_cast<frmCalculations&>(window), *w);
      window.unload();
    });
    w->mnuCalculationformulas.click();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(w->bNoDefault) << "set by the formula window's unload";
    dismiss(*w);
    gbShowDefault = false;
  }
}

TEST_F(HiddenValuesTest, AHandOverThatFailsLeavesNoFormulaWindow) {
  struct Case {
    const char* name;
    std::function<void(TestMilling&)> spoil;
    std::string prompt;
  } cases[] = {
      {"an empty hardness", [](TestMilling& w) { w.txtHB.setText(""); }, "13\r\n"},
      {"a grade without Cvc", [](TestMilling& w) { w.cboGrade.choose("MX"); }, "94\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = readyWindow(11);
    w->cboQRG.choose("P2");
    w->cboGrade.choose("MP25");
    c.spoil(*w);
    // The answer is queued before the call because the message box appears while openFormulas is
    // running.
    services.answerMessageBox(MsgResult::OK);
    w->openFormulas();
    // Must stop the test here, since back() on an empty list is undefined. Taking the last prompt
    // also keeps the check on the current row if earlier ones are still listed.
    ASSERT_FALSE(prompts().empty());
    EXPECT_EQ(prompts().back().substr(0, c.prompt.size()), c.prompt);
    EXPECT_FALSE(formulasLoaded());
    dismiss(*w);
  }
}

}  // namespace
}  // namespace millingtest
