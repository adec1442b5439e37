// SPDX-License-Identifier: MIT
// The threading window reached by two roads to the same thread and inputs shows the same results and
// infeed table: a remembered group or material against the same one chosen, opened in inch against
// switched to inch, and a host's thread and values against the same ones chosen and typed; every thread
// profile of the material database, a spread of material groups over P, M, K, N, S and H.
#include <gtest/gtest.h>

#include "app/calculators/threading/frmThreading.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"
#include "tests/app/consistency/TurningFamilyRoads.h"

namespace roads {
namespace {

// Each profile kind with a pitch it lists, both directions, and a diameter (mm) that suits it.
struct ThreadCase {
  const char* name;
  Thread thread;
  const char* diameter;
};
constexpr ThreadCase Threads[] = {
    {"ISO metric, external", {"MM", "1.5"}, "24"},
    {"ISO metric, internal", {"MM", "2", true}, "30"},
    {"unified inch", {"UN", "12"}, "19.05"},
    {"Whitworth, internal", {"WH", "11", true}, "25.4"},
    {"trapezoidal", {"TR", "4"}, "40"},
    {"taper pipe", {"NPT", "14"}, "26.67"},
};
constexpr const char* Groups[] = {"11.20", "21.10", "31.10", "41.72", "51.10", "61.10"};

class ThreadingRoadsTest : public TurningFamilyRoadsTest {
 protected:
  frmThreading& open(const Thread& thread, bool inch) {
    return dynamic_cast<frmThreading&>(chooseInMenu(50, inch, thread));
  }

  // The grade (the last one for ""), the points entry at `points`, the diameter typed, Enter.
  ShownTexts calculate(frmThreading& w, const std::string& grade, int points, const std::string& diameter) {
    w.cboGrade.choose(grade.empty() ? w.cboGrade.listCount() - 1 : w.cboGrade.findItem(grade));
    w.cboPoints.choose(points);
    type({{&w.txtd, diameter}});
    pressEnter(w);
    EXPECT_FALSE(w.lblVc.caption().empty()) << "calculated";
    return seen(w);
  }
};

TEST_F(ThreadingRoadsTest, ARememberedGroupCalculatesAsTheSameGroupChosen) {
  for (const ThreadCase& t : Threads) {
    for (const char* group : Groups) {
      for (bool inch : {false, true}) {
        SCOPED_TRACE(std::string(t.name) + ", " + group + (inch ? ", inch" : ", metric"));
        const std::string diameter =
            inch ? runtime::formatNumber(runtime::textToDouble(t.diameter) / 25.4, "0.000") : t.diameter;
        EXPECT_EQ(
            rememberedGroupAgainstChosen<frmThreading>(
                [&]() -> frmThreading& { return open(t.thread, inch); }, group,
                [&](frmThreading& w) { return calculate(w, "", w.cboPoints.listCount() - 1, diameter); }),
            "");
      }
    }
  }
}

TEST_F(ThreadingRoadsTest, ARememberedMaterialCalculatesAsTheSameMaterialChosen) {
  for (const ThreadCase& t : {Threads[0], Threads[2]}) {
    for (const char* material : {"C45", "X5CrNi18-10", "EN-GJL-250", "TiAl6V4"}) {
      SCOPED_TRACE(std::string(t.name) + ", " + material);
      EXPECT_EQ(rememberedMaterialAgainstChosen<frmThreading>(
                    [&]() -> frmThreading& { return open(t.thread, false); }, "EN", material,
                    [&](frmThreading& w) { return calculate(w, "", 0, t.diameter); }),
                "");
    }
  }
}

// The speed in steps of 5 m/min or 5 ft/min, and the spindle speed from it.
const std::vector<Rounded> ThreadingRounding = {{"lblVc", 5, 5, 1}, {"lbln", 0, 0, 1}};
constexpr SpeedShown ThreadingSpeed{"lblVc", 1 / 0.3048};

TEST_F(ThreadingRoadsTest, OpenedInInchShowsWhatMetricSwitchedToInchShows) {
  for (const ThreadCase& t : Threads) {
    for (const char* group : {"11.20", "31.10", "41.72", "61.10"}) {
      SCOPED_TRACE(std::string(t.name) + ", " + group);
      frmThreading& metric = open(t.thread, false);
      metric.cboQRG.choose(group);
      const int points = metric.cboPoints.listCount() - 1;
      // 50.8 mm is 2.000 inch: the switch shows the diameter the metric road calculated with.
      const ShownTexts metricShown = calculate(metric, "", points, "50.8");
      metric.mnuInch.click();
      const ShownTexts switched = seen(metric);
      closeAll();

      frmThreading& inch = open(t.thread, true);
      inch.cboQRG.choose(group);
      EXPECT_EQ(inchDifferences(metricShown, switched, calculate(inch, "", points, switched.at("txtd")),
                                ThreadingRounding, ThreadingSpeed),
                "");
      closeAll();
    }
  }
}

TEST_F(ThreadingRoadsTest, AHostsThreadAndValuesCalculateAsTheSameOnesChosen) {
  struct Case {
    const char* name;
    ThreadCase thread;
    bool metric;
    const char* group;
    const char* grade;  // "" leaves the grade to the user, who takes the last one
    int32_t points;     // the host's number of points; 0 leaves the choice to the user (the first)
  } cases[] = {
      {"metric, three points", Threads[0], true, "11.20", "XC20", 3},
      {"metric internal, one point", Threads[1], true, "21.10", "XP25", 1},
      {"unified inch, inch", Threads[2], false, "31.10", "XU10", 0},
      {"Whitworth, no host grade", Threads[3], true, "41.72", "", 1},
      {"trapezoidal, inch", Threads[4], false, "51.10", "XP25", 1},
      {"taper pipe", Threads[5], true, "61.10", "XC20", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Thread& thread = c.thread.thread;
    const double diameter = runtime::textToDouble(c.thread.diameter) / (c.metric ? 1 : 25.4);
    frmThreading& user = open(thread, !c.metric);
    user.cboQRG.choose(c.group);
    const int points = c.points > 0 ? user.cboPoints.findItem(std::to_string(c.points)) : 0;
    const ShownTexts typed = calculate(user, c.grade, points, runtime::numberToText(diameter));
    closeAll();

    clsQuorix host;
    host.Formula = 50;
    host.Metric = c.metric;
    host.Grade = c.grade;
    host.ThreadType = thread.profile;
    const bool metricThread = std::string(thread.profile) == "MM" || std::string(thread.profile) == "TR";
    (metricThread ? host.Pitch : host.TPI) = runtime::textToDouble(thread.pitch);
    host.Internal = thread.internal;
    host.NoOfPoints = c.points;
    host.d = diameter;
    auto& fromHost = dynamic_cast<frmThreading&>(hostOpens(host));
    fromHost.cboQRG.choose(c.group);
    if (!*c.grade) fromHost.cboGrade.choose(fromHost.cboGrade.listCount() - 1);
    if (c.points == 0) fromHost.cboPoints.choose(0);
    pressEnter(fromHost);
    EXPECT_EQ(consistency::differences(typed, seen(fromHost)), "");
    closeAll();
  }
}

}  // namespace
}  // namespace roads
