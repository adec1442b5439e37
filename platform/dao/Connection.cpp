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

std::vector<std::string> Connection::columnsOf(std::string_view table) {
  std::string key(table);
  for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  auto known = columns_.find(key);
  if (known != columns_.end()) return known->second;
  std::vector<std::string> columns;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT name FROM pragma_table_info(?)", -1, &statement, nullptr) ==
      SQLITE_OK) {
    sqlite3_bind_text(statement, 1, table.data(), static_cast<int>(table.size()), SQLITE_TRANSIENT);
    while (sqlite3_step(statement) == SQLITE_ROW)
      columns.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
  }
  sqlite3_finalize(statement);
  columns_.emplace(key, columns);
  return columns;
}

}  // namespace dao
