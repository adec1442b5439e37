// SPDX-License-Identifier: MIT
#include "SkeletonTest.h"

namespace skeletontest {

namespace {

// Gives the skeleton's tests a small material database and a calculator prepared for calculating.
// The constructor adds these rows to the program's schema and registers the choice window, which
// has to happen before a window is opened. G3 lies in 'VG' alone, outside the area list handed to
// the base class.
constexpr const char* Fixture = R"SQL(
INSERT INTO rwkl_tblMaterial_Data VALUES
  (1, 'G1', 'P', 125, 'HB', 'Hardness', 1886, 1500, 0.25, 29.3, -0.7, 0.23, 0.3),
  (2, 'G2', 'P', 180, 'HB', 'Hardness', 2012, 1600, 0.25, 37.9, -0.7, 0.21, 0.3),
  (3, 'G3', 'K', 200, 'HB', 'Hardness', 1300, 1100, 0.28, 24.1, -0.6, 0.2, 0.3);
INSERT INTO rwkl_tblMaterial VALUES (1, 'M1', 130, 'EN'), (2, 'M2', 190, 'EN');
INSERT INTO rwkl_tblCutting_Speed (QRG_ID, Grade_ID, Area, VCA_dry, VCB_dry, VCC_dry, TLIFE, ALPHA) VALUES
  (1, 'TA', 'VN', -0.08, -0.35, 2.3, -1, 0.25),
  (1, 'TC20', 'VN', -0.08, -0.35, 2.1958, 15, 0.25),
  (1, 'TC20', 'VH', -0.08, -0.35, 2.1596, 20, 0.25),
  (1, 'TZ', 'VN', -0.08, -0.35, 2.0, 0, 0.4),
  (2, 'TC10', 'VN', -0.08, -0.35, 2.2565, 15, 0.25),
  (2, 'TX', 'VH', -0.08, -0.35, 2.1, 10, 0.25),
  (3, 'TC10', 'VG', -0.08, -0.35, 2.0, 15, 0.25);
)SQL";

}  // namespace

SkeletonTest::SkeletonTest() : CalculatorTest("'VN', 'VH'") {
  useDatabase(Fixture);
  registerChoiceWindow("frmFakeChoice");
}

std::shared_ptr<FakeCalculator> SkeletonTest::ready() {
  auto w = open();
  w->cboQRG.choose("G1");
  w->cboGrade.choose(0);
  w->txtHB.setText("180");
  // Drops the steps recorded while opening and choosing, so a test sees only those it causes
  // itself.
  w->calls.clear();
  return w;
}

}  // namespace skeletontest
