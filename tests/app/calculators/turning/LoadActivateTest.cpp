// SPDX-License-Identifier: MIT
// The turning window's load, first activation (defaults by shape, class and units) and unload.
#include <gtest/gtest.h>

#include "TurningTest.h"
#include "app/core/WindowRegistry.h"
#include "app/core/modQuorix.h"
#include "app/menus/frmMainTr.h"
#include "platform/automation/CreateObject.h"

namespace turningtest {
namespace {

using forms::MsgResult;

// The window fills its lists from the database while loading, so the fixture database is in place
// before any test opens one.
class LoadActivateTest : public TurningTest {
 protected:
  LoadActivateTest() { useFixtureDatabase(); }
};

// The values are kept as the texts shown, so the number of decimals is checked too. An empty
// string means that the box must be empty.
struct DefaultsCase {
  const char* name;
  int iFormel;
  bool inch;
  bool examples;
  const char *KriC, *fn, *ap, *re, *d, *lz;
};

// The tens of iFormel give the shape and the units the class: 13 is class 3, 16 class 6, and 24 a
// round insert of class 4. Profiling is 40.
TEST_F(LoadActivateTest, FirstActivationWritesTheExampleValuesOfShapeClassAndUnits) {
  // With the examples off, an inch window still shows a corner radius of 0.000, and profiling
  // still gets its angle. The inch angle is the lead angle, so -5 stands for the same entering
  // angle as the metric 95.
  const DefaultsCase cases[] = {
      {"metric, class 3", 13, false, true, "95", "0.30", "2.5", "0.8", "200", "20"},
      {"inch, class 3", 13, true, true, "-5", "0.012", "0.100", "0.031", "8", "4"},
      {"metric, class 6", 16, false, true, "95", "1.20", "12.0", "2.4", "200", "20"},
      {"round, inch, class 4", 24, true, true, "0.625", "0.028", "0.180", "", "8", "4"},
      {"round, metric, class 1", 21, false, true, "9.525", "0.20", "0.5", "", "200", "20"},
      {"examples off, inch", 13, true, false, "", "", "", "0.000", "", ""},
      {"profiling, metric", 40, false, true, "90", "0.10", "1.0", "0.4", "200", "20"},
      {"profiling, inch, examples off", 40, true, false, "0", "", "", "0.000", "", ""},
  };
  for (const DefaultsCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The first activation reads this switch, so it is set before the window opens.
    modQuorix::gbShowDefault = c.examples;
    auto w = openWindow(c.iFormel, c.inch);
    EXPECT_EQ(w->txtKriC.text(), c.KriC);
    EXPECT_EQ(w->txtfn.text(), c.fn);
    EXPECT_EQ(w->txtap.text(), c.ap);
    EXPECT_EQ(w->txtre.text(), c.re);
    EXPECT_EQ(w->txtd(0).text(), c.d);
    EXPECT_EQ(w->txtd(1).text(), c.d);
    EXPECT_EQ(w->txtlz.text(), c.lz);
    // The highest spindle speed does not depend on the examples, the shape or the units.
    EXPECT_EQ(w->txtMaxn.text(), "10000");
    EXPECT_EQ(w->mnuInch.checked(), c.inch);
    EXPECT_EQ(w->mnuMetric.checked(), !c.inch);
    EXPECT_FALSE(w->bNoDefault);
    dismiss(*w);
  }
}

TEST_F(LoadActivateTest, EachShapeShowsItsOwnRows) {
  auto kr = openWindow(13);
  EXPECT_EQ(kr->lblParam(8).caption(), text(1115));
  EXPECT_EQ(kr->lblParam(9).caption(), "\u00B0");
  EXPECT_TRUE(kr->Image3.visible());
  // The picture is placed 50 units to the right of the label, so its position follows the width of
  // the translated text.
  EXPECT_EQ(kr->Image3.left(), kr->lblParam(8).left() + kr->lblParam(8).width() + 50);
  EXPECT_TRUE(kr->cboWiper.visible());
  dismiss(*kr);

  auto krInch = openWindow(13, true);
  // The inch window names the angle with another text, because it asks for the lead angle.
  EXPECT_EQ(krInch->lblParam(8).caption(), text(1161));
  EXPECT_EQ(krInch->lblParam(11).caption(), text(1046));
  EXPECT_EQ(krInch->lblRes(1).caption(), "ft/min");
  dismiss(*krInch);

  auto round = openWindow(24, true);
  for (forms::Control* hidden :
       {static_cast<forms::Control*>(&round->cboWiper), static_cast<forms::Control*>(&round->txtre),
        static_cast<forms::Control*>(&round->imgHelp(1))})
    EXPECT_FALSE(hidden->visible()) << hidden->displayName();
  EXPECT_EQ(round->lblParam(8).caption(), text(1171));
  EXPECT_EQ(round->lblParam(9).font().size, 8);
  EXPECT_EQ(round->lblParam(9).caption(), text(1046));
  EXPECT_FALSE(round->Image3.visible());
  dismiss(*round);

  auto profiling = openWindow(40);
  for (forms::Control* hidden :
       {static_cast<forms::Control*>(&profiling->txtKriC),
        static_cast<forms::Control*>(&profiling->lblParam(8)),
        static_cast<forms::Control*>(&profiling->cboWiper),
        static_cast<forms::Control*>(&profiling->imgHelp(0)), static_cast<forms::Control*>(&profiling->lblRt),
        static_cast<forms::Control*>(&profiling->lblRes(17))})
    EXPECT_FALSE(hidden->visible()) << hidden->displayName();
  EXPECT_TRUE(profiling->imgHelp(4).visible());
  // The angle box is hidden but still holds 90, so the entering angle is there although the user
  // cannot type it.
  EXPECT_EQ(profiling->txtKriC.text(), "90");
}

// The turning choice window itself gives the header, by the same rule as its own hand-over; a host's
// direct call leaves gfrmMainTr empty, and the window creates one by name.
TEST_F(LoadActivateTest, AHostOpenedWindowTakesItsHeaderFromTheHiddenChoiceMenu) {
  struct Case {
    const char* name;
    int iFormel;
    bool inch;
    bool backEnabled;
    bool menuThere;
    const char* header;
    const char* angle;
  } cases[] = {
      {"C, D, S, T, V, W inserts", 13, false, true, true, "\u00A41067  C, D, S, T, V, W", ""},
      {"round inserts", 23, false, true, true, "\u00A41067  \u00A41133", ""},
      {"profiling, metric", 40, false, true, true, "\u00A41072  \u00A41164", "90"},
      {"profiling, inch, opened directly", 40, true, false, false, "\u00A41072  \u00A41164", "0"},
      {"round inserts, opened directly", 25, false, false, false, "\u00A41067  \u00A41133", ""},
      {"a code without a header keeps it", 45, false, false, false, "kept", "90"},
  };
  // The window can create the choice menu by name only while that name is registered; the end of
  // the test takes it out again.
  frmMainTr::Register();
  modQuorix::gbFromHost = true;
  modQuorix::gbShowDefault = true;  // a host's window gets no example values all the same
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    modQuorix::gfrmMainTr = c.menuThere ? modQuorix::CreateWindow("frmMainTr") : nullptr;
    // Load and show are done separately here, because code, units, header and Back button have to
    // be set between them, before the first activation.
    auto w = loadWindow();
    w->iFormel = c.iFormel;
    w->bInch = c.inch;
    // A marker text shows whether the header was replaced. For code 45 it must survive.
    w->sHeaderText = "kept";
    w->cmdBack.setEnabled(c.backEnabled);
    w->show();
    EXPECT_EQ(w->sHeaderText, c.header);
    if (c.iFormel != 45) {
      // The header label shows the translated text instead of the number: 1067 for code 13, 1164
      // for profiling and 1133 for round inserts.
      EXPECT_NE(w->lblHeader.caption().find(text(c.iFormel == 13   ? 1067
                                                 : c.iFormel == 40 ? 1164
                                                                   : 1133)),
                std::string::npos);
    }
    EXPECT_TRUE(prompts().empty());
    // With Back enabled the menu is needed again and is kept; otherwise the window lets it go,
    // also when it created the menu itself.
    EXPECT_EQ(modQuorix::gfrmMainTr != nullptr, c.backEnabled) << "released when Back is disabled";
    if (modQuorix::gfrmMainTr) {
      // Asking the menu for a header must not load it as a window.
      EXPECT_FALSE(modQuorix::gfrmMainTr->isLoaded());
    }
    EXPECT_TRUE(modQuorix::gbQuitOnUnload);
    EXPECT_FALSE(modQuorix::gbBackToMenu);
    // Only code 40 and code 45 bring an angle here, because the examples are skipped for a host.
    // The depth stays empty for the same reason, but the spindle speed is still filled.
    EXPECT_EQ(w->txtKriC.text(), c.angle);
    EXPECT_EQ(w->txtap.text(), "");
    EXPECT_EQ(w->txtMaxn.text(), "10000");
    dismiss(*w);
  }
  modQuorix::RegisterWindow("frmMainTr", nullptr);
}

// Whatever looks at every window opens it in each of its kinds as its choice window would: the area
// list before the load, then units, code, round-insert flag, the choice window's header and banner.
TEST_F(LoadActivateTest, EachOfItsKindsOpensAsItsChoiceWindowLeavesIt) {
  auto menu = installChoiceMenu();
  menu->tokens = [](int32_t code) -> std::optional<std::string> {
    return "\u00A41067  code " + std::to_string(code);
  };
  const struct Case {
    int code;
    const char* area;
    bool round;
    bool wiper;
  } cases[] = {{13, "'VN', 'VH'", false, true}, {23, "'VN', 'VH'", true, false}, {40, "'VG'", false, false}};
  // The kinds are read from a window that is never shown; each kind and unit then gets a new
  // window of its own.
  const std::vector<DesignKind> kinds = app.create<TestTurning>()->Kinds();
  // This has to stop the test on a mismatch, because the loop uses the index of one list in the
  // other.
  ASSERT_EQ(kinds.size(), std::size(cases));
  for (size_t k = 0; k < kinds.size(); ++k) {
    for (bool inch : {false, true}) {
      SCOPED_TRACE(kinds[k].name + (inch ? ", inch" : ", metric"));
      EXPECT_EQ(kinds[k].code, cases[k].code);
      EXPECT_EQ(kinds[k].area, cases[k].area);
      auto w = app.create<TestTurning>();
      w->ShowKind(kinds[k], inch);
      EXPECT_TRUE(w->visible());
      EXPECT_EQ(modQuorix::gsArea, cases[k].area);
      EXPECT_EQ(w->iFormel, cases[k].code);
      EXPECT_EQ(w->bInch, inch);
      EXPECT_EQ(w->mnuInch.checked(), inch);
      EXPECT_EQ(w->bRound, cases[k].round);
      EXPECT_EQ(w->cboWiper.visible(), cases[k].wiper);
      EXPECT_EQ(w->sHeaderText, "\u00A41067  code " + std::to_string(cases[k].code));
      // sHeaderText keeps the number form, while the label shows the resolved text.
      EXPECT_EQ(w->lblHeader.caption(), text(1067) + "  code " + std::to_string(cases[k].code));
      EXPECT_EQ(w->Image1.picture().file, "banner.png");
      EXPECT_TRUE(prompts().empty());
      dismiss(*w);
    }
  }
}

TEST_F(LoadActivateTest, LoadShowsTheVersionAndLocalisesTheWindow) {
  auto w = loadWindow();
  EXPECT_EQ(w->sbStatusBar.panelText(2), "Ver: 1.6.5");
  EXPECT_EQ(w->caption(), text(1020));
  EXPECT_EQ(w->cmdCalc.caption(), text(1032));
  EXPECT_TRUE(w->mnuENG.checked());
  // From here on, changes to the boxes count as the user's and clear the results.
  EXPECT_TRUE(w->bClear);
  EXPECT_EQ(app.helpFile(), "QuorixT.HLP");
  EXPECT_FALSE(w->imgHelp(7).picture().empty());
  // Nothing remembered: both lists filled, nothing chosen, no calculation yet.
  EXPECT_EQ(w->cboQRG.listCount(), 4);
  EXPECT_EQ(w->cboMtrlstnd.listCount(), 3);
  EXPECT_EQ(w->cboQRG.listIndex(), -1);
  EXPECT_FALSE(w->cmdCalc.enabled());
  EXPECT_FALSE(w->cboMaterial.enabled());
  EXPECT_EQ(w->cboWiper.listCount(), 2);
}

TEST_F(LoadActivateTest, AMissingInfoIconIsReportedOnceAndTheListsAreStillFilled) {
  // The path is set before the load, which is when the icon is read.
  modQuorix::gsInfoIcon = (folder() / "gone.ico").string();
  services.answerMessageBox(MsgResult::OK);
  auto w = loadWindow();
  ASSERT_EQ(prompts().size(), 1u);
  // Only the error number and the line break are compared; the wording after them is left open.
  EXPECT_EQ(prompts()[0].substr(0, 4), "53\r\n");
  // The load goes on after the message: the lists have the same counts as with the icon present.
  EXPECT_EQ(w->cboQRG.listCount(), 4);
  EXPECT_EQ(w->cboWiper.listCount(), 2);
}

TEST_F(LoadActivateTest, AMissingFormulaLibraryEndsTheProgram) {
  // The program folder is pointed at the test's own folder, where the component is not found.
  // Unlike a missing icon, this stops the load.
  automation::setProgramFolderForTests(folder());
  services.answerMessageBox(MsgResult::OK);
  app.dispatch([&] { loadWindow(); });
  ASSERT_EQ(services.messages().size(), 1u);
  EXPECT_EQ(services.messages()[0].prompt, "429\r\nComponent Orvalis.Util is missing on this computer!");
  EXPECT_EQ(services.messages()[0].icon(), forms::msgbox::Critical);
  EXPECT_TRUE(services.ended());
}

TEST_F(LoadActivateTest, LaterActivationsKeepTheInputsAndOnlyResetTheFlags) {
  modQuorix::gbShowDefault = true;
  auto w = openWindow(13);
  // The value differs from the example depth of 2.5, so a second run of the defaults would be
  // noticed.
  w->txtap.setText("3.5");
  w->bNoDefault = true;  // an auxiliary window closed
  // Both flags are set to the opposite of what the activation must leave.
  modQuorix::gbQuitOnUnload = false;
  modQuorix::gbBackToMenu = true;
  // Another form takes over first, so that activating the window again is a real change.
  auto other = app.create<forms::Form>("frmOther");
  other->show();
  w->activate();
  EXPECT_EQ(w->txtap.text(), "3.5");
  EXPECT_FALSE(modQuorix::gbBackToMenu);
  EXPECT_TRUE(modQuorix::gbQuitOnUnload);
}

TEST_F(LoadActivateTest, TheCloseBoxSavesTheSettingsAndEndsTheProgram) {
  auto w = openWindow(13, true);
  // These are changed after the window opened, so the stored values must be the current ones, not
  // those read at the load.
  modQuorix::gbShowTooltip = true;
  modQuorix::gsLanguage = "GER";
  app.dispatch([&] { w->close(); });
  EXPECT_EQ(setting("Settings", "Lang"), "GER");
  EXPECT_EQ(setting("Settings", "Metric"), "False");
  EXPECT_EQ(setting("Settings", "ShowTooltip"), "True");
  EXPECT_TRUE(services.ended());
  // The database is released together with the program's end.
  EXPECT_FALSE(modQuorix::gdbData);
}

TEST_F(LoadActivateTest, ClosingWithoutEitherFlagOnlyClosesTheWindow) {
  auto w = openWindow(13);
  // The flags are set after opening, because the activation itself sets gbQuitOnUnload and resets
  // gbBackToMenu.
  modQuorix::gbQuitOnUnload = false;
  modQuorix::gbBackToMenu = false;
  dismiss(*w);
  EXPECT_FALSE(services.ended());
  // The settings are saved on every way of closing tested here, also when the program goes on.
  EXPECT_EQ(setting("Settings", "Metric"), "True");
}

}  // namespace
}  // namespace turningtest
