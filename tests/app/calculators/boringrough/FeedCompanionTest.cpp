// SPDX-License-Identifier: MIT
// The completion of the feed boxes when a geometry or feed box is left: from the feed entered last,
// or from the feed that is there; fz over the edges; nothing without two diameters or edges.
#include <gtest/gtest.h>

#include <array>

#include "Orvalis/IUtil.h"
#include "RoughTest.h"
#include "platform/automation/CreateObject.h"
#include "platform/runtime/Format.h"

namespace boringtest {
namespace {

using Boxes = std::array<std::string, 3>;  // fz, hex, hm

class FeedCompanionTest : public RoughTest {
 protected:
  // The three boxes as the component completes them (mm and degrees in; `unit` mm per shown unit).
  static Boxes completed(int feed, double value, double edges, double kr, double re, double ap,
                         double unit = 1) {
    auto c = automation::createTyped<Rennick::TurningComponent>("Rennick.clsTurning");
    auto util = automation::createTyped<Orvalis::IUtil>("Orvalis.Util");
    (feed == 1 ? c->fn : feed == 2 ? c->hex : c->hm) = value;
    c->KappaR = util->Radians(kr).toDouble();
    c->re = re;
    c->ap = ap;
    EXPECT_TRUE(c->Calc_hex_hm());
    const char* pattern = unit == 1 ? "0.00" : "0.000";
    return {runtime::formatNumber(c->fn / edges / unit, pattern),
            runtime::formatNumber(c->hex / unit, pattern), runtime::formatNumber(c->hm / unit, pattern)};
  }
  static Boxes boxes(const TestBoringRough& w) { return {w.txtfz.text(), w.txtHex.text(), w.txthm.text()}; }
  // The user leaves the angle box for the radius box.
  static void leaveAngle(TestBoringRough& w) {
    w.txtKr.setFocus();
    w.txtre.setFocus();
  }
};

TEST_F(FeedCompanionTest, TheFeedEnteredLastOrElseTheOneThereCompletesTheOthers) {
  // zn 2, Kr 84, re 0.8, diameters 80 and 90: ap 5.
  struct Case {
    const char* name;
    std::function<void(TestBoringRough&)> input;
    Boxes expected;
  } cases[] = {
      {"fz, over the two edges", [](TestBoringRough&) {}, completed(1, 0.4, 2, 84, 0.8, 5)},
      {"hex entered last",
       [](TestBoringRough& w) {
         w.txtHex.setText("0.15");
         w.txtHex.setFocus();
       },
       completed(2, 0.15, 2, 84, 0.8, 5)},
      {"hex box focused last but empty: the fz there counts", [](TestBoringRough& w) { w.txtHex.setFocus(); },
       completed(1, 0.4, 2, 84, 0.8, 5)},
      {"hm focused last, empty, hex there",
       [](TestBoringRough& w) {
         w.txtfz.setText("");
         w.txtHex.setText("0.15");
         w.txthm.setFocus();
       },
       completed(2, 0.15, 2, 84, 0.8, 5)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = readyWindow();
    c.input(*w);
    leaveAngle(*w);
    EXPECT_EQ(boxes(*w), c.expected);
    EXPECT_TRUE(services.messages().empty());
    dismiss(*w);
  }
}

TEST_F(FeedCompanionTest, NothingIsCompletedWithoutAngleTwoDiametersOrEdges) {
  struct Case {
    const char* name;
    std::initializer_list<const char*> diameters;
    std::function<void(TestBoringRough&)> input;
  } cases[] = {
      {"one diameter", {"80"}, [](TestBoringRough&) {}},
      {"no edges", {"80", "90"}, [](TestBoringRough& w) { w.txtzn.setText("0"); }},
      {"edges empty", {"80", "90"}, [](TestBoringRough& w) { w.txtzn.setText(""); }},
      {"no angle", {"80", "90"}, [](TestBoringRough& w) { w.txtKr.setText("0"); }},
      {"no feed", {"80", "90"}, [](TestBoringRough& w) { w.txtfz.setText("-0.2"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = readyWindow(c.diameters);
    c.input(*w);
    const Boxes before = boxes(*w);
    leaveAngle(*w);
    EXPECT_EQ(boxes(*w), before);
    EXPECT_TRUE(services.messages().empty());
    dismiss(*w);
  }
}

TEST_F(FeedCompanionTest, InchLengthsGoOverInMillimetres) {
  auto w = readyWindow({"3.150", "3.543"}, true);
  leaveAngle(*w);
  const double ap = (3.543 - 3.150) / 2 * 25.4;
  EXPECT_EQ(boxes(*w), completed(1, 2 * 0.008 * 25.4, 2, 84, 0.031 * 25.4, ap, 25.4));
}

// Nothing is completed from a radius the formulas cannot take, and no run-time text shows: Calculate
// names the box.
TEST_F(FeedCompanionTest, AnImpossibleRadiusCompletesNothingAndTheBoxesStay) {
  auto w = readyWindow();
  w->txtre.setText("");
  const Boxes before = boxes(*w);
  leaveAngle(*w);
  EXPECT_TRUE(prompts().empty());
  EXPECT_EQ(boxes(*w), before);
}

// Fault mended: Tab from fz went on to hex, which became the feed entered last, and the completion
// wrote the typed fz back rounded (0.255 mm gave 0.26): the calculation took another feed than typed.
TEST_F(FeedCompanionTest, ATypedFeedIsTheFeedTheCalculationTakes) {
  struct Case {
    const char* name;
    bool inch;
    std::initializer_list<const char*> diameters;
    const char* fz;
    double mm;
  } cases[] = {{"metric", false, {"80", "90"}, "0.255", 0.255},
               {"inch", true, {"3.150", "3.543"}, "0.0105", 0.0105 * 25.4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = readyWindow(c.diameters, c.inch);
    double passed = 0;
    w->results = [&passed, give = Giving({})](Rennick::TurningComponent& component) {
      passed = component.fz;
      return give(component);
    };
    w->txtfz.enter(c.fz);
    w->txtfz.pressKey(forms::key::Tab);
    EXPECT_FALSE(w->txtHex.hasFocus());
    EXPECT_EQ(w->txtfz.text(), c.fz);
    w->cmdCalc.click();
    EXPECT_DOUBLE_EQ(passed, c.mm);
    dismiss(*w);
  }
  EXPECT_TRUE(services.messages().empty());
}

}  // namespace
}  // namespace boringtest
