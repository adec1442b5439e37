// SPDX-License-Identifier: MIT
// Calculate in the threading window: the checks in their order with their messages and focus, the
// inputs written to the component, and what a refusal or a failure leaves.
#include <gtest/gtest.h>

#include "ThreadingTest.h"
#include "app/core/modQuorix.h"

namespace threadingtest {
namespace {

using forms::MsgResult;

// Clicks Calculate with chosen lists and typed inputs, then reads what is left in message boxes,
// labels, menus and focus. The tests open a window, choose a group or material, a grade and a
// points entry, and then overwrite the boxes under test. The window's calls counter tells whether
// the calculation was reached, and inputs holds what was written to the component. A test that
// sets results decides the outcome itself, the others use the component's own. The answer to a box
// has to be queued before the click that raises it.
class CalculateTest : public ThreadingTest {
 protected:
  // With XF01, a largest infeed of 0.01 mm, 1.5 mm of total infeed need at least 150 passes; XF02 and
  // XF03 hold damaged largest infeeds that would ask for a million passes and more.
  CalculateTest() {
    // The rows differ in HMAX alone, so a different outcome for these grades comes from the
    // largest infeed. At 1.5 mm, 9.21e-7 asks for about 1.6 million passes and 1e-12 for 1.5e12,
    // more than a 32-bit integer holds.
    useFixtureDatabase(
        "INSERT INTO rwkl_tblCutting_Speed (QRG_ID, Grade_ID, Area, VCC_dry, VCC_wet, TLIFE, ALPHA, HMAX) "
        "VALUES (1, 'XF01', 'VX', 2.0, 2.1, 15, 0.25, 0.01), (1, 'XF02', 'VX', 2.0, 2.1, 15, 0.25, 9.21e-7), "
        "(1, 'XF03', 'VX', 2.0, 2.1, 15, 0.25, 1e-12);");
  }

  // Group P1, the grade and the points chosen, a diameter of 20 (mm or inch).
  std::shared_ptr<TestThreading> ready(const std::string& grade = "XA05", const std::string& points = "1",
                                       bool inch = false, double pitch = 1.5) {
    auto w = openWindow(inch, "MM", pitch);
    choose(*w, "P1", grade, points);
    w->txtd.setText("20");
    return w;
  }
};

// The smallest number of passes accepted fits total / HMAX + 0.5 with a half rounded to the even
// number. For XA05 with HMAX 0.5, 1.5 mm gives 3.5 and so 4, while 1.0 mm gives 2.5 and so 2. In
// inch the total comes from the label, 0.059 * 25.4 = 1.4986 mm, which gives 3.497 and so 3.
TEST_F(CalculateTest, TheChecksRefuseInTheirOrderWithTheirMessageAndFocus) {
  // The upper limit is 100 passes, or the grade's own minimum where that is larger: XF01 accepts
  // exactly 150. Two points skip both limits, so 0 and 7000 passes go through. The starts 1 and 20
  // are themselves accepted.
  struct Case {
    const char* name;
    const char* grade;
    const char* points;
    double pitch;
    bool inch;
    const char* diameter;
    const char* starts;
    const char* nap;
    const char* message;  // empty: the calculation runs
    const char* focus;
  } cases[] = {
      {"diameter 0", "XA05", "1", 1.5, false, "0", "1", "4", "diameter", "txtd"},
      {"no diameter", "XA05", "1", 1.5, false, "", "1", "4", "diameter", "txtd"},
      {"a diameter that is no number", "XA05", "1", 1.5, false, "abc", "1", "4", "diameter", "txtd"},
      {"starts 0", "XA05", "1", 1.5, false, "20", "0", "4", "> 1  &  < 20", "txtStarts"},
      {"starts 0.5", "XA05", "1", 1.5, false, "20", "0.5", "4", "> 1  &  < 20", "txtStarts"},
      {"starts 21", "XA05", "1", 1.5, false, "20", "21", "4", "> 1  &  < 20", "txtStarts"},
      {"no starts", "XA05", "1", 1.5, false, "20", "", "4", "> 1  &  < 20", "txtStarts"},
      {"one start", "XA05", "1", 1.5, false, "20", "1", "4", "", ""},
      {"twenty starts", "XA05", "1", 1.5, false, "20", "20", "4", "", ""},
      {"total 1.5 mm, HMAX 0.5: three passes", "XA05", "1", 1.5, false, "20", "1", "3", "nap >= 4", "txtnap"},
      {"total 1.0 mm: one pass", "XA05", "1", 1, false, "20", "1", "1", "nap >= 2", "txtnap"},
      {"total 1.0 mm: two passes", "XA05", "1", 1, false, "20", "1", "2", "", ""},
      {"inch: the total 0.059 read back", "XA05", "1", 1.5, true, "0.8", "1", "3", "", ""},
      {"inch: two passes", "XA05", "1", 1.5, true, "0.8", "1", "2", "nap >= 3", "txtnap"},
      {"no largest infeed: no passes", "XN00", "1", 1.5, false, "20", "1", "0", "nap >= 1", "txtnap"},
      {"no largest infeed: no number", "XN00", "1", 1.5, false, "20", "1", "", "nap >= 1", "txtnap"},
      {"a largest infeed of 0", "XZ00", "1", 1.5, false, "20", "1", "1", "", ""},
      {"two points: no check of the passes", "XA05", "2", 1.5, false, "20", "1", "0", "", ""},
      {"a hundred passes", "XA05", "1", 1.5, false, "20", "1", "100", "", ""},
      {"a hundred and one passes", "XA05", "1", 1.5, false, "20", "1", "101", "nap <= 100", "txtnap"},
      {"a typo: 7000 passes", "XA05", "1", 1.5, false, "20", "1", "7000", "nap <= 100", "txtnap"},
      {"two points: 7000 passes make no table", "XA05", "2", 1.5, false, "20", "1", "7000", "", ""},
      {"a grade that needs 150 passes", "XF01", "1", 1.5, false, "20", "1", "150", "", ""},
      {"a grade that needs 150 passes: 151", "XF01", "1", 1.5, false, "20", "1", "151", "nap <= 150",
       "txtnap"},
      {"a grade that needs 150 passes: 149", "XF01", "1", 1.5, false, "20", "1", "149", "nap >= 150",
       "txtnap"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = ready(c.grade, c.points, c.inch, c.pitch);
    // These texts are set after ready(), because choosing the points entry writes its own proposal
    // into txtnap.
    w->txtd.setText(c.diameter);
    w->txtStarts.setText(c.starts);
    w->txtnap.setText(c.nap);
    // In the table "diameter" is a marker: the real message joins a label's caption with text
    // 1253, so it is built once the window is loaded.
    const std::string message =
        std::string(c.message) == "diameter" ? w->lblParam(2).caption() + " " + text(1253) : c.message;
    if (!message.empty()) services.answerMessageBox(MsgResult::OK);
    const size_t before = prompts().size();
    w->cmdCalc.click();
    if (message.empty()) {
      EXPECT_EQ(prompts().size(), before);
      EXPECT_EQ(w->calls, 1);
      EXPECT_FALSE(w->lblVc.caption().empty());
    } else {
      // Without a new box, back() would show an older message or read an empty list, so the test
      // stops here.
      ASSERT_EQ(prompts().size(), before + 1);
      EXPECT_EQ(prompts().back(), message);
      EXPECT_EQ(w->calls, 0);
      EXPECT_EQ(w->activeControl()->displayName(), c.focus);
    }
    dismiss(*w);
  }
}

// However small a damaged largest infeed is, the window neither proposes nor calculates more passes
// than the ceiling: the grade is refused by name.
TEST_F(CalculateTest, AGradeWhoseLargestInfeedAsksForTooManyPassesIsRefused) {
  for (const char* grade : {"XF02", "XF03"}) {
    SCOPED_TRACE(grade);
    const size_t before = prompts().size();
    auto w = ready(grade);
    EXPECT_EQ(prompts().size(), before);  // choosing the points raised nothing
    EXPECT_LE(w->txtnap.text().size(), 3u) << w->txtnap.text();
    // A new window shows no cutting speed, so one is put in by hand; otherwise the empty caption
    // expected below would prove nothing.
    w->lblVc.setCaption("250");
    services.answerMessageBox(MsgResult::OK);
    w->cmdCalc.click();
    std::string message = text(1294);
    // %1 takes the grade and %2 the ceiling of 200. If the text loses a placeholder, find returns
    // npos and replace throws, which fails the test.
    message.replace(message.find("%1"), 2, grade);
    message.replace(message.find("%2"), 2, "200");
    ASSERT_EQ(prompts().size(), before + 1);
    EXPECT_EQ(prompts().back(), message);
    EXPECT_EQ(w->calls, 0);
    EXPECT_EQ(w->activeControl()->displayName(), "cboGrade");
    EXPECT_EQ(w->lblVc.caption(), "");
    dismiss(*w);
  }
}

TEST_F(CalculateTest, TheInputsAreWrittenInMillimetres) {
  struct Case {
    const char* name;
    const char* grade;
    bool inch;
    bool viaMaterial;
    const char* nap;
    // nap_ is the number of passes after rounding a half to even. i_max falls back to the total
    // infeed of 1.5 for a grade without a largest infeed. Vcc is the wet value, the dry one for a
    // dry-only grade, and 0 without a speed law.
    double dMax, nap_, i_max, Vcc;
  } cases[] = {
      {"metric, wet", "XA05", false, false, "5", 20, 5, 0.5, 2.1},
      {"inch", "XA05", true, false, "5", 20 * 25.4, 5, 0.5, 2.1},
      {"dry only", "XD05", false, false, "5", 20, 5, 0.5, 1.9},
      {"no speed law", "XV00", false, false, "5", 20, 5, 0.5, 0},
      {"no largest infeed: the total infeed", "XN00", false, false, "5", 20, 5, 1.5, 2.1},
      {"a half number of passes to the even one", "XA05", false, false, "4.5", 20, 4, 0.5, 2.1},
      {"and up to the even one", "XA05", false, false, "5.5", 20, 6, 0.5, 2.1},
      {"a material", "XA05", false, true, "5", 20, 5, 0.5, 2.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = openWindow(c.inch);
    if (c.viaMaterial) {
      w->cboMtrlstnd.choose("EN");
      w->cboMaterial.choose("C45E");
    } else {
      w->cboQRG.choose("P1");
    }
    w->cboGrade.choose(c.grade);
    w->cboPoints.choose("1");
    w->txtd.setText("20");
    w->txtStarts.setText("2");
    w->txtnap.setText(c.nap);
    w->results = [](Rennick::TurningComponent&) { return true; };
    w->cmdCalc.click();
    ASSERT_TRUE(w->inputs);
    const ComponentInputs& in = *w->inputs;
    EXPECT_DOUBLE_EQ(in.dMax, c.dMax);
    EXPECT_EQ(in.Inch, c.inch);
    // Millimetres in the inch case too: the exact 1.5 is written, not the label's 0.059 converted
    // back, which would give 1.4986.
    EXPECT_DOUBLE_EQ(in.ap, 1.5);
    EXPECT_DOUBLE_EQ(in.Points, 1);
    EXPECT_DOUBLE_EQ(in.Starts, 2);
    EXPECT_DOUBLE_EQ(in.nap, c.nap_);
    EXPECT_EQ(in.standard, "M");
    EXPECT_DOUBLE_EQ(in.Pitch, 1.5);
    EXPECT_DOUBLE_EQ(in.i_max, c.i_max);
    EXPECT_DOUBLE_EQ(in.Vcc, c.Vcc);
    EXPECT_DOUBLE_EQ(in.Avc, 37.9044983729038);
    EXPECT_DOUBLE_EQ(in.Bvc, -0.7);
    // The hardness follows the way of choosing: 190 from the material C45E, 180 from the group P1.
    EXPECT_DOUBLE_EQ(in.HB, c.viaMaterial ? 190 : 180);
    EXPECT_TRUE(w->mnuFileSaveAs.enabled());
    dismiss(*w);
  }
}

TEST_F(CalculateTest, ARefusalClearsTheResultsShowsItsMessageAndStillOffersTheReports) {
  auto w = ready();
  w->cmdCalc.click();
  ASSERT_FALSE(w->lblVc.caption().empty());
  // Returning false with ErrMsg set is how the component refuses. The calculation before it has
  // filled the results, so that their clearing can be seen.
  w->results = [](Rennick::TurningComponent& c) {
    c.ErrMsg = "Division by zero";
    return false;
  };
  services.answerMessageBox(MsgResult::OK);
  w->cmdCalc.click();
  EXPECT_EQ(prompts().back(), "Division by zero");
  EXPECT_EQ(services.messages().back().icon(), forms::msgbox::Information);
  EXPECT_EQ(w->lblVc.caption(), "");
  EXPECT_EQ(w->fgap.rows(), 0);
  EXPECT_EQ(w->txtnap.text(), "4") << "no box is written";
  EXPECT_EQ(w->activeControl(), &w->cmdCalc) << "no focus is moved";
  EXPECT_TRUE(w->mnuFilePrintPreview.enabled());
  EXPECT_TRUE(w->mnuFileSaveAs.enabled());
}

TEST_F(CalculateTest, AnEmptyHardnessBoxIsRefusedByName) {
  auto w = ready();
  w->cmdCalc.click();
  w->txtHB.setText("");
  EXPECT_FALSE(w->lblVc.caption().empty()) << "the hardness box clears no results";
  services.answerMessageBox(MsgResult::OK);
  // calls stays at 1, so the refusal comes before the component's calculation; it is this click,
  // not the edit of the box, that clears the results.
  w->cmdCalc.click();
  EXPECT_EQ(prompts().back(), "HB must be greater than 0.");
  EXPECT_EQ(w->calls, 1);
  EXPECT_EQ(w->lblVc.caption(), "");
}

TEST_F(CalculateTest, TheResultsOfTheRealComponentInTheWindowsUnits) {
  for (bool inch : {false, true}) {
    SCOPED_TRACE(inch ? "inch" : "metric");
    auto w = ready("XA05", "1", inch);
    // 0.7874 inch is 19.99996 mm, so both runs describe practically the same diameter and differ
    // in the display.
    w->txtd.setText(inch ? "0.7874" : "20");
    // The flag is global and the tips appear with the results, so it is set before the click and
    // put back afterwards.
    modQuorix::gbShowTooltip = true;
    w->cmdCalc.click();
    // 10^2.1 m/min at the nominal hardness: 125.9, shown rounded to fives (in ft/min: 413.0 to 415).
    EXPECT_EQ(w->lblVc.caption(), inch ? "415" : "125");
    EXPECT_EQ(w->lblLeadHelix.caption(), inch ? "0.0591" : "1.50");
    EXPECT_EQ(w->lblShim.caption(), "1");
    EXPECT_FALSE(w->lblVc.toolTipText().empty());
    EXPECT_EQ(w->lblShim.toolTipText(), "") << "the shim has no hidden value";
    modQuorix::gbShowTooltip = false;
    dismiss(*w);
  }
}

}  // namespace
}  // namespace threadingtest
