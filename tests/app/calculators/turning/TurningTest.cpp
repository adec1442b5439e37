// SPDX-License-Identifier: MIT
#include "TurningTest.h"

#include "app/core/modQuorix.h"

namespace turningtest {

namespace {

// Groups P1 and P2 (steel, hardness), N1 (titanium, tensile strength), S1 (profiling only) and P3,
// whose one grade lacks a speed coefficient. P1 has two materials of different hardness.
constexpr const char* FixtureContent = R"SQL(
INSERT INTO rwkl_tblMaterial_Data VALUES
  (1, 'P1', 'P', 125, 'HB', 'Hardness', 1886, 1500, 0.25, 29.3654735772005, -0.7, 0.2349, 0.3),
  (2, 'P2', 'P', 180, 'HB', 'Hardness', 2012, 1600, 0.25, 37.9044983729038, -0.7, 0.2106, 0.3),
  (3, 'N1', 'S', 950, 'N/mm2', 'Tensile strength', 1790, 1450, 0.23, 478.576362846002, -0.9, 0.1278, 0.3),
  (4, 'S1', 'K', 200, 'HB', 'Hardness', 1300, 1100, 0.28, 24.1, -0.6, 0.2, 0.3),
  (5, 'P3', 'P', 180, 'HB', 'Hardness', 2012, 1600, 0.25, 37.9044983729038, -0.7, 0.2106, 0.3);
INSERT INTO rwkl_tblMaterial VALUES
  (1, 'C15', 130, 'EN'), (1, 'C22', 160, 'EN'), (2, 'C45', 190, 'EN'), (2, '1045', 185, 'AISI'),
  (3, 'Ti6Al4V', 950, 'EN'), (4, 'GG20', 200, 'JIS');
INSERT INTO rwkl_tblMaterial_QRGM VALUES (1, 1), (1, 2), (2, 3);
INSERT INTO rwkl_tblMaterial_Description VALUES
  (1, 'ENG', 'Low-carbon steel'), (2, 'ENG', 'Medium-carbon steel'), (3, 'ENG', 'Titanium alloys');
INSERT INTO rwkl_tblCutting_Speed (QRG_ID, Grade_ID, Area, VCA_dry, VCB_dry, VCC_dry, VCA_wet, VCB_wet,
                                   VCC_wet, TLIFE, ALPHA) VALUES
  (1, 'TC10', 'VN', -0.08, -0.35, 2.2565, -0.08, -0.35, 2.3023, 15, 0.25),
  (1, 'TC20', 'VN', -0.08, -0.35, 2.1958, NULL, NULL, NULL, 10, 0.25),
  (1, 'TC30', 'VH', -0.08, -0.35, 2.1253, -0.08, -0.35, 2.171, 20, 0.22),
  (1, 'TH00', 'VH', -0.08, -0.35, 2.0, -0.08, -0.35, 2.0, 0, 0.4),
  (2, 'TC10', 'VN', -0.08, -0.35, 2.2565, -0.08, -0.35, 2.3023, 15, 0.25),
  (2, 'TC20', 'VH', -0.08, -0.35, 2.1596, -0.08, -0.35, 2.2054, 20, 0.25),
  (3, 'TC10', 'VN', -0.08, -0.35, 1.6, -0.08, -0.35, 1.65, 15, 0.25),
  (4, 'TC10', 'VG', -0.08, -0.35, 2.0, -0.08, -0.35, 2.05, 15, 0.25),
  (5, 'TX', 'VN', NULL, -0.35, 2.0, NULL, -0.35, 2.0, 15, 0.25);
)SQL";

}  // namespace

// The areas are written as an SQL IN list takes them, quoted and separated by commas. S1 has its
// only cutting speed row in 'VG' and so lies outside them; a test that wants it has to set another
// area first.
TurningTest::TurningTest() : CalculatorTest("'VN', 'VH'") {}

// The content holds INSERT statements only, so the tables must exist by the time it runs. The ids
// in the first column tie the rows together: a new group needs its number in both the material
// data and the cutting speeds.
void TurningTest::useFixtureDatabase() {
  useDatabase(FixtureContent);
}

std::shared_ptr<testsupport::ChoiceWindowStandIn> TurningTest::installChoiceMenu() {
  return installChoiceWindow("frmMainTr", modQuorix::gfrmMainTr);
}

// The base is named explicitly because this method hides the template of the same name.
std::shared_ptr<TestTurning> TurningTest::loadWindow() {
  return CalculatorTest::loadWindow<TestTurning>();
}

// The round-insert flag follows from the application code, both bounds excluded: 23 sets it, 13
// and 40 do not. The lambda refers to the parameter iFormel, so it must run before this call
// returns.
std::shared_ptr<TestTurning> TurningTest::openWindow(int iFormel, bool inch) {
  return CalculatorTest::openWindow<TestTurning>(
      iFormel, inch, [&](TestTurning& w) { w.bRound = iFormel > 20 && iFormel < 30; });
}

}  // namespace turningtest
