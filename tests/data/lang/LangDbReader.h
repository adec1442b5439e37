// SPDX-License-Identifier: MIT
// Reads the built language database read-only, straight through SQLite, for the tests.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace langdb {

// The twelve language columns, in the table's order.
inline constexpr std::array<std::string_view, 12> kLanguages = {"ENG", "FRE", "SWE", "GER", "POR", "DAN",
                                                                "DUT", "SPA", "POL", "ITA", "CZE", "FIN"};

// Element id of a text id: its row key in tblContentMatrix.
inline constexpr int elementId(int textId) {
  return textId + 1500;
}

// One row: the texts in the order of kLanguages; a Null cell is std::nullopt.
using TextRow = std::array<std::optional<std::string>, 12>;

class LangDbReader {
 public:
  explicit LangDbReader(const std::string& path);
  ~LangDbReader();
  LangDbReader(const LangDbReader&) = delete;
  LangDbReader& operator=(const LangDbReader&) = delete;

  bool isOpen() const { return db_ != nullptr; }
  const std::string& error() const { return error_; }

  // Column names of tblContentMatrix, in table order.
  std::string columns() const;
  // Every row, keyed by text id (element id - 1500).
  std::map<int, TextRow> rowsByTextId() const;

 private:
  sqlite3* db_ = nullptr;
  std::string error_;
};

// What a text id lacks in rows: "" when its row has a text in every language, else "no row" or the
// codes of the empty or Null columns.
std::string missingTexts(const std::map<int, TextRow>& rows, int textId);

// The program folder's Lang.db, as the build lays it.
std::string builtLangDbPath();

}  // namespace langdb
