// SPDX-License-Identifier: MIT
// The help pictures of the milling window's parameter rows, by application and units, and the
// pop-up item that belongs to the results.
#include <gtest/gtest.h>

#include "MillingTest.h"
#include "app/core/modQuorix.h"

namespace millingtest {
namespace {

// Checks three lookups of the milling window against fixed expectations: the picture path behind
// each of the seven help icons, the visibility of the hidden-values item after a right click, and
// the names along the menu bar. The picture test opens a window per row and dismisses it before
// the next, while the other two use a single window throughout.
class HelpPictureTest : public MillingTest {
 protected:
  HelpPictureTest() { useFixtureDatabase(); }
};

TEST_F(HelpPictureTest, ThePictureOfEachIconByApplication) {
  struct Case {
    int iFormel;
    bool inch;
    std::array<const char*, 7> pictures;  // imgHelp(0) to (6); "" none, "chooser" for the aei chooser
  } cases[] = {
      {11, false, {"1_fz", "1_hex", "1_dc", "kappa", "1_ap", "straight_ae", ""}},
      {11, true, {"1_fz", "1_hex", "1_dc", "LeadAngle", "1_ap", "straight_ae", ""}},
      {12, false, {"2_fz", "2_hex", "2_dc", "ic", "2_ap", "round_ae", ""}},
      {13, false, {"2_fz", "2_hex", "", "d3", "3_ap", "ball_nose_ae", ""}},
      {21, true, {"1_fz", "1_hex", "1_dc", "LeadAngle", "1_ap", "1_dm", "1_dw"}},
      {22, false, {"2_fz", "2_hex", "2_dc", "ic", "2_ap", "1_dm", "1_dw"}},
      {33, false, {"2_fz", "2_hex", "", "d3", "3_ap", "2_dm", "2_dw"}},
      {31, false, {"1_fz", "1_hex", "1_dc", "kappa", "1_ap", "2_dm", "2_dw"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.iFormel) + (c.inch ? " inch" : ""));
    auto w = openWindow(c.iFormel, c.inch);
    for (int i = 0; i < 7; ++i) {
      // An empty table entry must give an empty path, not a folder with a bare extension; "1_fz"
      // becomes "Milling\1_fz.gif".
      const std::string expected = *c.pictures[i] ? std::string("Milling\\") + c.pictures[i] + ".gif" : "";
      EXPECT_EQ(w->HelpPicture(i), expected) << i;
    }
    dismiss(*w);
  }
}

TEST_F(HelpPictureTest, HiddenValuesAreOfferedOverTheResultsOnly) {
  auto w = openWindow(11);
  for (auto [source, offered] : {std::pair<forms::Control*, bool>{&w->fraFrame(0), true},
                                 {&w->fraFrame(2), false},
                                 {&w->Image1, false},
                                 {&w->lblHeader, false},
                                 {nullptr, false}}) {
    services.pickFromPopup("");
    // A null source stands for the window itself. All five rows share one window and the offering
    // one comes first, so the later rows also prove that the item is hidden again after it was
    // visible.
    if (source)
      source->mouseUp(forms::mouse::Right);
    else
      w->mouseUp(forms::mouse::Right);
    EXPECT_EQ(w->mnuPopUpValues.visible(), offered);
  }
}

TEST_F(HelpPictureTest, CalculationFormulasIsACommandOnTheMenuBarBetweenFileAndOptions) {
  auto w = openWindow(11);
  std::vector<std::string> bar;
  for (forms::Menu* menu : w->menuBar()) bar.push_back(menu->name());
  EXPECT_EQ(bar, (std::vector<std::string>{"mnuFile", "mnuCalculationformulas", "mnuOptions", "mnuHelp"}));
  // With no items below it, the entry acts on its own click instead of opening a list.
  EXPECT_TRUE(w->mnuCalculationformulas.items().empty());
  EXPECT_EQ(w->mnuCalculationformulas.caption(), text(1063));
}

}  // namespace
}  // namespace millingtest
