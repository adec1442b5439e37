// SPDX-License-Identifier: MIT
// The parting and grooving window's load, first activation (example values, units, header) and unload.
#include <gtest/gtest.h>

#include "PartGroovTest.h"
#include "app/core/modQuorix.h"
#include "platform/automation/CreateObject.h"
#include "platform/runtime/NumberLocale.h"

namespace partgroovtest {
namespace {

using forms::MsgResult;
using modQuorix::gbFromHost;
using modQuorix::gbShowDefault;

// The database is set up in the constructor, so it is in place before a test body loads a window;
// the load already fills the group and standard lists from it.
class LoadActivateTest : public PartGroovTest {
 protected:
  LoadActivateTest() { useFixtureDatabase(); }
};

TEST_F(LoadActivateTest, FirstActivationWritesTheExampleValuesInTheWindowsUnits) {
  struct Case {
    const char* name;
    bool inch;
    bool showDefault;
    bool host;
    char decimal;
    // The order must match the vector "shown" in the loop below, because the two are compared
    // whole. Angle and n_max are not lengths, so their examples read the same in both units.
    std::vector<std::string> boxes;  // a, fn, la, re, re2, Dm1, Dm2, n_max
  } cases[] = {
      {"metric", false, true, false, '.', {"0", "0.1", "4.0", "0.4", "0.4", "100", "20", "10000"}},
      {"inch", true, true, false, '.', {"0", "0.004", "0.157", "0.016", "0.016", "3.937", "0.787", "10000"}},
      {"inch, decimal comma",
       true,
       true,
       false,
       ',',
       {"0", "0,004", "0,157", "0,016", "0,016", "3,937", "0,787", "10000"}},
      {"metric, examples off", false, false, false, '.', {"", "", "", "", "", "", "", ""}},
      {"inch, examples off", true, false, false, '.', {"", "", "", "", "", "", "", ""}},
      {"host, metric", false, true, true, '.', {"", "", "", "", "", "", "", ""}},
      {"host, inch", true, true, true, '.', {"", "", "", "", "", "", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Locale and flags are set before the window opens, since the example texts are written during
    // the first activation with the decimal sign then in force.
    runtime::setCurrentLocale({c.decimal, c.decimal == '.' ? ',' : '.'});
    gbShowDefault = c.showDefault;
    gbFromHost = c.host;
    if (c.host) installChoiceMenu();
    auto w = openWindow(c.inch);
    const std::vector<std::string> shown = {w->txta.text(),     w->txtfn.text(),    w->txtla.text(),
                                            w->txtre(0).text(), w->txtre(1).text(), w->txtd(0).text(),
                                            w->txtd(1).text(),  w->txtn_max.text()};
    // The inch examples are the metric ones divided by 25.4 and rounded to three decimals: 4.0
    // gives 0.157, 0.1 gives 0.004 and 20 gives 0.787. With a host, the boxes stay empty even
    // though showDefault is true.
    EXPECT_EQ(shown, c.boxes);
    // Only one of the three feed boxes gets an example; these two stay empty in every row.
    EXPECT_EQ(w->txtHex.text(), "");
    EXPECT_EQ(w->txthm.text(), "");
    EXPECT_EQ(w->lblParam(9).caption(), "\u00B0");
    // The inch unit is a language text, while "mm" is fixed.
    const std::string length = c.inch ? text(1046) : "mm";
    EXPECT_EQ(w->lblParam(1).caption(), length + "/" + text(1263));
    for (int i : {3, 5, 11, 13, 15}) EXPECT_EQ(w->lblParam(i).caption(), length) << i;
    EXPECT_EQ(w->lblRes(1).caption(), c.inch ? "ft/min" : "m/min");
    EXPECT_EQ(w->lblRes(3).caption(), c.inch ? "ft/min" : "m/min");
    EXPECT_EQ(w->lblRes(7).caption(), c.inch ? "Hp" : "kW");
    EXPECT_EQ(w->lblRes(9).caption(), (c.inch ? text(1046) : "cm") + "\u00B3/min");
    EXPECT_EQ(w->lblRes(11).caption(), "min");
    EXPECT_EQ(w->lblParam(17).caption(), text(1052));
    EXPECT_EQ(w->lblRes(5).caption(), text(1052));
    EXPECT_EQ(w->mnuInch.checked(), c.inch);
    EXPECT_EQ(w->mnuMetric.checked(), !c.inch);
    EXPECT_FALSE(w->txtt.visible());
    EXPECT_FALSE(w->bNoDefault);
    EXPECT_TRUE(prompts().empty());
    // The window is dismissed under the same host flag it was opened with; only then is the flag
    // cleared.
    dismiss(*w);
    gbFromHost = false;
  }
}

// A host start loads the turning choice menu hidden for the header; with Back disabled the window
// cannot go back to it, and lets it go.
TEST_F(LoadActivateTest, AHostOpenedWindowTakesItsHeaderFromTheHiddenChoiceMenu) {
  for (bool backEnabled : {false, true}) {
    SCOPED_TRACE(backEnabled ? "opened from a host's menu" : "opened by the host directly");
    gbFromHost = true;
    // The second pass must not find a menu from outside the loop, so that the window has to create
    // its own through the registered name.
    modQuorix::gfrmMainTr = nullptr;
    // The menu answers code 30 alone, so the header below can only come from a request with that
    // code, although iFormel is set to 0.
    registerChoiceWindow("frmMainTr", [](int32_t code) -> std::optional<std::string> {
      return code == 30 ? std::optional<std::string>("\u00A41072  \u00A41163") : std::nullopt;
    });
    auto w = loadWindow();
    w->iFormel = 0;  // the header does not depend on it
    // Back is switched between load and show, so the first activation already sees its state when
    // it keeps or releases the menu.
    w->cmdBack.setEnabled(backEnabled);
    w->show();
    EXPECT_EQ(w->sHeaderText, "\u00A41072  \u00A41163");
    EXPECT_EQ(w->lblHeader.caption(), text(1072) + "  " + text(1163) + " ");
    EXPECT_EQ(modQuorix::gfrmMainTr != nullptr, backEnabled);
    ASSERT_NE(choiceWindow, nullptr);
    // The menu is unloaded in both passes, even where gfrmMainTr still holds the object for the
    // way back.
    EXPECT_FALSE(choiceWindow->isLoaded());
    EXPECT_TRUE(modQuorix::gbQuitOnUnload);
    EXPECT_FALSE(modQuorix::gbBackToMenu);
    dismiss(*w);
  }
}

// The window is loaded but not shown, so everything checked here must come from the load, without
// the first activation.
TEST_F(LoadActivateTest, LoadShowsTheVersionAndLocalisesTheWindow) {
  auto w = loadWindow();
  EXPECT_EQ(w->sbStatusBar.panelText(2), "Ver: 1.6.5");
  EXPECT_EQ(w->caption(), text(1020));
  EXPECT_EQ(w->Label1(0).caption(), text(1078));
  EXPECT_EQ(w->lblParam(12).caption(), text(1165));
  EXPECT_EQ(w->lblRes(4).caption(), text(1048));
  EXPECT_TRUE(w->mnuENG.checked());
  EXPECT_TRUE(w->bClear);
  // Focus on txtHex or txthm turns this into 2 or 3; before any feed box has had the focus it is
  // 1.
  EXPECT_EQ(w->feedInput(), 1);
  EXPECT_EQ(app.helpFile(), "QuorixT.HLP");
  for (int i = 0; i <= 6; ++i) EXPECT_FALSE(w->imgHelp(i).picture().empty()) << i;
  EXPECT_FALSE(w->imgHelpHB.picture().empty());
  // Only what has data for parting and grooving, nothing chosen yet.
  EXPECT_EQ(entries(w->cboQRG), (std::vector<std::string>{"N1", "P1", "P2", "P3"}));
  EXPECT_EQ(entries(w->cboMtrlstnd), (std::vector<std::string>{"AISI", "EN"}));
  EXPECT_EQ(w->cboQRG.listIndex(), -1);
  // Calculation, material and grade stay locked until a choice in the list before them opens the
  // next step.
  EXPECT_FALSE(w->cmdCalc.enabled());
  EXPECT_FALSE(w->cboMaterial.enabled());
  EXPECT_FALSE(w->cboGrade.enabled());
  EXPECT_FALSE(w->mnuFileSaveAs.enabled());
  EXPECT_FALSE(w->mnuFilePrint.enabled());
}

TEST_F(LoadActivateTest, AMissingFormulaLibraryEndsTheProgram) {
  // The program folder now points to the test's own folder, which lacks the library, so creating
  // the component fails with error 429.
  automation::setProgramFolderForTests(folder());
  // The answer is queued beforehand, because the message box appears in the middle of the load.
  services.answerMessageBox(MsgResult::OK);
  app.dispatch([&] { loadWindow(); });
  ASSERT_EQ(services.messages().size(), 1u);
  EXPECT_EQ(services.messages()[0].prompt, "429\r\nComponent Orvalis.Util is missing on this computer!");
  EXPECT_EQ(services.messages()[0].icon(), forms::msgbox::Critical);
  EXPECT_TRUE(services.ended());
}

// Returning from an auxiliary window, or any later activation, leaves boxes, units and header alone.
TEST_F(LoadActivateTest, LaterActivationsKeepEverythingAndOnlyResetTheFlags) {
  gbShowDefault = true;
  auto w = openWindow(true);
  // This differs from the inch example 0.157, so defaults applied a second time would show.
  w->txtla.setText("0.118");
  w->lblHeader.setCaption("kept");
  w->bNoDefault = true;  // an auxiliary window closed
  // Both flags start opposite to what the activation must leave behind; otherwise the last two
  // checks would prove nothing.
  modQuorix::gbQuitOnUnload = false;
  modQuorix::gbBackToMenu = true;
  auto other = app.create<forms::Form>("frmOther");
  other->show();
  // The unit flag now contradicts the inch captions on screen. An activation that wrote the units
  // again would change the caption and the menu tick checked below.
  w->bInch = false;
  w->activate();
  EXPECT_EQ(w->txtla.text(), "0.118");
  EXPECT_EQ(w->lblParam(13).caption(), text(1046));
  EXPECT_EQ(w->lblHeader.caption(), "kept");
  EXPECT_TRUE(w->mnuInch.checked());
  EXPECT_FALSE(modQuorix::gbBackToMenu);
  EXPECT_TRUE(modQuorix::gbQuitOnUnload);
}

// The units the window ends in are stored, not those it opened in.
TEST_F(LoadActivateTest, TheCloseBoxSavesTheSettingsAndEndsTheProgram) {
  auto w = openWindow(true);
  // Opened in inches and switched to metric, the window must store "True" for Metric; the opening
  // units would give "False".
  w->mnuMetric.click();
  modQuorix::gbShowTooltip = true;
  modQuorix::gsLanguage = "GER";
  app.dispatch([&] { w->close(); });
  EXPECT_EQ(setting("Settings", "Lang"), "GER");
  EXPECT_EQ(setting("Settings", "Metric"), "True");
  EXPECT_EQ(setting("Settings", "ShowTooltip"), "True");
  EXPECT_TRUE(services.ended());
  // Closing also releases the shared database, not only the window.
  EXPECT_FALSE(modQuorix::gdbData);
}

}  // namespace
}  // namespace partgroovtest
