// SPDX-License-Identifier: MIT
// The milling window's load (lists, restored choices, host grade, missing components), its first
// activation (shape, captions and example values by application code and units) and its captions.
#include <gtest/gtest.h>

#include "MillingTest.h"
#include "app/core/modQuorix.h"
#include "platform/automation/CreateObject.h"

namespace millingtest {
namespace {

using forms::MsgResult;
using namespace modQuorix;

// Load and first activation are separate steps. loadWindow stops after the load, so a test can set
// iFormel before show() shapes the window; openWindow does both.
class LoadActivateTest : public MillingTest {
 protected:
  LoadActivateTest() { useFixtureDatabase(); }
};

// In the first case a group and a standard are both stored: the group is restored and the standard
// box stays without a selection.
TEST_F(LoadActivateTest, TheLoadFillsTheMillingListsAndRestoresAGroupBeforeAStandard) {
  struct Case {
    const char* name;
    const char* group;
    const char* standard;
    const char* chosenGroup;
    const char* chosenStandard;
  } cases[] = {
      {"a stored group", "P2", "EN", "P2", ""},
      {"no group: the standard", "", "EN", "", "EN"},
      {"neither", "", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The settings are read during the load, so they have to be in place before the window is
    // created.
    writeSetting("Material", "QRG", c.group);
    writeSetting("Material", "Mtrlstnd", c.standard);
    auto w = loadWindow();
    // K1 counts too, although its only grade has no Vc0 and its grade list stays empty.
    EXPECT_EQ(w->cboQRG.listCount(), 4) << "every group with milling rows";
    EXPECT_EQ(w->cboMtrlstnd.listCount(), 2);
    EXPECT_EQ(w->cboQRG.text(), c.chosenGroup);
    EXPECT_EQ(w->cboMtrlstnd.text(), c.chosenStandard);
    // Code 2 is the hex box, the feed input until another feed box gets the focus.
    EXPECT_EQ(w->feedInput(), 2);
    EXPECT_TRUE(w->bClear);
    EXPECT_EQ(w->lblLabel(2).toolTipText(), text(1096));
    EXPECT_EQ(app.helpFile(), "QuorixM.HLP");
    dismiss(*w);
  }
}

// MC30 occurs in P1 only, so the load selects the group and the grade and enables Calculate
// without a click. MP25 occurs in three groups; K1 drops out of the list and the choice is left to
// the user.
TEST_F(LoadActivateTest, AHostGradeLimitsTheListsAndSelectsALoneGroup) {
  gbFromHost = true;
  gsGrade = "MC30";
  auto lone = loadWindow();
  EXPECT_EQ(lone->cboQRG.listCount(), 1);
  EXPECT_EQ(lone->cboQRG.text(), "P1");
  EXPECT_EQ(lone->cboGrade.text(), "MC30");
  EXPECT_FALSE(lone->cboGrade.enabled());
  EXPECT_TRUE(lone->cmdCalc.enabled());
  // Closed before gsGrade changes, so that the second load starts with no window of the first
  // grade open.
  dismiss(*lone);

  gsGrade = "MP25";
  auto several = loadWindow();
  EXPECT_EQ(several->cboQRG.listCount(), 3);
  EXPECT_EQ(several->cboQRG.listIndex(), -1);
}

TEST_F(LoadActivateTest, AHostGradeWithoutAnyGroupEndsTheProgram) {
  gbFromHost = true;
  gsGrade = "NOSUCH";
  services.answerMessageBox(MsgResult::OK);
  // The load runs inside app.dispatch in the tests that expect the program to end. Control comes
  // back here afterwards, so the message and the end can still be checked.
  app.dispatch([&] { loadWindow(); });
  ASSERT_EQ(services.messages().size(), 1u);
  EXPECT_EQ(services.messages()[0].prompt, text(1192) + " NOSUCH");
  EXPECT_EQ(services.messages()[0].icon(), forms::msgbox::Critical);
  EXPECT_TRUE(services.ended());
}

TEST_F(LoadActivateTest, AMissingFormulaLibraryIsNamedFirstAndEndsTheProgram) {
  // The test's own folder holds neither library, yet there is one message only: the formula
  // library is looked for first, and its absence ends the load before the second is tried.
  automation::setProgramFolderForTests(folder());
  services.answerMessageBox(MsgResult::OK);
  app.dispatch([&] { loadWindow(); });
  ASSERT_EQ(services.messages().size(), 1u);
  EXPECT_EQ(services.messages()[0].prompt, "429\r\nComponent Orvalis.Util is missing on this computer!");
  EXPECT_EQ(services.messages()[0].icon(), forms::msgbox::Critical);
  EXPECT_TRUE(services.ended());
}

TEST_F(LoadActivateTest, AMissingCalculationLibraryIsNamedAndEndsTheProgram) {
  // A program folder with the formula library but without the calculation library.
  fs::create_symlink(fs::path(PROGRAM_FOLDER_FOR_TESTS) / "libOrvalis.so", folder() / "libOrvalis.so");
  // With the formula library found through the link, the load gets as far as the second component,
  // and the message names that one.
  automation::setProgramFolderForTests(folder());
  services.answerMessageBox(MsgResult::OK);
  app.dispatch([&] { loadWindow(); });
  ASSERT_EQ(services.messages().size(), 1u);
  EXPECT_EQ(services.messages()[0].prompt,
            "429\r\nComponent Rennick.clsMilling is missing on this computer!");
  EXPECT_TRUE(services.ended());
}

// The two digits of the code act separately. The units decide the shared box: 1 an angle, 2 iC, 3
// D3 without a diameter row. The tens decide the engagement pair and the vfm row: 1 gives ae and
// aei without vfm, 2 and 3 give Dm and Dw with it. Code 23 thus shows D3 in mm, Dm and Dw, no
// diameter and a vfm row.
TEST_F(LoadActivateTest, TheShapeOfEachApplication) {
  struct Case {
    int iFormel;
    int kricd3Name;  // text id of lblParam(8)
    bool angleIcon;
    const char* kricd3Unit;
    int aeName, aeiName;
    bool dcRow;
    bool vfmRow;
  } cases[] = {
      {11, 1039, true, "\u00B0", 1037, 1033, true, false}, {12, 1053, false, "mm", 1037, 1033, true, false},
      {13, 1054, false, "mm", 1037, 1033, false, false},   {21, 1039, true, "\u00B0", 1087, 1086, true, true},
      {22, 1053, false, "mm", 1087, 1086, true, true},     {23, 1054, false, "mm", 1087, 1086, false, true},
      {31, 1039, true, "\u00B0", 1087, 1086, true, true},  {32, 1053, false, "mm", 1087, 1086, true, true},
      {33, 1054, false, "mm", 1087, 1086, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.iFormel);
    auto w = openWindow(c.iFormel);
    EXPECT_EQ(w->lblParam(8).caption(), text(c.kricd3Name));
    EXPECT_EQ(w->Image3.visible(), c.angleIcon);
    // The icon's place is worked out from the label's width, so it has to be set after the
    // caption, whose length differs from code to code.
    EXPECT_EQ(w->Image3.left(), w->lblParam(8).left() + w->lblParam(8).width() + 50);
    EXPECT_EQ(w->lblParam(9).caption(), c.kricd3Unit);
    EXPECT_EQ(w->lblParam(14).caption(), text(c.aeName));
    EXPECT_EQ(w->lblParam(16).caption(), text(c.aeiName));
    EXPECT_EQ(w->txtd.visible(), c.dcRow);
    EXPECT_EQ(w->lblParam(6).visible(), c.dcRow);
    EXPECT_EQ(w->imgHelp(2).visible(), c.dcRow);
    // The hidden box holds "0" rather than no text. The example test calculates with this value
    // and gets no prompt.
    if (!c.dcRow) {
      EXPECT_EQ(w->txtd.text(), "0");
    }
    EXPECT_EQ(w->lblVfm.visible(), c.vfmRow);
    // Without the vfm row the power, removal-rate and torque rows move up one row each.
    const int shift = c.vfmRow ? 0 : 480;
    EXPECT_EQ(w->lblPc.top(), 2400 - shift);
    EXPECT_EQ(w->lblQ.top(), 2880 - shift);
    EXPECT_EQ(w->lblTorque.top(), 3360 - shift);
    // The torque row's name and unit labels move with its value and keep their distance of 45
    // below its top.
    EXPECT_EQ(w->lblRes(12).top(), 3360 + 45 - shift);
    EXPECT_EQ(w->lblRes(13).top(), 3360 + 45 - shift);
    EXPECT_TRUE(w->mnuMetric.checked());
    EXPECT_FALSE(w->mnuInch.checked());
    dismiss(*w);
  }
}

// The rows are moved by a difference, not to a fixed place, so shaping the window twice would
// leave the power row at 1440 instead of 1920. Repeated activation and a return from another
// window must not shift them again.
TEST_F(LoadActivateTest, TheRowsMoveOnceWhateverActivationsFollow) {
  auto w = openWindow(11);
  auto other = app.create<forms::Form>("frmOther");
  other->show();
  w->activate();
  // Even with this flag reset, the next activation may not repeat the move.
  w->bNoDefault = false;
  other->activate();
  w->activate();
  EXPECT_EQ(w->lblPc.top(), 1920);
  EXPECT_EQ(w->lblTorque.top(), 2880);
  EXPECT_FALSE(gbBackToMenu);
  EXPECT_TRUE(gbQuitOnUnload);
}

// Expected texts rather than numbers, because the decimals shown are part of the check: "0.000"
// and "0" differ, and an empty text means that no example is written.
struct ExampleCase {
  int iFormel;
  bool inch;
  const char *hex, *d, *kricd3, *z, *ap, *aeDm, *aeiDw;
};

TEST_F(LoadActivateTest, ExampleValuesOfEachApplicationInBothUnitsAndCalculateTakesThem) {
  // A global that is read when the window is first activated, so it is set before any window
  // opens.
  gbShowDefault = true;
  // The metric and inch rows of a code belong together. For code 11, 125 / 25.4 = 4.9213 shows as
  // 4.921 and 0.2 / 25.4 = 0.0079 as 0.008, while the tooth count 8 and the angle 45 are no
  // lengths and stay as they are.
  const ExampleCase cases[] = {
      {11, false, "0.2", "125", "45", "8", "3", "100", "0"},
      {12, false, "0.2", "125", "12", "8", "3", "100", ""},
      {13, false, "0.15", "0", "25", "2", "3", "5", ""},
      {21, false, "0.15", "25", "90", "3", "3", "100", "80"},
      {22, false, "0.15", "25", "12", "2", "3", "100", "80"},
      {23, false, "0.15", "0", "25", "2", "3", "100", "90"},
      {31, false, "0.15", "25", "90", "3", "3", "80", "100"},
      {32, false, "0.15", "25", "12", "2", "3", "80", "100"},
      {33, false, "0.15", "0", "25", "2", "3", "90", "100"},
      // In inch every length is its quotient by 25.4 with three decimals: no example becomes 0.
      {11, true, "0.008", "4.921", "45", "8", "0.118", "3.937", "0.000"},
      {12, true, "0.008", "4.921", "0.472", "8", "0.118", "3.937", ""},
      {13, true, "0.006", "0.000", "0.984", "2", "0.118", "0.197", ""},
      {21, true, "0.006", "0.984", "0", "3", "0.118", "3.937", "3.150"},
      {22, true, "0.006", "0.984", "0.472", "2", "0.118", "3.937", "3.150"},
      {23, true, "0.006", "0.000", "0.984", "2", "0.118", "3.937", "3.543"},
      {31, true, "0.006", "0.984", "0", "3", "0.118", "3.150", "3.937"},
      {32, true, "0.006", "0.984", "0.472", "2", "0.118", "3.150", "3.937"},
      {33, true, "0.006", "0.000", "0.984", "2", "0.118", "3.543", "3.937"},
  };
  for (const ExampleCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.iFormel) + (c.inch ? " inch" : " metric"));
    auto w = openWindow(c.iFormel, c.inch);
    EXPECT_EQ(w->txtHex.text(), c.hex);
    EXPECT_EQ(w->txtd.text(), c.d);
    EXPECT_EQ(w->txtKriCD3.text(), c.kricd3);
    EXPECT_EQ(w->txtz.text(), c.z);
    EXPECT_EQ(w->txtap.text(), c.ap);
    EXPECT_EQ(w->txtaeDm.text(), c.aeDm);
    EXPECT_EQ(w->txtaeiDw.text(), c.aeiDw);
    EXPECT_EQ(w->mnuInch.checked(), c.inch);
    EXPECT_TRUE(w->bClear);
    // Codes that end in 3 are left out: their diameter is hidden and 0.
    if (c.inch && c.iFormel % 10 != 3) {
      // The variable must keep the full quotient 125 / 25.4, not the rounded 4.921 of the box, so
      // that calculating in inch loses nothing.
      EXPECT_DOUBLE_EQ(w->inch_Dc, (c.iFormel == 11 || c.iFormel == 12 ? 125 : 25) / 25.4);
    }

    // The examples fill every box that Calculate needs; only the group and the grade are still to
    // be chosen.
    w->cboQRG.choose("P1");
    w->cboGrade.choose("MP25");
    w->cmdCalc.click();
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(prompts().empty()) << prompts().front();
    EXPECT_FALSE(w->lblVc.caption().empty());
    dismiss(*w);
  }
}

// Codes that end in 3 write their 0 into the hidden diameter whether examples are wanted or not,
// in inch with three decimals as "0.000".
TEST_F(LoadActivateTest, WithoutExamplesOnlyTheHiddenBallNoseDiameterHasAText) {
  const struct {
    int iFormel;
    bool inch;
    const char* d;
  } cases[] = {{11, false, ""}, {13, false, "0"}, {33, true, "0.000"}, {21, true, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.iFormel);
    auto w = openWindow(c.iFormel, c.inch);
    EXPECT_EQ(w->txtd.text(), c.d);
    for (forms::TextBox* box : {&w->txtHex, &w->txtKriCD3, &w->txtz, &w->txtap, &w->txtaeDm, &w->txtaeiDw})
      EXPECT_EQ(box->text(), "");
    dismiss(*w);
  }
}

TEST_F(LoadActivateTest, TheUnitCaptionsOfEachSystemAndTypeNames) {
  struct Case {
    const char* name;
    int iFormel;
    bool inch;
    // A step to run on the open window before the captions are compared; {} leaves the function
    // empty and is skipped.
    std::function<void(TestMilling&)> after;
    const char *kricd3Name, *kricd3Unit, *lengthUnit, *speed, *rpm, *feed, *power, *removal, *torque;
  };
  const std::string inch = text(1046);
  // The first row opens in inch and calls SetInch again, which must change nothing. An angle keeps
  // its degree sign in inch, though its name changes to text 1161, while iC takes the inch unit.
  // Code 14 ends in none of the three insert digits, so the labels that depend on the insert keep
  // their design text.
  const Case cases[] = {
      {"code 12 in inch", 12, true, [](TestMilling& w) { w.SetInch(); }, "1053", "1046", "1046", "ft/min",
       "rev/min", "1046/min", "HP", "1046\u00B3/min", "Ft lbs"},
      {"code 21 in inch",
       21,
       true,
       {},
       "1161",
       "\u00B0",
       "1046",
       "ft/min",
       "rev/min",
       "1046/min",
       "HP",
       "1046\u00B3/min",
       "Ft lbs"},
      {"code 22 metric",
       22,
       false,
       {},
       "1053",
       "mm",
       "mm",
       "m/min",
       "rpm",
       "mm/min",
       "kW",
       "cm\u00B3/min",
       "Nm"},
      {"code 14 from a host keeps the names",
       14,
       false,
       {},
       "",
       "mm",
       "mm",
       "m/min",
       "rpm",
       "mm/min",
       "kW",
       "cm\u00B3/min",
       "Nm"},
      {"a language change in inch", 21, true, [](TestMilling& w) { w.mnuGER.click(); }, "1161", "\u00B0",
       "1046", "ft/min", "rev/min", "1046/min", "HP", "1046\u00B3/min", "Ft lbs"},
  };
  // Text ids written as numbers stand for their text in the language the window ends in.
  auto expected = [&](const char* value) {
    // An id inside a longer unit is replaced in place, so "1046/min" becomes the inch text
    // followed by "/min". The two name ids are replaced only when they are the whole string.
    std::string result = value;
    if (auto at = result.find("1046"); at != std::string::npos) result.replace(at, 4, text(1046));
    if (result == "1053" || result == "1161") result = text(std::stoi(result));
    return result;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = openWindow(c.iFormel, c.inch);
    // Has to run before any call of expected(), which looks the texts up in the language valid at
    // that moment.
    if (c.after) c.after(*w);
    // An empty name in the table stands for a label that the window has not renamed.
    if (*c.kricd3Name)
      EXPECT_EQ(w->lblParam(8).caption(), expected(c.kricd3Name));
    else
      EXPECT_EQ(w->lblParam(8).caption(), "Kr, iC, D3");
    EXPECT_EQ(w->lblParam(9).caption(), expected(c.kricd3Unit));
    // These labels take the length unit whatever the code. Label 9 is checked on its own, because
    // it shows degrees for an angle.
    for (int i : {1, 3, 5, 7, 13, 15, 17}) EXPECT_EQ(w->lblParam(i).caption(), expected(c.lengthUnit)) << i;
    EXPECT_EQ(w->lblRes(1).caption(), c.speed);
    EXPECT_EQ(w->lblRes(3).caption(), c.rpm);
    EXPECT_EQ(w->lblRes(5).caption(), expected(c.feed));
    EXPECT_EQ(w->lblRes(7).caption(), expected(c.feed));
    EXPECT_EQ(w->lblRes(9).caption(), c.power);
    EXPECT_EQ(w->lblRes(11).caption(), expected(c.removal));
    EXPECT_EQ(w->lblRes(13).caption(), c.torque);
    if (c.iFormel == 14) {
      EXPECT_EQ(w->lblParam(14).caption(), "ae, Dm : ");
    }
    dismiss(*w);
    // The language is a global that a click in the menu changes beyond the life of the window, so
    // it is put back for whatever opens next.
    gsLanguage = "ENG";
  }
}

// A failure in the middle of shaping must not stop the rest: after the message, the engagement
// names, the unit menu and the quit flag are still set.
TEST_F(LoadActivateTest, AMissingAngleIconIsReportedOnceAndTheWindowIsShapedWhole) {
  auto w = loadWindow();
  w->iFormel = 21;
  // The order matters: with the folder changed before loadWindow, the load would end on a missing
  // library and never reach the icon.
  automation::setProgramFolderForTests(folder());  // the libraries are loaded: only the icon is missing
  services.answerMessageBox(MsgResult::OK);
  w->show();
  ASSERT_EQ(prompts().size(), 1u);
  // Only the error number and the line break are compared, four characters in all; the wording
  // after them is left open.
  EXPECT_EQ(prompts()[0].substr(0, 4), "53\r\n");
  EXPECT_TRUE(w->Image3.picture().empty());
  EXPECT_EQ(w->lblParam(14).caption(), text(1087));
  EXPECT_EQ(w->lblParam(16).caption(), text(1086));
  EXPECT_TRUE(w->mnuMetric.checked());
  EXPECT_TRUE(gbQuitOnUnload);
}

}  // namespace
}  // namespace millingtest
