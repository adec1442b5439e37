// SPDX-License-Identifier: MIT
#include "DrillingTest.h"

#include "app/core/HolemakingHandOver.h"
#include "app/core/modQuorix.h"
#include "platform/automation/MemberTableBuilder.h"

namespace drillingtest {

namespace {

// P1 and P2 steel (P2 with a hardness correction of 200 / HB), K1 cast iron with feeds only in the
// indexed-drill table, N1 aluminium with one grade, S1 for the indexable insert drill with a feed per
// geometry, and 41.72, which the indexable insert drill leaves out. The capacity rows of P1 split by
// product family: 7361 and 7362 (grade 6815), 7388 (R57K) and 7390 (the others); 7510 is the
// deep-hole drill's.
constexpr const char* FixtureContent = R"SQL(
INSERT INTO rwkl_tblMaterial_Data VALUES
  (1, 'P1', 'P', 180, 'HB', 'Hardness', 2000, 1500, 0.25, 0, 0, 1, 0),
  (2, 'P2', 'P', 200, 'HB', 'Hardness', 2100, 1600, 0.25, 200, -1, 1, 0),
  (3, 'K1', 'K', 220, 'HB', 'Hardness', 1100, 1000, 0.28, 0, 0, 1, 0),
  (4, 'N1', 'N', 90, 'HB', 'Hardness', 800, 700, 0.25, 0, 0, 1, 0),
  (5, 'S1', 'P', 180, 'HB', 'Hardness', 2000, 1500, 0.25, 0, 0, 1, 0),
  (6, '41.72', 'M', 200, 'HB', 'Hardness', 2400, 1800, 0.21, 0, 0, 1, 0);
INSERT INTO rwkl_tblMaterial VALUES
  (1, 'C15', 130, 'EN'), (1, 'C45', 190, 'EN'), (3, 'GG25', 220, 'EN'), (4, 'AlSi7', 90, 'EN'),
  (5, 'S355', 170, 'EN'), (6, 'X5CrNi', 200, 'EN'), (1, '1045', 185, 'AISI');
INSERT INTO rwkl_tblCutting_Speed (QRG_ID, Grade_ID, Area, TLIFE, ALPHA, VCIN, VCAX) VALUES
  (1, 'DN20', 'QN', 15, 0.25, 100, 200), (1, '6815', 'QN', 15, 0.25, 110, 190),
  (1, 'R57K', 'QN', 15, 0.25, 120, 180), (1, '692', 'QN', 15, 0.25, 100, 200),
  (1, 'DN10', 'QN', 15, 0.25, NULL, 200), (1, 'DN40', 'QN', 15, 0.25, 100, 205),
  (1, 'DN50', 'QN', 15, 0.25, 100, 207),
  (2, 'DN20', 'QN', 15, 0.25, 100, 200),
  (3, 'DN20', 'QN', 15, 0.25, 80, 160),
  (4, 'DN30', 'QN', 15, 0.25, 200, 300),
  (6, 'DN20', 'QN', 15, 0.25, 60, 100), (6, 'DX20', 'QXE', 15, 0.25, 60, 100),
  (5, 'DX20', 'QXE', 15, 0.25, 100, 200), (5, 'DX10', 'QXE', 15, 0.25, 100, 200),
  (1, 'DY20', 'QY', 15, 0.25, 60, 120);
UPDATE rwkl_tblCutting_Speed SET VCA_dry = -0.08, VCB_dry = -0.35, VCC_dry = 1.8, VCC_wet = 1.9;
INSERT INTO rwkl_tblVeltrane_Area VALUES (2, 'QN'), (3, 'QXE'), (5, 'QY');
INSERT INTO rwkl_tblProdfam_MorvexArea VALUES (7361, 2), (7362, 2), (7388, 2), (7390, 2), (7510, 5);
INSERT INTO rwkl_tblInsert_Capacity_DrillBrazed VALUES
  (7361, 1, 10, 16, 0.14, 0.18), (7362, 1, 16.5, 26, 0.20, 0.24), (7388, 1, 20, 26, 0.24, 0.28),
  (7390, 1, 10, 18, 0.10, 0.30), (7390, 2, 5, 30, 0.10, 0.30), (7510, 1, 15, 65, 0.15, 0.25);
INSERT INTO fn_DrillIndexed VALUES (5, 20, 'K1', 'QN', 0.08, 0.16);
INSERT INTO fn_DrillIndexedQuenby VALUES
  (12, 60, 'S1', 'QXE', 'KF', 0.04, 0.08), (14, 50, 'S1', 'QXE', 'KJ', 0.06, 0.10),
  (16, 40, 'S1', 'QXE', 'YH', 0.08, 0.12);
INSERT INTO GeometryGradeQuenby VALUES ('DX20', 'KF'), ('DX20', 'KJ');
)SQL";

}  // namespace

const automation::MemberTable& RecordingDrilling::memberTable() const {
  static const automation::MemberTable table = automation::MemberTableBuilder<RecordingDrilling>().build();
  return table;
}

// A host-opened window reads its header from the holemaking choice window; a stand-in serves unless a
// test registers the real one.
DrillingTest::DrillingTest(const std::string& area) : CalculatorTest(area) {
  registerChoiceWindow("frmMainDr");
}

void DrillingTest::useFixtureDatabase(const std::string& moreSql) {
  useDatabase(FixtureContent + moreSql);
}

std::shared_ptr<TestDrilling> DrillingTest::openWindow(int iFormel, bool inch) {
  if (auto code = HolemakingCodeOf(iFormel)) modQuorix::gsArea = code->area;
  return CalculatorTest::openWindow<TestDrilling>(iFormel, inch);
}

std::shared_ptr<TestDrilling> DrillingTest::openWithGrade(int iFormel, const std::string& group,
                                                          const std::string& grade, bool inch) {
  auto w = openWindow(iFormel, inch);
  w->cboQRG.choose(group);
  if (w->cboGrade.listIndex() < 0) w->cboGrade.choose(grade);
  return w;
}

std::vector<std::string> entries(const forms::ComboBox& list) {
  std::vector<std::string> all;
  for (int i = 0; i < list.listCount(); ++i) all.push_back(list.list(i));
  return all;
}

}  // namespace drillingtest
