// SPDX-License-Identifier: MIT
// The fine boring window's unit switch: each box and result converted and shown again as it was, hidden boxes
// included, empty boxes left empty, removal rate and power keeping decimals.
#include <gtest/gtest.h>

#include "FineTest.h"
#include "app/core/modQuorix.h"
#include "platform/forms/Captions.h"

namespace boringtest {
namespace {

// Switches a fine boring window between its unit systems through mnuInch and mnuMetric and
// compares the texts of boxes, labels and tool tips on either side. The first test takes one
// control at a time there and back, with a window of its own for each row, so that rows cannot
// disturb each other. The other two start from a freshly opened window, which is metric: one
// follows what a switch clears or leaves alone, the other reads the unit captions in both systems.
class UnitsTest : public FineTest {};

// Converting the shown inch text back is not enough to pass. Ra 0.80 shows as 31 in inch, and 31 *
// 0.0254 = 0.787 would come back as 0.79, yet 0.80 is expected. The angle is no length: it turns
// into its complement to 90 degrees, so 84 becomes 6 and 45.5 becomes 44.5.
TEST_F(UnitsTest, ThereAndBackShowsTheOriginalTexts) {
  struct Case {
    const char* name;
    // A function instead of a reference, because the window of a row does not exist until the loop
    // opens it.
    forms::Control& (*control)(TestBoringFine&);
    const char *metric, *inch;
  } cases[] = {
      {"ap", [](TestBoringFine& w) -> forms::Control& { return w.txtap; }, "0.25", "0.010"},
      {"fz", [](TestBoringFine& w) -> forms::Control& { return w.txtfz; }, "0.1", "0.004"},
      {"Dm", [](TestBoringFine& w) -> forms::Control& { return w.txtd; }, "80", "3.150"},
      {"Dm of half an inch", [](TestBoringFine& w) -> forms::Control& { return w.txtd; }, "12.7", "0.500"},
      {"L", [](TestBoringFine& w) -> forms::Control& { return w.txtL; }, "50", "1.969"},
      {"Kr", [](TestBoringFine& w) -> forms::Control& { return w.txtKr; }, "84", "6"},
      {"Kr with a decimal", [](TestBoringFine& w) -> forms::Control& { return w.txtKr; }, "45.5", "44.5"},
      {"hidden bar diameter", [](TestBoringFine& w) -> forms::Control& { return w.txtD21; }, "40", "1.575"},
      {"Vc", [](TestBoringFine& w) -> forms::Control& { return w.lblVc; }, "250", "820"},
      {"Ra", [](TestBoringFine& w) -> forms::Control& { return w.lblRa; }, "0.80", "31"},
      {"Rt", [](TestBoringFine& w) -> forms::Control& { return w.lblRt; }, "3.2", "126"},
      {"Pc", [](TestBoringFine& w) -> forms::Control& { return w.lblPc; }, "1.5", "2.01"},
      {"Q", [](TestBoringFine& w) -> forms::Control& { return w.lblQ; }, "41.3", "2.52"},
      {"vf", [](TestBoringFine& w) -> forms::Control& { return w.lblvf; }, "110", "4.33"},
  };
  // Boxes keep their content as text and result labels as caption, so both helpers branch on the
  // control's real type.
  auto shown = [](forms::Control& c) {
    if (auto* box = dynamic_cast<forms::TextBox*>(&c)) return box->text();
    return forms::captionOf(c);
  };
  auto show = [](forms::Control& c, const char* text) {
    if (auto* box = dynamic_cast<forms::TextBox*>(&c))
      box->setText(text);
    else
      forms::setCaptionOf(c, text);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Kind 32 does not show the bar diameter, which makes the txtD21 row a test of a hidden box.
    auto w = readyWindow(32);
    w->optType(1).setValue(true);
    show(c.control(*w), c.metric);
    w->mnuInch.click();
    EXPECT_EQ(shown(c.control(*w)), c.inch);
    w->mnuMetric.click();
    EXPECT_EQ(shown(c.control(*w)), c.metric);
    dismiss(*w);
  }
}

TEST_F(UnitsTest, ResultsStayTheirTipsGoAndEmptyBoxesStayEmpty) {
  auto w = openFine();
  // The first activation has written a default feed here, which must go for the check of empty
  // boxes below.
  w->txtfz.setText("");
  w->txtMaxn.setText("4000");  // a change of the limit clears the results
  w->txtHB.setText("180");
  w->lbln.setCaption("548");
  w->lblTc.setCaption("27.4");
  w->lblVc.setCaption("250");
  w->lblVc.setToolTipText("251.2");
  w->txtHex.setToolTipText("0.19");
  // lblQ gets a tip but no caption, unlike lblVc, to show that the tip goes only along with a
  // converted value.
  w->lblQ.setToolTipText("41.3");
  w->mnuInch.click();
  for (forms::TextBox* box : {&w->txtKr, &w->txtre, &w->txtfz, &w->txtHex, &w->txthm, &w->txtap, &w->txtd,
                              &w->txtL, &w->txtL3, &w->txtD21})
    EXPECT_EQ(box->text(), "") << box->name();
  EXPECT_EQ(w->txtMaxn.text(), "4000");
  EXPECT_EQ(w->txtHB.text(), "180");
  EXPECT_EQ(w->lbln.caption(), "548");
  EXPECT_EQ(w->lblTc.caption(), "27.4");
  EXPECT_EQ(w->lblVc.toolTipText(), "");
  EXPECT_EQ(w->txtHex.toolTipText(), "");
  EXPECT_EQ(w->lblQ.toolTipText(), "41.3") << "an empty result is not converted";
  // Choosing the system in force changes nothing.
  w->mnuInch.click();
  // 250 / 0.3048 gives 820; converting a second time would show about 2690.
  EXPECT_EQ(w->lblVc.caption(), "820");
}

TEST_F(UnitsTest, CaptionsOfEitherSystem) {
  auto w = openFine();
  w->mnuInch.click();
  // The rows hold references to the window's labels, so the same table serves again after the
  // switch back to metric.
  const struct {
    forms::Label& label;
    const char *inch, *metric;
  } captions[] = {
      {w->lblParam(3), "Inch", "mm"},
      {w->lblParam(5), "Inch/rev", "mm/rev"},
      {w->lblParam(7), "Inch", "mm"},
      {w->lblParam(9), "Inch", "mm"},
      {w->lblParam(11), "Inch", "mm"},
      {w->lblParam(13), "Inch", "mm"},
      {w->lblParam(15), "Inch", "mm"},
      {w->lblParam(19), "Inch", "mm"},
      {w->lblParam(21), "Inch", "mm"},
      {w->lblRes(1), "ft/min", "m/min"},
      {w->lblRes(5), "Inch\u00B3/min", "cm\u00B3/min"},
      {w->lblRes(9), "HP", "kW"},
      {w->lblRes(13), "\u00B5in", "\u00B5m"},
      {w->lblRes(19), "Inch/min", "mm/min"},
  };
  for (const auto& c : captions) EXPECT_EQ(c.label.caption(), c.inch) << c.label.displayName();
  EXPECT_EQ(w->lblParam(0).caption(), text(1161));
  w->mnuMetric.click();
  for (const auto& c : captions) EXPECT_EQ(c.label.caption(), c.metric) << c.label.displayName();
  EXPECT_EQ(w->lblParam(0).caption(), text(1115));
  EXPECT_EQ(w->lblParam(17).caption(), text(1052)) << "the speed limit in the spindle speed's unit";
  EXPECT_EQ(w->lblRes(3).caption(), text(1052));
  EXPECT_EQ(w->lblRes(7).caption(), "sec");
}

}  // namespace
}  // namespace boringtest
