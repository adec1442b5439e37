// SPDX-License-Identifier: MIT
// The engagement picture chooser behind the aei help icon of general milling: the three answers from
// the cutter's effective diameter, in metric and inch units, and what the window does with them.
#include <gtest/gtest.h>

#include "MillingTest.h"
#include "app/core/modQuorix.h"
#include "app/core/windows/frm3Image.h"

namespace millingtest {
namespace {

using forms::MsgResult;
using namespace modQuorix;

class EngagementChooserTest : public MillingTest {
 protected:
  EngagementChooserTest() {
    useFixtureDatabase();
    gsPicPath = (fs::path(PROGRAM_FOLDER_FOR_TESTS) / "Help").string();
  }

  // Opens the chooser from the aei help icon and clicks picture 1, 2 or 3 (0: closes it unanswered).
  void choose(TestMilling& w, int picture) {
    services.onModal("frm3Image", [picture](forms::Form& window) {
      auto& chooser = dynamic_cast<frm3Image&>(window);
      EXPECT_FALSE(chooser.Image1.picture().empty());
      if (picture == 1) chooser.Image1.click();
      if (picture == 2) chooser.Image2.click();
      if (picture == 3) chooser.Image3.click();
      if (picture == 0) chooser.close();
    });
    w.imgHelp(6).click();
  }

  std::shared_ptr<TestMilling> window(int iFormel, bool inch,
                                      std::initializer_list<const char*> dcApKricd3Ae) {
    auto w = openWindow(iFormel, inch);
    forms::TextBox* boxes[] = {&w->txtd, &w->txtap, &w->txtKriCD3, &w->txtaeDm};
    auto text = dcApKricd3Ae.begin();
    for (forms::TextBox* box : boxes) box->setText(*text++);
    return w;
  }
};

TEST_F(EngagementChooserTest, TheThreePicturesAnswerFromTheEffectiveDiameter) {
  struct Case {
    const char* name;
    int iFormel;
    std::initializer_list<const char*> inputs;
    int picture;
    const char* aei;
  } cases[] = {
      {"straight, first picture", 11, {"50", "2", "90", "30"}, 1, "20"},
      {"straight, second picture", 11, {"50", "2", "90", "30"}, 2, "10"},
      {"straight, third picture", 11, {"50", "2", "90", "30"}, 3, "0"},
      // Dap = Dc + iC exactly for ap = iC / 2: (50 - 25) / 2 = 12.5 goes to the even 12.
      {"round insert, a half to even", 12, {"40", "5", "10", "25"}, 2, "12"},
      {"round insert, 11.5 to the even 12", 12, {"40", "5", "10", "27"}, 2, "12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = window(c.iFormel, false, c.inputs);
    choose(*w, c.picture);
    EXPECT_EQ(w->txtaeiDw.text(), c.aei);
    EXPECT_TRUE(w->txtaeiDw.hasFocus());
    EXPECT_TRUE(w->bNoDefault);
    dismiss(*w);
  }
}

// Fault mended: the first picture rounded aei to the nearest step of its unit, and in inch units kept an
// exact aei whose product with 25.4 could pass Dap - ae by the last digit, so that ae + aei exceeded
// Dap and the next Calculate was refused ("ae + aei; value to high") with every result cleared. The
// answer is now the largest value of its rounding that keeps ae + aei within Dap as the calculation
// computes it.
TEST_F(EngagementChooserTest, AnAnswerOfTheChooserNeverMakesTheNextCalculationFail) {
  enum class Units { Metric, Inch, SwitchedToInch };
  struct Case {
    const char* name;
    int iFormel;
    Units units;
    std::initializer_list<const char*> inputs;  // Dc, ap, Kr or iC, ae, in the units typed
    int picture;
    const char* aei;
  } cases[] = {
      {"round, Dap 88.94: 28.94 down to 28", 12, Units::Metric, {"80", "2", "12", "60"}, 1, "28"},
      {"straight, Kr 75, Dap 81.61: 21.61 down", 11, Units::Metric, {"80", "3", "75", "60"}, 1, "21"},
      {"straight, a whole answer stays", 11, Units::Metric, {"50", "2", "90", "30"}, 1, "20"},
      {"round, half of 28.94 to the nearest", 12, Units::Metric, {"80", "2", "12", "60"}, 2, "14"},
      // Dap 46.11369 mm: (Dap - 12.7) / 25.4 = 1.3155 in, whose product with 25.4 passes Dap - 12.7.
      {"round, inch, the exact answer", 12, Units::Inch, {"1.5", "0.079", "0.394", "0.5"}, 1, "1.315"},
      {"ball-nose, inch", 13, Units::Inch, {"0", "0.079", "1.5", "0.5"}, 1, "0.170"},
      // After the switch the boxes show ap 0.079 or 0.118, ae 2.2 and Dc 3.1 in; the lengths stay exact.
      {"round, switched: 1.2574", 12, Units::SwitchedToInch, {"80", "2", "12", "57"}, 1, "1.257"},
      {"straight, switched: 0.9689 down", 11, Units::SwitchedToInch, {"80", "3", "75", "57"}, 1, "0.968"},
      // The second picture takes the texts (Dc 3.1 in) and rounds to the nearest.
      {"round, switched, second picture", 12, Units::SwitchedToInch, {"80", "2", "12", "57"}, 2, "0.626"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = readyWindow(c.iFormel, c.units == Units::Inch);
    if (c.units == Units::Inch) w->txtHex.setText("0.008");
    forms::TextBox* boxes[] = {&w->txtd, &w->txtap, &w->txtKriCD3, &w->txtaeDm};
    auto text = c.inputs.begin();
    for (forms::TextBox* box : boxes)
      if (const char* typed = *text++; box->visible()) box->setText(typed);
    if (c.units == Units::SwitchedToInch) w->mnuInch.click();
    choose(*w, c.picture);
    EXPECT_EQ(w->txtaeiDw.text(), c.aei);
    w->cmdCalc.click();
    EXPECT_FALSE(w->lblVc.caption().empty()) << "no refusal: the results of the calculation";
    dismiss(*w);
  }
}

TEST_F(EngagementChooserTest, InInchTheFirstPictureTakesTheExactLengths) {
  auto w = window(11, true, {"1.969", "0.079", "0", "1.18"});
  w->inch_Dc = 1.9685;  // the exact diameter behind the rounded text
  choose(*w, 1);
  const std::string first = w->txtaeiDw.text();
  EXPECT_EQ(first.size(), 5u) << first << ": three decimals";
  EXPECT_NEAR(w->inch_aei, 1.9685 - 1.18, 1e-12) << "unrounded, from the exact Dc";
  choose(*w, 2);
  EXPECT_EQ(w->txtaeiDw.text(), "0.395") << "(1.969 - 1.18) / 2 from the texts";
  EXPECT_DOUBLE_EQ(w->inch_aei, std::stod(w->txtaeiDw.text())) << "the parsed text";
}

TEST_F(EngagementChooserTest, ANegativeAnswerIsRefusedInTheStatusBar) {
  auto w = window(11, false, {"50", "2", "90", "60"});
  choose(*w, 1);
  EXPECT_EQ(w->txtaeiDw.text(), "");
  EXPECT_EQ(services.beeps(), 1);
  EXPECT_EQ(w->sbStatusBar.panelText(1), text(1060));
  EXPECT_TRUE(w->txtaeiDw.hasFocus());
}

TEST_F(EngagementChooserTest, ClosingWithoutAPictureAnswersNothing) {
  auto w = window(13, false, {"0", "2", "20", "5"});
  w->txtaeiDw.setText("3");
  choose(*w, 0);
  EXPECT_EQ(w->txtaeiDw.text(), "3");
  EXPECT_TRUE(w->txtaeiDw.hasFocus());
}

TEST_F(EngagementChooserTest, AMissingPictureIsReportedAndNoChooserOpens) {
  gsPicPath = folder().string();
  auto w = window(12, false, {"40", "5", "10", "25"});
  w->txtaeiDw.setText("7");
  services.answerMessageBox(MsgResult::OK);
  w->imgHelp(6).click();  // no modal show is scripted: a chooser would fail the test
  ASSERT_EQ(prompts().size(), 1u);
  EXPECT_EQ(prompts()[0].substr(0, 4), "53\r\n");
  EXPECT_EQ(w->txtaeiDw.text(), "7");
  EXPECT_EQ(services.mousePointer(), forms::MousePointer::Default);
}

}  // namespace
}  // namespace millingtest
