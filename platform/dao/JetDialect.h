// SPDX-License-Identifier: MIT
// Query texts in the database engine's dialect, turned into SQLite's where the two differ.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dao {

// The columns of a table or view, in order; empty when there is no such table or view.
using ColumnsOf = std::function<std::vector<std::string>(std::string_view table)>;
// The columns of a table's primary key, in key order; empty for a view or a table without one.
using KeyColumnsOf = std::function<std::vector<std::string>(std::string_view table)>;

// Translates one statement:
// - "SELECT DISTINCTROW" gives each combination of rows of the tables whose columns are selected once,
//   however many rows of the other joined tables match it (the other tables only filter): the
//   statement is grouped by the primary key of each of those tables (no two of its rows are alike),
//   or by every column of one without a key.
// - "double-quoted" texts are text literals, as the engine reads them, not names.
// Everything else passes unchanged; text columns compare without regard to case through their
// declared collation. Raises the engine's syntax error for an unterminated quote.
std::string translateJetSql(std::string_view sql, const ColumnsOf& columnsOf, const KeyColumnsOf& keyOf = {});

}  // namespace dao
