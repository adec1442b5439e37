// SPDX-License-Identifier: MIT
// The dialect translation as text, with a schema given by the test.
#include "platform/dao/JetDialect.h"

#include <gtest/gtest.h>

#include "platform/automation/Object.h"

namespace dao {
namespace {

// Hands the translator a small schema and compares the whole SQL text it returns, character for
// character. columnsOf answers for tables a and b in any letter case and gives an empty list for
// other names. Both tests pass it to translateJetSql as a callback; the second adds a key
// callback, which changes what the GROUP BY lists. The queries are compared as text and are not
// run.
std::vector<std::string> columnsOf(std::string_view table) {
  if (automation::equalsNoCase(table, "a")) return {"id", "name"};
  if (automation::equalsNoCase(table, "b")) return {"id", "area"};
  return {};
}

TEST(JetDialectTest, TranslatesWhereTheDialectsDiffer) {
  struct Case {
    const char* name;
    const char* jet;
    const char* sqlite;
  } cases[] = {
      {"plain text passes unchanged", "SELECT name FROM a WHERE id = ? ORDER BY name",
       "SELECT name FROM a WHERE id = ? ORDER BY name"},
      {"grouped by the selected table, before the order",
       "SELECT DISTINCTROW a.name FROM a INNER JOIN b ON a.id = b.id ORDER BY a.name",
       "SELECT  a.name FROM a INNER JOIN b ON a.id = b.id  GROUP BY \"a\".\"id\", \"a\".\"name\" ORDER BY "
       "a.name"},
      {"grouped at the end without an order", "select distinctrow x.name from a x, b where x.id = b.id",
       "select  x.name from a x, b where x.id = b.id GROUP BY \"x\".\"id\", \"x\".\"name\" "},
      {"every table for *", "SELECT DISTINCTROW * FROM a JOIN b USING (id)",
       "SELECT  * FROM a JOIN b USING (id) GROUP BY \"a\".\"id\", \"a\".\"name\", \"b\".\"id\", "
       "\"b\".\"area\" "},
      {"no table column selected", "SELECT DISTINCTROW 1 FROM a", "SELECT DISTINCT 1 FROM a"},
      {"double-quoted text", "SELECT * FROM b WHERE area = \"V'N\"", "SELECT * FROM b WHERE area = 'V''N'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The match is exact, so the double space left where DISTINCTROW stood and the space after a
    // closing GROUP BY belong to the expected text.
    EXPECT_EQ(translateJetSql(c.jet, columnsOf), c.sqlite);
  }
}

// A key shortens the grouping: for a alone it is "a"."id", where the test without keys expects id
// and name. In the second case b has no key and is listed with both columns, while a adds just its
// id under the alias x.
TEST(JetDialectTest, DistinctRowGroupsByTheKeyOfATableThatHasOne) {
  // An empty list means that the table has no key; its columns then come from columnsOf.
  auto keyOf = [](std::string_view table) {
    return automation::equalsNoCase(table, "a") ? std::vector<std::string>{"id"} : std::vector<std::string>{};
  };
  struct Case {
    const char* name;
    const char* jet;
    const char* sqlite;
  } cases[] = {
      {"the keyed table by its key",
       "SELECT DISTINCTROW a.name FROM a INNER JOIN b ON a.id = b.id ORDER BY a.name",
       "SELECT  a.name FROM a INNER JOIN b ON a.id = b.id  GROUP BY \"a\".\"id\" ORDER BY a.name"},
      {"a table without a key by every column", "SELECT DISTINCTROW b.area, x.name FROM b, a x",
       "SELECT  b.area, x.name FROM b, a x GROUP BY \"b\".\"id\", \"b\".\"area\", \"x\".\"id\" "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(translateJetSql(c.jet, columnsOf, keyOf), c.sqlite);
  }
}

}  // namespace
}  // namespace dao
