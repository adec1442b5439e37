// SPDX-License-Identifier: MIT
// Reads the built language database read-only, straight through SQLite, for the tests.
#include "tests/data/lang/LangDbReader.h"

#include <sqlite3.h>

#include <memory>

namespace langdb {
namespace {

// Opens a SQLite file read-only and turns tblContentMatrix into a map from text id to the texts of
// one row, which missingTexts then checks for gaps. A failed open leaves db_ null and the reason
// in error_, so callers ask isOpen() before they query. Statements are held in a smart pointer
// that finalizes them before the destructor closes the connection.
struct StatementCloser {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementCloser>;

Statement prepare(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* statement = nullptr;
  // When the SQL does not compile, statement stays null; the loops below test for that and then
  // yield an empty result.
  sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
  return Statement(statement);
}

std::optional<std::string> textColumn(sqlite3_stmt* statement, int column) {
  if (sqlite3_column_type(statement, column) == SQLITE_NULL) return std::nullopt;
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

}  // namespace

LangDbReader::LangDbReader(const std::string& path) {
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    // The message belongs to the handle, so it is copied before the close; SQLite hands out a
    // handle even for a failed open unless memory ran out.
    error_ = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    db_ = nullptr;
  }
}

LangDbReader::~LangDbReader() {
  sqlite3_close(db_);
}

std::string LangDbReader::columns() const {
  std::string names;
  Statement info = prepare(db_, "PRAGMA table_info(tblContentMatrix)");
  while (info && sqlite3_step(info.get()) == SQLITE_ROW)
    names += (names.empty() ? "" : " ") + *textColumn(info.get(), 1);
  return names;
}

std::map<int, TextRow> LangDbReader::rowsByTextId() const {
  std::string sql = "SELECT ElementID";
  for (std::string_view code : kLanguages) sql += ", " + std::string(code);
  sql += " FROM tblContentMatrix";
  std::map<int, TextRow> rows;
  Statement select = prepare(db_, sql);
  while (select && sqlite3_step(select.get()) == SQLITE_ROW) {
    TextRow row;
    // Column 0 is ElementID, so language i sits in column i + 1.
    for (size_t i = 0; i < row.size(); ++i) row[i] = textColumn(select.get(), static_cast<int>(i) + 1);
    // Element id 2532 becomes text id 1032.
    rows[sqlite3_column_int(select.get(), 0) - 1500] = std::move(row);
  }
  return rows;
}

std::string missingTexts(const std::map<int, TextRow>& rows, int textId) {
  const auto row = rows.find(textId);
  if (row == rows.end()) return "no row";
  std::string missing;
  for (size_t i = 0; i < kLanguages.size(); ++i)
    if (row->second[i].value_or("").empty())
      missing += (missing.empty() ? "" : " ") + std::string(kLanguages[i]);
  return missing;
}

std::string builtLangDbPath() {
  return std::string(PROGRAM_FOLDER_FOR_TESTS) + "/Lang.db";
}

}  // namespace langdb
