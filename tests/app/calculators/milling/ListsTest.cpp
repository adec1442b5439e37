// SPDX-License-Identifier: MIT
// The milling window's lists: the milling grades of a group or material, the hardness label of the
// group's property, the choices the settings keep, and the chip thickness a host program preset.
#include <gtest/gtest.h>

#include "MillingTest.h"
#include "app/core/modQuorix.h"

namespace millingtest {
namespace {

using namespace modQuorix;

class ListsTest : public MillingTest {
 protected:
  ListsTest() { useFixtureDatabase(); }

  // Collects the entries in the order of the list, so the comparisons check the sorting as well as
  // the content.
  std::vector<std::string> grades(const TestMilling& w) {
    std::vector<std::string> listed;
    for (int i = 0; i < w.cboGrade.listCount(); ++i) listed.push_back(w.cboGrade.list(i));
    return listed;
  }
};

// The tag holds the text id when the property's name comes from the text table, as with 1070. N1
// has a name of its own, so its tag is empty.
TEST_F(ListsTest, AGroupListsItsMillingGradesAndShowsItsProperty) {
  struct Case {
    const char* group;
    std::vector<std::string> grades;
    std::string property;
    std::string tag;
    const char* hardness;
  } cases[] = {
      {"P1", {"MC30", "MP25"}, text(1070), "1070", "180"},
      {"P2", {"MP25", "MX"}, text(1070), "1070", "220"},
      {"N1", {"MP25"}, "Tensile strength", "", "950"},
      {"K1", {}, text(1070), "1070", "200"},  // its one grade has no Vc0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    auto w = openWindow(11);
    w->cboQRG.choose(c.group);
    EXPECT_EQ(grades(*w), c.grades);
    EXPECT_EQ(w->lblLabel(2).caption(), c.property);
    EXPECT_EQ(w->lblLabel(2).tag(), c.tag);
    EXPECT_EQ(w->txtHB.text(), c.hardness);
    EXPECT_EQ(w->cboGrade.enabled(), true);
    // Listing grades selects none, so Calculate stays disabled; for K1 there is nothing to select.
    EXPECT_FALSE(w->cmdCalc.enabled());
    EXPECT_EQ(setting("Material", "QRG"), c.group);
    // Choosing a group stores it and blanks the stored standard. The standard path does the
    // reverse, so the two do not stand in the settings together.
    EXPECT_EQ(setting("Material", "Mtrlstnd"), "");
    dismiss(*w);
  }
}

TEST_F(ListsTest, AStandardListsItsMillingMaterialsAndAMaterialItsOwnHardness) {
  // Stored before the window opens, so that choosing the standard can find C22 in its list and
  // select it.
  writeSetting("Material", "Material", "C22");
  auto w = openWindow(11);
  w->cboMtrlstnd.choose("EN");
  ASSERT_EQ(w->cboMaterial.listCount(), 3);
  EXPECT_EQ(w->cboMaterial.text(), "C22") << "the stored material of this standard";
  // The material's own hardness, not the 180 of its group P1. The grades below are still those of
  // P1.
  EXPECT_EQ(w->txtHB.text(), "170");
  EXPECT_EQ(w->cboMaterial.toolTipText(), "QRG = P1");
  EXPECT_EQ(grades(*w), (std::vector<std::string>{"MC30", "MP25"}));
  EXPECT_EQ(setting("Material", "QRG"), "");
  w->cboMaterial.choose("C15");
  EXPECT_EQ(w->txtHB.text(), "150");
  EXPECT_EQ(w->cboMaterial.toolTipText(), "QRG = P1");

  // The new list does not contain the material selected before, so nothing is selected, and the
  // grades that hung on it are emptied and disabled.
  w->cboMtrlstnd.choose("AISI");
  EXPECT_EQ(w->cboMaterial.listIndex(), -1) << "C15 is no AISI material";
  EXPECT_TRUE(w->cboMaterial.enabled());
  EXPECT_EQ(w->cboGrade.listCount(), 0);
  EXPECT_FALSE(w->cboGrade.enabled());
}

// One host set-up and the hex text it should give. A preset starts with the main group, the grade
// and the chip thickness; P1 belongs to main group 1, N1 to none.
struct PresetCase {
  const char* name;
  const char* grade;
  std::vector<QrgmPreset> presets;
  const char* group;
  const char* hex;
};

TEST_F(ListsTest, TheHostsChipThicknessPresetFirstMatchWins) {
  // The search goes in three steps: the host's grade in the group's main group, the host's grade
  // in main group 7, then "Allgrades" in either. In the third row main group 7 is listed first,
  // yet 0.12 of main group 1 wins; with "Allgrades" the first in the array wins, 0.2.
  const PresetCase cases[] = {
      {"no preset: the host's own value stays", "MP25", {}, "P1", "0.3"},
      {"presets, none for the group", "MP25", {{5, "MP25", 0.11, 0}}, "P1", ""},
      {"the group's main group before main group 7",
       "MP25",
       {{7, "MP25", 0.15, 0}, {1, "MP25", 0.12, 0}},
       "P1",
       "0.12"},
      {"main group 7 with the host's grade",
       "MP25",
       {{1, "MC30", 0.11, 0}, {7, "MP25", 0.15, 0}},
       "P1",
       "0.15"},
      {"Allgrades: the array order decides",
       "MP25",
       {{7, "Allgrades", 0.2, 0}, {1, "Allgrades", 0.1, 0}},
       "P1",
       "0.2"},
      {"a group without main group: main group 7 only",
       "MP25",
       {{1, "MP25", 0.12, 0}, {1, "Allgrades", 0.1, 0}, {7, "Allgrades", 0.25, 0}},
       "N1",
       "0.25"},
      {"a host without grade: a preset without grade is the host's", "", {{1, "", 0.13, 0}}, "P1", "0.13"},
      {"the grade compared exactly", "MP25", {{1, "mp25", 0.12, 0}}, "P1", ""},
  };
  for (const PresetCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The globals are set before the window opens, because its load already reads the host's
    // grade.
    gbFromHost = true;
    gsGrade = c.grade;
    gPresets = c.presets;
    // Opened in inch to show that no conversion takes place: 0.12 divided by 25.4 would read
    // 0.005.
    auto w = openWindow(11, true);
    // Stands for a value from the host. It survives only without presets; if there are presets and
    // none fits, the box is emptied.
    w->txtHex.setText("0.3");
    w->cboQRG.choose(c.group);
    EXPECT_EQ(w->txtHex.text(), c.hex) << "written as stored, also in inch units";
    dismiss(*w);
  }
}

// The material leads to its group P1 and so to main group 1, whose preset applies just as if the
// group had been chosen. The host's grade is selected and locked, which is enough to enable
// Calculate.
TEST_F(ListsTest, AHostGradeIsSelectedOnTheMaterialPathAndThePresetApplied) {
  gbFromHost = true;
  gsGrade = "MP25";
  gPresets = {{1, "MP25", 0.12, 0}};
  auto w = openWindow(11);
  w->cboMtrlstnd.choose("EN");
  w->cboMaterial.choose("C15");
  EXPECT_EQ(w->cboGrade.text(), "MP25");
  EXPECT_FALSE(w->cboGrade.enabled());
  EXPECT_TRUE(w->cmdCalc.enabled());
  EXPECT_EQ(w->txtHex.text(), "0.12");
}

}  // namespace
}  // namespace millingtest
