// SPDX-License-Identifier: MIT
#include "platform/dao/Connection.h"

#include <cctype>

namespace dao {

Connection::~Connection() {
  close();
}

// A connection with statements still prepared lingers until the last of them is finalized.
void Connection::close() {
  if (!closed_) sqlite3_close_v2(db_);
  closed_ = true;
}

namespace {

// The names a query on pragma_table_info(table) gives, in its order.
std::vector<std::string> tableInfo(sqlite3* db, const char* query, std::string_view table) {
  std::vector<std::string> names;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, query, -1, &statement, nullptr) == SQLITE_OK) {
    sqlite3_bind_text(statement, 1, table.data(), static_cast<int>(table.size()), SQLITE_TRANSIENT);
    while (sqlite3_step(statement) == SQLITE_ROW)
      names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
  }
  sqlite3_finalize(statement);
  return names;
}

// Read once per table and connection, by the table's name without regard to case.
std::vector<std::string> remembered(std::map<std::string, std::vector<std::string>>& known, sqlite3* db,
                                    const char* query, std::string_view table) {
  std::string key(table);
  for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  auto it = known.find(key);
  if (it == known.end()) it = known.emplace(key, tableInfo(db, query, table)).first;
  return it->second;
}

}  // namespace

std::vector<std::string> Connection::columnsOf(std::string_view table) {
  return remembered(columns_, db_, "SELECT name FROM pragma_table_info(?)", table);
}

std::vector<std::string> Connection::keyColumnsOf(std::string_view table) {
  return remembered(keys_, db_, "SELECT name FROM pragma_table_info(?) WHERE pk > 0 ORDER BY pk", table);
}

}  // namespace dao
