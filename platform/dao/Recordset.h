// SPDX-License-Identifier: MIT
// A snapshot recordset: every row of the query held in memory, with the engine's cursor rules.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/automation/Variant.h"

namespace dao {

// A reference to a snapshot, or to none (default; use raises 91). Copies share the cursor.
// Positions: before the first row (BOF), on a row, after the last row (EOF); an empty recordset is
// at BOF and EOF at once. A new recordset stands on its first row.
class Recordset {
 public:
  Recordset() = default;
  explicit operator bool() const { return impl_ != nullptr; }

  bool eof() const;
  bool bof() const;
  long recordCount() const;  // all rows of the snapshot

  // Moving past the last row gives EOF, before the first BOF; moving on from there raises 3021, as
  // do MoveFirst and MoveLast on an empty recordset.
  void moveFirst();
  void moveNext();
  void movePrevious();
  void moveLast();

  // The value of a field of the current row: by name without regard to case (the first field of
  // that name) or by index from 0. Null stays Null, distinct from 0 and "". Raises 3265 for an
  // unknown field, 3021 without a current row.
  automation::Variant fields(std::string_view name) const;
  automation::Variant fields(int index) const;
  int fieldCount() const;
  std::string fieldName(int index) const;

  // Moves to the first (next) row that meets the criteria (Criteria.h), searching from the first
  // row (from the row after the current one). Without a match noMatch() is true and the current row
  // stays where it was.
  void findFirst(std::string_view criteria);
  void findNext(std::string_view criteria);
  // The same for "field = value", for values that come from outside.
  void findFirst(std::string_view field, const automation::Variant& value);
  void findNext(std::string_view field, const automation::Variant& value);
  bool noMatch() const;

  // Every later use raises 3704.
  void close();

 private:
  friend class QueryDef;
  struct Impl;
  Recordset(std::vector<std::string> names, std::vector<std::vector<automation::Variant>> rows);
  Impl& live() const;
  std::shared_ptr<Impl> impl_;
};

}  // namespace dao
