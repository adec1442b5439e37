// SPDX-License-Identifier: MIT
// The threading window reached by two roads to the same thread and inputs shows the same results and
// infeed table: a remembered group or material against the same one chosen, opened in inch against
// switched to inch, and a host's thread and values against the same ones chosen and typed; every thread
// profile of the material database, a spread of material groups over P, M, K, N, S and H.
#include <gtest/gtest.h>

#include "app/calculators/threading/frmThreading.h"
#include "app/core/modQuorix.h"
#include "app/menus/frmMainTr.h"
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

  // The user's road to the thread, group, grade and points entry with the diameter (in the window's unit).
  ShownTexts usersRoad(const Thread& thread, bool metric, const char* group, const std::string& grade,
                       int points, double diameter) {
    frmThreading& w = open(thread, !metric);
    w.cboQRG.choose(group);
    const int entry = points > 0 ? w.cboPoints.findItem(std::to_string(points)) : 0;
    const ShownTexts shown = calculate(w, grade, entry, runtime::numberToText(diameter));
    closeAll();
    return shown;
  }

  // The host names the thread: its profile, direction and pitch (threads per inch for an inch profile).
  static void giveThread(clsQuorix& host, const Thread& thread) {
    host.ThreadType = thread.profile;
    host.Internal = thread.internal;
    const bool metricThread = std::string(thread.profile) == "MM" || std::string(thread.profile) == "TR";
    (metricThread ? host.Pitch : host.TPI) = runtime::textToDouble(thread.pitch);
  }

  // On a window a host opened the user chooses the group, the last grade when the host gave none and the
  // first points entry when asked, then Enter.
  static ShownTexts finishFromHost(frmThreading& w, const char* group, const char* grade, bool choosePoints) {
    w.cboQRG.choose(group);
    if (!*grade) w.cboGrade.choose(w.cboGrade.listCount() - 1);
    if (choosePoints) w.cboPoints.choose(0);
    pressEnter(w);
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

// Every thread in either unit system, calculated or not: a switch there and back shows every text as it
// was; a metric calculation switched to inch and calculated again gives what the switch showed.
TEST_F(ThreadingRoadsTest, ASwitchThereAndBackChangesNothing) {
  for (const ThreadCase& t : Threads) {
    for (bool inch : {false, true}) {
      SCOPED_TRACE(std::string(t.name) + (inch ? ", inch" : ", metric"));
      frmThreading& w = open(t.thread, inch);
      w.cboQRG.choose("11.20");
      EXPECT_EQ(thereAndBack(w), "") << "not calculated";
      calculate(w, "", w.cboPoints.listCount() - 1, inch ? "2" : "50.8");
      EXPECT_EQ(thereAndBack(w), "") << "calculated";
      EXPECT_EQ(switchedAndCalculated(w, ThreadingRounding, ThreadingSpeed), "");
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
    const ShownTexts typed = usersRoad(thread, c.metric, c.group, c.grade, c.points, diameter);

    clsQuorix host;
    host.Formula = 50;
    host.Metric = c.metric;
    host.Grade = c.grade;
    giveThread(host, thread);
    host.NoOfPoints = c.points;
    host.d = diameter;
    auto& fromHost = dynamic_cast<frmThreading&>(hostOpens(host));
    EXPECT_EQ(consistency::differences(typed, finishFromHost(fromHost, c.group, c.grade, c.points == 0)), "");
    closeAll();
  }
}

// The host's menu path: the turning choice window with the host's values in its bag, the thread taken
// there (the host's own, chosen again when the window comes up, or one the user picks), then the user's
// group, grade and points. The starts box is the user's to change; the host gives no number of starts.
TEST_F(ThreadingRoadsTest, AHostsMenuPathCalculatesAsTheUsersRoad) {
  struct Case {
    const char* name;
    ThreadCase thread;
    bool hostsThread;  // the host names the thread, which the choice window then chooses itself
    bool metric;
    const char* group;
    const char* grade;
  } cases[] = {
      {"host's ISO metric", Threads[0], true, true, "11.20", "XC20"},
      {"host's Whitworth, inch", Threads[3], true, false, "41.72", ""},
      {"user's trapezoidal", Threads[4], false, true, "51.10", "XP25"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Thread& thread = c.thread.thread;
    const double diameter = runtime::textToDouble(c.thread.diameter) / (c.metric ? 1 : 25.4);
    const ShownTexts typed = usersRoad(thread, c.metric, c.group, c.grade, 0, diameter);

    // The choice window comes up with threading when that was the last choice, else with another kind.
    writeSetting("Settings", "TrType", c.hostsThread ? "4" : "0");
    clsQuorix host;
    host.Formula = 0;
    host.Metric = c.metric;
    host.Grade = c.grade;
    host.d = diameter;
    if (c.hostsThread) giveThread(host, thread);
    frmMainTr& menu = hostOpensMenu(host);
    if (!c.hostsThread)
      chooseThread(menu, thread);
    else if (thread.internal)
      menu.optIntExt(1).click();  // the bag has no direction: the user takes it
    menu.cmdFormelC.click();
    auto& fromHost = dynamic_cast<frmThreading&>(*modQuorix::gfrmTurningFamily);
    EXPECT_EQ(consistency::differences(typed, finishFromHost(fromHost, c.group, c.grade, true)), "");
    closeAll();
  }
}

}  // namespace
}  // namespace roads
