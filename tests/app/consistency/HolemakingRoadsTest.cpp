// SPDX-License-Identifier: MIT
// The holemaking family on two roads to the same inputs, each against the user's main road (the group
// and grade chosen by hand, the values typed, Calculate): a remembered group, the host's direct path,
// and a window opened metric and switched to inch. Every drill type of the holemaking choice window,
// both boring windows and both fine boring kinds, over groups of P, M, K, N, S and H, groups with one
// grade and groups with several, metric and inch; the program's own material database.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/core/HolemakingHandOver.h"
#include "tests/app/consistency/HolemakingRoads.h"
#include "tests/app/consistency/SwitchRounding.h"

namespace consistency {
namespace {

// Diameters, depths and feeds in mm whose inch values are exact, so that both unit systems are given
// the same tool and hole.
HoleInputs drill(const char* dc, const char* depth, bool ejector = false) {
  return {.dc = dc, .depth = depth, .ejector = ejector};
}

HoleInputs rough() {
  return {.dc = "76.2",
          .kr = "84",
          .re = "0.762",
          .zn = "2",
          .fz = "0.254",
          .dc2 = "82.55",
          .length = "50.8",
          .maxn = "10000"};
}

HoleInputs fine(bool carbide = false) {
  return {.dc = "50.8",
          .kr = "75",
          .re = "0.4064",
          .fz = "0.127",
          .length = "25.4",
          .maxn = "10000",
          .ap = "0.254",
          .overhang = "152.4",
          .bar = "25.4",
          .carbide = carbide};
}

struct Row {
  const char* name;
  HoleCalculation calculation;
};

// The grade of a group with one grade is the one the window chooses itself.
const Row Rows[] = {
    // Solid carbide drill, internal coolant ('QV')
    {"11 P several grades, metric", {11, "11.20", "DS20", "", false, drill("12.7", "38.1")}},
    {"11 M one grade, inch", {11, "21.10", "DS20", "", true, drill("12.7", "38.1")}},
    {"11 K one grade, metric", {11, "31.10", "DS10", "", false, drill("12.7", "38.1")}},
    {"11 N one grade, inch", {11, "41.10", "DS10", "", true, drill("12.7", "38.1")}},
    {"11 S one grade, metric", {11, "52.10", "DS20", "", false, drill("12.7", "38.1")}},
    {"11 H one grade, inch", {11, "61.10", "DS10", "", true, drill("12.7", "38.1")}},
    // Solid carbide drill ('QN')
    {"12 P several grades, inch", {12, "11.10", "DN20", "", true, drill("19.05", "57.15")}},
    {"12 M several grades, metric", {12, "21.20", "6815", "", false, drill("19.05", "57.15")}},
    {"12 K several grades, inch", {12, "32.10", "R57K", "", true, drill("19.05", "57.15")}},
    {"12 N one grade, metric", {12, "41.10", "DN20", "", false, drill("19.05", "57.15")}},
    {"12 N one grade, inch", {12, "41.10", "DN20", "", true, drill("19.05", "57.15")}},
    {"12 S one grade, metric", {12, "52.10", "DN20", "", false, drill("19.05", "57.15")}},
    // Indexable insert drill ('QXE')
    {"13 P several grades, metric", {13, "11.20", "DX30", "", false, drill("25.4", "76.2")}},
    {"13 M several grades, inch", {13, "21.30", "DX40", "", true, drill("25.4", "76.2")}},
    {"13 K several grades, metric", {13, "33.10", "DX20", "", false, drill("25.4", "76.2")}},
    {"13 N several grades, inch", {13, "42.10", "DX10", "", true, drill("25.4", "76.2")}},
    {"13 S one grade, metric", {13, "51.10", "DX30", "", false, drill("25.4", "76.2")}},
    {"13 S one grade, inch", {13, "51.10", "DX30", "", true, drill("25.4", "76.2")}},
    // Solid carbide drill, external coolant ('QH')
    {"14 P several grades, inch", {14, "12.10", "DH20", "", true, drill("12.7", "25.4")}},
    {"14 M one grade, metric", {14, "21.10", "DH20", "", false, drill("12.7", "25.4")}},
    {"14 K several grades, metric", {14, "31.10", "DS10", "", false, drill("12.7", "25.4")}},
    {"14 N one grade, inch", {14, "42.10", "DS10", "", true, drill("12.7", "25.4")}},
    {"14 S one grade, inch", {14, "52.20", "DH20", "", true, drill("12.7", "25.4")}},
    // Deep-hole drills ('QY', 'Q4', 'QZ'), the single tube system or the ejector system
    {"21 P several grades, ejector, metric", {21, "11.30", "DY30", "", false, drill("31.75", "254", true)}},
    {"21 M several grades, inch", {21, "21.10", "DY20", "", true, drill("31.75", "254")}},
    {"21 K one grade, inch", {21, "31.10", "DY20", "", true, drill("31.75", "254")}},
    {"21 S one grade, metric", {21, "51.10", "DY30", "", false, drill("31.75", "254")}},
    {"22 P several grades, metric", {22, "12.20", "D430", "", false, drill("38.1", "304.8")}},
    {"22 M several grades, ejector, inch", {22, "21.30", "D420", "", true, drill("38.1", "304.8", true)}},
    {"22 K one grade, metric", {22, "32.20", "D420", "", false, drill("38.1", "304.8")}},
    {"22 N one grade, inch", {22, "41.10", "D420", "", true, drill("38.1", "304.8")}},
    {"22 S tensile strength, metric", {22, "57.19", "D430", "", false, drill("38.1", "304.8")}},
    {"23 P several grades, inch", {23, "13.10", "DZ20", "", true, drill("31.75", "254")}},
    {"23 M several grades, ejector, metric", {23, "21.20", "DZ30", "", false, drill("31.75", "254", true)}},
    {"23 K one grade, inch", {23, "33.10", "DZ20", "", true, drill("31.75", "254")}},
    {"23 N one grade, metric", {23, "42.10", "DZ30", "", false, drill("31.75", "254")}},
    {"23 S one grade, inch", {23, "52.10", "DZ30", "", true, drill("31.75", "254")}},
    // Rough boring ('VN': every group has several grades)
    {"33 P, metric", {33, "11.10", "TC20", "", false, rough()}},
    {"33 M, inch", {33, "21.10", "TP20", "", true, rough()}},
    {"33 K, metric", {33, "31.10", "TK10", "", false, rough()}},
    {"33 N, inch", {33, "41.10", "TU10", "", true, rough()}},
    {"33 S, metric", {33, "52.10", "TP20", "", false, rough()}},
    {"33 H, inch", {33, "61.20", "TB10", "", true, rough()}},
    // Fine boring: the boring bar (steel or carbide shank) and the single-edge tool
    {"31 P steel shank, metric", {31, "11.20", "TC20", "PM", false, fine()}},
    {"31 M carbide shank, inch", {31, "21.20", "TP20", "PF", true, fine(true)}},
    {"31 K steel shank, metric", {31, "32.10", "TK10", "PM", false, fine()}},
    {"31 H steel shank, inch", {31, "61.10", "TB10", "WF", true, fine()}},
    {"32 P, inch", {32, "13.10", "TC10", "WF", true, fine()}},
    {"32 N, metric", {32, "41.72", "TU10", "PF", false, fine()}},
    {"32 S, inch", {32, "52.20", "TP20", "PM", true, fine()}},
    {"32 K, metric", {32, "33.10", "TC10", "PF", false, fine()}},
    // A standard and its material instead of a group: the window leaves even a single grade to the user.
    {"11 material, M one grade, metric", {11, "", "DS20", "", false, drill("12.7", "38.1"), "DIN", "1.4301"}},
    {"12 material, P, inch", {12, "", "DN20", "", true, drill("19.05", "57.15"), "AISI/SAE", "4140"}},
    {"13 material, K, metric", {13, "", "DX40", "", false, drill("25.4", "76.2"), "EN", "EN-GJL-250"}},
    {"21 material, P, inch", {21, "", "DY20", "", true, drill("31.75", "254"), "EN", "C45"}},
    {"33 material, K, inch", {33, "", "TK10", "", true, rough(), "DIN", "GG-25"}},
    {"32 material, M, metric", {32, "", "TP20", "PF", false, fine(), "AISI/SAE", "316"}},
};

class HolemakingRoadsTableTest : public HolemakingRoadsTest {};

TEST_F(HolemakingRoadsTableTest, ARememberedGroupShowsWhatTheGroupChosenByHandShows) {
  for (const Row& row : Rows) {
    SCOPED_TRACE(row.name);
    const ShownTexts chosen = userRoad(row.calculation, false);
    const ShownTexts remembered = userRoad(row.calculation, true);
    EXPECT_EQ(differences(chosen, remembered), "");
  }
}

TEST_F(HolemakingRoadsTableTest, AHostsValuesShowWhatTheSameValuesTypedShow) {
  for (const Row& row : Rows) {
    SCOPED_TRACE(row.name);
    const ShownTexts typed = userRoad(row.calculation, false);
    const ShownTexts host = hostRoad(row.calculation);
    EXPECT_EQ(differences(typed, host), "");
  }
}

// The boring windows' component rounds its cutting speed to five in the window's units (below 50 to a
// whole unit) and derives the spindle speed and what follows from it from the rounded speed: metric
// within 2.5 m/min, inch within 2.5 feet/min of the same speed.
RelativeAllowance speedRoundedInItsUnits(const ShownTexts& metric) {
  const double vc = std::stod(metric.at("lblVc"));
  const double feet = vc / 0.3048;
  const double apart = (vc >= 50 ? 2.5 : 0.5) + (feet >= 50 ? 2.5 : 0.5) * 0.3048;
  return [apart, vc](const std::string& key) {
    for (const char* followsTheSpeed : {"lblVc", "lbln", "lblvf", "lblQ", "lblTc", "lblPc"})
      if (key == followsTheSpeed) return apart / vc;
    return 0.0;
  };
}

// The user gives the drill its cutting speed and feed too, so that both roads calculate the same hole:
// the start values each unit system proposes are rounded in their own units.
TEST_F(HolemakingRoadsTableTest, OpenedInInchShowsWhatMetricSwitchedToInchShows) {
  for (const Row& row : Rows) {
    SCOPED_TRACE(row.name);
    HoleCalculation calculation = row.calculation;
    const bool drilling = HolemakingCodeOf(calculation.iFormel)->window == HolemakingWindow::Drilling;
    if (drilling) {
      calculation.inputs.vc = "100";
      calculation.inputs.fn = "0.127";
    }
    calculation.inch = true;
    const ShownTexts inch = userRoad(calculation, false);
    const Switched switched = switchedRoad(calculation);
    EXPECT_EQ(switchDifferences(inch, switched.metric, switched.inch,
                                drilling ? RelativeAllowance() : speedRoundedInItsUnits(switched.metric)),
              "");
  }
}

// A switch there and back shows every box and result as it was, whether the window calculated or not;
// a switch and Calculate (metric to inch and inch to metric) shows the results of the same inputs: what
// the switch showed, within the rounding of the texts.
TEST_F(HolemakingRoadsTableTest, ASwitchThereAndBackChangesNothing) {
  for (const Row& row : Rows) {
    for (bool calculated : {true, false}) {
      SCOPED_TRACE(std::string(row.name) + (calculated ? ", calculated" : ", not calculated"));
      const RoundTrip shown = roundTrip(row.calculation, calculated);
      EXPECT_EQ(differences(shown.before, shown.back), "");
      const bool drilling = HolemakingCodeOf(row.calculation.iFormel)->window == HolemakingWindow::Drilling;
      if (!calculated) continue;
      const ShownTexts& metric = row.calculation.inch ? shown.recalculated : shown.before;
      EXPECT_EQ(switchDifferences(shown.recalculated, shown.before, shown.switched,
                                  drilling ? RelativeAllowance() : speedRoundedInItsUnits(metric)),
                "");
    }
  }
}

// A shown number and half its display step.
struct Halved {
  double value, half;
};
Halved shownHalf(const ShownTexts& shown, const std::string& key) {
  const std::string& text = shown.at(key);
  const std::size_t point = text.find('.');
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
  return {std::stod(text), 0.5 * std::pow(10.0, -decimals)};
}

// After Calculate, the drilling boxes obey the relations that bind them, worked out from the texts
// shown: n = 1000 vc / (pi Dc) (inch: vc in ft/min at 3.28 ft per metre, Dc in inches) and vf = fn x n,
// within half a display step of each text.
TEST_F(HolemakingRoadsTableTest, TheShownDrillingValuesObeyTheirRelations) {
  constexpr double Pi = 3.14159265358979;
  for (const Row& row : Rows) {
    if (HolemakingCodeOf(row.calculation.iFormel)->window != HolemakingWindow::Drilling) continue;
    SCOPED_TRACE(row.name);
    const bool inch = row.calculation.inch;
    const ShownTexts shown = userRoad(row.calculation, false);
    const Halved dc = shownHalf(shown, "txtd"), vc = shownHalf(shown, "txtVc"), n = shownHalf(shown, "txtn"),
                 fn = shownHalf(shown, "txtfn"), vf = shownHalf(shown, "txtVf");
    // Revolutions per minute per unit of speed and diameter.
    const double k = inch ? 1000 / 3.28 / 25.4 / Pi : 1000 / Pi;
    const double nFromVc = k * vc.value / dc.value;
    EXPECT_NEAR(n.value, nFromVc, n.half + k * vc.half / dc.value + nFromVc * dc.half / dc.value);
    EXPECT_NEAR(vf.value, fn.value * n.value, vf.half + fn.half * n.value + fn.value * n.half);
  }
}

}  // namespace
}  // namespace consistency
