// SPDX-License-Identifier: MIT
// The open SQLite file behind a Database and its query definitions (internal to the dao layer).
#pragma once

#include <sqlite3.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace dao {

class Connection {
 public:
  Connection(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  sqlite3* handle() const { return db_; }
  const std::string& path() const { return path_; }
  bool closed() const { return closed_; }
  // Closes the file; query definitions made on it can no longer open recordsets.
  void close();

  // Columns of a table or view, as the schema declares them; empty for an unknown name.
  std::vector<std::string> columnsOf(std::string_view table);
  // The primary key's columns in key order; empty for a view or a table without a key.
  std::vector<std::string> keyColumnsOf(std::string_view table);

 private:
  sqlite3* db_;
  std::string path_;
  bool closed_ = false;
  std::map<std::string, std::vector<std::string>> columns_;
  std::map<std::string, std::vector<std::string>> keys_;
};

}  // namespace dao
