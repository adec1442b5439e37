// SPDX-License-Identifier: MIT
#include "AuxWindowsTest.h"

#include <sqlite3.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "app/core/modQuorix.h"
#include "platform/dao/Database.h"

namespace auxtest {

namespace {

// Prepares the files and module globals that the window tests start from. The constructor opens
// the program's language database, while materialDatabase builds a Calculate.db in the test's own
// folder and points gdbData at it. The schema and the rows go in through sqlite3 directly, and
// only the finished file is opened through dao. openCalculator keeps its window in the member
// calculator, which later steps of a test use as the caller.
std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void runSql(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK)
    throw std::runtime_error("cannot create " + file.string());
  char* message = nullptr;
  const int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
  // The text is copied before sqlite3_free releases it, and the database is closed before the
  // throw, so a failing statement leaves nothing open.
  const std::string error = message ? message : "";
  sqlite3_free(message);
  sqlite3_close(db);
  if (result != SQLITE_OK) throw std::runtime_error(error);
}

}  // namespace

AuxWindowsTest::AuxWindowsTest() {
  modQuorix::gdbLang = dao::openDatabase(fs::path(PROGRAM_FOLDER_FOR_TESTS) / "Lang.db");
  modQuorix::gsLanguage = "ENG";
}

void AuxWindowsTest::materialDatabase(const std::string& content) {
  const fs::path file = folder() / "Calculate.db";
  // sqlite3_open would open an existing file with its old tables and rows; removing it lets a test
  // call this again with other content.
  fs::remove(file);
  runSql(file,
         readAll(fs::path(TEST_DATA_FOLDER) / ".." / ".." / "data" / "material" / "schema.sql") + content);
  modQuorix::gsDataDB = file.string();
  modQuorix::gdbData = dao::openDatabase(file);
}

FakeCalculator& AuxWindowsTest::openCalculator(const std::vector<std::string>& groups) {
  calculator = app.create<FakeCalculator>(groups);
  calculator->show();
  return *calculator;
}

void AuxWindowsTest::writePicture(const fs::path& file, int widthPixels, int heightPixels) const {
  fs::create_directories(file.parent_path());
  std::string png = "\x89PNG\r\n\x1a\n";
  // The explicit length keeps the leading zero bytes, at which a plain C string would end.
  png += std::string("\0\0\0\x0dIHDR", 8);
  // Four bytes for each value, highest first: a width of 200 becomes 00 00 00 C8.
  for (int value : {widthPixels, heightPixels})
    for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>((value >> shift) & 0xFF);
  png += std::string("\x08\x02\0\0\0", 5);
  std::ofstream(file, std::ios::binary) << png;
}

std::string AuxWindowsTest::fileText(const fs::path& file) const {
  return readAll(file);
}

}  // namespace auxtest
