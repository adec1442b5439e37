// SPDX-License-Identifier: MIT
#include "platform/dao/Database.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/automation/AutomationError.h"
#include "platform/dao/Connection.h"
#include "platform/dao/DaoError.h"

namespace dao {
namespace {

constexpr std::string_view kSource = "DAO.Database";

// The engine's file layer takes paths up to a length of its own (512 bytes on Linux), far below what
// the file system allows.
bool beyondEnginePathLength(const std::filesystem::path& path) {
  const sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
  return files &&
         std::filesystem::absolute(path).native().size() >= static_cast<std::size_t>(files->mxPathname);
}

// A file under a longer path is read whole and served from memory, read-only: the program only ever
// reads its databases, and they are small.
int openInMemory(const std::filesystem::path& path, sqlite3** db) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!in.good() && !in.eof()) return SQLITE_CANTOPEN;
  int code = sqlite3_open_v2(":memory:", db, SQLITE_OPEN_READWRITE, nullptr);
  if (code != SQLITE_OK) return code;
  auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size() ? bytes.size() : 1));
  if (!copy) return SQLITE_NOMEM;
  std::copy(bytes.begin(), bytes.end(), copy);
  return sqlite3_deserialize(*db, "main", copy, static_cast<sqlite3_int64>(bytes.size()),
                             static_cast<sqlite3_int64>(bytes.size()),
                             SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY);
}

}  // namespace

Database openDatabase(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) raiseDao(err::CouldNotFindFile, kSource, path.string());
  sqlite3* db = nullptr;
  int code = beyondEnginePathLength(path) ? openInMemory(path, &db)
                                          : sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  auto connection = std::make_shared<Connection>(db, path.string());
  if (code != SQLITE_OK) raiseDao(err::CannotOpenFile, kSource, path.string());
  // The first read of the schema tells a database from any other file.
  code = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
  if ((code & 0xff) == SQLITE_NOTADB) raiseDao(err::UnrecognizedFormat, kSource, path.string());
  if (code != SQLITE_OK) raiseDao(err::CannotOpenFile, kSource, path.string());
  Database database;
  database.connection_ = std::move(connection);
  return database;
}

QueryDef Database::createQueryDef(std::string_view sql) const {
  if (!connection_) automation::raise(automation::err::ObjectNotSet, std::string(kSource));
  if (connection_->closed()) raiseDao(err::ObjectClosed, kSource);
  return QueryDef(connection_, sql);
}

bool Database::isOpen() const {
  return connection_ && !connection_->closed();
}

bool Database::hasTable(std::string_view name) const {
  if (!connection_) automation::raise(automation::err::ObjectNotSet, std::string(kSource));
  if (connection_->closed()) raiseDao(err::ObjectClosed, kSource);
  return !connection_->columnsOf(name).empty();
}

void Database::close() {
  if (!connection_) automation::raise(automation::err::ObjectNotSet, std::string(kSource));
  connection_->close();
}

std::string Database::name() const {
  if (!connection_) automation::raise(automation::err::ObjectNotSet, std::string(kSource));
  return connection_->path();
}

}  // namespace dao
