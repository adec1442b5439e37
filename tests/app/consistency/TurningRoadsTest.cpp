// SPDX-License-Identifier: MIT
// The turning window reached by two roads to the same inputs shows the same results: a remembered group
// or material against the same one chosen, opened in inch against switched to inch, and a host's values
// against the same values typed; every application code of the turning choice window, a spread of
// material groups over P, M, K, N, S and H.
#include <gtest/gtest.h>

#include <string_view>

#include "app/calculators/turning/frmTurning.h"
#include "app/core/modQuorix.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"
#include "tests/app/consistency/TurningFamilyRoads.h"

namespace roads {
namespace {

// The application codes of the turning window: six classes of C, D, S, T, V, W inserts, five of round
// inserts, and profiling with parting and grooving inserts.
constexpr int Codes[] = {11, 12, 13, 14, 15, 16, 21, 22, 23, 24, 25, 40};
// P, M, K, N, S (a group with a tensile strength) and H (a group in HRC); a window lists those it has
// cutting data for.
constexpr const char* Groups[] = {"11.20", "21.10", "31.10", "41.72", "57.19", "61.10"};
constexpr const char* EN = "EN";
constexpr const char* Materials[] = {"C45",        "X5CrNi18-10", "EN-GJL-250",
                                     "EN AW-6082", "TiAl6V4",     "50CrMo4 hardened"};

// A machining class's inputs in mm; the feed is typed last.
struct Inputs {
  const char* KriC;  // entering angle, or iC of round inserts
  const char* re;
  const char* ap;
  const char* fn;
};
constexpr Inputs ShapeInputs[] = {{"95", "0.2", "0.5", "0.1"}, {"95", "0.4", "1.0", "0.2"},
                                  {"95", "0.8", "2.5", "0.3"}, {"93", "1.2", "4.5", "0.5"},
                                  {"93", "1.2", "8.0", "0.7"}, {"95", "2.4", "12.0", "1.2"}};
constexpr Inputs RoundInputs[] = {{"9.525", "", "0.5", "0.2"},
                                  {"12.7", "", "1.0", "0.3"},
                                  {"12.7", "", "2.5", "0.5"},
                                  {"15.875", "", "4.5", "0.7"},
                                  {"19.05", "", "8.0", "1.0"}};
constexpr Inputs ProfilingInputs{"", "0.4", "1.0", "0.1"};

// Profiling has no cutting data for hardened steel: its window offers no H group and no hardened
// material.
bool offered(int code, std::string_view groupOrMaterial) {
  return code != 40 || (groupOrMaterial != "61.10" && groupOrMaterial != "50CrMo4 hardened");
}

Inputs inputsOf(int code) {
  if (code == 40) return ProfilingInputs;
  return code < 20 ? ShapeInputs[code - 11] : RoundInputs[code - 21];
}

class TurningRoadsTest : public TurningFamilyRoadsTest {
 protected:
  frmTurning& open(int code, bool inch) { return dynamic_cast<frmTurning&>(chooseInMenu(code, inch)); }

  // What a user types for the code, in mm (or the texts given in place of them), the feed last.
  static std::vector<Entry> entries(frmTurning& w, int code, bool inch) {
    const Inputs in = inputsOf(code);
    auto length = [&](const char* mm) {
      return inch ? runtime::formatNumber(runtime::textToDouble(mm) / 25.4, "0.000") : std::string(mm);
    };
    std::vector<Entry> typed;
    if (code != 40)
      typed.push_back({&w.txtKriC, code < 20
                                       ? (inch ? runtime::numberToText(90 - runtime::textToDouble(in.KriC))
                                               : std::string(in.KriC))
                                       : length(in.KriC)});
    if (code < 20 || code == 40) typed.push_back({&w.txtre, length(in.re)});
    typed.push_back({&w.txtap, length(in.ap)});
    typed.push_back({&w.txtd(0), inch ? "8" : "200"});
    typed.push_back({&w.txtd(1), inch ? "6" : "150"});
    typed.push_back({&w.txtlz, inch ? "2" : "50"});
    typed.push_back({&w.txtfn, length(in.fn)});
    return typed;
  }

  // The grade at `index` (the last for -1), the inputs typed, Enter: what the window shows.
  ShownTexts calculate(frmTurning& w, int code, int grade = -1) {
    w.cboGrade.choose(grade < 0 ? w.cboGrade.listCount() - 1 : grade);
    type(entries(w, code, w.bInch));
    pressEnter(w);
    EXPECT_FALSE(w.lblVc.caption().empty()) << "calculated";
    return seen(w);
  }
};

TEST_F(TurningRoadsTest, ARememberedGroupCalculatesAsTheSameGroupChosen) {
  for (int code : Codes) {
    for (const char* group : Groups) {
      if (!offered(code, group)) continue;
      for (bool inch : {false, true}) {
        SCOPED_TRACE(std::to_string(code) + ", " + group + (inch ? ", inch" : ", metric"));
        EXPECT_EQ(
            rememberedGroupAgainstChosen<frmTurning>([&]() -> frmTurning& { return open(code, inch); }, group,
                                                     [&](frmTurning& w) { return calculate(w, code); }),
            "");
      }
    }
  }
}

// With the example values on, nothing needs typing: the grade chosen, Calculate.
TEST_F(TurningRoadsTest, ARememberedGroupCalculatesTheExampleValuesAsTheSameGroupChosen) {
  modQuorix::gbShowDefault = true;
  for (int code : Codes) {
    for (const char* group : {"11.20", "41.72"}) {
      for (bool inch : {false, true}) {
        SCOPED_TRACE(std::to_string(code) + ", " + group + (inch ? ", inch" : ", metric"));
        EXPECT_EQ(
            rememberedGroupAgainstChosen<frmTurning>([&]() -> frmTurning& { return open(code, inch); }, group,
                                                     [&](frmTurning& w) { return calculateExamples(w); }),
            "");
      }
    }
  }
}

TEST_F(TurningRoadsTest, ARememberedMaterialCalculatesAsTheSameMaterialChosen) {
  for (int code : {13, 22, 40}) {
    for (const char* material : Materials) {
      if (!offered(code, material)) continue;
      for (bool inch : {false, true}) {
        SCOPED_TRACE(std::to_string(code) + ", " + material + (inch ? ", inch" : ", metric"));
        EXPECT_EQ(rememberedMaterialAgainstChosen<frmTurning>(
                      [&]() -> frmTurning& { return open(code, inch); }, EN, material,
                      [&](frmTurning& w) { return calculate(w, code, 0); }),
                  "");
      }
    }
  }
}

// Lengths whose inch value has three exact decimals (0.254 mm is 0.010 inch), so that the window
// switched to inch shows inputs that calculate exactly what the metric ones did.
constexpr Inputs ExactShapeInputs[] = {{"95", "0.254", "0.508", "0.127"}, {"95", "0.381", "1.016", "0.254"},
                                       {"95", "0.762", "2.54", "0.254"},  {"93", "1.27", "5.08", "0.508"},
                                       {"93", "1.27", "7.62", "0.762"},   {"95", "2.54", "12.7", "1.27"}};
constexpr Inputs ExactRoundInputs[] = {{"9.525", "", "0.508", "0.254"},
                                       {"12.7", "", "1.016", "0.254"},
                                       {"12.7", "", "2.54", "0.508"},
                                       {"15.875", "", "5.08", "0.762"},
                                       {"19.05", "", "7.62", "1.016"}};
constexpr Inputs ExactProfilingInputs{"", "0.381", "1.016", "0.127"};

// The recommended speed shown in steps of 5 m/min or 5 ft/min, and what follows from it: the spindle
// speeds, the speeds at both diameters, removal rate, power, cutting time and passes.
const std::vector<Rounded> TurningRounding = {
    {"lblVc", 5, 5, 1}, {"lblVcStartStop", 0, 0, 1}, {"lbln", 0, 0, 1},   {"lblQ", 0, 0, 1},
    {"lblPc", 0, 0, 1}, {"lblTc", 0, 0, -1},         {"txtnap", 0, 0, 1},
};
constexpr SpeedShown TurningSpeed{"lblVc", 1 / 0.3048};

TEST_F(TurningRoadsTest, OpenedInInchShowsWhatMetricSwitchedToInchShows) {
  for (int code : Codes) {
    for (const char* group : {"11.20", "31.10", "41.72", "61.10"}) {
      if (!offered(code, group)) continue;
      SCOPED_TRACE(std::to_string(code) + ", " + group);
      const Inputs in = code == 40  ? ExactProfilingInputs
                        : code < 20 ? ExactShapeInputs[code - 11]
                                    : ExactRoundInputs[code - 21];
      frmTurning& metric = open(code, false);
      metric.cboQRG.choose(group);
      metric.cboGrade.choose(0);
      std::vector<Entry> typed;
      if (code != 40) typed.push_back({&metric.txtKriC, in.KriC});
      if (code < 20 || code == 40) typed.push_back({&metric.txtre, in.re});
      typed.insert(typed.end(), {{&metric.txtap, in.ap},
                                 {&metric.txtd(0), "203.2"},
                                 {&metric.txtd(1), "152.4"},
                                 {&metric.txtlz, "50.8"},
                                 {&metric.txtfn, in.fn}});
      type(typed);
      pressEnter(metric);
      ASSERT_FALSE(metric.lblVc.caption().empty());
      const ShownTexts metricShown = seen(metric);
      metric.mnuInch.click();
      const ShownTexts switched = seen(metric);
      // The same inputs as the switch shows them.
      struct Shown {
        std::string name;
        int index;
        std::string text;
      };
      std::vector<Shown> shownInputs;
      for (const Entry& e : typed) shownInputs.push_back({e.box->name(), e.box->index(), e.box->text()});
      closeAll();

      frmTurning& inch = open(code, true);
      inch.cboQRG.choose(group);
      inch.cboGrade.choose(0);
      std::vector<Entry> inchTyped;
      for (const Shown& s : shownInputs)
        inchTyped.push_back({dynamic_cast<forms::TextBox*>(inch.control(s.name, s.index)), s.text});
      type(inchTyped);
      pressEnter(inch);
      EXPECT_EQ(inchDifferences(metricShown, switched, seen(inch), TurningRounding, TurningSpeed), "");
      closeAll();
    }
  }
}

// Every kind in either unit system, calculated or not: a switch there and back shows every text as it
// was; a metric calculation switched to inch and calculated again gives what the switch showed.
TEST_F(TurningRoadsTest, ASwitchThereAndBackChangesNothing) {
  for (int code : Codes) {
    for (bool inch : {false, true}) {
      SCOPED_TRACE(std::to_string(code) + (inch ? ", inch" : ", metric"));
      const Inputs in = code == 40  ? ExactProfilingInputs
                        : code < 20 ? ExactShapeInputs[code - 11]
                                    : ExactRoundInputs[code - 21];
      frmTurning& w = open(code, inch);
      w.cboQRG.choose("11.20");
      w.cboGrade.choose(0);
      EXPECT_EQ(thereAndBack(w), "") << "not calculated";
      if (w.bInch) w.mnuMetric.click();
      std::vector<Entry> typed;
      if (code != 40) typed.push_back({&w.txtKriC, in.KriC});
      if (code < 20 || code == 40) typed.push_back({&w.txtre, in.re});
      typed.insert(typed.end(), {{&w.txtap, in.ap},
                                 {&w.txtd(0), "203.2"},
                                 {&w.txtd(1), "152.4"},
                                 {&w.txtlz, "50.8"},
                                 {&w.txtfn, in.fn}});
      type(typed);
      if (inch) w.mnuInch.click();
      pressEnter(w);
      ASSERT_FALSE(w.lblVc.caption().empty());
      EXPECT_EQ(thereAndBack(w), "") << "calculated";
      EXPECT_EQ(switchedAndCalculated(w, TurningRounding, TurningSpeed), "");
      closeAll();
    }
  }
}

// A host's values for ShowFormTurning, in the units of the window: what the user types on the other road.
struct HostValues {
  double fn = 0, hex = 0, d = 0, D2 = 0, KappaR = 0, iC = 0, re = 0, ap = 0, lz = 0, n_max = 0, TLife = 0;
  int32_t nap = 0;
  // A preset stored with Populate_QRGM_Struct for a main group (0: none): its chip thickness and depth.
  int32_t presetMainGroup = 0;
  double presetHex = 0, presetAp = 0;
};

TEST_F(TurningRoadsTest, AHostsValuesCalculateAsTheSameValuesTyped) {
  struct Case {
    const char* name;
    int code;
    bool metric;
    const char* group;
    const char* grade;  // the host's grade; "" leaves the grade to the user, who takes the last one
    HostValues host;
  } cases[] = {
      {"steel, feed",
       13,
       true,
       "11.20",
       "TC20",
       {.fn = 0.3, .d = 200, .D2 = 150, .KappaR = 95, .re = 0.8, .ap = 2.5, .lz = 50}},
      {"stainless, chip thickness",
       12,
       true,
       "21.10",
       "TP20",
       {.hex = 0.18, .d = 120, .D2 = 120, .KappaR = 93, .re = 0.4, .ap = 1, .lz = 80}},
      {"cast iron, no host grade",
       15,
       true,
       "31.10",
       "",
       {.fn = 0.6, .d = 300, .D2 = 200, .KappaR = 75, .re = 1.6, .ap = 6, .lz = 40}},
      {"aluminium, inch",
       14,
       false,
       "41.72",
       "TU10",
       {.fn = 0.02, .d = 4, .D2 = 3, .KappaR = 3, .re = 0.047, .ap = 0.15, .lz = 2}},
      {"round inserts, heat resistant",
       22,
       true,
       "57.19",
       "TP20",
       {.fn = 0.25, .d = 80, .D2 = 60, .iC = 12, .ap = 1.5, .lz = 30}},
      {"round inserts, hardened, inch",
       24,
       false,
       "61.10",
       "TB10",
       {.fn = 0.01, .d = 3, .D2 = 2, .iC = 0.5, .ap = 0.05, .lz = 1}},
      {"steel, tool life and highest spindle speed",
       13,
       true,
       "11.20",
       "TC10",
       {.fn = 0.25,
        .d = 60,
        .D2 = 20,
        .KappaR = 95,
        .re = 0.8,
        .ap = 2,
        .lz = 30,
        .n_max = 3000,
        .TLife = 25}},
      {"stainless, passes",
       13,
       true,
       "21.10",
       "TC20",
       {.fn = 0.3, .d = 100, .D2 = 80, .KappaR = 95, .re = 0.8, .ap = 2, .lz = 100, .nap = 20}},
      {"steel, a preset for its main group",
       13,
       true,
       "11.20",
       "TC20",
       {.d = 200,
        .D2 = 150,
        .KappaR = 95,
        .re = 0.8,
        .lz = 50,
        .presetMainGroup = 1,
        .presetHex = 0.22,
        .presetAp = 3.5}},
      {"profiling, steel",
       40,
       true,
       "11.20",
       "GC20",
       {.fn = 0.12, .d = 50, .D2 = 30, .re = 0.4, .ap = 1, .lz = 25}},
      {"profiling, aluminium, inch",
       40,
       false,
       "41.72",
       "",
       {.hex = 0.004, .d = 2, .D2 = 1.5, .re = 0.016, .ap = 0.04, .lz = 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    frmTurning& user = open(c.code, !c.metric);
    user.cboQRG.choose(c.group);
    user.cboGrade.choose(*c.grade ? user.cboGrade.findItem(c.grade) : user.cboGrade.listCount() - 1);
    const HostValues& v = c.host;
    std::vector<Entry> typed;
    auto add = [&](forms::TextBox& box, double value) {
      if (value > 0 || &box == &user.txtKriC) typed.push_back({&box, runtime::numberToText(value)});
    };
    add(user.txtd(0), v.d);
    add(user.txtd(1), v.D2);
    if (c.code != 40) add(user.txtKriC, v.iC > 0 ? v.iC : v.KappaR);
    add(user.txtre, v.re);
    add(user.txtap, v.presetMainGroup ? v.presetAp : v.ap);
    add(user.txtlz, v.lz);
    add(user.txtMaxn, v.n_max);
    add(user.txtt, v.TLife);
    add(user.txtnap, v.nap);
    add(user.txtfn, v.fn);
    add(user.txtHex, v.presetMainGroup ? v.presetHex : v.hex);
    type(typed);
    pressEnter(user);
    EXPECT_FALSE(user.lblVc.caption().empty());
    const ShownTexts typedShown = seen(user);
    closeAll();

    clsQuorix host;
    host.Formula = static_cast<int16_t>(c.code);
    host.Metric = c.metric;
    host.Grade = c.grade;
    host.fn = v.fn, host.hex = v.hex, host.d = v.d, host.D2 = v.D2, host.KappaR = v.KappaR, host.iC = v.iC;
    host.re = v.re, host.ap = v.ap, host.lz = v.lz, host.n_max = v.n_max, host.TLife = v.TLife,
    host.nap = v.nap;
    if (v.presetMainGroup) host.Populate_QRGM_Struct(0, v.presetMainGroup, v.presetHex, c.grade, v.presetAp);
    auto& fromHost = dynamic_cast<frmTurning&>(hostOpens(host));
    EXPECT_EQ(consistency::differences(typedShown, calculateHostsWindow(fromHost, c.group, c.grade)), "");
    closeAll();
  }
}

// On a range of two diameters the power is the one at the largest diameter's speed, whichever box holds
// it: power follows the cutting speed, so against one diameter the two powers stand as the speeds shown
// at that diameter. The spindle limit lowers the speed at the small diameter only, so that a power of
// the smaller diameter's speed shows.
TEST_F(TurningRoadsTest, ARangeOfTwoDiametersHasThePowerOfTheLargestDiametersSpeed) {
  auto shownPower = [this](const char* dm1, const char* dm2) {
    frmTurning& w = open(13, false);
    w.cboQRG.choose("11.20");
    w.cboGrade.choose(0);
    const Inputs in = ExactShapeInputs[2];
    type({{&w.txtKriC, in.KriC}, {&w.txtre, in.re}, {&w.txtap, in.ap}, {&w.txtd(0), dm1}, {&w.txtd(1), dm2},
          {&w.txtlz, "50.8"}, {&w.txtMaxn, "1000"}, {&w.txtfn, in.fn}});
    pressEnter(w);
    EXPECT_FALSE(w.lblPc.caption().empty()) << "calculated";
    // The speed at the largest diameter: the range's side of the larger Dm.
    std::string speeds = w.lblVcStartStop.caption();
    const std::size_t separator = speeds.find(" - ");
    if (separator != std::string::npos)
      speeds = std::string_view(dm1) == "203.2" ? speeds.substr(0, separator) : speeds.substr(separator + 3);
    const std::pair<double, double> shown{std::stod(w.lblPc.caption()), std::stod(speeds)};
    closeAll();
    return shown;
  };
  const auto [onePower, oneSpeed] = shownPower("203.2", "203.2");
  for (const auto& [dm1, dm2] : {std::pair{"203.2", "20"}, std::pair{"20", "203.2"}}) {
    SCOPED_TRACE(std::string(dm1) + " to " + dm2);
    const auto [power, speed] = shownPower(dm1, dm2);
    const double expected = onePower * speed / oneSpeed;
    // Half a step of each power shown (display rule) and of each whole speed.
    const double step = [](double p) { return p < 10 ? 0.05 : 0.5; }(power);
    EXPECT_NEAR(power, expected, step + expected * (0.5 / speed + 0.5 / oneSpeed) + step * speed / oneSpeed);
  }
}

}  // namespace
}  // namespace roads
