// SPDX-License-Identifier: MIT
#include "tests/app/calculators/boring/BoringTest.h"

#include <ctime>

#include "app/core/modQuorix.h"
#include "app/core/windows/frmUtskr.h"

namespace boringtest {

namespace {

// Avc = HBnom^0.7, so that the hardness correction is 1 at the group's nominal hardness.
constexpr const char* FixtureContent = R"SQL(
INSERT INTO rwkl_tblMaterial_Data VALUES
  (1, 'P1', 'P', 180, 'HB', 'Hardness', 1886, 1500, 0.25, 37.9044983729038, -0.7, 0.2106, 0.3),
  (2, 'P2', 'P', 250, 'HB', 'Hardness', 2012, 1600, 0.25, 47.7043525664336, -0.7, 0.1903, 0.3),
  (3, 'N1', 'S', 950, 'N/mm2', 'Tensile strength', 1790, 1450, 0.23, 478.576362846002, -0.9, 0.1278, 0.3),
  (4, 'K1', 'K', 200, 'HB', 'Hardness', 1300, 1100, 0.28, 40.8057154673674, -0.7, 0.2, 0.3);
INSERT INTO rwkl_tblMaterial VALUES
  (1, 'C15', 160, 'EN'), (1, 'C22', 170, 'EN'), (2, 'C45', 250, 'EN'), (2, '1045', 240, 'AISI'),
  (3, 'Ti6Al4V', 950, 'EN');
INSERT INTO rwkl_tblMaterial_Description VALUES
  (1, 'ENG', 'Low-carbon steel'), (2, 'ENG', 'Medium-carbon steel {C 0.45}');
INSERT INTO rwkl_tblCutting_Speed (QRG_ID, Grade_ID, Area, VCA_dry, VCB_dry, VCC_dry, VCA_wet, VCB_wet,
                                   VCC_wet, TLIFE, ALPHA) VALUES
  (1, 'TC10', 'VN', -0.08, -0.35, 2.2565, -0.08, -0.35, 2.3023, 15, 0.25),
  (1, 'TC20', 'VN', -0.08, -0.35, 2.1958, NULL, NULL, NULL, 10, 0.25),
  (1, 'TC30', 'VH', -0.08, -0.35, 2.1253, -0.08, -0.35, 2.171, 20, 0.22),
  (2, 'TC10', 'VN', -0.08, -0.35, 2.2565, -0.08, -0.35, 2.3023, 15, 0.25),
  (2, 'TK10', 'VN', -0.08, -0.35, 2.0, -0.08, -0.35, 2.05, 15, 0.25),
  (3, 'TC10', 'VN', -0.08, -0.35, 1.6, -0.08, -0.35, 1.65, 15, 0.25),
  (4, 'TK10', 'VN', -0.08, -0.35, 2.0, NULL, NULL, NULL, 15, 0.25);
INSERT INTO GeometryGrade (Grade, Geom) VALUES ('TC10', 'PF'), ('TC10', 'WF'), ('TC20', 'PF'), ('TC20', 'PM');
)SQL";

}  // namespace

// The results are captured by value, so the returned function stays usable after the caller's
// Results is gone and gives the same figures at each call. Set as a window's `results`, it runs in
// place of the window's own CallComponent and reports success with true.
std::function<bool(Rennick::TurningComponent&)> Giving(Results r) {
  return [r](Rennick::TurningComponent& c) {
    c.VcRound = r.VcRound, c.vc = r.vc, c.n = r.n, c.n_max = r.n_max, c.vf = r.vf, c.q = r.q, c.Pc = r.Pc;
    c.Tc = r.Tc, c.Rt = r.Rt, c.Ra = r.Ra, c.RMS = r.RMS, c.fn = r.fn, c.hex = r.hex, c.hm = r.hm;
    return true;
  };
}

// The fixture also holds one row of another area, grade TC30 under 'VH', beside the rows of the
// area 'VN' given here.
BoringTest::BoringTest() : CalculatorTest("'VN'") {
  useDatabase(FixtureContent);
}

std::shared_ptr<testsupport::ChoiceWindowStandIn> BoringTest::installChoiceMenu() {
  return installChoiceWindow("frmMainDr", modQuorix::gfrmMainDr,
                             [](int32_t iFormel) -> std::optional<std::string> {
                               // The three kinds share their first token and differ in the second;
                               // any other kind gets no text at all.
                               switch (iFormel) {
                                 case 31:
                                   return "\u00A41101 \u00A41119";
                                 case 32:
                                   return "\u00A41101 \u00A41089";
                                 case 33:
                                   return "\u00A41101 \u00A41121";
                                 default:
                                   return std::nullopt;
                               }
                             });
}

// The kind 33 is the one that installChoiceMenu answers for the rough window; openFine takes 31 or
// 32 instead.
std::shared_ptr<TestBoringRough> BoringTest::openRough(bool inch) {
  return openWindow<TestBoringRough>(33, inch);
}

std::shared_ptr<TestBoringFine> BoringTest::openFine(int iFormel, bool inch) {
  return openWindow<TestBoringFine>(iFormel, inch);
}

richtext::RichTextBox BoringTest::reportBox(TestBoringRough& window) {
  // WriteReportText is called through the concrete test window, since Testable is what makes it
  // public; the shared overload sees only a forms::Form and so needs the call handed in as a
  // function.
  return reportBox(window, [&](frmUtskr& holder) { window.WriteReportText(holder); });
}

richtext::RichTextBox BoringTest::reportBox(TestBoringFine& window) {
  return reportBox(window, [&](frmUtskr& holder) { window.WriteReportText(holder); });
}

// The order matters: the holder is loaded and given its parent form before `write` fills it, and
// the box is taken out before the holder is unloaded, so that a test can examine the text
// afterwards.
richtext::RichTextBox BoringTest::reportBox(forms::Form& window,
                                            const std::function<void(frmUtskr&)>& write) {
  auto holder = app.create<frmUtskr>();
  holder->load();
  holder->ParentForm = window;
  write(*holder);
  richtext::RichTextBox box = holder->rtxtPrint;
  holder->unload();
  return box;
}

std::vector<std::string> BoringTest::entries(const forms::ListControl& list) {
  std::vector<std::string> all;
  // List entries count from 0, unlike the sheet's rows and columns.
  for (int i = 0; i < list.listCount(); ++i) all.push_back(list.list(i));
  return all;
}

std::vector<std::string> BoringTest::sheetLabels(const sheet::SheetDocument& sheet) {
  std::vector<std::string> all;
  // Entry 0 of the result is row 10, so a label in row r is found at index r - 10. A sheet whose
  // last row is 12 gives three entries, and one with fewer than 10 rows gives none.
  for (int row = 10; row <= sheet.maxRows(); ++row) all.push_back(sheet.text(3, row));
  return all;
}

std::size_t BoringTest::runCount(const richtext::RichTextBox& box,
                                 bool (*test)(const richtext::CharFormat&)) {
  std::size_t count = 0;
  bool inside = false;
  for (const richtext::CharFormat& format : box.charFormats()) {
    const bool meets = test(format);
    // Counts only the step from a character that fails the test to one that meets it. Formats
    // meeting it as yes, yes, no, yes give 2: the second yes continues the first stretch, and the
    // last one opens another.
    count += meets && !inside;
    inside = meets;
  }
  return count;
}

std::vector<std::string> BoringTest::lines(const std::string& text) {
  std::vector<std::string> all;
  std::size_t start = 0;
  // Only the pair CR LF separates lines, and the search resumes two characters on to skip it; a
  // lone LF stays inside its line.
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    all.push_back(text.substr(start, end - start));
  // The rest after the last break is added even when empty: "a\r\n" gives "a" and "", and an empty
  // text gives one empty line.
  all.push_back(text.substr(start));
  return all;
}

std::string BoringTest::today() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  // strftime returns the number of characters written without the terminating null, which is the
  // length the string needs: 10 for a four-digit year, well within the 16 of the buffer.
  return std::string(text, std::strftime(text, sizeof text, "%Y-%m-%d", &local));
}

}  // namespace boringtest
