// SPDX-License-Identifier: MIT
#include "MillingTest.h"

#include "app/core/modQuorix.h"

namespace millingtest {

namespace {

// Supplies the milling tests with a small material database and with the milling window in three
// stages: loaded, opened with a code and a unit system, and ready to calculate. Each later stage
// builds on the earlier work, and the general steps are left to the CalculatorTest base, which
// gets TestMilling as its window type. The constructor does not open the database, so a test calls
// useFixtureDatabase before it asks for a window whose lists must offer P1 or MP25.
constexpr const char* FixtureContent = R"SQL(
INSERT INTO rwkl_tblMaterial_Data VALUES
  (1, 'P1', 'P', 180, 'HB', 'Hardness', 2012, 1600, 0.25, 37.9044983729038, -0.7, 0.2106, 0.3),
  (2, 'P2', 'P', 220, 'HB', 'Hardness', 2100, 1750, 0.25, 43.6, -0.7, 0.198, 0.3),
  (3, 'N1', 'S', 950, 'N/mm2', 'Tensile strength', 1790, 1450, 0.23, 478.576362846002, -0.9, 0.1278, 0.3),
  (4, 'K1', 'K', 200, 'HB', 'Hardness', 1300, 1100, 0.28, 24.1, -0.6, 0.2, 0.3);
INSERT INTO rwkl_tblMaterial VALUES
  (1, 'C15', 150, 'EN'), (1, 'C22', 170, 'EN'), (2, 'C45', 210, 'EN'), (2, '1045', 205, 'AISI');
INSERT INTO rwkl_tblMaterial_QRGM VALUES (1, 1), (2, 2), (3, 2);
INSERT INTO rwkl_tblMaterial_Description VALUES
  (1, 'ENG', 'Low-carbon steel'), (2, 'ENG', 'Medium-carbon steel');
INSERT INTO rwkl_tblCutting_Speed (QRG_ID, Grade_ID, Area, VCA_dry, VCB_dry, TLIFE, ALPHA) VALUES
  (1, 'MP25', 'ZQ', 280, -0.25, 15, 0.25),
  (1, 'MC30', 'ZQ', 240, -0.3, 15, 0.25),
  (2, 'MP25', 'ZQ', 250, -0.25, 15, 0.25),
  (2, 'MX', 'ZQ', 230, NULL, 15, 0.25),
  (3, 'MP25', 'ZQ', 90, -0.2, 15, 0.25),
  (4, 'MK', 'ZQ', NULL, -0.3, 15, 0.25),
  (1, 'TC10', 'VN', -0.08, -0.35, 15, 0.25);
)SQL";

}  // namespace

MillingTest::MillingTest() : CalculatorTest("'ZQ'") {
  // A host-opened window takes its header from a hidden choice window.
  registerChoiceWindow("frmMain2");
}

void MillingTest::useFixtureDatabase() {
  useDatabase(FixtureContent);
}

std::shared_ptr<testsupport::ChoiceWindowStandIn> MillingTest::installChoiceMenu() {
  return installChoiceWindow("frmMain2", modQuorix::gfrmMain2);
}

std::shared_ptr<TestMilling> MillingTest::loadWindow() {
  return CalculatorTest::loadWindow<TestMilling>();
}

std::shared_ptr<TestMilling> MillingTest::openWindow(int iFormel, bool inch) {
  return CalculatorTest::openWindow<TestMilling>(iFormel, inch);
}

// The group is chosen before the grade, and Dc is typed before aei because a change of Dc also
// touches the aei box.
std::shared_ptr<TestMilling> MillingTest::readyWindow(int iFormel, bool inch) {
  auto w = openWindow(iFormel, inch);
  w->cboQRG.choose("P1");
  w->cboGrade.choose("MP25");
  // Each entry refers to the window's own box, so the loop below can recognise the diameter box by
  // its address.
  const struct {
    forms::TextBox& box;
    const char* text;
  } inputs[] = {{w->txtHex, "0.2"}, {w->txtd, "125"},    {w->txtKriCD3, "45"}, {w->txtz, "8"},
                {w->txtap, "3"},    {w->txtaeDm, "100"}, {w->txtaeiDw, "0"}};
  // The hidden diameter box of a ball-nose cutter keeps its 0.
  for (const auto& input : inputs)
    if (&input.box != &w->txtd || w->txtd.visible()) input.box.setText(input.text);
  return w;
}

}  // namespace millingtest
