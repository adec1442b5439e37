// SPDX-License-Identifier: MIT
#include "platform/dao/Recordset.h"

#include <algorithm>

#include "platform/automation/AutomationError.h"
#include "platform/automation/Object.h"
#include "platform/dao/Criteria.h"
#include "platform/dao/DaoError.h"

namespace dao {
namespace {

// Holds the rows of a finished query and moves a cursor over them. Copies of a Recordset share one
// Impl, so a move, a search or a close through one copy shows in the others. The move methods
// change position directly, the find methods build a Criteria and leave the scan to Impl::find,
// and field values are read through current(), which refuses a position off the rows.
constexpr std::string_view kSource = "DAO.Recordset";

}  // namespace

struct Recordset::Impl {
  std::vector<std::string> names;
  // A row needs one value per entry in names: fields() checks an index against names alone before
  // it reads the row.
  std::vector<std::vector<automation::Variant>> rows;
  long position = 0;  // -1 before the first row, rows.size() after the last
  bool noMatch = false;
  bool closed = false;

  long count() const { return static_cast<long>(rows.size()); }
  bool bof() const { return rows.empty() || position < 0; }
  bool eof() const { return rows.empty() || position >= count(); }

  const std::vector<automation::Variant>& current() const {
    if (bof() || eof()) raiseDao(err::NoCurrentRecord, kSource);
    return rows[static_cast<size_t>(position)];
  }

  int fieldIndex(std::string_view name) const {
    for (size_t i = 0; i < names.size(); ++i)
      if (automation::equalsNoCase(names[i], name)) return static_cast<int>(i);
    raiseDao(err::ItemNotFound, kSource);
  }

  // Scans forward to the last row. A failed search leaves position alone, and noMatch then keeps
  // its value until the next search, since moves do not touch it.
  void find(const Criteria& criteria, long from) {
    for (long i = std::max(from, 0L); i < count(); ++i) {
      if (criteria.matches(rows[static_cast<size_t>(i)])) {
        position = i;
        noMatch = false;
        return;
      }
    }
    noMatch = true;
  }
};

Recordset::Recordset(std::vector<std::string> names, std::vector<std::vector<automation::Variant>> rows)
    : impl_(std::make_shared<Impl>()) {
  impl_->names = std::move(names);
  impl_->rows = std::move(rows);
}

Recordset::Impl& Recordset::live() const {
  if (!impl_) automation::raise(automation::err::ObjectNotSet, std::string(kSource));
  if (impl_->closed) raiseDao(err::ObjectClosed, kSource);
  return *impl_;
}

bool Recordset::eof() const {
  return live().eof();
}
bool Recordset::bof() const {
  return live().bof();
}
long Recordset::recordCount() const {
  return live().count();
}

void Recordset::moveFirst() {
  Impl& r = live();
  if (r.rows.empty()) raiseDao(err::NoCurrentRecord, kSource);
  r.position = 0;
}

void Recordset::moveLast() {
  Impl& r = live();
  if (r.rows.empty()) raiseDao(err::NoCurrentRecord, kSource);
  r.position = r.count() - 1;
}

void Recordset::moveNext() {
  Impl& r = live();
  // With three rows, position may go from 2 to 3, which is EOF; a further call raises. From -1 it
  // returns to row 0.
  if (r.eof()) raiseDao(err::NoCurrentRecord, kSource);
  ++r.position;
}

void Recordset::movePrevious() {
  Impl& r = live();
  if (r.bof()) raiseDao(err::NoCurrentRecord, kSource);
  --r.position;
}

automation::Variant Recordset::fields(std::string_view name) const {
  const Impl& r = live();
  // The name is looked up first, so an unknown field raises ItemNotFound even without a current
  // row.
  int index = r.fieldIndex(name);
  return r.current()[static_cast<size_t>(index)];
}

automation::Variant Recordset::fields(int index) const {
  const Impl& r = live();
  if (index < 0 || index >= static_cast<int>(r.names.size())) raiseDao(err::ItemNotFound, kSource);
  return r.current()[static_cast<size_t>(index)];
}

int Recordset::fieldCount() const {
  return static_cast<int>(live().names.size());
}

std::string Recordset::fieldName(int index) const {
  const Impl& r = live();
  if (index < 0 || index >= static_cast<int>(r.names.size())) raiseDao(err::ItemNotFound, kSource);
  return r.names[static_cast<size_t>(index)];
}

void Recordset::findFirst(std::string_view criteria) {
  Impl& r = live();
  r.find(Criteria(criteria, r.names), 0);
}

void Recordset::findNext(std::string_view criteria) {
  Impl& r = live();
  // Before the first row position is -1, so the search starts at row 0; on the last of three rows
  // it starts at 3 and finds nothing. Criteria that raise do so before the cursor or noMatch
  // changes.
  r.find(Criteria(criteria, r.names), r.position + 1);
}

void Recordset::findFirst(std::string_view field, const automation::Variant& value) {
  Impl& r = live();
  r.find(Criteria(static_cast<size_t>(r.fieldIndex(field)), value), 0);
}

void Recordset::findNext(std::string_view field, const automation::Variant& value) {
  Impl& r = live();
  r.find(Criteria(static_cast<size_t>(r.fieldIndex(field)), value), r.position + 1);
}

bool Recordset::noMatch() const {
  return live().noMatch;
}

void Recordset::close() {
  live().closed = true;
}

}  // namespace dao
