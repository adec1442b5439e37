// SPDX-License-Identifier: MIT
// The coupled speed and feed boxes: each derivation, leaving a box against pressing Enter against
// typing, the sliders taking a box's value and their percentages, a slider moved without a diameter,
// and the hardness step.
#include <gtest/gtest.h>

#include <functional>

#include "DrillingTest.h"
#include "app/calculators/skeleton/UnitConversions.h"
#include "app/core/modQuorix.h"
#include "platform/runtime/NumberLocale.h"

namespace drillingtest {
namespace {

using namespace modQuorix;
using forms::MsgResult;

using Box = forms::TextBox& (*)(TestDrilling&);

// P3 steel with one grade, whose feed range 0.10 to 0.27 has the middle 0.185: fn shows 0.19 while the
// slider stands at 18.
constexpr const char* AFeedRangeWithAHalf = R"SQL(
INSERT INTO rwkl_tblMaterial_Data VALUES (8, 'P3', 'P', 180, 'HB', 'Hardness', 2000, 1500, 0.25, 0, 0, 1, 0);
INSERT INTO rwkl_tblCutting_Speed (QRG_ID, Grade_ID, Area, TLIFE, ALPHA, VCIN, VCAX, VCA_dry, VCB_dry, VCC_dry)
  VALUES (8, 'DN20', 'QN', 15, 0.25, 100, 200, -0.08, -0.35, 1.8);
INSERT INTO rwkl_tblInsert_Capacity_DrillBrazed VALUES (7390, 8, 10, 18, 0.10, 0.27);
)SQL";

// filled() and leave() work as a pair: the first writes all five boxes while derivation is held
// back, the second moves the focus through one box so that just its own derivation runs.
class CoupledBoxesTest : public DrillingTest {
 protected:
  CoupledBoxesTest() { useFixtureDatabase(AFeedRangeWithAHalf); }
  // The locale is shared by the whole process and the hardness test changes it. Restoring it in
  // the destructor also covers a test that an ASSERT ends early.
  ~CoupledBoxesTest() override { runtime::setCurrentLocale({'.', ','}); }

  // Group P1, grade DN20 (150 m/min, slider 100 to 200), the boxes given without deriving.
  std::shared_ptr<TestDrilling> filled(bool inch, const char* dc, const char* vc, const char* n,
                                       const char* fn, const char* vf) {
    auto w = openWithGrade(12, "P1", "DN20", inch);
    // While bClear is false, writing a box derives nothing, so the texts stay as given, empty ones
    // included. It must be true again before the test acts, or the derivations under test would
    // stay off.
    w->bClear = false;
    w->txtd.setText(dc);
    w->txtVc.setText(vc);
    w->txtn.setText(n);
    w->txtfn.setText(fn);
    w->txtVf.setText(vf);
    w->bClear = true;
    return w;
  }
  // The box left for the hole depth, which derives nothing.
  static void leave(forms::TextBox& box, TestDrilling& w) {
    // The focus has to enter the box before it can leave it. Nothing is typed in between, so this
    // is the plain case of passing through.
    box.setFocus();
    w.txtDepth.setFocus();
  }
};

// Worked case: 150 m/min on 10 mm give 150000 / (pi x 10) = 4774.6, shown as 4775, and x 0.2 a vf
// of 955. Deriving from fn or vf leaves Vc alone. In inch, 0.394 is 10.0076 mm and 492 ft/min are
// 150 m/min, hence 4771. A missing diameter gives n 0 and an n of 0 gives fn 0, so no division by
// zero arises.
TEST_F(CoupledBoxesTest, EachBoxDerivesItsPartnersWhenLeft) {
  struct Case {
    const char* name;
    bool inch;
    Box box;
    const char *dc, *vc, *n, *fn, *vf;  // before
    const char *wantVc, *wantN, *wantFn, *wantVf;
  } cases[] = {
      {"Vc gives n and vf", false, [](TestDrilling& w) -> forms::TextBox& { return w.txtVc; }, "10", "150",
       "", "0.2", "", "150", "4775", "0.2", "955"},
      {"n gives Vc and vf", false, [](TestDrilling& w) -> forms::TextBox& { return w.txtn; }, "10", "",
       "3000", "0.2", "", "94", "3000", "0.2", "600"},
      {"fn gives vf, whole", false, [](TestDrilling& w) -> forms::TextBox& { return w.txtfn; }, "10", "",
       "3000", "0.25", "", "", "3000", "0.25", "750"},
      {"fn: 62.5 to the even 62", false, [](TestDrilling& w) -> forms::TextBox& { return w.txtfn; }, "10", "",
       "250", "0.25", "", "", "250", "0.25", "62"},
      {"vf gives fn", false, [](TestDrilling& w) -> forms::TextBox& { return w.txtVf; }, "10", "", "3000", "",
       "600", "", "3000", "0.20", "600"},
      {"no diameter: n 0", false, [](TestDrilling& w) -> forms::TextBox& { return w.txtVc; }, "", "150", "",
       "0.2", "", "150", "0", "0.2", "0"},
      {"n 0: fn 0.00", false, [](TestDrilling& w) -> forms::TextBox& { return w.txtVf; }, "10", "", "0", "",
       "600", "", "0", "0.00", "600"},
      {"inch Vc", true, [](TestDrilling& w) -> forms::TextBox& { return w.txtVc; }, "0.394", "492", "",
       "0.008", "", "492", "4771", "0.008", "38.17"},
      {"inch n", true, [](TestDrilling& w) -> forms::TextBox& { return w.txtn; }, "0.394", "", "3000",
       "0.008", "", "309", "3000", "0.008", "24.00"},
      {"inch vf", true, [](TestDrilling& w) -> forms::TextBox& { return w.txtVf; }, "0.394", "", "3000", "",
       "24", "", "3000", "0.008", "24"},
      {"inch n 0: fn 0.000", true, [](TestDrilling& w) -> forms::TextBox& { return w.txtVf; }, "0.394", "",
       "0", "", "24", "", "0", "0.000", "24"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = filled(c.inch, c.dc, c.vc, c.n, c.fn, c.vf);
    leave(c.box(*w), *w);
    EXPECT_EQ(w->txtVc.text(), c.wantVc);
    EXPECT_EQ(w->txtn.text(), c.wantN);
    EXPECT_EQ(w->txtfn.text(), c.wantFn);
    EXPECT_EQ(w->txtVf.text(), c.wantVf);
    dismiss(*w);
  }
  // Leaving a box without a diameter stays silent, unlike moving a slider.
  EXPECT_TRUE(prompts().empty());
}

// The feed slider's fn writes derive the feed speed with the usual rounding: 62.5 gives 63 there.
TEST_F(CoupledBoxesTest, ALinkedFeedWriteRoundsTheFeedSpeedHalfUp) {
  auto w = filled(false, "10", "", "250", "0.2", "");
  w->slfn.setMin(10);
  w->slfn.setMax(30);
  // Slider position 25 is 0.25 mm. 250 x 0.25 = 62.5 becomes 63 here, while leaving the fn box
  // with the same values gives 62.
  w->slfn.slideTo(25);
  EXPECT_EQ(w->txtfn.text(), "0.25");
  EXPECT_EQ(w->txtVf.text(), "63");
}

// All three ways derive n, 120 m/min giving 3820. The slider follows when the user typed the value
// or pressed Enter; a text written by the program and merely left keeps it at 150. Enter also
// calculates. 80% is 120 against 150, the middle of 100 to 200.
TEST_F(CoupledBoxesTest, OnlyATypedBoxOrEnterMovesTheSlider) {
  struct Case {
    const char* name;
    std::function<void(TestDrilling&)> act;
    int slider;
    const char* percent;
    bool calculated;
  } cases[] = {
      {"written and left", [](TestDrilling& w) { leave(w.txtVc, w); }, 150, "100%", false},
      {"typed and left",
       [](TestDrilling& w) {
         w.txtVc.enter("120");
         w.txtDepth.setFocus();
       },
       120, "80%", false},
      {"written, Enter", [](TestDrilling& w) { w.txtVc.pressKey(13); }, 120, "80%", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = filled(false, "10", "150", "", "0.2", "");
    w->txtDepth.setText("30");
    // The 120 is written with derivation off, so n is still empty and the box does not count as
    // typed when the case begins.
    w->bClear = false;
    w->txtVc.setText("120");
    w->bClear = true;
    c.act(*w);
    EXPECT_EQ(w->txtn.text(), "3820");
    EXPECT_EQ(w->slVc.value(), c.slider);
    EXPECT_EQ(w->lblPr(0).caption(), c.percent);
    EXPECT_EQ(w->lblPc.caption() != "", c.calculated);
    dismiss(*w);
  }
}

// Fault mended: Tab raised KeyDown in the box it left, which marked the box as typed: a feed shown as
// 0.19 put the slider, which stood at 18 for the start feed 0.185, on 19 at 103%.
TEST_F(CoupledBoxesTest, TabThroughABoxLeavesItsSliderWhereItStands) {
  struct Case {
    const char* name;
    forms::TextBox TestDrilling::*box;
  } cases[] = {{"fn", &TestDrilling::txtfn}, {"vf", &TestDrilling::txtVf}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = openWindow(12);
    // P3 has a single grade, which the window chooses itself; no grade is chosen here.
    w->cboQRG.choose("P3");  // its only grade, DN20
    w->txtDepth.setText("30");
    // Typing the diameter and then leaving the box is what starts the diameter step with its start
    // feed.
    w->txtd.enter("12");
    w->txtDepth.setFocus();  // the start feed 0.185, shown as 0.19
    ASSERT_EQ(w->txtfn.text(), "0.19");
    ASSERT_EQ(w->slfn.value(), 18);
    ((*w).*c.box).setFocus();
    ((*w).*c.box).pressKey(forms::key::Tab);
    EXPECT_EQ(w->slfn.value(), 18);
    // 100% belongs to the start feed. Worked out again from the slider, 18 against the middle 18.5
    // would give 97%, so this also shows that the percentage was left alone.
    EXPECT_EQ(w->lblPr(1).caption(), "100%");
    dismiss(*w);
  }
}

// Fault mended: leaving a box that shows what its partner gives derived the partner back from the
// rounded value, so that passing through it replaced what the user had typed.
TEST_F(CoupledBoxesTest, PassingThroughADerivedBoxKeepsWhatTheUserTyped) {
  // Deriving back would lose digits in all four cases: 606 / 4774.6 gives 0.13 for a typed 0.127,
  // a vf of 610 would turn into 621, an n of 3000 into 2992 and a Vc of 152.5 into 152. The typed
  // text therefore has to survive a visit to its partner.
  struct Case {
    const char* name;
    forms::TextBox TestDrilling::*typed;
    const char* text;
    forms::TextBox TestDrilling::*passed;
    const char* derived;  // what the passed box shows
  } cases[] = {
      {"fn, then vf", &TestDrilling::txtfn, "0.127", &TestDrilling::txtVf, "606"},
      {"vf, then fn", &TestDrilling::txtVf, "610", &TestDrilling::txtfn, "0.13"},
      {"n, then Vc", &TestDrilling::txtn, "3000", &TestDrilling::txtVc, "94"},
      {"Vc, then n", &TestDrilling::txtVc, "152.5", &TestDrilling::txtn, "4854"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = filled(false, "10", "150", "", "0.2", "");
    // This first visit gives n its 4775, which the two cases of fn and vf need for their
    // derivation.
    leave(w->txtVc, *w);
    ((*w).*c.typed).enter(c.text);
    w->txtDepth.setFocus();
    ASSERT_EQ(((*w).*c.passed).text(), c.derived);
    leave((*w).*c.passed, *w);
    EXPECT_EQ(((*w).*c.typed).text(), c.text);
    EXPECT_EQ(((*w).*c.passed).text(), c.derived);
    dismiss(*w);
  }
}

// When fn already showed the start feed, the diameter step's write changed nothing: vf is derived from
// fn and the n behind the shown whole number either way.
TEST_F(CoupledBoxesTest, TheDiameterStepDerivesVfFromTheStartFeedAlsoWhenFnShowsIt) {
  for (bool shownBefore : {false, true}) {
    SCOPED_TRACE(shownBefore ? "fn shows the start feed" : "fn empty");
    auto w = openWindow(12);
    w->cboQRG.choose("P3");
    w->txtDepth.setText("30");
    w->txtd.enter("10");
    w->txtVc.setFocus();  // the diameter step: fn 0.19
    // 114 m/min is chosen so that rounding shows: the exact n 3628.7 x 0.19 is 689.46, shown as
    // 689, while the displayed 3629 x 0.19 is 689.51 and would show 690.
    w->txtVc.enter("114");
    w->txtDepth.setFocus();
    ASSERT_EQ(w->txtn.text(), "3629");
    ASSERT_EQ(w->txtVf.text(), "689") << "0.19 x 3628.7";
    // With fn emptied, the diameter step has to write 0.19 anew; otherwise it writes the text
    // already there, which changes nothing and so cannot be what derives vf.
    if (!shownBefore) w->txtfn.setText("");
    // The same diameter is typed again, because the step runs for a box that was typed in.
    w->txtd.enter("10");
    w->txtDepth.setFocus();
    EXPECT_EQ(w->txtfn.text(), "0.19");
    EXPECT_EQ(w->txtVf.text(), "689") << "0.19 x 3628.7";
    dismiss(*w);
  }
}

TEST_F(CoupledBoxesTest, TypingClearsTheResultsAndDerivesNothingYet) {
  auto w = filled(false, "10", "150", "", "0.2", "");
  w->txtDepth.setText("30");
  leave(w->txtVc, *w);
  w->cmdCalc.click();
  ASSERT_NE(w->lblPc.caption(), "");
  // The box is typed in but not left. The old results go at once, as they no longer fit the
  // inputs, while n waits for the box to be left.
  w->txtVc.enter("120");
  EXPECT_EQ(w->lblPc.caption(), "");
  EXPECT_EQ(w->txtn.text(), "4775") << "n from the 150 before";
}

// A value outside the range stops the slider at the nearer end and empties the percentage, since
// the end position would give a percentage that does not match the box. In inch the feed slider
// counts ten-thousandths: 0.0045 is 45, the middle of 30 to 60.
TEST_F(CoupledBoxesTest, ASliderTakesItsBoxsValueClampedAtItsEnds) {
  struct Case {
    const char* name;
    bool inch;
    bool feed;
    int min, max;
    const char* value;
    int slider;
    const char* percent;
  } cases[] = {
      {"above the maximum", false, false, 100, 200, "250", 200, ""},
      {"inside", false, false, 100, 200, "150", 150, "100%"},
      {"below the minimum", false, false, 100, 200, "50", 100, ""},
      {"inch feed inside", true, true, 30, 60, "0.0045", 45, "100%"},
      {"inch feed below", true, true, 30, 60, "0.0020", 30, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = filled(c.inch, "", "", "", "", "");
    forms::Slider& slider = c.feed ? w->slfn : w->slVc;
    // The upper end is set first, so that the new lower end does not meet an upper end below it.
    slider.setMax(c.max);
    slider.setMin(c.min);
    (c.feed ? w->txtfn : w->txtVc).enter(c.value);
    w->txtDepth.setFocus();
    EXPECT_EQ(slider.value(), c.slider);
    EXPECT_EQ(w->lblPr(c.feed ? 1 : 0).caption(), c.percent);
    dismiss(*w);
  }
}

// The percentage is the position over the middle of the range: 100 / 150 gives 67%. With 0 to 16
// the middle is 8, so 1 is 12.5% and goes down to 12, and 3 is 37.5% and goes up to 38. A range of
// 0 to 0 has the middle 0 and shows nothing instead of dividing by it.
TEST_F(CoupledBoxesTest, ThePercentageOfTheMiddleOfTheRangeRoundsHalvesToEven) {
  struct Case {
    int min, max, value;
    const char* percent;
  } cases[] = {
      {100, 200, 150, "100%"}, {100, 200, 100, "67%"}, {100, 200, 200, "133%"},
      {0, 16, 1, "12%"},       {0, 16, 3, "38%"},      {0, 0, 0, ""},
  };
  auto w = filled(false, "10", "", "", "0.2", "");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.min) + "/" + std::to_string(c.max) + ": " + std::to_string(c.value));
    // Going through a minimum of 0 keeps the range in order on the way, as in the step from 100 to
    // 200 down to 0 to 16.
    w->slVc.setMin(0);
    w->slVc.setMax(c.max);
    w->slVc.setMin(c.min);
    w->slVc.slideTo(c.value);
    EXPECT_EQ(w->lblPr(0).caption(), c.percent);
  }
}

TEST_F(CoupledBoxesTest, ASliderWithoutADiameter) {
  auto w = filled(false, "", "150", "", "0.2", "");
  services.answerMessageBox(MsgResult::OK);
  w->slVc.slideTo(160);
  EXPECT_EQ(prompts(), std::vector<std::string>{text(1056)}) << "a click reports the diameter once";
  // The speed box follows the slider even though the message was shown.
  EXPECT_EQ(w->txtVc.text(), "160");

  // A drag: no message, no calculation.
  auto recorder = std::make_shared<RecordingDrilling>();
  // The recorder joins after the click, so it covers the drag alone.
  w->recorder = recorder;
  w->slVc.mouseDown(1);
  // userValue moves the slider as a hand would; the window takes the position up with the mouse
  // move while the button is down. 170 / 150 gives 113%.
  w->slVc.userValue(170);
  w->slVc.mouseMove(1);
  EXPECT_EQ(w->txtVc.text(), "170");
  EXPECT_EQ(w->lblPr(0).caption(), "113%");
  // A message box took the button's release: moves without a button do nothing.
  w->slVc.userValue(180);
  w->slVc.mouseMove(0);
  EXPECT_EQ(w->txtVc.text(), "170");
  // The one message is still that of the click.
  EXPECT_EQ(prompts().size(), 1u);
  EXPECT_TRUE(recorder->calls.empty());
}

// With diameter and feed known, a drag calculates while the button is still held. 25 against the
// middle of 10 to 30, which is 20, gives 125%.
TEST_F(CoupledBoxesTest, ADragWithADiameterAndAFeedCalculates) {
  auto w = filled(false, "10", "150", "", "0.2", "");
  w->slfn.setMax(30);
  w->slfn.setMin(10);
  w->slfn.mouseDown(1);
  w->slfn.userValue(25);
  w->slfn.mouseMove(1);
  EXPECT_EQ(w->txtfn.text(), "0.25");
  EXPECT_EQ(w->lblPr(1).caption(), "125%");
  EXPECT_NE(w->lblPc.caption(), "");
  EXPECT_TRUE(prompts().empty());
}

// A new hardness scales the speed and both ends of the range together: from 150 in 100 to 200,
// hardness 250.5 leads to 120 in 80 to 160. At 500 the range of 40 to 80 lies wholly below the old
// one, so the slider must end on 60 without being held at an old end. In inch with a diameter, the
// speed is written with three decimals first, so that n comes from the finer value, and then as
// shown.
TEST_F(CoupledBoxesTest, TheHardnessStepGivesANewSpeedRange) {
  struct Case {
    const char* name;
    runtime::NumberLocale locale;
    const char* group;
    bool inch;
    const char* dc;
    const char* hardness;
    std::vector<std::string> writes;
    int min, max, value;
  } cases[] = {
      {"metric, decimal point", {'.', ','}, "P2", false, "", "250.5", {"120"}, 80, 160, 120},
      {"metric, decimal comma", {',', '.'}, "P2", false, "", "250,5", {"120"}, 80, 160, 120},
      {"wholly below the old minimum", {'.', ','}, "P2", false, "", "500", {"60"}, 40, 80, 60},
      {"inch, with a diameter: n from three decimals",
       {'.', ','},
       "P1",
       true,
       "0.394",
       "180",
       {"492.000", "492"},
       328,
       656,
       492},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The locale is set before the window opens, because it decides how "250,5" is read.
    runtime::setCurrentLocale(c.locale);
    auto w = openWindow(12, c.inch);
    w->cboQRG.choose(c.group);
    // P2 brings its grade with it, while P1 leaves the choice open.
    if (w->cboGrade.listIndex() < 0) w->cboGrade.choose("DN20");
    w->txtd.setText(c.dc);
    std::vector<std::string> writes;
    // The wrapper notes each text and then calls the handler it replaced, so the window behaves as
    // before. It is put in after group and grade are chosen, so their speed proposals are not
    // among the writes.
    w->txtVc.Change = [&, derive = w->txtVc.Change] {
      writes.push_back(w->txtVc.text());
      derive();
    };
    w->txtHB.enter(c.hardness);
    w->txtDepth.setFocus();
    EXPECT_EQ(writes, c.writes);
    EXPECT_EQ(w->slVc.min(), c.min);
    EXPECT_EQ(w->slVc.max(), c.max);
    EXPECT_EQ(w->slVc.value(), c.value);
    // The new speed is again the middle of the new range, hence 100%.
    EXPECT_EQ(w->lblPr(0).caption(), "100%");
    if (*c.dc) {
      EXPECT_EQ(w->txtn.text(), "4771");
    }
    dismiss(*w);
  }
  EXPECT_TRUE(prompts().empty());
}

TEST_F(CoupledBoxesTest, AnEmptyHardnessIsNamedAndChangesNothing) {
  auto w = openWindow(12);
  w->cboQRG.choose("P2");
  services.answerMessageBox(MsgResult::OK);
  // The box needs the focus before it is emptied, since the check runs when it is left.
  w->txtHB.setFocus();
  w->txtHB.setText("");
  w->txtDepth.setFocus();
  ASSERT_EQ(services.messages().size(), 1u);
  EXPECT_EQ(services.messages()[0].prompt, "HB must be greater than 0.");
  // A refused hardness leaves speed, range and slider as the group set them.
  EXPECT_EQ(w->txtVc.text(), "150");
  EXPECT_EQ(w->slVc.min(), 100);
  EXPECT_EQ(w->slVc.max(), 200);
  EXPECT_EQ(w->slVc.value(), 150);
}

// Reads a text box or a label through the common base class. Any other kind of control makes the
// reference cast throw, so a wrong entry in a list ends the test instead of comparing as empty.
std::string shownText(forms::Control& control) {
  if (auto* box = dynamic_cast<forms::TextBox*>(&control)) return box->text();
  return dynamic_cast<forms::Label&>(control).caption();
}

// A switch once and a calculation: the results of the inputs the user gave, converted; and back, the
// texts the window showed before.
TEST_F(CoupledBoxesTest, ACalculationAfterASwitchKeepsTheInputsTheUserGave) {
  auto w = openWindow(12);
  w->cboQRG.choose("P3");
  w->txtDepth.setText("30");
  w->txtd.enter("10");
  w->txtVc.setFocus();  // the diameter step proposes fn and calculates
  // fn has to stay second, as it is read by its index below.
  forms::Control* shownValues[] = {&w->txtd, &w->txtfn, &w->txtVc, &w->txtn, &w->txtVf, &w->txtDepth,
                                   &w->lblPc, &w->lblFf, &w->lblMc, &w->lblQ};
  std::vector<std::string> metric;
  for (forms::Control* control : shownValues) metric.push_back(shownText(*control));
  ASSERT_EQ(metric[1], "0.19");
  // This is the displayed power and thus already rounded, which the tolerance of the comparison
  // has to allow for.
  const double kw = std::stod(w->lblPc.caption());

  w->mnuInch.click();
  w->cmdCalc.click();
  // Half a step of the hp shown and of the kW it is compared with.
  EXPECT_NEAR(std::stod(w->lblPc.caption()), kw * units::HpPerKw, 0.05 + 0.05 * units::HpPerKw);
  // 0.19 mm are 0.0075 inch, shown as 0.007. Converted back from that text it would be 0.18 mm, so
  // the return to 0.19 below proves that the window keeps more than it shows.
  EXPECT_EQ(w->txtfn.text(), "0.007");

  w->mnuMetric.click();
  for (size_t i = 0; i < metric.size(); ++i) {
    SCOPED_TRACE(shownValues[i]->name());
    EXPECT_EQ(shownText(*shownValues[i]), metric[i]);
  }
}

}  // namespace
}  // namespace drillingtest
