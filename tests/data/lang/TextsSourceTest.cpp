// SPDX-License-Identifier: MIT
// The source table data/lang/texts.tsv: the layout that the database build and a reviewer rely on.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/data/lang/LangDbReader.h"

namespace {

std::vector<std::string> splitOnTabs(const std::string& line) {
  // Starting with one field makes n tabs give n + 1 fields, empty ones included.
  std::vector<std::string> fields(1);
  for (char c : line) {
    if (c == '\t')
      fields.emplace_back();
    else
      fields.back() += c;
  }
  return fields;
}

// In a field a backslash starts one of the escapes \t, \n or \\; anything else is a broken escape.
bool escapesAreWhole(const std::string& field) {
  for (size_t i = 0; i < field.size(); ++i) {
    if (field[i] != '\\') continue;
    if (i + 1 == field.size()) return false;
    // Stepping over the escaped character keeps the second backslash of a pair from starting an
    // escape of its own.
    const char next = field[++i];
    if (next != 't' && next != 'n' && next != '\\') return false;
  }
  return true;
}

std::vector<std::string> sourceLines() {
  // Binary mode keeps carriage returns, which the test below looks for.
  std::ifstream in(std::string(SOURCE_FOLDER) + "/data/lang/texts.tsv", std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(TextsSource, OneRowPerTextInElementIdOrderWithWholeFields) {
  const std::vector<std::string> lines = sourceLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "ElementID\tENG\tFRE\tSWE\tGER\tPOR\tDAN\tDUT\tSPA\tPOL\tITA\tCZE\tFIN");
  long previous = 0;
  for (size_t n = 1; n < lines.size(); ++n) {
    const std::string& line = lines[n];
    SCOPED_TRACE("line " + std::to_string(n + 1) + ": " + line);
    EXPECT_EQ(line.find('\r'), std::string::npos) << "carriage return";
    const std::vector<std::string> fields = splitOnTabs(line);
    ASSERT_EQ(fields.size(), 13u) << "a stray or missing tab";
    const long elementId = std::stol(fields[0]);
    // stol stops at the first non-digit and accepts leading zeros; the way back to text shows
    // both, as "0123" gives "123".
    EXPECT_EQ(std::to_string(elementId), fields[0]);
    EXPECT_GT(elementId, previous) << "rows out of order or twice";
    previous = elementId;
    for (const std::string& field : fields) EXPECT_TRUE(escapesAreWhole(field)) << field;
  }
}

TEST(TextsSource, TheBuiltDatabaseHoldsEveryRow) {
  langdb::LangDbReader db(langdb::builtLangDbPath());
  ASSERT_TRUE(db.isOpen()) << db.error();
  // One is taken off for the header line.
  EXPECT_EQ(db.rowsByTextId().size(), sourceLines().size() - 1);
}

}  // namespace
