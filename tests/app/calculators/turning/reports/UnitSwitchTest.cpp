// SPDX-License-Identifier: MIT
// The switch between metric and inch units: each box and result converted and back to the text it
// showed, what stays, the captions, the tool tips, and a switch that fails half way.
#include <gtest/gtest.h>

#include <functional>

#include "ReportsTest.h"
#include "app/core/modQuorix.h"

namespace turningtest {
namespace {

using Control = std::function<forms::Control&(ReportWindow&)>;

// Reads whatever text the user would see, from a text box or a label, so one table can hold both.
// A control that is neither makes the reference cast throw std::bad_cast, which fails the test
// instead of comparing an empty text.
std::string shown(forms::Control& control) {
  if (auto* box = dynamic_cast<forms::TextBox*>(&control)) return box->text();
  return dynamic_cast<forms::Label&>(control).caption();
}

// Puts a text straight into the control without a calculation, so a case can start from a value
// that no calculation gave, such as "abc".
void show(forms::Control& control, const std::string& text) {
  if (auto* box = dynamic_cast<forms::TextBox*>(&control))
    box->setText(text);
  else
    dynamic_cast<forms::Label&>(control).setCaption(text);
}

class UnitSwitchTest : public ReportsTest {};

// The way back cannot rest on the rounded inch text alone. 5.5 kW is 7.38 HP and shows as "7", but
// 7 HP is only 5.2 kW; a removal rate of 300 shows as "18", which would come back as about 295.
// "abc" is harsher still, since "0.000" holds nothing of it. The angle is no length: it turns into
// 90 minus itself, so 95 gives -5 and 90 gives 0. With iFormel 23 the same box holds the insert
// diameter and converts as a length, 12.7 / 25.4 = 0.500.
TEST_F(UnitSwitchTest, EachValueGoesToInchAndBackToTheTextItShowed) {
  struct Case {
    const char* name;
    int iFormel;
    Control control;
    const char *metric, *inch;
  } cases[] = {
      {"feed", 13, [](ReportWindow& w) -> forms::Control& { return w.txtfn; }, "0.25", "0.010"},
      {"start diameter", 13, [](ReportWindow& w) -> forms::Control& { return w.txtd(0); }, "200", "7.874"},
      {"corner radius", 13, [](ReportWindow& w) -> forms::Control& { return w.txtre; }, "0.8", "0.031"},
      {"entering angle and lead angle", 13, [](ReportWindow& w) -> forms::Control& { return w.txtKriC; },
       "95", "-5"},
      {"hidden angle of profiling", 40, [](ReportWindow& w) -> forms::Control& { return w.txtKriC; }, "90",
       "0"},
      {"insert diameter", 23, [](ReportWindow& w) -> forms::Control& { return w.txtKriC; }, "12.7", "0.500"},
      {"hidden corner radius of a round insert", 23,
       [](ReportWindow& w) -> forms::Control& { return w.txtre; }, "0.4", "0.4"},
      {"empty depth", 13, [](ReportWindow& w) -> forms::Control& { return w.txtap; }, "", ""},
      {"empty length", 13, [](ReportWindow& w) -> forms::Control& { return w.txtlz; }, "", ""},
      {"empty chip thickness", 13, [](ReportWindow& w) -> forms::Control& { return w.txthm; }, "", ""},
      {"no number counts 0 and comes back", 13, [](ReportWindow& w) -> forms::Control& { return w.txtap; },
       "abc", "0.000"},
      {"cutting speed", 13, [](ReportWindow& w) -> forms::Control& { return w.lblVc; }, "250", "820"},
      {"speed range, each side", 13, [](ReportWindow& w) -> forms::Control& { return w.lblVcStartStop; },
       "150 - 250", "492 - 820"},
      {"power", 13, [](ReportWindow& w) -> forms::Control& { return w.lblPc; }, "5.5", "7"},
      {"removal rate", 13, [](ReportWindow& w) -> forms::Control& { return w.lblQ; }, "300", "18"},
      {"Rt", 13, [](ReportWindow& w) -> forms::Control& { return w.lblRt; }, "12.3", "484"},
      {"Ra", 13, [](ReportWindow& w) -> forms::Control& { return w.lblRa; }, "1.6", "63"},
      {"RMS", 13, [](ReportWindow& w) -> forms::Control& { return w.lblRMS; }, "1.8", "71"},
      {"no result shown", 13, [](ReportWindow& w) -> forms::Control& { return w.lblVc; }, "", ""},
      {"spindle speed keeps its unit", 13, [](ReportWindow& w) -> forms::Control& { return w.lbln; },
       "835 - 1671", "835 - 1671"},
      {"cutting time", 13, [](ReportWindow& w) -> forms::Control& { return w.lblTc; }, "1.23", "1.23"},
      {"highest spindle speed", 13, [](ReportWindow& w) -> forms::Control& { return w.txtMaxn; }, "10000",
       "10000"},
      {"tool life", 13, [](ReportWindow& w) -> forms::Control& { return w.txtt; }, "15.0", "15.0"},
      {"passes", 13, [](ReportWindow& w) -> forms::Control& { return w.txtnap; }, "2.5", "2.5"},
      {"hardness", 13, [](ReportWindow& w) -> forms::Control& { return w.txtHB; }, "180", "180"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case opens its own window, so a text or unit system left by the case before cannot
    // reach it. The window has to open in metric, because the first click is meant to be a real
    // change.
    auto w = open(c.iFormel);
    forms::Control& control = c.control(*w);
    show(control, c.metric);
    w->mnuInch.click();
    EXPECT_EQ(shown(control), c.inch);
    w->mnuMetric.click();
    // Compared as text, not as a number, so a lost or added decimal such as "15" for "15.0" fails
    // as well.
    EXPECT_EQ(shown(control), c.metric);
    dismiss(*w);
  }
}

// A tip holds the unrounded value in the old unit, so it would contradict the converted text
// beside it. Nine controls must therefore lose theirs. Cutting time, tool life and passes read the
// same in both systems, so their tips stay true and must survive.
TEST_F(UnitSwitchTest, ResultsStayShownAndTheirUnroundedTipsGoExceptTimeAndPasses) {
  auto w = calculated(13);
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &w->lblVc, &w->lblQ, &w->lblPc, &w->lblRt, &w->lblRa, &w->lblRMS, &w->txtfn, &w->txtHex, &w->txthm,
           &w->lblTc, &w->txtt, &w->txtnap})
    c->setToolTipText("1.2345");
  w->mnuInch.click();
  EXPECT_EQ(w->lblVc.caption(), "820");
  // One m/min is about 3.28 ft/min, so converting the rounded metric text could miss by a foot or
  // two. The larger speed stands first here: the range follows start and stop and is not sorted.
  EXPECT_EQ(w->lblVcStartStop.caption(), "861 - 430") << "from the speeds behind the texts";
  EXPECT_EQ(w->lbln.caption(), "835 - 1671");
  for (forms::Control* c :
       std::initializer_list<forms::Control*>{&w->lblVc, &w->lblQ, &w->lblPc, &w->lblRt, &w->lblRa,
                                              &w->lblRMS, &w->txtfn, &w->txtHex, &w->txthm})
    EXPECT_EQ(c->toolTipText(), "") << c->displayName();
  for (forms::Control* c : std::initializer_list<forms::Control*>{&w->lblTc, &w->txtt, &w->txtnap})
    EXPECT_EQ(c->toolTipText(), "1.2345") << c->displayName();
  // The switch rewrites boxes, and while bClear is set a box change clears the results. The
  // results above must survive that rewriting, and the flag must still be set afterwards so that
  // the next change by the user clears them.
  EXPECT_TRUE(w->bClear);
  EXPECT_TRUE(w->mnuFileSaveAs.enabled());
}

// Counterpart of the check after a calculation, where the flag was true before and after. Starting
// from false shows that the switch puts back the value it found and does not simply set true at
// the end.
TEST_F(UnitSwitchTest, TheWindowsOwnClearFlagComesBack) {
  auto w = open(13);
  w->bClear = false;
  w->mnuInch.click();
  EXPECT_FALSE(w->bClear);
  EXPECT_TRUE(w->bInch);
}

// The angle is the sharpest witness here. Its conversion, 90 minus the value, is its own inverse,
// so a repeated switch would flip 95 to -5 in metric, or -5 back to 95 in inch, while the menu
// still showed the same system.
TEST_F(UnitSwitchTest, ASwitchToTheCurrentSystemDoesNothing) {
  auto w = calculated(13);
  w->lblVc.setToolTipText("251.37");
  const std::string feed = w->txtfn.text(), speed = w->lblVc.caption(), unit = w->lblRes(1).caption();
  w->mnuMetric.click();
  EXPECT_EQ(w->txtfn.text(), feed);
  EXPECT_EQ(w->lblVc.caption(), speed);
  // A switch that ran in full would have emptied this tip, so its text shows that the click
  // stopped before touching any control.
  EXPECT_EQ(w->lblVc.toolTipText(), "251.37");
  EXPECT_EQ(w->lblRes(1).caption(), unit);
  EXPECT_EQ(w->txtKriC.text(), "95");
  EXPECT_FALSE(w->bInch);

  // The same rule from the other side: the first click is a real change, and only the second one
  // must leave everything alone.
  w->mnuInch.click();
  const std::string angle = w->txtKriC.text();
  w->mnuInch.click();
  EXPECT_EQ(w->txtKriC.text(), angle);
  // A click on the item that is already checked must not toggle its mark off, or neither system
  // would be marked.
  EXPECT_TRUE(w->mnuInch.checked());
  EXPECT_FALSE(w->mnuMetric.checked());
}

// Expected words are fetched by text number, so the test does not depend on their wording. Name
// and picture of the angle change with the system, since inch shows the lead angle and metric the
// entering angle, but its unit stays the degree sign.
TEST_F(UnitSwitchTest, TheCaptionsFollowTheSystem) {
  auto w = open(13);
  w->mnuInch.click();
  const std::string inch = text(1046);
  EXPECT_TRUE(w->bInch);
  EXPECT_EQ(w->lblParam(1).caption(), inch + "/" + text(1263));
  EXPECT_EQ(w->lblParam(13).caption(), inch);
  EXPECT_EQ(w->lblParam(8).caption(), text(1161));
  EXPECT_EQ(w->lblParam(9).caption(), "\u00B0");
  EXPECT_EQ(w->lblRes(11).caption(), "ft/min");
  EXPECT_EQ(w->lblRes(5).caption(), inch + "\u00B3/min");
  EXPECT_EQ(w->lblRes(9).caption(), "HP");
  EXPECT_EQ(w->lblRes(17).caption(), "\u00B5in");
  EXPECT_NE(w->Image3.picture().file.find("Yr.ico"), std::string::npos);

  w->mnuMetric.click();
  EXPECT_FALSE(w->bInch);
  EXPECT_EQ(w->lblParam(1).caption(), "mm/" + text(1263));
  EXPECT_EQ(w->lblParam(8).caption(), text(1115));
  EXPECT_EQ(w->lblRes(5).caption(), "cm\u00B3/min");
  EXPECT_EQ(w->lblRes(13).caption(), "\u00B5m");
  EXPECT_NE(w->Image3.picture().file.find("KappaR.ico"), std::string::npos);

  // For a round insert the same box holds a diameter, so its unit caption must become the inch
  // text where the other window keeps the degree sign.
  auto round = open(23);
  round->mnuInch.click();
  EXPECT_EQ(round->lblParam(9).caption(), inch);
  EXPECT_EQ(round->lblParam(8).caption(), text(1171));
}

// A power too large for a whole number in horsepower stops the conversion: the error is shown, the window
// stays in the system its captions and check marks show, and a box change clears the results again.
TEST_F(UnitSwitchTest, AConversionThatFailsIsReportedAndTheWindowStaysWhole) {
  auto w = calculated(13);
  // The number fits a 32-bit whole number as kilowatts, but times about 1.341 it is some 2.68
  // billion horsepower, above the limit of 2147483647. The message therefore starts with 6, the
  // overflow error.
  w->lblPc.setCaption("2000000000");
  // The answer is queued before the click because the message box opens while the click is still
  // being handled.
  services.answerMessageBox(forms::MsgResult::OK);
  w->mnuInch.click();
  // The failed step writes nothing: the label keeps its whole old text, not a cut or wrapped
  // number.
  EXPECT_EQ(w->lblPc.caption(), "2000000000");
  ASSERT_EQ(services.messages().size(), 1u);
  EXPECT_EQ(services.messages()[0].prompt.substr(0, 3), "6\r\n");
  EXPECT_TRUE(w->isLoaded());
  EXPECT_TRUE(w->bInch);
  EXPECT_TRUE(w->mnuInch.checked());
  EXPECT_TRUE(w->bClear);
}

}  // namespace
}  // namespace turningtest
