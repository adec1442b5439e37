// SPDX-License-Identifier: MIT
#include "TurningTest.h"

#include <sqlite3.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "app/core/Language.h"
#include "app/core/modQuorix.h"
#include "platform/automation/CreateObject.h"
#include "platform/dao/Database.h"
#include "platform/profile/PrivateProfile.h"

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

void runSql(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK)
    throw std::runtime_error("cannot create " + file.string());
  char* message = nullptr;
  const int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
  const std::string text = message ? message : "";
  sqlite3_free(message);
  sqlite3_close(db);
  if (code != SQLITE_OK) throw std::runtime_error(text);
}

std::string fileText(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

ChoiceMenuStandIn::ChoiceMenuStandIn() : Form("frmMainTr") {
  Label5.setTag("1067");
  Label5.setCaption("General turning inset shapes:");
  optGT(0).setCaption("C, D, S, T, V, W");
  optGT(1).setTag("1133");
  optPG1.setTag("1072");
  optPG(1).setTag("1164");
}

std::optional<std::string> ChoiceMenuStandIn::HeaderTokens(int32_t iFormel) {
  if (iFormel > 10 && iFormel < 20) return "\u00A4" + Label5.tag() + "  " + optGT(0).caption();
  if (iFormel > 20 && iFormel < 30) return "\u00A4" + Label5.tag() + "  \u00A4" + optGT(1).tag();
  if (iFormel == 40) return "\u00A4" + optPG1.tag() + "  \u00A4" + optPG(1).tag();
  return std::nullopt;
}

TurningTest::TurningTest() {
  char pattern[] = "/tmp/turning_test_XXXXXX";
  folder = mkdtemp(pattern);
  automation::setProgramFolderForTests(PROGRAM_FOLDER_FOR_TESTS);
  app.setVersion({1, 6, 5});
  modQuorix::ResetModuleState();
  modQuorix::gIni.CreateIni(folder);
  modQuorix::gdbLang = dao::openDatabase(fs::path(PROGRAM_FOLDER_FOR_TESTS) / "Lang.db");
  modQuorix::gsLanguage = "ENG";
  modQuorix::gsArea = "'VN', 'VH'";
  modQuorix::gsInfoIcon = (folder / "Info.gif").string();
  std::ofstream(folder / "Info.gif", std::ios::binary)
      << std::string("GIF89a\x10\x00\x10\x00\x80\x00\x00", 13);
}

TurningTest::~TurningTest() {
  modQuorix::ResetModuleState();
  automation::setProgramFolderForTests({});
  fs::remove_all(folder);
}

void TurningTest::useFixtureDatabase() {
  const fs::path file = folder / "Calculate.db";
  runSql(file, fileText(fs::path(TEST_DATA_FOLDER) / "../../data/material/schema.sql") + FixtureContent);
  modQuorix::gsDataDB = file.string();
  modQuorix::gdbData = dao::openDatabase(file);
}

void TurningTest::useProgramDatabase() {
  modQuorix::gsDataDB = (fs::path(PROGRAM_FOLDER_FOR_TESTS) / "Calculate.db").string();
  modQuorix::gdbData = dao::openDatabase(modQuorix::gsDataDB);
}

std::shared_ptr<ChoiceMenuStandIn> TurningTest::installChoiceMenu() {
  auto menu = app.create<ChoiceMenuStandIn>();
  modQuorix::gfrmMainTr = menu;
  return menu;
}

std::shared_ptr<TestTurning> TurningTest::loadWindow() {
  auto window = app.create<TestTurning>();
  window->load();
  return window;
}

std::shared_ptr<TestTurning> TurningTest::openWindow(int iFormel, bool inch) {
  auto window = loadWindow();
  window->iFormel = iFormel;
  window->bInch = inch;
  window->bRound = iFormel > 20 && iFormel < 30;
  window->show();
  return window;
}

void TurningTest::dismiss(TestTurning& window) {
  modQuorix::gbQuitOnUnload = false;
  modQuorix::gbBackToMenu = false;
  window.unload();
}

void TurningTest::writeSetting(const std::string& section, const std::string& key,
                               const std::string& value) const {
  modQuorix::gIni.WriteFile(section, key, value);
}

std::string TurningTest::setting(const std::string& section, const std::string& key) const {
  return modQuorix::gIni.GetFile(section, key, "");
}

std::vector<std::string> TurningTest::prompts() const {
  std::vector<std::string> all;
  for (const auto& message : services.messages()) all.push_back(message.prompt);
  return all;
}

std::string TurningTest::text(int id) const {
  return modQuorix::GetText(static_cast<int16_t>(id));
}

}  // namespace turningtest
