// SPDX-License-Identifier: MIT
// The threading window's load and first activation: its texts and help, the lead unit, the profile
// picture, the inch diameter, the points list of the remembered group, and the header a host start
// takes from the thread choice of the hidden turning choice window.
#include <gtest/gtest.h>

#include "ThreadingTest.h"
#include "app/core/modQuorix.h"

namespace threadingtest {
namespace {

using forms::MsgResult;

class LoadActivateTest : public ThreadingTest {
 protected:
  LoadActivateTest() { useFixtureDatabase(); }
};

TEST_F(LoadActivateTest, LoadLocalisesTheWindowAndFillsTheListsOfTheThreadingArea) {
  auto w = loadWindow();
  EXPECT_EQ(w->caption(), text(1020));
  EXPECT_EQ(w->lblParam(6).caption(), text(1230));
  EXPECT_EQ(app.helpFile(), "QuorixTH.HLP");
  EXPECT_FALSE(w->imgHelp(0).picture().empty());
  EXPECT_EQ(w->lblRes(7).caption(), "\u00B0");
  EXPECT_EQ(w->lblRes(12).caption(), "\u00B0");
  EXPECT_EQ(entries(w->cboQRG), (Texts{"K1", "P1"}));
  EXPECT_EQ(w->txtStarts.text(), "1");
  EXPECT_FALSE(w->txtnap.enabled());
  EXPECT_FALSE(w->cboPoints.enabled());
  EXPECT_TRUE(w->cboPoints.sorted());
  EXPECT_EQ(w->fgap.rows(), 0);
}

TEST_F(LoadActivateTest, TheFirstActivationShowsTheThreadsUnitsAndPicture) {
  for (bool inch : {false, true}) {
    SCOPED_TRACE(inch ? "inch" : "metric");
    auto w = openWindow(inch);
    EXPECT_EQ(w->lblRes(5).caption(), (inch ? text(1046) + "/" : std::string("mm/")) + text(1263));
    EXPECT_EQ(w->lblParam(3).caption(), inch ? text(1046) : "mm");
    EXPECT_EQ(w->lblRes(1).caption(), inch ? "ft/min" : "m/min");
    EXPECT_EQ(w->mnuInch.checked(), inch);
    EXPECT_EQ(w->mnuMetric.checked(), !inch);
    EXPECT_EQ(w->Image2.picture().file, (pictures() / "Threading" / "profile_mm.gif").string());
    EXPECT_EQ(w->lblCode.caption(), "MM");
    EXPECT_TRUE(modQuorix::gbQuitOnUnload);
    dismiss(*w);
  }
}

class ProfilePictureTest : public ThreadingTest {
 protected:
  ProfilePictureTest() {
    useFixtureDatabase(
        "UPDATE Thread_Profile_to_Image SET image = 'profile_gone.gif' WHERE Thread_Profile_ID = 'MM';"
        "UPDATE Thread_Profile_to_Image SET image = '../Threading/profile_un.gif' WHERE Thread_Profile_ID = "
        "'UN';");
  }
};

// Fault mended: a missing picture ended the activation before the points list and the navigation
// flags, so that the close box then neither ended the program nor went back.
TEST_F(ProfilePictureTest, AMissingOrForeignProfilePictureIsReportedOnceAndTheActivationGoesOn) {
  struct Case {
    const char* name;
    const char* profile;
    double pitch;
    const char* error;
    Texts points;
  } cases[] = {
      {"missing", "MM", 1.5, "53\r\n", {"1", "2"}},
      {"outside the picture folder", "UN", 18, "75\r\n", {"1"}},
  };
  writeSetting("Material", "QRG", "P1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    services.answerMessageBox(MsgResult::OK);
    const size_t before = prompts().size();
    auto w = openWindow(false, c.profile, c.pitch);
    ASSERT_EQ(prompts().size(), before + 1);
    EXPECT_EQ(prompts().back().substr(0, 4), c.error);
    EXPECT_TRUE(w->Image2.picture().empty());
    EXPECT_EQ(entries(w->cboPoints), c.points) << "the points list is rebuilt";
    EXPECT_TRUE(modQuorix::gbQuitOnUnload);
    EXPECT_FALSE(modQuorix::gbBackToMenu);
    dismiss(*w);
  }
}

TEST_F(LoadActivateTest, TheRememberedGroupGetsTheThreadsPointsAtTheFirstActivation) {
  writeSetting("Material", "QRG", "P1");
  auto w = loadWindow();
  EXPECT_EQ(w->cboQRG.text(), "P1");
  EXPECT_EQ(w->cboPoints.listCount(), 0) << "the thread is not known at the load";
  w->sThreadType = "MM";
  w->dPitch = 1.5;
  w->show();
  EXPECT_EQ(entries(w->cboPoints), (Texts{"1", "2"}));
  EXPECT_EQ(w->cboPoints.listIndex(), -1);
  EXPECT_FALSE(w->cboPoints.enabled());
  EXPECT_FALSE(w->cmdCalc.enabled());
  EXPECT_EQ(w->standard(), "M");
}

TEST_F(LoadActivateTest, AnInchStartShowsTheUsersDiameterInInchesAndAHostsAsItIs) {
  for (bool host : {false, true}) {
    SCOPED_TRACE(host ? "host" : "user");
    modQuorix::gbFromHost = host;
    auto w = loadWindow();
    w->sThreadType = "MM";
    w->dPitch = 1.5;
    w->bInch = true;
    w->txtd.setText("25.4");
    w->show();
    EXPECT_EQ(w->txtd.text(), host ? "25.4" : "1.0000");
    dismiss(*w);
  }
}

TEST_F(LoadActivateTest, LaterActivationsLeaveThePointsAndTheMenuChecksAlone) {
  auto w = openWindow();
  choose(*w, "P1", "XA05", "1");
  w->bNoDefault = true;  // an auxiliary window closed
  w->mnuMetric.setChecked(false);
  w->hide();
  w->show();
  EXPECT_EQ(w->cboPoints.text(), "1");
  EXPECT_FALSE(w->mnuMetric.checked());
  EXPECT_TRUE(w->cmdCalc.enabled());
}

// The header of a host start comes from the turning choice window, loaded hidden with the choices
// the settings remember: its profile grid holds names only while threading was the stored kind.
TEST_F(LoadActivateTest, AHostStartTakesItsHeaderFromTheThreadChoice) {
  struct Case {
    const char* name;
    const char* storedKind;
    const char* profile;
    double pitch;
    bool tpi;
    bool internal;
    const char* tokens;
  } cases[] = {
      {"a row of the grid", "4", "MM", 1.5, false, false,
       "\u00A41077  \u00A41222 ISO metric, P=1.5 mm/\u00A41250"},
      {"internal", "4", "MM", 0.75, false, true, "\u00A41077  \u00A41221 ISO metric, P=0.75 mm/\u00A41250"},
      {"threads per inch", "4", "UN", 18, true, false, "\u00A41077  \u00A41222 Unified inch, P=18 t.p.i"},
      {"no row of the grid", "4", "XX", 2, false, false, "\u00A41077  \u00A41222 XX, P=2 mm/\u00A41250"},
      {"an empty grid", "0", "MM", 1.5, false, false,
       "\u00A41077  \u00A41222 ISO metric, P=1.5 mm/\u00A41250"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeSetting("Settings", "TrType", c.storedKind);
    modQuorix::gbFromHost = true;
    auto w = loadWindow();
    w->sThreadType = c.profile;
    w->dPitch = c.pitch;
    w->bTPI = c.tpi;
    w->bInternal = c.internal;
    w->cmdBack.setEnabled(false);
    w->show();
    EXPECT_EQ(w->sHeaderText, c.tokens);
    EXPECT_EQ(w->lblHeader.caption().substr(0, text(1077).size()), text(1077));
    EXPECT_EQ(modQuorix::gfrmMainTr, nullptr) << "released when Back is disabled";
    EXPECT_TRUE(prompts().empty());
    dismiss(*w);
  }
}

}  // namespace
}  // namespace threadingtest
