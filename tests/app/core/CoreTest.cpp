// SPDX-License-Identifier: MIT
#include "CoreTest.h"

#include <sqlite3.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "app/core/ProgramLife.h"
#include "app/core/modQuorix.h"
#include "platform/automation/CreateObject.h"
#include "platform/dao/Database.h"

namespace coretest {

namespace {

// This list fixes both the columns and their order. The CREATE TABLE and each INSERT loop over it,
// and since the INSERT names no columns, its values match by position alone. A code added here
// gets a column and a value in each row without further changes.
constexpr const char* Codes[] = {"ENG", "FRE", "SWE", "GER", "POR", "DAN",
                                 "DUT", "SPA", "POL", "ITA", "CZE", "FIN"};

// Holds one connection while a fixture is being written. The destructor closes it when the writing
// function returns, so openLanguage opens a finished file.
class Sqlite {
 public:
  explicit Sqlite(const fs::path& file) {
    // Starting without the old file lets CREATE TABLE succeed when a test writes the same database
    // twice. Removing a file that does not exist is no error.
    fs::remove(file);
    if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK)
      throw std::runtime_error("cannot create " + file.string());
  }
  ~Sqlite() { sqlite3_close(db_); }
  void run(const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
      std::string text = message ? message : "?";
      // SQLite allocated the message, so it is copied into text first and released here, before
      // the throw leaves the function.
      sqlite3_free(message);
      throw std::runtime_error(text + " in " + sql);
    }
  }

 private:
  sqlite3* db_ = nullptr;
};

// Null becomes the bare word NULL, while an empty text becomes ''. Apostrophes are doubled, so
// Image d'aide is written as 'Image d''aide'.
std::string quoted(const std::optional<std::string>& text) {
  if (!text) return "NULL";
  std::string out = "'";
  for (char c : *text) out += c == '\'' ? std::string("''") : std::string(1, c);
  return out + "'";
}

std::optional<std::string> textOf(const TextRow& row, const std::string& code) {
  if (code == "ENG") return row.ENG;
  if (code == "GER") return row.GER;
  if (code == "FRE") return row.FRE;
  // Without an English text there is nothing to derive from, so row 1252 is Null in all of its
  // text columns. GER and FRE returned earlier and never fall back to English.
  if (!row.ENG) return std::nullopt;
  return *row.ENG + " " + code;
}

}  // namespace

std::vector<TextRow> standardTexts() {
  return {
      {1017, "Get your recommendations from our calculator!", "Holen Sie sich Ihre Empfehlungen!",
       "Obtenez vos recommandations !"},
      {1018, "Milling", "Fräsen", "Fraisage"},
      {1020, "Turning", "Drehen", "Tournage"},
      {1026, "Veltrane Module", "Veltrane Modul", "Module Veltrane"},
      {1058, "Please enter a number", "Bitte eine Zahl eingeben", "Entrez un nombre"},
      {1149, "Holemaking", "Bohren", "Perçage"},
      {1193, "Help picture", "Hilfebild", "Image d'aide"},
      {1250, "min", "Min.", "min"},
      {1251, "First line\r\nsecond line", "Erste Zeile\r\nzweite Zeile", "Première\r\ndeuxième"},
      {1252, std::nullopt, std::nullopt, std::nullopt},
      {1253, "3D view", "3D-Ansicht", "Vue 3D"},
  };
}

void writeLanguageDatabase(const fs::path& file, const std::vector<TextRow>& rows) {
  Sqlite db(file);
  std::string columns;
  for (const char* code : Codes) columns += std::string(", ") + code + " TEXT";
  db.run("CREATE TABLE tblContentMatrix (ElementID INTEGER PRIMARY KEY" + columns + ")");
  for (const TextRow& row : rows) {
    // Row 1018 is stored under ElementID 2518. The column is the primary key, so a repeated id
    // makes run throw instead of replacing the earlier row.
    std::string values = std::to_string(row.id + 1500);
    for (const char* code : Codes) values += ", " + quoted(textOf(row, code));
    db.run("INSERT INTO tblContentMatrix VALUES (" + values + ")");
  }
}

void writeMaterialDatabase(const fs::path& file) {
  Sqlite db(file);
  db.run("CREATE TABLE DBVersion (Version TEXT)");
  db.run("INSERT INTO DBVersion VALUES ('test')");
  db.run("CREATE TABLE rwkl_tblMaterial_Data (QRG_ID INTEGER PRIMARY KEY, QRG_Name TEXT)");
  db.run("CREATE TABLE rwkl_tblMaterial (QRG_ID INTEGER, Material_Name TEXT, HB REAL, Mtrlstnd TEXT)");
  db.run("CREATE TABLE rwkl_tblCutting_Speed (QRG_ID INTEGER, Grade_ID TEXT, Area TEXT)");
}

// The members are initialised before this body, so folder_ already names the temporary folder. The
// module variables outlive a test object, which is why they are reset here as well as in the
// destructor.
CoreTest::CoreTest() {
  modQuorix::ResetModuleState();
  modQuorix::SetMainFormFactory(nullptr);
  automation::setProgramFolderForTests(folder_);
  app.setTitle(modQuorix::ProgramTitle);
}

CoreTest::~CoreTest() {
  // This runs before the base class is destroyed, so module variables are reset while the
  // fixture's application still exists.
  modQuorix::ResetModuleState();
  automation::setProgramFolderForTests({});
}

std::string CoreTest::settingsText() const {
  // A missing settings file gives an empty string, not an error.
  std::ifstream in(settingsFile());
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void CoreTest::writeSettings(const std::string& text) const {
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // caller goes on. Earlier content is replaced.
  std::ofstream(settingsFile()) << text;
}

void CoreTest::installDatabases(const std::vector<TextRow>& rows) const {
  writeLanguageDatabase(folder_ / "Lang.db", rows);
  writeMaterialDatabase(folder_ / "Calculate.db");
}

void CoreTest::openLanguage(const std::string& language, const std::vector<TextRow>& rows) {
  writeLanguageDatabase(folder_ / "Lang.db", rows);
  modQuorix::gdbLang = dao::openDatabase(folder_ / "Lang.db");
  modQuorix::gsLanguage = language;
}

std::vector<std::string> CoreTest::prompts() const {
  std::vector<std::string> out;
  for (const auto& message : services.messages()) out.push_back(message.prompt);
  return out;
}

}  // namespace coretest
