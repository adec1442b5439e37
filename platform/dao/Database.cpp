// SPDX-License-Identifier: MIT
#include "platform/dao/Database.h"

#include "platform/automation/AutomationError.h"
#include "platform/dao/Connection.h"
#include "platform/dao/DaoError.h"

namespace dao {
namespace {

constexpr std::string_view kSource = "DAO.Database";

}  // namespace

Database openDatabase(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) raiseDao(err::CouldNotFindFile, kSource, path.string());
  sqlite3* db = nullptr;
  int code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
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
