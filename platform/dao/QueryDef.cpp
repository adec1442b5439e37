// SPDX-License-Identifier: MIT
#include "platform/dao/QueryDef.h"

#include <algorithm>
#include <limits>

#include "platform/automation/AutomationError.h"
#include "platform/dao/Connection.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/JetDialect.h"

namespace dao {
namespace {

// Compiles one query text into a SQLite statement, binds values to its parameters and runs it into
// an in-memory Recordset. The constructor translates the text before SQLite compiles it and sets
// up one flag per parameter position. Both setParameter forms end in Impl::bind, which sets the
// flag that openRecordset checks before it steps through the rows. Copies of a QueryDef share one
// Impl, so a binding or a close through one copy shows in the others.
constexpr std::string_view kSource = "DAO.QueryDef";

bool onlyBlanksOrSemicolons(const char* tail) {
  for (; tail && *tail; ++tail)
    if (*tail != ' ' && *tail != '\t' && *tail != '\r' && *tail != '\n' && *tail != ';') return false;
  return true;
}

automation::Variant columnValue(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
      return automation::Variant::null();
    case SQLITE_INTEGER: {
      sqlite3_int64 value = sqlite3_column_int64(statement, column);
      // SQLite integers have 64 bits: 7 stays a 32-bit value, while 3000000000 becomes a Double,
      // which holds whole numbers exactly up to 2^53.
      if (value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max())
        return automation::Variant(static_cast<int32_t>(value));
      return automation::Variant(static_cast<double>(value));
    }
    case SQLITE_FLOAT:
      return automation::Variant(sqlite3_column_double(statement, column));
    default: {
      // Text and blobs are both taken by byte count, so embedded zero bytes survive. SQLite gives
      // a null pointer for an empty blob, hence the fallback.
      const char* text = reinterpret_cast<const char*>(sqlite3_column_blob(statement, column));
      return automation::Variant(
          std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, column))));
    }
  }
}

int bindValue(sqlite3_stmt* statement, int position, const automation::Variant& value) {
  using automation::VarType;
  switch (value.type()) {
    case VarType::Empty:
    case VarType::Null:
      return sqlite3_bind_null(statement, position);
    case VarType::Boolean:
      return sqlite3_bind_int(statement, position, value.toBool() ? -1 : 0);
    case VarType::Integer:
    case VarType::Long:
      return sqlite3_bind_int(statement, position, value.toLong());
    case VarType::Double:
      return sqlite3_bind_double(statement, position, value.toDouble());
    case VarType::String: {
      std::string text = value.toString();
      // SQLITE_TRANSIENT makes SQLite copy the bytes, because text is destroyed when this case
      // ends.
      return sqlite3_bind_text(statement, position, text.data(), static_cast<int>(text.size()),
                               SQLITE_TRANSIENT);
    }
    case VarType::Object:
      break;
  }
  automation::raise(automation::err::TypeMismatch, std::string(kSource));
}

}  // namespace

struct QueryDef::Impl {
  std::shared_ptr<Connection> connection;
  sqlite3_stmt* statement = nullptr;
  std::string sql;
  std::vector<bool> bound;
  bool closed = false;

  // Runs before the members are destroyed, so the connection is still held while the statement is
  // finalized; a null statement is a no-op.
  ~Impl() { sqlite3_finalize(statement); }

  void bind(int position, const automation::Variant& value) {
    if (position < 1 || position > static_cast<int>(bound.size())) raiseDao(err::ItemNotFound, kSource);
    int code = bindValue(statement, position, value);
    if (code != SQLITE_OK) raiseSqlite(connection->handle(), code, kSource);
    bound[static_cast<size_t>(position - 1)] = true;
  }
};

QueryDef::QueryDef(std::shared_ptr<Connection> connection, std::string_view sql)
    : impl_(std::make_shared<Impl>()) {
  Impl& q = *impl_;
  q.connection = std::move(connection);
  q.sql = std::string(sql);
  std::string translated = translateJetSql(
      sql, [&q](std::string_view table) { return q.connection->columnsOf(table); },
      [&q](std::string_view table) { return q.connection->keyColumnsOf(table); });
  const char* tail = nullptr;
  sqlite3* db = q.connection->handle();
  int code =
      sqlite3_prepare_v2(db, translated.c_str(), static_cast<int>(translated.size()), &q.statement, &tail);
  if (code != SQLITE_OK) raiseSqlite(db, code, kSource);
  // A text of blanks or comments alone compiles without an error but yields no statement.
  if (!q.statement) raiseDao(err::SyntaxErrorInQuery, kSource, sql);
  // SQLite compiles just the first statement and leaves tail pointing into translated, so "SELECT
  // 1; SELECT 2" is refused here. impl_ already owns the statement and finalizes it when this
  // raises.
  if (!onlyBlanksOrSemicolons(tail)) raiseDao(err::CharactersAfterEnd, kSource);
  // SQLite reports the highest parameter position, so "?2" alone gives two flags, and both must be
  // set.
  q.bound.assign(static_cast<size_t>(sqlite3_bind_parameter_count(q.statement)), false);
}

QueryDef::Impl& QueryDef::live() const {
  if (!impl_) automation::raise(automation::err::ObjectNotSet, std::string(kSource));
  if (impl_->closed || impl_->connection->closed()) raiseDao(err::ObjectClosed, kSource);
  return *impl_;
}

void QueryDef::setParameter(int index, const automation::Variant& value) {
  live().bind(index + 1, value);
}

void QueryDef::setParameter(std::string_view name, const automation::Variant& value) {
  Impl& q = live();
  // The empty prefix comes first so that a name given as ":id" is found as it stands; "id" goes on
  // to try ":id", "@id" and "$id", and the first hit wins.
  for (std::string_view prefix : {"", ":", "@", "$"}) {
    std::string full = std::string(prefix) + std::string(name);
    int position = sqlite3_bind_parameter_index(q.statement, full.c_str());
    if (position > 0) return q.bind(position, value);
  }
  raiseDao(err::ItemNotFound, kSource);
}

int QueryDef::parameterCount() const {
  return static_cast<int>(live().bound.size());
}

Recordset QueryDef::openRecordset() {
  Impl& q = live();
  long missing = std::count(q.bound.begin(), q.bound.end(), false);
  if (missing > 0) raiseDao(err::TooFewParameters, kSource, std::to_string(missing));
  sqlite3_reset(q.statement);
  int columns = sqlite3_column_count(q.statement);
  std::vector<std::string> names;
  for (int c = 0; c < columns; ++c) names.emplace_back(sqlite3_column_name(q.statement, c));
  std::vector<std::vector<automation::Variant>> rows;
  int code;
  while ((code = sqlite3_step(q.statement)) == SQLITE_ROW) {
    std::vector<automation::Variant>& row = rows.emplace_back();
    for (int c = 0; c < columns; ++c) row.push_back(columnValue(q.statement, c));
  }
  // Resetting lets parameters be bound again, which SQLite refuses while a statement is part-way
  // through, and it keeps the present bindings for another run. The code from the last step is
  // kept for the check below.
  sqlite3_reset(q.statement);
  if (code != SQLITE_DONE) raiseSqlite(q.connection->handle(), code, kSource);
  return Recordset(std::move(names), std::move(rows));
}

void QueryDef::close() {
  live().closed = true;
}

const std::string& QueryDef::sql() const {
  return live().sql;
}

}  // namespace dao
