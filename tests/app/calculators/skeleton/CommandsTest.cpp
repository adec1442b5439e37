// SPDX-License-Identifier: MIT
// Commands of the skeleton that a window fills in: the pop-up menu by the control it opens over, the
// title of Page Setup, and the unit switch's conversions of boxes and results.
#include <gtest/gtest.h>

#include "SkeletonTest.h"
#include "app/calculators/skeleton/UnitConversions.h"

namespace skeletontest {
namespace {

// Runs the commands whose details a window supplies, using the fake's hooks and scripted settings:
// the pop-up menu, Page Setup and the unit conversions. Menu and dialog answers are queued in
// services before the command that needs them, and the results are read from the call record or
// from the controls.
class CommandsTest : public SkeletonTest {};

// Leaves the value unchanged, so that the test of the display rule sees the effect of rounding and
// formatting alone.
double same(double value) {
  return value;
}

TEST_F(CommandsTest, ThePopUpMenuKnowsTheControlItOpensOver) {
  auto w = open();
  struct Case {
    const char* name;
    std::function<void()> release;
    const char* prepared;  // nullptr: no menu
  } cases[] = {
      {"a frame", [&] { w->fraResult.mouseUp(2); }, "pop-up over fraResult"},
      {"a result", [&] { w->lblResult.mouseUp(2); }, "pop-up over lblResult"},
      {"the banner", [&] { w->Image1.mouseUp(2); }, "pop-up over Image1"},
      {"the left button", [&] { w->lblResult.mouseUp(1); }, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w->calls.clear();
    // Only cases that open a menu queue a pick; the left button must leave the call record empty.
    if (c.prepared) services.pickFromPopup("");
    c.release();
    EXPECT_EQ(w->calls, c.prepared ? std::vector<std::string>{c.prepared} : std::vector<std::string>{});
  }
}

TEST_F(CommandsTest, PageSetupTakesItsTitleFromTheWindow) {
  auto w = open();
  // Two titles on one window show that the title is asked for at each click and not kept from the
  // first.
  for (const char* title : {"Page Setup", "Druckeinrichtung"}) {
    SCOPED_TRACE(title);
    w->pageSetupTitle = title;
    services.answerPrinterDialog(false);
    w->mnuFilePageSetup.click();
    EXPECT_EQ(w->dlgCommonDialog.dialogTitle(), title);
  }
  EXPECT_TRUE(prompts().empty()) << "the cancel is passed over";
}

TEST_F(CommandsTest, AnEmptyBoxStaysEmptyThroughEverySwitch) {
  auto w = open();
  w->txtfz.setText("");
  w->mnuInch.click();
  EXPECT_EQ(w->txtfz.text(), "");
  w->mnuMetric.click();
  EXPECT_EQ(w->txtfz.text(), "");
  w->txtfz.setText("25.4");
  w->ConvertBox(w->txtfz, units::MmToInch, "0.000");
  EXPECT_EQ(w->txtfz.text(), "1.000");
}

// The number of decimals follows the value before rounding: 9.96 is below 10, keeps one decimal
// and becomes "10.0", while 10.4 becomes "10". The half in 12.5 goes to the even 12. In a range
// each end is converted by itself.
TEST_F(CommandsTest, AResultConvertedByTheDisplayRule) {
  struct Case {
    const char* shown;
    const char* converted;
  } cases[] = {
      {"9.96", "10.0"}, {"10.4", "10"}, {"12.5", "12"}, {"5,55", "5.6"}, {"9.96 - 12.5", "10.0 - 12"}};
  auto w = open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    w->lblResult.setCaption(c.shown);
    w->lblResult.setToolTipText("9.9612");
    w->ConvertResult(w->lblResult, same, units::NumberFormat::DisplayRule());
    EXPECT_EQ(w->lblResult.caption(), c.converted);
    EXPECT_EQ(w->lblResult.toolTipText(), "");
  }
}

// One cubic inch is 16.387064 cm3, so 300 cm3 is 18.3 and shows as 18, while 18 in3 is 294.97 and
// shows as 295. A shown value therefore need not return to its start.
TEST_F(CommandsTest, OneValueForTheRemovalRate) {
  EXPECT_DOUBLE_EQ(units::Cm3PerIn3(), 2.54 * 2.54 * 2.54);
  EXPECT_EQ(units::ShownNumber(units::Cm3ToIn3(300), units::Whole), "18");
  EXPECT_EQ(units::ShownNumber(units::In3ToCm3(18), units::Whole), "295");
}

}  // namespace
}  // namespace skeletontest
