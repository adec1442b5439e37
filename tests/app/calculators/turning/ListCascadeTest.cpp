// SPDX-License-Identifier: MIT
// The material and grade lists: the cascade of standard, group, material and grade, the remembered
// choice, the grade's tool life, and the host's grade and presets.
#include <gtest/gtest.h>

#include "TurningTest.h"
#include "app/core/modQuorix.h"
#include "app/core/windows/frmQRG.h"

namespace turningtest {
namespace {

using forms::MsgResult;

// The entries are returned in list order, so comparing them with a vector checks the sorting as
// well as the content.
std::vector<std::string> entries(const forms::ComboBox& list) {
  std::vector<std::string> all;
  for (int i = 0; i < list.listCount(); ++i) all.push_back(list.list(i));
  return all;
}

// Groups, standards, materials and grades all come from the fixture database, so the expected
// lists hold only for its content.
class ListCascadeTest : public TurningTest {
 protected:
  ListCascadeTest() { useFixtureDatabase(); }
};

TEST_F(ListCascadeTest, AGroupShowsItsHardnessAndGradesAndIsRemembered) {
  // A standard is remembered beforehand so that its removal by the choice of a group can be seen.
  writeSetting("Material", "Mtrlstnd", "EN");
  auto w = openWindow(13);
  w->cboQRG.choose("P1");
  EXPECT_EQ(w->txtHB.text(), "125");
  EXPECT_EQ(w->lblLabel(5).caption(), "HB");
  EXPECT_EQ(w->lblLabel(2).caption(), text(1070));
  // The tag holds the number of the text shown in the caption. It is empty when the caption comes
  // from the database and has no such number, as with N1 below.
  EXPECT_EQ(w->lblLabel(2).tag(), "1070");
  EXPECT_EQ(entries(w->cboGrade), (std::vector<std::string>{"TC10", "TC20", "TC30", "TH00"}));
  EXPECT_TRUE(w->cboGrade.enabled());
  // A group alone is not enough to calculate; the button waits for a grade.
  EXPECT_FALSE(w->cmdCalc.enabled());
  EXPECT_FALSE(w->cboMaterial.enabled());
  EXPECT_EQ(setting("Material", "QRG"), "P1");
  // Group and standard are alternative ways into the lists, so remembering one erases the other
  // together with its material.
  EXPECT_EQ(setting("Material", "Mtrlstnd"), "");
  EXPECT_EQ(setting("Material", "Material"), "");

  // A group whose property is no hardness names it as the database does, untranslated.
  w->cboQRG.choose("N1");
  EXPECT_EQ(w->txtHB.text(), "950");
  EXPECT_EQ(w->lblLabel(2).caption(), "Tensile strength");
  EXPECT_EQ(w->lblLabel(2).tag(), "");
  EXPECT_EQ(w->lblLabel(5).caption(), "N/mm2");
}

TEST_F(ListCascadeTest, AStandardListsItsMaterialsInTheWindowsAreasOnly) {
  auto w = openWindow(13);
  // The group is chosen first so that there is something for the standard to clear: selection,
  // hardness and grades.
  w->cboQRG.choose("P2");
  w->cboMtrlstnd.choose("EN");
  EXPECT_EQ(entries(w->cboMaterial), (std::vector<std::string>{"C15", "C22", "C45", "Ti6Al4V"}));
  EXPECT_EQ(w->cboMaterial.itemData(1), 1);
  EXPECT_TRUE(w->cboMaterial.enabled());
  // A standard says nothing yet about the group, so hardness and grades stay empty until a
  // material is chosen.
  EXPECT_EQ(w->cboQRG.listIndex(), -1);
  EXPECT_EQ(w->cboGrade.listCount(), 0);
  EXPECT_FALSE(w->cboGrade.enabled());
  EXPECT_EQ(w->txtHB.text(), "");
  EXPECT_EQ(setting("Material", "Mtrlstnd"), "EN");
  EXPECT_EQ(setting("Material", "QRG"), "");

  // A standard without any material for turning gives an empty list that can still be opened.
  w->cboMtrlstnd.choose("JIS");
  EXPECT_EQ(w->cboMaterial.listCount(), 0);
  EXPECT_TRUE(w->cboMaterial.enabled());
}

TEST_F(ListCascadeTest, TheGroupPickListChoosesAGroupAndTheInputsStay) {
  // With the example values switched on, an activation could overwrite the inputs, which is what
  // this test rules out.
  modQuorix::gbShowDefault = true;
  auto w = openWindow(13);
  // The value differs from the example depth of 2.5 for this window, so an overwrite would show.
  w->txtap.setText("3.5");
  // The handler is registered before Open because it acts while the pick list is shown modally. It
  // leaves through the return as soon as P2 is found.
  services.onModal("frmQRG", [](forms::Form& form) {
    auto& pickList = dynamic_cast<frmQRG&>(form);
    for (int row = 1; row < pickList.sprQRG.rows(); ++row)
      if (pickList.sprQRG.textMatrix(row, frmQRG::ColQRG_No) == "P2")
        return pickList.ImportGroup(frmQRG::ColQRG_No, row);
    // This point is reached only when no row matched. The failure is recorded and the pick list
    // unloaded, so the modal window does not stay open.
    ADD_FAILURE() << "P2 is not in the pick list";
    pickList.unload();
  });
  frmQRG::Open(*w);
  EXPECT_EQ(w->cboQRG.text(), "P2");
  EXPECT_EQ(w->txtHB.text(), "180");
  EXPECT_EQ(w->cboGrade.listCount(), 2);
  // The pick list raises this flag so that the activation following its closing leaves the inputs
  // alone.
  EXPECT_TRUE(w->bNoDefault);
  EXPECT_EQ(w->txtap.text(), "3.5");  // the activation after the pick list applied no defaults
}

// C15 and C22 both belong to P1, which shows 125 when chosen as a group. The materials show 130
// and 160, so a value taken from the wrong record is noticed.
TEST_F(ListCascadeTest, AMaterialShowsItsOwnHardnessNotThatOfItsGroupsFirstMaterial) {
  auto w = openWindow(13);
  w->cboMtrlstnd.choose("EN");
  w->cboMaterial.choose("C22");
  EXPECT_EQ(w->txtHB.text(), "160");
  // The tooltip is where the material's group can be read, since the group list is not the way
  // taken here.
  EXPECT_EQ(w->cboMaterial.toolTipText(), "QRG = P1");
  EXPECT_EQ(setting("Material", "Material"), "C22");
  EXPECT_EQ(entries(w->cboGrade), (std::vector<std::string>{"TC10", "TC20", "TC30", "TH00"}));
  EXPECT_TRUE(w->cboGrade.enabled());
  EXPECT_TRUE(w->cboWiper.enabled());
  w->cboMaterial.choose("C15");
  EXPECT_EQ(w->txtHB.text(), "130");
}

// A remembered group wins and the standard is then not read: P2 with EN selects P2 only. The
// standard and its material count only when no group is stored. An unknown group such as XX
// selects nothing, even though EN and C45 would be valid.
TEST_F(ListCascadeTest, TheLoadReselectsTheRememberedChoice) {
  struct Case {
    const char* name;
    const char *group, *standard, *material;
    const char *shownGroup, *shownStandard, *shownMaterial, *hardness;
  } cases[] = {
      {"a group, and the standard is not read", "P2", "EN", "", "P2", "", "", "180"},
      {"no group: the standard and its material", "", "EN", "C45", "", "EN", "C45", "190"},
      {"a group that is gone: nothing, no fall-back", "XX", "EN", "C45", "", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All three settings are written for every case, because the selections of the previous case
    // change them too.
    writeSetting("Material", "QRG", c.group);
    writeSetting("Material", "Mtrlstnd", c.standard);
    writeSetting("Material", "Material", c.material);
    auto w = openWindow(13);
    EXPECT_EQ(w->cboQRG.text(), c.shownGroup);
    EXPECT_EQ(w->cboMtrlstnd.text(), c.shownStandard);
    EXPECT_EQ(w->cboMaterial.text(), c.shownMaterial);
    EXPECT_EQ(w->txtHB.text(), c.hardness);
    dismiss(*w);
  }
}

// The limits are a third and three times the tool life, rounded to whole numbers: 10 gives 3 and
// 30, 20 gives 7 and 60. A tool life of 0 hides both boxes and puts a text in the status bar
// instead.
TEST_F(ListCascadeTest, AGradeBringsItsToolLifeRange) {
  struct Case {
    const char* name;
    const char* grade;
    const char* toolLife;
    int min, max;
    bool toolLifeShown;
  } cases[] = {
      {"TLIFE 15", "TC10", "15", 5, 45, true},
      {"TLIFE 10", "TC20", "10", 3, 30, true},
      {"TLIFE 20", "TC30", "20", 7, 60, true},
      {"no tool life", "TH00", "0", 0, 0, false},
  };
  auto w = openWindow(13);
  w->cboQRG.choose("P1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Passes are entered before each choice so that the grade has something to empty, also where
    // the box then disappears.
    w->txtnap.setText("3");
    w->cboGrade.choose(c.grade);
    EXPECT_EQ(w->toolLifeMin(), c.min);
    EXPECT_EQ(w->toolLifeMax(), c.max);
    EXPECT_EQ(w->txtt.visible(), c.toolLifeShown);
    EXPECT_EQ(w->txtnap.visible(), c.toolLifeShown);
    EXPECT_EQ(w->txtnap.text(), "");
    EXPECT_EQ(w->txtt.text(), c.toolLife);
    EXPECT_EQ(w->sbStatusBar.panelText(1), c.toolLifeShown ? "" : text(1178));
    // The calculation stays possible with a grade that has no tool life.
    EXPECT_TRUE(w->cmdCalc.enabled());
    EXPECT_EQ(w->cboWiper.text(), "Conventional");
    // The panel is emptied so that no text from one case is taken for the result of the next.
    w->sbStatusBar.setPanelText(1, "");
  }
}

// Fault mended: a host's tool life, or its number of passes, written before any grade was chosen was
// lost to the grade's tool life at the first grade choice.
TEST_F(ListCascadeTest, AGradeKeepsTheToolLifeOrThePassesAHostPreset) {
  // For TC10 the range is 5 to 45: a preset of 30 stays, while 60 gives way to the grade's own 15.
  // Preset passes keep the tool life box empty. TH00 has no tool life, so it shows 0 and drops the
  // passes.
  struct Case {
    const char* name;
    const char* hostToolLife;  // "" when the host gave none
    const char* hostPasses;
    const char* grade;
    const char* toolLife;
    const char* passes;
  } cases[] = {
      {"tool life within 5 to 45", "30", "", "TC10", "30", ""},
      {"tool life outside them", "60", "", "TC10", "15", ""},
      {"passes and no tool life", "", "3", "TC10", "", "3"},
      {"a grade without tool life", "", "3", "TH00", "0", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = openWindow(13);
    // While bClear is false, tool life and passes do not empty each other, which is the state for
    // values the window writes itself. It is set back before the user's choices begin.
    w->bClear = false;
    // A value the host did not give is not written at all, so an absent preset differs from an
    // empty one.
    if (*c.hostToolLife) w->presetBox(w->txtt, c.hostToolLife);
    if (*c.hostPasses) w->presetBox(w->txtnap, c.hostPasses);
    w->bClear = true;
    w->cboQRG.choose("P1");
    w->cboGrade.choose(c.grade);
    EXPECT_EQ(w->txtt.text(), c.toolLife);
    EXPECT_EQ(w->txtnap.text(), c.passes);
    dismiss(*w);
  }
}

TEST_F(ListCascadeTest, AHostGradeIsChosenOnlyWhenTheListHoldsItExactly) {
  struct Case {
    const char* name;
    const char* hostGrade;
    bool materialPath;
    const char* chosen;
  } cases[] = {
      {"group path", "TC20", false, "TC20"},
      {"group path, other letter case", "tc20", false, ""},
      {"material path", "TC20", true, "TC20"},
      {"material path, other letter case", "tc20", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The host's grade is read while the window loads its lists, so both globals are set before
    // the window is opened.
    modQuorix::gbFromHost = true;
    modQuorix::gsGrade = c.hostGrade;
    installChoiceMenu();
    auto w = openWindow(13);
    // Only the groups and standards with data for the grade; nothing is reselected.
    EXPECT_EQ(entries(w->cboQRG), (std::vector<std::string>{"P1", "P2"}));
    // Without a host the lists hold four groups and three standards. They are the same for tc20 as
    // for TC20, so letter case matters only when the grade is looked up in its own list.
    EXPECT_EQ(entries(w->cboMtrlstnd), (std::vector<std::string>{"AISI", "EN"}));
    if (c.materialPath) {
      w->cboMtrlstnd.choose("EN");
      // Ti6Al4V, which this standard lists without a host grade, drops out because it has no data
      // for TC20.
      EXPECT_EQ(entries(w->cboMaterial), (std::vector<std::string>{"C15", "C22", "C45"}));
      w->cboMaterial.choose("C22");
    } else {
      w->cboQRG.choose("P1");
    }
    EXPECT_EQ(w->cboGrade.text(), c.chosen);
    EXPECT_EQ(w->cmdCalc.enabled(), std::string(c.chosen) != "");
    // The grade list stays locked whether or not the grade was found. In the second case nothing
    // is chosen and the calculation stays disabled.
    EXPECT_FALSE(w->cboGrade.enabled());
    dismiss(*w);
  }
}

// The grade also tries to change the query, which it cannot: it is bound, not pasted.
TEST_F(ListCascadeTest, AHostGradeWithoutAnyGroupEndsTheProgram) {
  modQuorix::gbFromHost = true;
  modQuorix::gsGrade = "TC20' OR '1'='1";
  services.answerMessageBox(MsgResult::OK);
  // As in the other tests that end the program, the call goes through app.dispatch.
  app.dispatch([&] { loadWindow(); });
  ASSERT_EQ(services.messages().size(), 1u);
  // The message repeats the grade character for character, quotes included, after the translated
  // text.
  EXPECT_EQ(services.messages()[0].prompt, text(1192) + " TC20' OR '1'='1");
  EXPECT_EQ(services.messages()[0].icon(), forms::msgbox::Critical);
  EXPECT_TRUE(services.ended());
}

TEST_F(ListCascadeTest, TheAreaListIsBoundCodeByCode) {
  // The area list arrives as quoted codes separated by commas. With VG alone, only the group S1 is
  // left.
  modQuorix::gsArea = "'VG'";
  auto profiling = openWindow(40);
  EXPECT_EQ(entries(profiling->cboQRG), std::vector<std::string>{"S1"});
  dismiss(*profiling);

  // Text that is not a plain list of codes is taken as values that match no area. The list stays
  // empty and no database error is reported.
  modQuorix::gsArea = "'VN') OR (1=1";
  auto w = openWindow(13);
  EXPECT_EQ(w->cboQRG.listCount(), 0);
  EXPECT_TRUE(services.messages().empty());
}

TEST_F(ListCascadeTest, HostPresetsGiveChipThicknessAndDepthByMainGroup) {
  modQuorix::gbFromHost = true;
  installChoiceMenu();
  auto w = openWindow(13);
  // The two boxes are filled differently on purpose: presetBox makes the window remember the depth
  // as the host's own, while the plain write to txtHex is not remembered. The last step of this
  // test depends on it.
  w->txtHex.setText("0.4");
  w->presetBox(w->txtap, "2.5");
  w->cboQRG.choose("P1");  // no presets stored: the host's depth and chip thickness stay
  EXPECT_EQ(w->txtap.text(), "2.5");
  EXPECT_EQ(w->txtHex.text(), "0.4");

  // An entry holds a main group, a text, the chip thickness and the depth. The match for main
  // group 1 stands between two entries for 7, so neither taking the first entry nor taking the
  // last would give 0.25 and 3.5.
  modQuorix::gPresets = {{7, "", 0.15, 2}, {1, "", 0.25, 3.5}, {7, "", 0.12, 1.5}};
  w->cboQRG.choose("P1");  // main group 1 holds P1
  EXPECT_EQ(w->txtHex.text(), "0.25");
  EXPECT_EQ(w->txtap.text(), "3.5");
  // Main group 7 serves as the fallback. It has two entries, and the later one counts: 0.12 and
  // 1.5, not 0.15 and 2.
  w->cboQRG.choose("N1");  // only main group 7, its last preset
  EXPECT_EQ(w->txtHex.text(), "0.12");
  EXPECT_EQ(w->txtap.text(), "1.5");

  modQuorix::gPresets = {{2, "", 0.3, 4}};
  w->cboMtrlstnd.choose("EN");
  w->cboMaterial.choose("C15");  // neither main group 7 nor one that holds P1: the host's own depth
  // The chip thickness of the previous preset must not stay behind. It is emptied, while the depth
  // returns to the 2.5 remembered from the host.
  EXPECT_EQ(w->txtHex.text(), "");
  EXPECT_EQ(w->txtap.text(), "2.5");
}

}  // namespace
}  // namespace turningtest
