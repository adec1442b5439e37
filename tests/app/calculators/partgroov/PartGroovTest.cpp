// SPDX-License-Identifier: MIT
#include "PartGroovTest.h"

#include "app/core/modQuorix.h"

namespace partgroovtest {

namespace {

// The program's schema holds a tool life in every cutting-speed row; these tests need one without.
constexpr const char* FixtureContent = R"SQL(
DROP TABLE rwkl_tblCutting_Speed;
CREATE TABLE rwkl_tblCutting_Speed (
  QRG_ID INTEGER NOT NULL, Grade_ID TEXT COLLATE NOCASE NOT NULL, Area TEXT COLLATE NOCASE NOT NULL,
  VCA_dry REAL, VCB_dry REAL, VCC_dry REAL, VCA_wet REAL, VCB_wet REAL, VCC_wet REAL, TLIFE REAL,
  ALPHA REAL NOT NULL, HMAX REAL, VCIN REAL, VCAX REAL, PRIMARY KEY (QRG_ID, Grade_ID, Area));
INSERT INTO rwkl_tblMaterial_Data VALUES
  (1, 'P1', 'P', 125, 'HB', 'Hardness', 1886, 1500, 0.25, 29.3654735772005, -0.7, 0.2349, 0.3),
  (2, 'P2', 'P', 180, 'HB', 'Hardness', 2012, 1600, 0.25, 37.9044983729038, -0.7, 0.2106, 0.3),
  (3, 'N1', 'S', 950, 'N/mm2', 'Tensile strength', 1790, 1450, 0.23, 478.576362846002, -0.9, 0.1278, 0.3),
  (4, 'K1', 'K', 200, 'HB', 'Hardness', 1300, 1100, 0.28, 24.1, -0.6, 0.2, 0.3),
  (5, 'P3', 'P', 180, 'HB', 'Hardness', 2012, 1600, 0.25, 37.9044983729038, -0.7, 0.2106, 0.3);
INSERT INTO rwkl_tblMaterial VALUES
  (1, 'C15', 130, 'EN'), (1, 'C22', 160, 'EN'), (2, 'C45', 190, 'EN'), (2, '1045', 185, 'AISI'),
  (3, 'Ti6Al4V', 950, 'EN'), (4, 'GG20', 200, 'JIS');
INSERT INTO rwkl_tblMaterial_Description VALUES
  (1, 'ENG', 'Unalloyed steel'), (1, 'CZE', 'Nelegovaná ocel {C ≤ 0,25 %}'), (2, 'ENG', 'Steel {C 0.45}');
INSERT INTO rwkl_tblCutting_Speed (QRG_ID, Grade_ID, Area, VCA_dry, VCB_dry, VCC_dry, VCA_wet, VCB_wet,
                                   VCC_wet, TLIFE, ALPHA) VALUES
  (1, 'G15', 'VG', -0.06, -0.30, 2.10, -0.06, -0.31, 2.15, 15, 0.25),
  (1, 'G20', 'VG', -0.06, -0.30, 2.05, NULL, NULL, NULL, 20, 0.22),
  (1, 'G75', 'VG', -0.06, -0.30, 2.00, -0.06, -0.30, 2.05, 7.5, 0.25),
  (1, 'G00', 'VG', -0.06, -0.30, 2.00, -0.06, -0.30, 2.05, 0, 0.25),
  (1, 'GNU', 'VG', -0.06, -0.30, 2.00, -0.06, -0.30, 2.05, NULL, 0.25),
  (2, 'G15', 'VG', -0.06, -0.30, 2.08, -0.06, -0.30, 2.12, 15, 0.25),
  (2, 'G15', 'VH', -0.05, -0.28, 2.20, -0.05, -0.28, 2.25, 20, 0.20),
  (3, 'G15', 'VG', -0.06, -0.30, 1.60, -0.06, -0.30, 1.65, 15, 0.25),
  (4, 'G15', 'VN', -0.06, -0.30, 2.00, -0.06, -0.30, 2.05, 15, 0.25),
  (5, 'GX', 'VG', -0.06, NULL, 2.00, -0.06, NULL, 2.05, 15, 0.25);
)SQL";

}  // namespace

// The single quotes are part of the value, as they are in the gsArea that the window tool sets.
PartGroovTest::PartGroovTest() : CalculatorTest("'VG'") {}

// Call this before a window is opened; the group, grade and material names that the tests choose
// come from these rows.
void PartGroovTest::useFixtureDatabase() {
  useDatabase(FixtureContent);
}

std::shared_ptr<testsupport::ChoiceWindowStandIn> PartGroovTest::installChoiceMenu() {
  // The lookup answers code 30 only, with the same header text the window tool sets. For every
  // other code it gives nothing, so a test that opens the window under another code gets no text
  // from here.
  return installChoiceWindow("frmMainTr", modQuorix::gfrmMainTr,
                             [](int32_t code) -> std::optional<std::string> {
                               if (code != 30) return std::nullopt;
                               return "\u00A41072  \u00A41163";
                             });
}

std::shared_ptr<TestPartGroov> PartGroovTest::loadWindow() {
  return CalculatorTest::loadWindow<TestPartGroov>();
}

std::shared_ptr<TestPartGroov> PartGroovTest::openWindow(bool inch) {
  // 30 is the code the choice menu's lookup answers, so the two numbers must change together.
  return CalculatorTest::openWindow<TestPartGroov>(30, inch);
}

std::shared_ptr<TestPartGroov> PartGroovTest::calculated(bool inch, Results r) {
  // Set before the window opens, so that the example inputs are in the boxes when the calculation
  // is clicked. The flag is a global and this method does not reset it.
  modQuorix::gbShowDefault = true;
  auto w = openWindow(inch);
  // Group before grade: the fixture holds grades per group, and G15 occurs under several of them.
  w->cboQRG.choose("P1");
  w->cboGrade.choose("G15");
  calculate(*w, r);
  return w;
}

void PartGroovTest::calculate(TestPartGroov& w, Results r) {
  // `r` is captured by value because the function stays in the window after this call returns. A
  // later click on cmdCalc gives the same results again until another calculate() replaces them.
  // n_max, fn, hex and hm are inputs as well as results, so here they overwrite what the window
  // passed in: n_max becomes 10000 by default, whatever the box says.
  w.results = [r](Rennick::TurningComponent& c) {
    c.VcRound = r.VcRound, c.vc = r.vc, c.VcMax = r.VcMax, c.VcMin = r.VcMin, c.nMax = r.nMax;
    c.nMin = r.nMin, c.n_max = r.n_max, c.q = r.q, c.Pc = r.Pc, c.Tc = r.Tc, c.fn = r.fn, c.hex = r.hex;
    c.hm = r.hm;
    return true;
  };
  // Going through the button runs the window's own reading, rounding and display code; only the
  // component's method is replaced.
  w.cmdCalc.click();
}

std::vector<std::string> PartGroovTest::entries(const forms::ComboBox& list) {
  // Keeps the order of the list and any duplicates; an empty list gives an empty vector.
  std::vector<std::string> all;
  for (int i = 0; i < list.listCount(); ++i) all.push_back(list.list(i));
  return all;
}

}  // namespace partgroovtest
