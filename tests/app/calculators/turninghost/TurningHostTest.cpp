// SPDX-License-Identifier: MIT
#include "TurningHostTest.h"

#include <fstream>

#include "app/calculators/partgroov/frmPartGroov.h"
#include "app/calculators/threading/frmThreading.h"
#include "app/calculators/turning/frmTurning.h"
#include "app/core/WindowRegistry.h"
#include "app/core/modQuorix.h"
#include "app/menus/frmMainTr.h"
#include "platform/automation/CreateObject.h"

namespace turninghosttest {

namespace {

// Groups P1 and K1 with the grade T15 (tool life 15 min) in every area of the turning family, and the
// grade T00 without a tool life for P1 in turning and parting and grooving; the metric thread profile
// MM with the pitch 1.5 in both directions.
constexpr const char* FixtureContent = R"SQL(
INSERT INTO rwkl_tblMaterial_Data VALUES
  (1, 'P1', 'P', 180, 'HB', 'Hardness', 2012, 1600, 0.25, 37.9044983729038, -0.7, 0.2106, 0.3),
  (2, 'K1', 'K', 200, 'HB', 'Hardness', 1300, 1100, 0.28, 24.1, -0.6, 0.2, 0.3);
INSERT INTO rwkl_tblMaterial VALUES (1, 'C45', 180, 'EN'), (2, 'GG20', 210, 'EN');
INSERT INTO rwkl_tblMaterial_QRGM VALUES (1, 1), (2, 2);
INSERT INTO rwkl_tblMaterial_Description VALUES (1, 'ENG', 'Medium-carbon steel'), (2, 'ENG', 'Grey cast iron');
INSERT INTO rwkl_tblCutting_Speed (QRG_ID, Grade_ID, Area, VCA_dry, VCB_dry, VCC_dry, VCA_wet, VCB_wet,
                                   VCC_wet, TLIFE, ALPHA, HMAX) VALUES
  (1, 'T15', 'VN', -0.08, -0.35, 2.2565, -0.08, -0.35, 2.3023, 15, 0.25, 0.5),
  (1, 'T15', 'VH', -0.08, -0.35, 2.1253, -0.08, -0.35, 2.171, 15, 0.22, 0.5),
  (1, 'T15', 'VG', -0.06, -0.30, 2.10, -0.06, -0.31, 2.15, 15, 0.25, 0.5),
  (1, 'T15', 'VX', -0.08, -0.35, 2.0, -0.08, -0.35, 2.1, 15, 0.25, 0.5),
  (1, 'T00', 'VN', -0.08, -0.35, 2.0, -0.08, -0.35, 2.0, 0, 0.4, 0.5),
  (1, 'T00', 'VG', -0.06, -0.30, 2.00, -0.06, -0.30, 2.05, 0, 0.25, 0.5),
  (2, 'T15', 'VN', -0.08, -0.35, 1.9, -0.08, -0.35, 1.95, 15, 0.25, 0.5),
  (2, 'T15', 'VG', -0.06, -0.30, 1.9, -0.06, -0.30, 1.95, 15, 0.25, 0.5),
  (2, 'T15', 'VX', -0.08, -0.35, 1.9, -0.08, -0.35, 1.95, 15, 0.25, 0.5);
INSERT INTO rwkl_tblThreadProfile VALUES ('MM', 'ISO metric', 'M');
INSERT INTO Thread_Profile_to_Image VALUES ('MM', 9001, 'profile_mm.gif');
INSERT INTO rwkl_tblInfoType_Text VALUES (9001, 'ENG', 'ISO metric');
INSERT INTO rwkl_tblThread_Infeed VALUES
  ('MM', '1', 1.5, 'E', 1, 3, 1.5, 0.87, 0.36, 0.27, NULL, NULL),
  ('MM', '1', 1.5, 'I', 1, 4, 0.8, 0.4, 0.17, 0.13, 0.1, NULL);
)SQL";

// A GIF of one pixel: what the threading window needs of a profile picture.
constexpr char OnePixelGif[] =
    "GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff,\x00\x00\x00\x00"
    "\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;";

}  // namespace

// The built program's folder seen through links, but for its settings file and the help pictures: the
// entry reads and writes the settings of its program folder, which other tests share.
TurningHostTest::TurningHostTest() : CalculatorTest("'VN', 'VH'") {
  const fs::path built = PROGRAM_FOLDER_FOR_TESTS;
  const fs::path program = programFolder_.path();
  for (const fs::directory_entry& entry : fs::directory_iterator(built)) {
    const std::string name = entry.path().filename().string();
    if (name == "COMQuorix.ini" || name == "Help") continue;
    fs::create_symlink(entry.path(), program / name);
  }
  fs::create_directories(program / "Help" / "Threading");
  std::ofstream(program / "Help" / "Threading" / "profile_mm.gif", std::ios::binary)
      << std::string(OnePixelGif, sizeof OnePixelGif - 1);
  automation::setProgramFolderForTests(program);
  modQuorix::gIni.CreateIni(program);
  useDatabase(FixtureContent);
  frmMainTr::Register();
  frmTurning::Register();
  frmPartGroov::Register();
  frmThreading::Register();
}

TurningHostTest::~TurningHostTest() {
  for (const char* name : {"frmMainTr", "frmTurning", "frmPartGroov", "frmThreading"})
    modQuorix::RegisterWindow(name, nullptr);
}

void TurningHostTest::plainHost(clsQuorix& host, int16_t formula) {
  host.Formula = formula;
  host.Metric = true;
  host.Grade = "T15";
}

void TurningHostTest::closeAll() {
  for (forms::Form* form : std::vector<forms::Form*>(app.forms()))
    if (form->isLoaded()) dismiss(*form);
  modQuorix::gfrmTurningFamily.reset();
  modQuorix::gfrmMainTr.reset();
}

}  // namespace turninghosttest
