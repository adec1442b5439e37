// SPDX-License-Identifier: MIT
// The parting and grooving window reached by two roads to the same inputs shows the same results: a
// remembered group or material against the same one chosen, opened in inch against switched to inch,
// and a host's values against the same values typed; a spread of material groups over P, M, K, N and S
// (the groups with parting and grooving data), groups with one grade and with two.
#include <gtest/gtest.h>

#include "app/calculators/partgroov/frmPartGroov.h"
#include "app/core/modQuorix.h"
#include "platform/runtime/Conversions.h"
#include "tests/app/consistency/TurningFamilyRoads.h"

namespace roads {
namespace {

constexpr int PartingGrooving = 30;
// 11.10, 31.10 and 57.19 have one grade, the others two.
constexpr const char* Groups[] = {"11.10", "11.20", "21.10", "31.10", "41.72", "57.19"};

// A 3.81 mm insert (0.150 inch) with 0.381 mm corners, parting from 101.6 mm to 25.4 mm: lengths whose
// inch values have three exact decimals.
struct Inputs {
  const char *a, *re, *re2, *la, *d1, *d2, *fn;
};
constexpr Inputs Metric{"0", "0.381", "0.381", "3.81", "101.6", "25.4", "0.127"};

class PartGroovRoadsTest : public TurningFamilyRoadsTest {
 protected:
  frmPartGroov& open(bool inch) { return dynamic_cast<frmPartGroov&>(chooseInMenu(PartingGrooving, inch)); }

  static std::vector<Entry> entries(frmPartGroov& w, const Inputs& in) {
    return {{&w.txta, in.a},     {&w.txtre(0), in.re}, {&w.txtre(1), in.re2}, {&w.txtla, in.la},
            {&w.txtd(0), in.d1}, {&w.txtd(1), in.d2},  {&w.txtfn, in.fn}};
  }
  // The inputs as the window shows them after they were typed (after a unit switch: converted).
  static Inputs shownInputs(frmPartGroov& w, std::vector<std::string>& texts) {
    texts.clear();
    for (const Entry& e : entries(w, Metric)) texts.push_back(e.box->text());
    return {texts[0].c_str(), texts[1].c_str(), texts[2].c_str(), texts[3].c_str(),
            texts[4].c_str(), texts[5].c_str(), texts[6].c_str()};
  }

  // The grade (the last for -1), the inputs typed, Enter: what the window shows.
  ShownTexts calculate(frmPartGroov& w, const Inputs& in, int grade = -1) {
    w.cboGrade.choose(grade < 0 ? w.cboGrade.listCount() - 1 : grade);
    type(entries(w, in));
    pressEnter(w);
    EXPECT_FALSE(w.lblVc.caption().empty()) << "calculated";
    return seen(w);
  }
};

TEST_F(PartGroovRoadsTest, ARememberedGroupCalculatesAsTheSameGroupChosen) {
  for (const char* group : Groups) {
    for (bool inch : {false, true}) {
      SCOPED_TRACE(std::string(group) + (inch ? ", inch" : ", metric"));
      EXPECT_EQ(
          rememberedGroupAgainstChosen<frmPartGroov>([&]() -> frmPartGroov& { return open(inch); }, group,
                                                     [&](frmPartGroov& w) { return calculate(w, Metric); }),
          "");
    }
  }
}

// With the example values on, nothing needs typing: the grade chosen, Calculate.
TEST_F(PartGroovRoadsTest, ARememberedGroupCalculatesTheExampleValuesAsTheSameGroupChosen) {
  modQuorix::gbShowDefault = true;
  for (const char* group : Groups) {
    for (bool inch : {false, true}) {
      SCOPED_TRACE(std::string(group) + (inch ? ", inch" : ", metric"));
      EXPECT_EQ(
          rememberedGroupAgainstChosen<frmPartGroov>([&]() -> frmPartGroov& { return open(inch); }, group,
                                                     [&](frmPartGroov& w) { return calculateExamples(w); }),
          "");
    }
  }
}

TEST_F(PartGroovRoadsTest, ARememberedMaterialCalculatesAsTheSameMaterialChosen) {
  for (const char* material : {"C45", "X5CrNi18-10", "EN-GJL-250", "EN AW-6082", "TiAl6V4"}) {
    SCOPED_TRACE(material);
    EXPECT_EQ(rememberedMaterialAgainstChosen<frmPartGroov>(
                  [&]() -> frmPartGroov& { return open(false); }, "EN", material,
                  [&](frmPartGroov& w) { return calculate(w, Metric, 0); }),
              "");
  }
}

// The speed in steps of 5 m/min or 5 ft/min, and what follows from it.
const std::vector<Rounded> PartGroovRounding = {
    {"lblVc", 5, 5, 1}, {"lblVcStartStop", 0, 0, 1}, {"lbln", 0, 0, 1},
    {"lblQ", 0, 0, 1},  {"lblPc", 0, 0, 1},          {"lblTc", 0, 0, -1},
};
constexpr SpeedShown PartGroovSpeed{"lblVc", 1 / 0.3048};

TEST_F(PartGroovRoadsTest, OpenedInInchShowsWhatMetricSwitchedToInchShows) {
  for (const char* group : Groups) {
    SCOPED_TRACE(group);
    frmPartGroov& metric = open(false);
    metric.cboQRG.choose(group);
    const ShownTexts metricShown = calculate(metric, Metric);
    metric.mnuInch.click();
    const ShownTexts switched = seen(metric);
    std::vector<std::string> texts;
    const Inputs inchInputs = shownInputs(metric, texts);
    closeAll();

    frmPartGroov& inch = open(true);
    inch.cboQRG.choose(group);
    EXPECT_EQ(inchDifferences(metricShown, switched, calculate(inch, inchInputs), PartGroovRounding,
                              PartGroovSpeed),
              "");
    closeAll();
  }
}

// Either unit system, calculated or not: a switch there and back shows every text as it was; a metric
// calculation switched to inch and calculated again gives what the switch showed.
TEST_F(PartGroovRoadsTest, ASwitchThereAndBackChangesNothing) {
  for (const char* group : Groups) {
    for (bool inch : {false, true}) {
      SCOPED_TRACE(std::string(group) + (inch ? ", inch" : ", metric"));
      frmPartGroov& w = open(inch);
      w.cboQRG.choose(group);
      EXPECT_EQ(thereAndBack(w), "") << "not calculated";
      if (inch) w.mnuMetric.click();
      calculate(w, Metric);
      if (inch) w.mnuInch.click();
      EXPECT_EQ(thereAndBack(w), "") << "calculated";
      EXPECT_EQ(switchedAndCalculated(w, PartGroovRounding, PartGroovSpeed), "");
      closeAll();
    }
  }
}

TEST_F(PartGroovRoadsTest, AHostsValuesCalculateAsTheSameValuesTyped) {
  struct Case {
    const char* name;
    bool metric;
    const char* group;
    const char* grade;  // "" leaves the grade to the user, who takes the last one
    double fn, hex, d, D2, a, re, re2, la, n_max, TLife;
  } cases[] = {
      {"steel, feed", true, "11.20", "GC20", 0.12, 0, 80, 20, 0, 0.4, 0.4, 4, 0, 0},
      {"stainless, chip thickness, speed limit", true, "21.10", "GP25", 0, 0.1, 60, 0, 5, 0.2, 0.3, 3, 2500,
       0},
      {"aluminium, no host grade, tool life", true, "41.72", "", 0.15, 0, 100, 40, 0, 0.4, 0.4, 5, 0, 20},
      {"heat resistant, inch", false, "57.19", "GP25", 0.004, 0, 3, 1, 0, 0.008, 0.008, 0.118, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    frmPartGroov& user = open(!c.metric);
    user.cboQRG.choose(c.group);
    user.cboGrade.choose(*c.grade ? user.cboGrade.findItem(c.grade) : user.cboGrade.listCount() - 1);
    std::vector<Entry> typed;
    auto add = [&](forms::TextBox& box, double value) {
      if (value > 0) typed.push_back({&box, runtime::numberToText(value)});
    };
    add(user.txtd(0), c.d), add(user.txtd(1), c.D2), add(user.txta, c.a), add(user.txtre(0), c.re);
    add(user.txtre(1), c.re2), add(user.txtla, c.la), add(user.txtn_max, c.n_max), add(user.txtt, c.TLife);
    add(user.txtfn, c.fn), add(user.txtHex, c.hex);
    type(typed);
    pressEnter(user);
    EXPECT_FALSE(user.lblVc.caption().empty());
    const ShownTexts typedShown = seen(user);
    closeAll();

    clsQuorix host;
    host.Formula = PartingGrooving;
    host.Metric = c.metric;
    host.Grade = c.grade;
    host.fn = c.fn, host.hex = c.hex, host.d = c.d, host.D2 = c.D2, host.a = c.a, host.re = c.re;
    host.re2 = c.re2, host.la = c.la, host.n_max = c.n_max, host.TLife = c.TLife;
    auto& fromHost = dynamic_cast<frmPartGroov&>(hostOpens(host));
    EXPECT_EQ(consistency::differences(typedShown, calculateHostsWindow(fromHost, c.group, c.grade)), "");
    closeAll();
  }
}

}  // namespace
}  // namespace roads
