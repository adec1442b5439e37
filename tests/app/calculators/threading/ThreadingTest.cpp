// SPDX-License-Identifier: MIT
#include "ThreadingTest.h"

#include <fstream>

#include "app/core/WindowRegistry.h"
#include "app/core/modQuorix.h"
#include "app/menus/frmMainTr.h"

namespace threadingtest {

namespace {

// Groups P1 (in main groups 1 and 3) and K1 (main group 2); standard EN. Grades of P1: XA05 (HMAX
// 0.5, wet and dry), XD05 (HMAX 0.5, dry only), XN00 (no HMAX), XZ00 (HMAX 0), XV00 (no speed law).
// Profiles MM (metric) and UN (inch; no German name). Pitches of MM: 1.5 and 1 in both directions,
// 0.75 internal only, 0.5 external only; of UN: 18 and 11.5.
constexpr const char* FixtureContent = R"SQL(
INSERT INTO rwkl_tblMaterial_Data VALUES
  (1, 'P1', 'P', 180, 'HB', 'Hardness', 2012, 1600, 0.25, 37.9044983729038, -0.7, 0.2106, 0.3),
  (2, 'K1', 'K', 200, 'HB', 'Hardness', 1300, 1100, 0.28, 24.1, -0.6, 0.2, 0.3);
INSERT INTO rwkl_tblMaterial VALUES (1, 'C45', 180, 'EN'), (1, 'C45E', 190, 'EN'), (2, 'GG20', 210, 'EN');
INSERT INTO rwkl_tblMaterial_QRGM VALUES (1, 1), (3, 1), (2, 2);
INSERT INTO rwkl_tblMaterial_Description VALUES (1, 'ENG', 'Medium-carbon steel');
INSERT INTO rwkl_tblCutting_Speed (QRG_ID, Grade_ID, Area, VCC_dry, VCC_wet, TLIFE, ALPHA, HMAX) VALUES
  (1, 'XA05', 'VX', 2.0, 2.1, 15, 0.25, 0.5),
  (1, 'XD05', 'VX', 1.9, NULL, 15, 0.25, 0.5),
  (1, 'XN00', 'VX', 2.0, 2.1, 15, 0.25, NULL),
  (1, 'XZ00', 'VX', 2.0, 2.1, 15, 0.25, 0),
  (1, 'XV00', 'VX', NULL, NULL, 15, 0.25, 0.5),
  (1, 'TC10', 'VN', 2.3, 2.3, 15, 0.25, NULL),
  (2, 'XA05', 'VX', 2.0, 2.1, 15, 0.25, 0.5);
INSERT INTO rwkl_tblThreadProfile VALUES ('MM', 'ISO metric', 'M'), ('UN', 'Unified inch', 'I');
INSERT INTO Thread_Profile_to_Image VALUES ('MM', 9001, 'profile_mm.gif'), ('UN', 9002, 'profile_un.gif');
INSERT INTO rwkl_tblInfoType_Text VALUES
  (9001, 'ENG', 'ISO metric'), (9001, 'GER', 'Metrisch ISO'), (9002, 'ENG', 'Unified inch');
INSERT INTO rwkl_tblThread_Infeed VALUES
  ('MM', '1', 1.5, 'E', 1, 3, 1.5, 0.87, 0.36, 0.27, NULL, NULL),
  ('MM', '1', 1.5, 'E', 3, 3, 1.5, 0.87, 0.36, 0.27, NULL, NULL),
  ('MM', '2', 1.5, 'E', 1, 5, 0.5, 0.1, 0.08, 0.07, 0.06, 0.05),
  ('MM', '1', 1.5, 'I', 1, 4, 0.8, 0.4, 0.17, 0.13, 0.1, NULL),
  ('MM', '1', 1, 'E', 1, 3, 1.0, 0.58, 0.24, 0.18, NULL, NULL),
  ('MM', '1', 1, 'I', 1, 3, 0.9, 0.52, 0.21, 0.17, NULL, NULL),
  ('MM', '1', 0.75, 'I', 1, 4, 0.75, 0.38, 0.16, 0.12, 0.09, NULL),
  ('MM', '1', 0.5, 'E', 1, 3, 0.31, 0.18, 0.07, 0.06, NULL, NULL),
  ('MM', '1', 1.5, 'E', 2, 3, 1.5, 0.87, 0.36, 0.27, NULL, NULL),
  ('UN', '1', 18, 'E', 1, 5, 0.87, 0.39, 0.16, 0.12, 0.1, 0.1),
  ('UN', '1', 11.5, 'E', 1, 6, 1.35, 0.55, 0.23, 0.17, 0.15, 0.13);
)SQL";

// A GIF of one pixel: what the window needs of a profile picture.
constexpr char OnePixelGif[] =
    "GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff,\x00\x00\x00\x00"
    "\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;";

}  // namespace

// Takes the place of the window's own calculation step. It counts the call and copies the inputs
// before anything is calculated, so `inputs` holds what the window wrote even if the calculation
// changes the component or refuses. An empty `results` leads to the real calculation; a set one
// supplies both the results and the answer.
bool TestThreading::CallComponent(Rennick::TurningComponent& c) {
  ++calls;
  inputs = ComponentInputs{.dMax = c.dMax,
                           .ap = c.ap,
                           .Points = c.Points,
                           .Starts = c.Starts,
                           .nap = c.nap,
                           .Pitch = c.Pitch,
                           .i_max = c.i_max,
                           .Vcc = c.Vcc,
                           .Avc = c.Avc,
                           .Bvc = c.Bvc,
                           .HB = c.HB,
                           .Inch = c.Inch,
                           .standard = c.standard};
  return results ? results(c) : frmThreading::CallComponent(c);
}

// The area is handed over with its SQL quotes. The fixture's speed rows belong to 'VX' except the
// one of TC10, which is in 'VN' and so lies outside the area of these tests.
ThreadingTest::ThreadingTest() : CalculatorTest("'VX'") {
  // The folder must exist before the pictures are written, because an output stream does not
  // create folders and would fail without a message.
  fs::create_directories(pictures() / "Threading");
  // The length is given explicitly because the picture contains zero bytes: built from the pointer
  // alone, the string would end after the first 7 bytes. The 1 taken off is the terminating zero
  // of the literal. Each stream is a temporary, so its file is closed before the next one is
  // written.
  for (const char* name : {"profile_mm.gif", "profile_un.gif"})
    std::ofstream(pictures() / "Threading" / name, std::ios::binary)
        << std::string(OnePixelGif, sizeof OnePixelGif - 1);
  modQuorix::gsPicPath = pictures().string();
  // A host start takes its header from the turning choice window's thread choice.
  frmMainTr::Register();
}

ThreadingTest::~ThreadingTest() {
  // Takes back the registration made in the constructor, so that it does not reach tests that run
  // later in the same process.
  modQuorix::RegisterWindow("frmMainTr", nullptr);
}

void ThreadingTest::useFixtureDatabase(const std::string& extraSql) {
  // The extra statements come after the fixture's own, so they can build on rows that already
  // exist.
  useDatabase(FixtureContent + extraSql);
}

std::shared_ptr<TestThreading> ThreadingTest::loadWindow() {
  return CalculatorTest::loadWindow<TestThreading>();
}

std::shared_ptr<TestThreading> ThreadingTest::openWindow(bool inch, const std::string& threadType,
                                                         double pitch, bool internal) {
  // The thread is set in the callback, between loading and showing, because the first activation
  // has to find profile, pitch and direction in place. The code label gets the profile code too,
  // as the rendering tool does it.
  return CalculatorTest::openWindow<TestThreading>(50, inch, [&](TestThreading& w) {
    w.sThreadType = threadType;
    w.dPitch = pitch;
    w.bInternal = internal;
    w.lblCode.setCaption(threadType);
  });
}

void ThreadingTest::choose(TestThreading& w, const std::string& group, const std::string& grade,
                           const std::string& points) {
  // The order matters: the fixture's speed rows tie each grade to a group, so the group is chosen
  // before the grade. The points are chosen by their text, not by index.
  w.cboQRG.choose(group);
  w.cboGrade.choose(grade);
  w.cboPoints.choose(points);
}

std::vector<std::vector<std::string>> ThreadingTest::passRows(const frmThreading& w) {
  std::vector<std::vector<std::string>> rows;
  // Starts below the two heading rows, so a grid of 6 rows gives 4 entries and one with headings
  // only gives an empty result. Each entry holds the pass number and the two infeed columns as
  // shown text.
  for (int r = 2; r < w.fgap.rows(); ++r)
    rows.push_back({w.fgap.textMatrix(r, 0), w.fgap.textMatrix(r, 1), w.fgap.textMatrix(r, 2)});
  return rows;
}

std::vector<std::string> ThreadingTest::entries(const forms::ComboBox& list) {
  // Keeps the order of the list, so a test can check the sorting as well as the content.
  std::vector<std::string> all;
  for (int i = 0; i < list.listCount(); ++i) all.push_back(list.list(i));
  return all;
}

}  // namespace threadingtest
