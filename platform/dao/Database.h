// SPDX-License-Identifier: MIT
// A database opened read-only, the engine's way: query definitions are made on it, recordsets are
// opened from them.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/dao/QueryDef.h"

namespace dao {

class Connection;

// A reference to an open database, or to none (default): like an object variable, copies refer to
// the same database, and use of an empty reference raises 91.
class Database {
 public:
  Database() = default;
  explicit operator bool() const { return connection_ != nullptr; }
  // Copies of one reference are equal; two openings of one file are not.
  bool operator==(const Database& other) const { return connection_ == other.connection_; }
  // Refers to a database that is not closed.
  bool isOpen() const;

  // An unnamed, temporary query definition. The text is the engine's dialect (JetDialect.h) with "?"
  // (or ":name") where values are bound; outside text is always bound, never pasted in. Raises the
  // engine's error for a missing table (3078), an unknown column (3061), a syntax error (3075) or a
  // second statement (3142); 3704 once the database is closed.
  QueryDef createQueryDef(std::string_view sql) const;

  // True when the database holds a table or view of that name (without regard to case).
  bool hasTable(std::string_view name) const;

  // Recordsets already opened stay readable.
  void close();

  // The path the database was opened with.
  std::string name() const;

 private:
  friend Database openDatabase(const std::filesystem::path& path);
  std::shared_ptr<Connection> connection_;
};

// Opens the file read-only and shared: other processes may read it at the same time, nothing here
// can write it. A missing file raises 3024 "Couldn't find file '<path>'.", a file that is no
// database 3343, an unreadable one 3051.
Database openDatabase(const std::filesystem::path& path);

}  // namespace dao
