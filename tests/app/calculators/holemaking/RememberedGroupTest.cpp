// SPDX-License-Identifier: MIT
// A group the settings remember is chosen while the window loads, before its opener has given it its
// drill type and units: its only grade must still propose what the same group chosen by hand proposes.
#include <gtest/gtest.h>

#include "DrillingTest.h"
#include "app/core/modQuorix.h"

namespace drillingtest {
namespace {

using namespace modQuorix;

// S2: one grade of the indexable insert drill, DX20, with the geometries KF and KJ, and feeds only in
// the indexed-drill table of each geometry.
constexpr const char* OneGradeOfTheIndexableInsertDrill = R"SQL(
INSERT INTO rwkl_tblMaterial_Data VALUES (7, 'S2', 'S', 250, 'HB', 'Hardness', 2500, 1900, 0.25, 0, 0, 1, 0);
INSERT INTO rwkl_tblCutting_Speed (QRG_ID, Grade_ID, Area, TLIFE, ALPHA, VCIN, VCAX)
  VALUES (7, 'DX20', 'QXE', 15, 0.25, 40, 60);
INSERT INTO fn_DrillIndexedQuenby VALUES
  (12, 60, 'S2', 'QXE', 'KF', 0.04, 0.08), (14, 50, 'S2', 'QXE', 'KJ', 0.06, 0.10);
)SQL";

class RememberedGroupTest : public DrillingTest {
 protected:
  RememberedGroupTest() { useFixtureDatabase(OneGradeOfTheIndexableInsertDrill); }

  // What the user sees of the start values, and of the results once a diameter and a depth are typed.
  struct Shown {
    std::string grade, vc, n, fn, vf, speedUnit, pc, dcTip, geometry;
    int speedMin, speedMax, speedValue;
    std::vector<std::string> geometries;
    bool geometryShown;
  };
  Shown shown(TestDrilling& w, const char* dc, const char* depth) {
    Shown s{w.cboGrade.text(),
            w.txtVc.text(),
            "",
            "",
            "",
            w.lblParam(9).caption(),
            "",
            w.txtd.toolTipText(),
            w.cboWiper.text(),
            w.slVc.min(),
            w.slVc.max(),
            w.slVc.value(),
            entries(w.cboWiper),
            w.cboWiper.visible()};
    w.txtDepth.setText(depth);
    w.txtd.setText(dc);
    w.txtd.setFocus();
    w.txtDepth.setFocus();  // the diameter step: the start feed, and the calculation
    w.cmdCalc.click();
    s.n = w.txtn.text(), s.fn = w.txtfn.text(), s.vf = w.txtVf.text(), s.pc = w.lblPc.caption();
    return s;
  }
};

TEST_F(RememberedGroupTest, AGroupsOnlyGradeProposesWhatTheGroupChosenByHandProposes) {
  struct Case {
    const char* name;
    int iFormel;
    const char* group;
    bool inch;
    const char *dc, *depth;
    const char* vc;  // the start speed both roads show
    const char* dcTip;
  } cases[] = {
      {"metric", 12, "P2", false, "12", "30", "150", " 5 - 30"},
      // Fault mended: the load proposed 150 m/min, shown as 150 feet/min, and calculated with it.
      {"inch", 12, "P2", true, "0.5", "1.2", "492", " 0.197 - 1.181"},
      // Fault mended: the geometry list stayed empty and the diameter range was missing.
      {"indexable insert drill", 13, "S2", false, "20", "60", "50", " 12 - 60"},
      {"indexable insert drill, inch", 13, "S2", true, "0.75", "2.4", "164", " 0.472 - 2.362"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeSetting("Material", "QRG", "");
    auto chosen = openWindow(c.iFormel, c.inch);
    chosen->cboQRG.choose(c.group);
    const Shown byHand = shown(*chosen, c.dc, c.depth);
    dismiss(*chosen);

    writeSetting("Material", "QRG", c.group);
    auto remembered = openWindow(c.iFormel, c.inch);
    ASSERT_EQ(remembered->cboQRG.text(), c.group);
    const Shown fromSettings = shown(*remembered, c.dc, c.depth);
    dismiss(*remembered);

    EXPECT_EQ(byHand.vc, c.vc);
    EXPECT_EQ(byHand.dcTip, *c.dcTip ? text(1186) + c.dcTip : "");
    for (const Shown* s : {&byHand, &fromSettings}) {
      SCOPED_TRACE(s == &byHand ? "chosen by hand" : "remembered");
      EXPECT_EQ(s->vc, byHand.vc);
      EXPECT_EQ(s->speedUnit, c.inch ? "feet/min" : "m/min");
      EXPECT_EQ(s->speedMin, byHand.speedMin);
      EXPECT_EQ(s->speedMax, byHand.speedMax);
      EXPECT_EQ(s->speedValue, byHand.speedValue);
      EXPECT_EQ(s->dcTip, byHand.dcTip);
      EXPECT_EQ(s->geometries, byHand.geometries);
      EXPECT_EQ(s->geometry, byHand.geometry);
      EXPECT_EQ(s->geometryShown, byHand.geometryShown);
      EXPECT_EQ(s->n, byHand.n);
      EXPECT_EQ(s->fn, byHand.fn);
      EXPECT_EQ(s->vf, byHand.vf);
      EXPECT_EQ(s->pc, byHand.pc);
    }
    if (c.iFormel == 13) {
      EXPECT_EQ(byHand.geometries, (std::vector<std::string>{"KF", "KJ"}));
      EXPECT_EQ(byHand.geometry, "KF");
    }
  }
  EXPECT_TRUE(prompts().empty());
}

}  // namespace
}  // namespace drillingtest
