// SPDX-License-Identifier: MIT
// The drilling window's commands: its help pictures by drill type and coolant system, the information
// boxes of its units, the group pick list's areas, the group label that gives way to the list, Page
// Setup, and what a language change gives back.
#include <gtest/gtest.h>

#include <functional>

#include "DrillingTest.h"
#include "app/core/modQuorix.h"

namespace drillingtest {
namespace {

using namespace modQuorix;
using forms::MsgResult;

// The database is in place once the constructor is done, so the windows that the test bodies open
// find their groups, grades and materials.
class CommandsTest : public DrillingTest {
 protected:
  CommandsTest() { useFixtureDatabase(); }
};

// Icons 0 to 4 belong to diameter, depth, flow, pressure and depth ratio; diameter and depth share
// one picture. The coolant system matters for the flow picture of a deep-hole drill, dhd_2 against
// dhd_3. The indexable insert drill has its own diameter, flow and ratio pictures but borrows
// dhd_4 for pressure. An index without a picture gives an empty string.
TEST_F(CommandsTest, EachHelpIconHasThePictureOfItsDrill) {
  struct Case {
    const char* name;
    int iFormel;
    bool ejector;
    int index;
    const char* picture;
  } cases[] = {
      {"deep hole, Dc", 21, false, 0, "Drilling\\dhd_1.gif"},
      {"deep hole, depth", 22, false, 1, "Drilling\\dhd_1.gif"},
      {"deep hole, STS flow", 21, false, 2, "Drilling\\dhd_3.gif"},
      {"deep hole, ejector flow", 21, true, 2, "Drilling\\dhd_2.gif"},
      {"deep hole, pressure", 23, false, 3, "Drilling\\dhd_4.gif"},
      {"deep hole, depth ratio", 21, false, 4, "Drilling\\dhd_5.gif"},
      {"indexable insert, Dc", 13, false, 0, "Drilling\\shd_2.gif"},
      {"indexable insert, flow", 13, false, 2, "Drilling\\shd_3.gif"},
      {"indexable insert, pressure", 13, false, 3, "Drilling\\dhd_4.gif"},
      {"indexable insert, depth ratio", 13, false, 4, "Drilling\\shd_6.gif"},
      {"solid carbide, depth", 12, false, 1, "Drilling\\shd_1.gif"},
      {"solid carbide, flow", 11, false, 2, "Drilling\\shd_4.gif"},
      {"solid carbide, depth ratio", 14, false, 4, "Drilling\\shd_5.gif"},
      {"an information box has none", 12, false, 6, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = openWindow(c.iFormel);
    // The option changes after the window has opened, so HelpPicture has to go by the current
    // choice and not by the state at opening.
    if (c.ejector) w->optSTSEjector(1).setValue(true);
    EXPECT_EQ(w->HelpPicture(c.index), c.picture);
    dismiss(*w);
  }
}

// Each box gives the equivalence in both directions, which is why its text is the same in a metric
// and in an inch window. Prompts are compared whole, line break included.
TEST_F(CommandsTest, TheUnitIconsShowTheirEquivalentsWhateverTheUnits) {
  struct Case {
    int index;
    const char* text;
  } cases[] = {
      {5, "1 MPa = 1 N/mm\u00B2 = 10 bar = 145 psi\r\n100 Psi = 6.9 bar = 0.69 Mpa"},
      {6, "1 kW = 1.34 Hp\r\n1 Hp = 0.746 kW"},
      {7, "1 N = 0.225 lbs\r\n1 lbs = 4.45 N"},
      {8, "1 Nm = 0.7376 ft.lbs\r\n1 ft.lbs = 1.356 Nm"},
      {9, "1 cm\u00B3/min = 0.0610 inch\u00B3/min\r\n1 inch\u00B3/min = 16.39 cm\u00B3/min"},
      {10, "1 l = 0.264 gallon\r\n1 gallon = 3.785 l"},
  };
  for (bool inch : {false, true}) {
    auto w = openWindow(21, inch);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.index) + (inch ? " inch" : " metric"));
      // One answer is queued per click, as each icon opens one box.
      services.answerMessageBox(MsgResult::OK);
      w->imgHelp(c.index).click();
      const auto& shown = services.messages().back();
      EXPECT_EQ(shown.prompt, c.text);
      EXPECT_EQ(shown.title, "Info");
      EXPECT_EQ(shown.icon(), forms::msgbox::Information);
    }
    dismiss(*w);
  }
}

// gsArea is shared by all windows. A window therefore has to put its own areas back before it
// opens the pick list, or the list would follow whichever window set them last.
TEST_F(CommandsTest, TheGroupPickListListsTheWindowsOwnAreas) {
  gsArea = "'QXE'";
  auto w = CalculatorTest::openWindow<TestDrilling>(13);
  gsArea = "'QN'";  // another window's since
  std::string listed;
  // The handler is registered before the double-click because the modal form runs inside it. It
  // notes the area seen by the form and unloads it, so that the double-click can return.
  services.onModal("frmQRG", [&](forms::Form& f) {
    listed = gsArea;
    f.unload();
  });
  w->lblLabel(1).dblClick();
  EXPECT_EQ(listed, "'QXE'");
  // The other captions open nothing.
  for (int index : {3, 4, 5}) w->lblLabel(index).dblClick();
  // A single entry shows that the form came from caption 1 alone.
  EXPECT_EQ(services.modalShows(), std::vector<std::string>{"frmQRG"});
}

TEST_F(CommandsTest, TheMaterialsGroupGivesWayToTheGroupList) {
  auto w = openWindow(12);
  w->cboMtrlstnd.choose("EN");
  w->cboMaterial.choose("C45");
  ASSERT_TRUE(w->lblQRG.visible());
  // Pressing on the label swaps it for the list in the same place and moves the focus there, so
  // the user can choose at once.
  w->lblQRG.mouseDown(2);
  EXPECT_FALSE(w->lblQRG.visible());
  EXPECT_TRUE(w->cboQRG.visible());
  EXPECT_TRUE(w->cboQRG.hasFocus());
}

TEST_F(CommandsTest, PageSetupIsTitledByItsMenuItemAndPrintStaysOff) {
  auto w = openWithGrade(12, "P1", "DN20");
  // The dialog opens within the click, so its answer has to be waiting.
  services.answerPrinterDialog(false);
  w->mnuFilePageSetup.click();
  EXPECT_EQ(w->dlgCommonDialog.dialogTitle(), text(1002));
  w->txtd.setText("14");
  w->txtd.pressKey(13);  // the start feed, and a calculation
  EXPECT_TRUE(w->mnuFilePrintPreview.enabled());
  // A finished calculation enables the preview but leaves Print disabled.
  EXPECT_FALSE(w->mnuFilePrint.enabled());
}

// Some captions depend on the drill type, coolant system or units and not just on the language. A
// change of language has to set them again for the open window; otherwise the general captions
// would take their place.
TEST_F(CommandsTest, ALanguageChangeKeepsWhatTheWindowSetForItsDrill) {
  struct Case {
    const char* name;
    int iFormel;
    bool ejector;
    bool inch;
    int gradeHeader;
    int advice;  // 0: none
  } cases[] = {
      {"solid carbide", 11, false, false, 1028, 0},
      {"indexable insert: peripheral grade", 13, false, false, 1137, 0},
      {"deep hole, STS", 21, false, false, 1028, 1259},
      {"deep hole, ejector, inch", 21, true, true, 1028, 1258},
      {"deep hole 22", 22, false, false, 1137, 1259},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gsLanguage = "ENG";
    auto w = openWindow(c.iFormel, c.inch);
    if (c.ejector) w->optSTSEjector(1).setValue(true);
    services.pickFromPopup("mnuGER");
    w->Image1.dblClick();
    ASSERT_EQ(gsLanguage, "GER");
    // text() already answers in German here, so a caption left in English fails.
    EXPECT_EQ(w->Label1(3).caption(), text(c.gradeHeader));
    if (c.advice) {
      EXPECT_EQ(w->lblMsg2.caption(), text(c.advice));
    }
    // The wording differs by language, so the check is limited to the degree sign.
    EXPECT_NE(w->lblMsg.caption().find("\u00B0"), std::string::npos) << w->lblMsg.caption();
    EXPECT_EQ(w->lblParam(1).caption(), c.inch ? text(1046) : "mm");
    EXPECT_EQ(w->lblParam(5).caption(), c.inch ? text(1046) + "/" + text(1263) : "mm/" + text(1263));
    dismiss(*w);
  }
  // An empty text 1263 would let a bare "mm/" pass as the expected unit.
  EXPECT_NE(text(1263), "");
}

}  // namespace
}  // namespace drillingtest
