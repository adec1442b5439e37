// SPDX-License-Identifier: MIT
// A choice window whose choices were rebuilt (another choice and back, a language change) hands over
// exactly what it shows as chosen: the calculator it opens then shows, before and after Calculate, what
// the calculator opened by choosing the same directly shows.
#include <gtest/gtest.h>

#include <functional>

#include "app/menus/frmMain2.h"
#include "app/menus/frmMainDr.h"
#include "app/menus/frmMainTr.h"
#include "tests/app/consistency/ChoiceRoads.h"

namespace consistency {
namespace {

using namespace modQuorix;

// What both roads end with: the choice window as shown, and the calculator it opened.
struct RoadEnd {
  ShownTexts choice;
  CalculatorShown calculator;
};

// One case of a choice window: the choice made, the rebuild, what the user then does as the screen asks
// (nothing: no step), and the same choice made directly (none: the choice made).
template <class Window>
struct RebuildCase {
  using Steps = std::function<void(Window&)>;
  const char* name;
  Steps choose, rebuild, then, direct;
  const char* group;
  Typed typed;
};

class RebuiltChoiceTest : public ChoiceRoadsTest {
 protected:
  // The choice window opened, `steps` taken on it, "Recommended ... data" pressed.
  template <class Window>
  RoadEnd road(const char* name, std::shared_ptr<forms::Form>& reference,
               const std::function<void(Window&)>& steps, forms::CommandButton Window::*open,
               const std::string& group, const Typed& typed) {
    Window& window = openChoice<Window>(reference, name);
    steps(window);
    RoadEnd end{shownTexts(window), {}};
    EXPECT_TRUE((window.*open).enabled()) << "the window offers no calculator";
    if (!(window.*open).enabled()) return end;
    (window.*open).click();
    end.calculator = calculate(openedCalculator(), group, typed);
    return end;
  }

  // The two roads compared: the same choice on screen, the same calculator.
  template <class Window>
  void compare(const char* name, std::shared_ptr<forms::Form>& reference, const RebuildCase<Window>& c,
               forms::CommandButton Window::*open) {
    SCOPED_TRACE(c.name);
    const RoadEnd expected =
        road<Window>(name, reference, c.direct ? c.direct : c.choose, open, c.group, c.typed);
    auto rebuilt = [&c](Window& w) {
      c.choose(w);
      c.rebuild(w);
      if (c.then) c.then(w);
    };
    const RoadEnd actual = road<Window>(name, reference, rebuilt, open, c.group, c.typed);
    EXPECT_EQ(differences(expected.choice, actual.choice), "") << "the choice window";
    EXPECT_EQ(differences(expected.calculator.opened, actual.calculator.opened), "")
        << "the calculator opened";
    EXPECT_EQ(differences(expected.calculator.calculated, actual.calculator.calculated), "")
        << "the calculator after Calculate";
  }
};

void germanAndBack(MenuWindow& window) {
  window.languages.mnuGER.click();
  window.languages.mnuENG.click();
}

// ---- The turning choice window, its thread choice included ----

int profileRow(const frmMainTr& w, const std::string& id) {
  for (int row = 1; row < w.fgType.rows(); ++row)
    if (w.fgType.textMatrix(row, 1) == id) return row;
  ADD_FAILURE() << "no profile " << id;
  return 1;
}

void chooseThread(frmMainTr& w, const std::string& id, const std::string& pitch, bool internal = false) {
  w.optThreading.click();
  w.fgType.clickCell(profileRow(w, id), 0);
  w.cboPitch.choose(pitch);
  if (internal) w.optIntExt(1).click();
}

// After a rebuild the user takes the pitch the list offers, as on screen; a list that no longer offers
// one asks for the profile first.
void choosePitchAgain(frmMainTr& w, const std::string& id, const std::string& pitch) {
  if (w.cboPitch.enabled() && w.cboPitch.listCount() > 0) {
    w.cboPitch.choose(pitch);
    return;
  }
  chooseThread(w, id, pitch);
}

TEST_F(RebuiltChoiceTest, TheTurningChoiceHandsOverWhatItShowsAsChosen) {
  const Typed thread = {{"cboPoints", "1"}, {"txtd", "24"}, {"txtStarts", "1"}};
  auto area = [](int insert, int area) {
    return [=](frmMainTr& w) {
      w.optGT(insert).click();
      w.optArea(area).click();
    };
  };
  const RebuildCase<frmMainTr> cases[] = {
      {"trapezoidal 4, parting and grooving and back, pitch 3",
       [](frmMainTr& w) { chooseThread(w, "TR", "4"); },
       [](frmMainTr& w) {
         w.optPG1.click();
         w.optThreading.click();
       },
       [](frmMainTr& w) { choosePitchAgain(w, "TR", "3"); }, [](frmMainTr& w) { chooseThread(w, "TR", "3"); },
       "11.20", thread},
      {"unified 20 internal, a language change, pitch 16",
       [](frmMainTr& w) { chooseThread(w, "UN", "20", true); }, germanAndBack,
       [](frmMainTr& w) { choosePitchAgain(w, "UN", "16"); },
       [](frmMainTr& w) { chooseThread(w, "UN", "16"); }, "21.10", thread},
      // Round inserts move the choice off the area they lack, and it stays there.
      {"heavy roughing, round inserts and back: roughing",
       area(0, 5),
       [](frmMainTr& w) {
         w.optGT(1).click();
         w.optGT(0).click();
       },
       {},
       area(0, 4),
       "11.10"},
      {"heavy roughing, then round inserts: the last area they have",
       area(0, 5),
       [](frmMainTr& w) { w.optGT(1).click(); },
       {},
       area(1, 4),
       "31.10"},
      {"round inserts, finishing, inch, a language change",
       [&](frmMainTr& w) {
         w.optMetric(1).click();
         area(1, 1)(w);
       },
       germanAndBack,
       {},
       {},
       "12.10"},
      {"profiling, threading and back",
       [](frmMainTr& w) {
         w.optPG1.click();
         w.optPG(1).click();
       },
       [](frmMainTr& w) {
         w.optThreading.click();
         w.optPG1.click();
       },
       {},
       {},
       "41.10"},
  };
  for (const auto& c : cases) compare<frmMainTr>("frmMainTr", gfrmMainTr, c, &frmMainTr::cmdFormelC);
}

// ---- The milling choice window ----

TEST_F(RebuiltChoiceTest, TheMillingChoiceHandsOverWhatItShowsAsChosen) {
  const RebuildCase<frmMain2> cases[] = {
      {"circular internal, round inserts, a language change",
       [](frmMain2& w) {
         w.optMilling(1).click();
         w.optInsert(1).click();
       },
       germanAndBack,
       {},
       {},
       "21.10"},
      {"general, ball-nose, inch, another milling type and back",
       [](frmMain2& w) {
         w.optMetric(1).click();
         w.optMilling(0).click();
         w.optInsert(2).click();
       },
       [](frmMain2& w) {
         w.optMilling(2).click();
         w.optMilling(0).click();
       },
       {},
       {},
       "41.10"},
  };
  for (const auto& c : cases) compare<frmMain2>("frmMain2", gfrmMain2, c, &frmMain2::cmdCalc);
}

// ---- The holemaking choice window ----

TEST_F(RebuiltChoiceTest, TheHolemakingChoiceHandsOverWhatItShowsAsChosen) {
  auto tool = [](int type, int tool, bool inch = false) {
    return [=](frmMainDr& w) {
      if (inch) w.optMetric(1).click();
      w.optType(type).click();
      w.optDrilling(tool).click();
    };
  };
  auto otherTypeAndBack = [](int other, int type) {
    return [=](frmMainDr& w) {
      w.optType(other).click();
      w.optType(type).click();
    };
  };
  const RebuildCase<frmMainDr> cases[] = {
      // The external-coolant drill exists for short-hole drills only: the choice moves to the first.
      {"the external-coolant drill, deep-hole drills and back: the first drill",
       tool(0, 3),
       otherTypeAndBack(1, 0),
       {},
       tool(0, 0),
       "11.20",
       {{"txtd", "12"}, {"txtfn", "0.2"}}},
      {"the indexable insert drill, a language change",
       tool(0, 2),
       germanAndBack,
       {},
       {},
       "32.10",
       {{"txtd", "30"}, {"txtfn", "0.1"}}},
      {"a deep-hole drill in inch, boring tools and back",
       tool(1, 2, true),
       otherTypeAndBack(2, 1),
       [](frmMainDr& w) { w.optDrilling(2).click(); },
       {},
       "21.10",
       {{"txtd", "1.5"}, {"txtfn", "0.008"}}},
      {"fine boring, a language change",
       tool(2, 0),
       germanAndBack,
       {},
       {},
       "11.10",
       {{"cboWiper", "PF"},
        {"txtKr", "84"},
        {"txtre", "0.4"},
        {"txtfz", "0.1"},
        {"txtap", "0.2"},
        {"txtd", "80"},
        {"txtL", "50"},
        {"txtL3", "180"},
        {"txtD21", "40"}}},
  };
  for (const auto& c : cases) compare<frmMainDr>("frmMainDr", gfrmMainDr, c, &frmMainDr::cmdCalc);
}

}  // namespace
}  // namespace consistency
