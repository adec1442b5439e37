// SPDX-License-Identifier: MIT
// A temporary query definition: one statement with its bound parameters, opened as snapshots.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/automation/Variant.h"
#include "platform/dao/Recordset.h"

namespace dao {

class Connection;

class QueryDef {
 public:
  QueryDef() = default;  // no query definition; use raises 91
  explicit operator bool() const { return impl_ != nullptr; }

  // Binds the value of the `index`-th parameter (from 0, in the order of the "?" in the text), or of
  // the parameter ":name", "@name" or "$name". The value keeps its kind: Null, a number, a text.
  // Raises 3265 for a parameter the text does not have.
  void setParameter(int index, const automation::Variant& value);
  void setParameter(std::string_view name, const automation::Variant& value);
  int parameterCount() const;

  // Runs the statement and keeps all its rows: a snapshot that later changes cannot touch. Raises
  // 3061 "Too few parameters. Expected n." while parameters are unbound, 3704 once closed.
  Recordset openRecordset();

  void close();

  // The text as given.
  const std::string& sql() const;

 private:
  friend class Database;
  QueryDef(std::shared_ptr<Connection> connection, std::string_view sql);
  struct Impl;
  Impl& live() const;
  std::shared_ptr<Impl> impl_;
};

}  // namespace dao
