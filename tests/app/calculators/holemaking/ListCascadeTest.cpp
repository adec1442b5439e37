// SPDX-License-Identifier: MIT
// The drilling window's lists: the remembered choice, the drill type's area, the groups the indexable
// insert drill leaves out, the grades only a host offers, a group's only grade, the host's grade, and
// the material's group in place of the group list.
#include <gtest/gtest.h>

#include "DrillingTest.h"
#include "app/core/modQuorix.h"

namespace drillingtest {
namespace {

using namespace modQuorix;
using Strings = std::vector<std::string>;

// Checks how a choice in one list of the drilling window fills, selects or hides the others, from
// group or standard and material down to the grade. What the lists offer depends on the shared
// area, the host flag and grade, and the remembered settings. The tests therefore set these before
// they open a window, then make choices and compare the entries, selections and enabled buttons.
class ListCascadeTest : public DrillingTest {
 protected:
  ListCascadeTest() { useFixtureDatabase(); }
};

// S1 has speeds only in area QXE, so a window of type 12 cannot select it. The remembered standard
// EN stays unselected too, because a remembered group goes before a standard.
TEST_F(ListCascadeTest, TheRememberedChoiceIsSelectedAgain) {
  struct Case {
    const char* name;
    const char* group;
    const char* standard;
    const char* material;
    const char* chosenGroup;
    const char* chosenStandard;
    const char* chosenMaterial;
  } cases[] = {
      {"a group", "P1", "", "", "P1", "", ""},
      {"a group of another drill type's area, with a standard", "S1", "EN", "", "", "", ""},
      {"a standard and its material", "", "EN", "C45", "", "EN", "C45"},
      {"a standard alone", "", "AISI", "", "", "AISI", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeSetting("Material", "QRG", c.group);
    writeSetting("Material", "Mtrlstnd", c.standard);
    writeSetting("Material", "Material", c.material);
    auto w = openWindow(12);
    EXPECT_EQ(w->cboQRG.text(), c.chosenGroup);
    EXPECT_EQ(w->cboMtrlstnd.text(), c.chosenStandard);
    EXPECT_EQ(w->cboMaterial.text(), c.chosenMaterial);
    // A remembered material brings its own group: C45 belongs to P1, which the label shows in
    // place of the list. P1 has several grades, and none is chosen.
    if (*c.chosenMaterial) {
      EXPECT_EQ(setting("Material", "Material"), c.chosenMaterial);
      EXPECT_TRUE(w->lblQRG.visible());
      EXPECT_FALSE(w->cboQRG.visible());
      EXPECT_EQ(w->lblQRG.caption(), "P1");
      EXPECT_EQ(w->cboGrade.listIndex(), -1);
    }
    dismiss(*w);
  }
}

TEST_F(ListCascadeTest, TheIndexableInsertDrillLeavesGroupsAndTheirMaterialsOut) {
  gsArea = "'QXE'";
  // The base fixture's opener is called directly because the one in DrillingTest would set the
  // area from the drill type and could replace the value given above.
  auto w = CalculatorTest::openWindow<TestDrilling>(13);
  // The fixture gives 41.72 a DX20 speed in area QXE, so the area alone would let it in; the
  // window itself has to drop it.
  EXPECT_EQ(entries(w->cboQRG), Strings{"S1"}) << "41.72 is left out";
  w->cboMtrlstnd.choose("EN");
  EXPECT_EQ(entries(w->cboMaterial), Strings{"S355"}) << "so is its material X5CrNi";
  dismiss(*w);

  // Another drill type keeps them.
  auto other = openWindow(12);
  EXPECT_EQ(entries(other->cboQRG), (Strings{"41.72", "K1", "N1", "P1", "P2"}));
  other->cboMtrlstnd.choose("EN");
  EXPECT_EQ(entries(other->cboMaterial), (Strings{"AlSi7", "C15", "C45", "GG25", "X5CrNi"}));
}

// P1 has seven grades in area QN, and the list offers all but 692. DY20 is absent because its row
// belongs to area QY.
TEST_F(ListCascadeTest, SixGradesAreAHostsOnly) {
  auto w = openWindow(12);
  w->cboQRG.choose("P1");
  EXPECT_EQ(entries(w->cboGrade), (Strings{"6815", "DN10", "DN20", "DN40", "DN50", "R57K"}));
  EXPECT_TRUE(w->cboGrade.enabled());
  EXPECT_EQ(w->cboGrade.listIndex(), -1);
  EXPECT_FALSE(w->cmdCalc.enabled());
  dismiss(*w);

  gbFromHost = true;
  gsGrade = "692";
  auto host = openWindow(12);
  // With a host grade the group list holds just the groups that have that grade, and 692 has a
  // speed row for P1 alone.
  EXPECT_EQ(entries(host->cboQRG), Strings{"P1"});
  host->cboQRG.choose("P1");
  EXPECT_EQ(host->cboGrade.text(), "692");
  EXPECT_FALSE(host->cboGrade.enabled());
  EXPECT_TRUE(host->cmdCalc.enabled());
}

TEST_F(ListCascadeTest, AGroupsOnlyGradeIsChosenAMaterialsIsNot) {
  auto w = openWindow(12);
  w->cboQRG.choose("N1");
  EXPECT_EQ(w->cboGrade.text(), "DN30");
  EXPECT_EQ(w->sGrade, "DN30");
  EXPECT_TRUE(w->cmdCalc.enabled());

  // AlSi7 belongs to N1, so the grade list again holds DN30 alone. Reached through a material it
  // stays unselected, and the calculation waits for the user.
  w->cboMtrlstnd.choose("EN");
  w->cboMaterial.choose("AlSi7");
  EXPECT_EQ(entries(w->cboGrade), Strings{"DN30"});
  EXPECT_EQ(w->cboGrade.listIndex(), -1);
  EXPECT_FALSE(w->cmdCalc.enabled());
  EXPECT_TRUE(w->cboWiper.enabled());
}

TEST_F(ListCascadeTest, TheCalculationOfAGradeChosenInTheCascadeStays) {
  struct Case {
    const char* name;
    bool host;
  } cases[] = {{"a group's only grade", false}, {"the host's grade", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gbFromHost = c.host;
    gsGrade = c.host ? "DN20" : "";
    auto w = openWindow(12);
    // The diameter has to be there before the group is chosen, so that the grade selected within
    // that choice can calculate at once. The rest of the cascade must then leave the results
    // standing.
    w->txtd.setText("10");
    w->cboQRG.choose(c.host ? "P1" : "P2");
    EXPECT_EQ(w->cboGrade.text(), "DN20");
    // Both groups have feeds from 0.10 to 0.30 at 10 mm, and the start feed is the middle, 0.2.
    EXPECT_EQ(w->txtfn.text(), "0.2");
    EXPECT_NE(w->lblPc.caption(), "") << "the results are shown";
    EXPECT_TRUE(w->mnuFileSaveAs.enabled());
    EXPECT_TRUE(w->mnuFilePrintPreview.enabled());
    EXPECT_TRUE(w->cmdCalc.enabled());
    dismiss(*w);
  }
  EXPECT_TRUE(prompts().empty());
}

TEST_F(ListCascadeTest, AGroupChoiceTakesTheGroupListBackFromAMaterialsGroup) {
  auto w = openWindow(12);
  w->cboMtrlstnd.choose("EN");
  w->cboMaterial.choose("GG25");
  EXPECT_TRUE(w->lblQRG.visible());
  EXPECT_EQ(w->lblQRG.caption(), "K1");
  EXPECT_EQ(w->cboMaterial.toolTipText(), "QRG = K1");
  EXPECT_EQ(w->txtHB.text(), "220");
  // Writing the text counts as a group choice: it brings the list back and clears the standard,
  // which is why the standard is chosen anew below.
  w->cboQRG.setText("P2");  // as the group pick list writes it
  EXPECT_FALSE(w->lblQRG.visible());
  EXPECT_TRUE(w->cboQRG.visible());
  EXPECT_EQ(w->cboMtrlstnd.listIndex(), -1);

  // Pressing the material's group shows the list at once.
  w->cboMtrlstnd.choose("EN");
  w->cboMaterial.choose("C45");
  w->lblQRG.mouseDown(forms::mouse::Left, 0, 0, 0);
  EXPECT_FALSE(w->lblQRG.visible());
  EXPECT_TRUE(w->cboQRG.visible());
  EXPECT_TRUE(w->cboQRG.hasFocus());
}

}  // namespace
}  // namespace drillingtest
