// SPDX-License-Identifier: MIT
// The material and grade lists: the cascade of standard, group, material and grade, the remembered
// choice, the host's grade, the grade's tool life and the range the tool-life box accepts.
#include <gtest/gtest.h>

#include "PartGroovTest.h"
#include "app/core/modQuorix.h"

namespace partgroovtest {
namespace {

using forms::MsgResult;
using Strings = std::vector<std::string>;

class ListCascadeTest : public PartGroovTest {
 protected:
  ListCascadeTest() { useFixtureDatabase(); }
};

TEST_F(ListCascadeTest, EachRoadToAGradeList) {
  struct Case {
    const char* name;
    const char *group, *standard, *material;  // what the user chooses
    const char *hardness, *property, *propertyTag, *unit, *materialTip;
    Strings grades;
    const char *savedGroup, *savedStandard, *savedMaterial;
  } cases[] = {
      {"a group",
       "P1",
       "",
       "",
       "125",
       "HB",
       "1070",
       "HB",
       "",
       {"G00", "G15", "G20", "G75", "GNU"},
       "P1",
       "",
       ""},
      {"a group of another property",
       "N1",
       "",
       "",
       "950",
       "Tensile strength",
       "",
       "N/mm2",
       "",
       {"G15"},
       "N1",
       "",
       ""},
      {"a standard and material",
       "",
       "EN",
       "C22",
       "160",
       "HB",
       "1070",
       "HB",
       "QRG = P1",
       {"G00", "G15", "G20", "G75", "GNU"},
       "",
       "EN",
       "C22"},
      {"the first of two materials of a group",
       "",
       "EN",
       "C15",
       "130",
       "HB",
       "1070",
       "HB",
       "QRG = P1",
       {"G00", "G15", "G20", "G75", "GNU"},
       "",
       "EN",
       "C15"},
      {"a standard, then a group", "P2", "EN", "", "180", "HB", "1070", "HB", "", {"G15"}, "P2", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeSetting("Material", "Material", "");
    auto w = openWindow();
    if (*c.standard) {
      w->cboMtrlstnd.choose(c.standard);
      EXPECT_EQ(entries(w->cboMaterial), (Strings{"C15", "C22", "C45", "Ti6Al4V"}));
      EXPECT_EQ(w->cboMaterial.itemData(2), 2);
      EXPECT_TRUE(w->cboMaterial.enabled());
      EXPECT_EQ(w->cboGrade.listCount(), 0);
      if (*c.material) w->cboMaterial.choose(c.material);
    }
    if (*c.group) w->cboQRG.choose(c.group);
    if (*c.group) {
      EXPECT_EQ(w->cboMtrlstnd.listIndex(), -1);
      EXPECT_EQ(w->cboMaterial.listCount(), 0);
      EXPECT_FALSE(w->cboMaterial.enabled());
    } else {
      EXPECT_EQ(w->cboQRG.listIndex(), -1);
    }
    EXPECT_EQ(w->txtHB.text(), c.hardness);
    EXPECT_EQ(w->lblLabel(2).caption(), std::string(c.property) == "HB" ? text(1070) : c.property);
    EXPECT_EQ(w->lblLabel(2).tag(), c.propertyTag);
    EXPECT_EQ(w->lblLabel(5).caption(), c.unit);
    EXPECT_EQ(w->cboMaterial.toolTipText(), c.materialTip);
    EXPECT_EQ(entries(w->cboGrade), c.grades);
    EXPECT_TRUE(w->cboGrade.enabled());
    EXPECT_EQ(w->cboGrade.listIndex(), -1);
    EXPECT_FALSE(w->cmdCalc.enabled());
    EXPECT_EQ(setting("Material", "QRG"), c.savedGroup);
    EXPECT_EQ(setting("Material", "Mtrlstnd"), c.savedStandard);
    EXPECT_EQ(setting("Material", "Material"), c.savedMaterial);
    dismiss(*w);
  }
}

// Only what has cutting data for parting and grooving is offered, and only by the standard's name.
TEST_F(ListCascadeTest, AStandardListsOnlyMaterialsWithDataInTheWindowsArea) {
  auto w = openWindow();
  w->cboMtrlstnd.choose("AISI");
  EXPECT_EQ(entries(w->cboMaterial), Strings{"1045"});
  modQuorix::gsArea = "'VN'";  // another window's area list since the load changes nothing here
  w->cboMtrlstnd.choose("EN");
  EXPECT_EQ(entries(w->cboMaterial), (Strings{"C15", "C22", "C45", "Ti6Al4V"}));
}

TEST_F(ListCascadeTest, TheLoadReselectsTheRememberedChoice) {
  struct Case {
    const char* name;
    const char *group, *standard, *material;
    const char *shownGroup, *shownStandard, *shownMaterial, *hardness;
    int grades;
  } cases[] = {
      {"a group, and the standard is not read", "P2", "EN", "", "P2", "", "", "180", 1},
      {"no group: the standard and its material", "", "EN", "C45", "", "EN", "C45", "190", 1},
      {"no group: a standard whose material is gone", "", "EN", "C99", "", "EN", "", "", 0},
      {"a group without parting data", "K1", "EN", "C45", "", "", "", "", 0},
      {"a standard without parting data", "", "JIS", "GG20", "", "", "", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeSetting("Material", "QRG", c.group);
    writeSetting("Material", "Mtrlstnd", c.standard);
    writeSetting("Material", "Material", c.material);
    auto w = openWindow();
    EXPECT_EQ(w->cboQRG.text(), c.shownGroup);
    EXPECT_EQ(w->cboMtrlstnd.text(), c.shownStandard);
    EXPECT_EQ(w->cboMaterial.text(), c.shownMaterial);
    EXPECT_EQ(w->txtHB.text(), c.hardness);
    EXPECT_EQ(w->cboGrade.listCount(), c.grades);
    EXPECT_EQ(w->cboGrade.listIndex(), -1);  // the grade itself is not remembered
    dismiss(*w);
  }
}

// The host's grade is selected only where the list holds it exactly; the user chooses the material.
TEST_F(ListCascadeTest, AHostGradeIsChosenOnlyWhenTheListHoldsItExactly) {
  struct Case {
    const char* name;
    const char* hostGrade;
    bool materialPath;
    Strings groups, standards;
    const char* chosen;
  } cases[] = {
      {"group path", "G15", false, {"N1", "P1", "P2"}, {"AISI", "EN"}, "G15"},
      {"group path, other letter case", "g15", false, {"N1", "P1", "P2"}, {"AISI", "EN"}, ""},
      {"material path", "G20", true, {"P1"}, {"EN"}, "G20"},
      {"material path, other letter case", "g20", true, {"P1"}, {"EN"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    modQuorix::gbFromHost = true;
    modQuorix::gsGrade = c.hostGrade;
    installChoiceMenu();
    auto w = openWindow();
    EXPECT_EQ(entries(w->cboQRG), c.groups);
    EXPECT_EQ(entries(w->cboMtrlstnd), c.standards);
    EXPECT_EQ(w->cboQRG.listIndex(), -1);
    if (c.materialPath) {
      w->cboMtrlstnd.choose("EN");
      EXPECT_EQ(entries(w->cboMaterial), (Strings{"C15", "C22"}));
      w->cboMaterial.choose("C22");
    } else {
      w->cboQRG.choose("P1");
    }
    // Every grade of the group is listed; the host's is chosen in it.
    EXPECT_EQ(w->cboGrade.listCount(), 5);
    EXPECT_EQ(w->cboGrade.text(), c.chosen);
    EXPECT_EQ(w->cmdCalc.enabled(), *c.chosen != '\0');
    EXPECT_EQ(w->txtt.visible(), *c.chosen != '\0');
    EXPECT_FALSE(w->cboGrade.enabled());
    dismiss(*w);
  }
}

// The grade also tries to change the query, which it cannot: it is bound, not pasted.
TEST_F(ListCascadeTest, AHostGradeWithoutAnyGroupEndsTheProgram) {
  modQuorix::gbFromHost = true;
  modQuorix::gsGrade = "G15' OR '1'='1";
  services.answerMessageBox(MsgResult::OK);
  app.dispatch([&] { loadWindow(); });
  ASSERT_EQ(services.messages().size(), 1u);
  EXPECT_EQ(services.messages()[0].prompt, text(1192) + " G15' OR '1'='1");
  EXPECT_EQ(services.messages()[0].icon(), forms::msgbox::Critical);
  EXPECT_TRUE(services.ended());
}

// A grade without a tool life, 0 or none at all, hides the box, writes "0" and keeps the range of the
// grade before (fault mended: a grade without a value stopped the grade step).
TEST_F(ListCascadeTest, AGradeShowsItsToolLifeAndSetsTheRange) {
  struct Case {
    const char* name;
    const char* grade;
    const char* toolLife;
    int min, max;
    bool shown;
  } cases[] = {
      {"TLIFE 15", "G15", "15", 5, 45, true},   {"TLIFE 0 keeps the range", "G00", "0", 5, 45, false},
      {"TLIFE 20", "G20", "20", 7, 60, true},   {"no TLIFE keeps the range", "GNU", "0", 7, 60, false},
      {"TLIFE 7.5", "G75", "7.5", 2, 22, true},
  };
  auto w = openWindow();
  w->cboQRG.choose("P1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w->lblVc.setCaption("150");
    w->mnuFileSaveAs.setEnabled(true);
    w->cboGrade.choose(c.grade);
    EXPECT_EQ(w->txtt.text(), c.toolLife);
    EXPECT_EQ(w->toolLifeMin(), c.min);
    EXPECT_EQ(w->toolLifeMax(), c.max);
    for (forms::Control* row :
         std::initializer_list<forms::Control*>{&w->lblParam(6), &w->txtt, &w->lblParam(7)})
      EXPECT_EQ(row->visible(), c.shown) << row->displayName();
    EXPECT_TRUE(w->cmdCalc.enabled());
    EXPECT_FALSE(w->mnuFileSaveAs.enabled());
    EXPECT_EQ(w->lblVc.caption(), "");
    EXPECT_EQ(w->sbStatusBar.panelText(1), "");
    EXPECT_TRUE(prompts().empty());
  }
}

// A tool life the user typed, or a host gave, goes to the grade's at each grade choice; a host's within
// the range stays.
TEST_F(ListCascadeTest, EveryGradeChoiceWritesItsToolLife) {
  auto w = openWindow();
  w->bClear = false;
  w->presetBox(w->txtt, "30");
  w->bClear = true;
  w->cboQRG.choose("P1");
  w->cboGrade.choose("G15");
  EXPECT_EQ(w->txtt.text(), "30");
  w->txtt.setText("12");
  w->cboGrade.choose("G20");
  EXPECT_EQ(w->txtt.text(), "30");
  w->presetBox(w->txtt, "");
  w->txtt.setText("12");
  w->cboGrade.choose("G15");
  EXPECT_EQ(w->txtt.text(), "15");
}

// The grade list holds every distinct row: a grade with other data in a second area is listed twice,
// and each entry stands for its own row.
TEST_F(ListCascadeTest, TheSecondOfTwoEqualGradeEntriesTakesItsOwnRow) {
  modQuorix::gsArea = "'VG', 'VH'";
  auto w = openWindow();
  w->cboQRG.choose("P2");
  ASSERT_EQ(entries(w->cboGrade), (Strings{"G15", "G15"}));
  w->cboGrade.choose(1);
  EXPECT_EQ(w->txtt.text(), "20");
  EXPECT_EQ(w->toolLifeMax(), 60);
  w->txtfn.setText("0.1");
  w->txtd(0).setText("100");
  double Vcc = 0, alpha = 0;
  w->results = [&](Rennick::TurningComponent& c) {
    Vcc = c.Vcc, alpha = c.Alpha;
    return true;
  };
  w->cmdCalc.click();
  EXPECT_EQ(Vcc, 2.25);
  EXPECT_EQ(alpha, 0.20);
  w->cboGrade.choose(0);
  EXPECT_EQ(w->txtt.text(), "15");
}

TEST_F(ListCascadeTest, TheToolLifeBoxAcceptsAThirdToThreeTimesTheGradesToolLife) {
  struct Case {
    const char* name;
    const char* typed;
    const char* message;  // "" when accepted
  } cases[] = {
      {"empty", "", ""},
      {"4", "4", "You can't enter a value lower than 5"},
      {"4.5 rounds to 4", "4.5", "You can't enter a value lower than 5"},
      {"lower bound", "5", ""},
      {"upper bound", "45", ""},
      {"45.4 rounds to 45", "45.4", ""},
      {"46", "46", "You can't enter a value higher than 45"},
      {"far beyond, as a number", "2147483646,7", "You can't enter a value higher than 45"},
  };
  auto w = openWindow();
  w->cboQRG.choose("P1");
  w->cboGrade.choose("G15");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t before = services.messages().size();
    w->txtt.setFocus();
    w->txtt.setText(c.typed);
    const bool refused = *c.message != '\0';
    if (refused) services.answerMessageBox(MsgResult::OK);
    EXPECT_EQ(w->txtn_max.setFocus(), !refused);
    if (refused) {
      ASSERT_EQ(services.messages().size(), before + 1);
      EXPECT_EQ(services.messages().back().prompt, c.message);
      EXPECT_EQ(services.messages().back().icon(), forms::msgbox::Exclamation);
      EXPECT_TRUE(w->txtt.hasFocus());
      EXPECT_EQ(w->txtt.text(), c.typed);
    } else {
      EXPECT_EQ(services.messages().size(), before);
    }
    w->txtt.setText("");
    w->txtn_max.setFocus();
  }
}

// Letters, and a whole part beyond 32 bits, which no box can read, are refused by the number check
// alone: no range message, the focus stays.
// The number check names the box: the status bar alone does not say which box it means.
TEST_F(ListCascadeTest, WhatIsNoNumberIsRefusedByTheNumberCheckByName) {
  auto w = openWindow();
  w->cboQRG.choose("P1");
  w->cboGrade.choose("G15");
  int beeps = 0;
  for (const char* typed : {"abc", "99999999999999"}) {
    SCOPED_TRACE(typed);
    w->sbStatusBar.setPanelText(1, "");
    w->txtt.setFocus();
    w->txtt.setText(typed);
    const size_t shown = services.messages().size();
    services.answerMessageBox(MsgResult::OK);
    EXPECT_FALSE(w->txtn_max.setFocus());
    ASSERT_EQ(services.messages().size(), shown + 1);
    EXPECT_EQ(services.messages().back().prompt, "Tool life: the value must be a number.");
    EXPECT_EQ(services.beeps(), ++beeps);
    EXPECT_EQ(w->sbStatusBar.panelText(1), text(1058));
    EXPECT_TRUE(w->txtt.hasFocus());
  }
}

}  // namespace
}  // namespace partgroovtest
