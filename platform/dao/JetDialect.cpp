// SPDX-License-Identifier: MIT
#include "platform/dao/JetDialect.h"

#include <optional>

#include "platform/automation/Object.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/SqlTokens.h"

namespace dao {
namespace {

using Tokens = std::vector<SqlToken>;
// Rewrites a query of the engine's dialect for SQLite, changing only a DISTINCTROW after the
// leading SELECT and texts in double quotes. planDistinctRow works out from the tokens what
// replaces the keyword, which GROUP BY clause is added and where, asking the callbacks for columns
// and keys. translateJetSql then copies the original text piece by piece and puts the changes in
// on the way. Token offsets refer to that original text, so it must not change between the steps.
constexpr std::string_view kSource = "DAO.QueryDef";

struct TableRef {
  std::string name;
  std::string alias;  // the name when the query gives none
  std::vector<std::string> columns;
};

// Words that can follow a table name and must not pass for its alias, such as INNER in FROM a
// INNER JOIN b.
bool isClauseWord(const SqlToken& t) {
  for (std::string_view w : {"ON", "INNER", "LEFT", "RIGHT", "FULL", "OUTER", "CROSS", "JOIN", "NATURAL",
                             "WHERE", "GROUP", "ORDER", "HAVING", "UNION", "LIMIT", "AS", "USING"})
    if (t.isWord(w)) return true;
  return false;
}

// Index of the first top-level token (outside parentheses) at or after `from` for which `match`
// holds; tokens.size() when there is none.
template <class Match>
size_t findTopLevel(const Tokens& tokens, size_t from, Match match) {
  int depth = 0;
  for (size_t i = from; i < tokens.size(); ++i) {
    if (tokens[i].isSymbol("(")) ++depth;
    if (tokens[i].isSymbol(")")) --depth;
    // The depth is updated first, so the parenthesis that closes back to depth 0 is itself offered
    // to match, while an opening one is not.
    if (depth == 0 && match(tokens[i])) return i;
  }
  return tokens.size();
}

// The tables and views named in the FROM clause, tokens [begin, end).
std::vector<TableRef> tablesOfFrom(const Tokens& tokens, size_t begin, size_t end,
                                   const ColumnsOf& columnsOf) {
  std::vector<TableRef> tables;
  for (size_t i = begin + 1; i < end; ++i) {
    const SqlToken& before = tokens[i - 1];
    // An opening parenthesis counts because joins may be nested, as in FROM (a INNER JOIN b ON
    // ...) INNER JOIN c.
    bool startsTable =
        before.isWord("FROM") || before.isWord("JOIN") || before.isSymbol(",") || before.isSymbol("(");
    // In ON (a.id = b.id) the a after the parenthesis is a qualifier, which the dot behind it
    // shows.
    bool nextIsDotOrCall = i + 1 < end && (tokens[i + 1].isSymbol(".") || tokens[i + 1].isSymbol("("));
    if (!startsTable || !tokens[i].isName() || nextIsDotOrCall) continue;
    std::vector<std::string> columns = columnsOf(tokens[i].text);
    // A name without columns is no known table and is passed over here without an error.
    if (columns.empty()) continue;
    TableRef table{tokens[i].text, tokens[i].text, std::move(columns)};
    size_t a = i + 1;
    if (a < end && tokens[a].isWord("AS")) ++a;
    if (a < end && tokens[a].isName() && !isClauseWord(tokens[a])) table.alias = tokens[a].text;
    tables.push_back(std::move(table));
  }
  return tables;
}

// The first match in FROM order wins: in a self-join of t as a and b, the qualifier t gives a.
std::optional<size_t> tableNamed(const std::vector<TableRef>& tables, std::string_view qualifier) {
  for (size_t t = 0; t < tables.size(); ++t)
    if (automation::equalsNoCase(tables[t].alias, qualifier) ||
        automation::equalsNoCase(tables[t].name, qualifier))
      return t;
  return std::nullopt;
}

std::optional<size_t> tableWithColumn(const std::vector<TableRef>& tables, std::string_view column) {
  for (size_t t = 0; t < tables.size(); ++t)
    for (const std::string& c : tables[t].columns)
      if (automation::equalsNoCase(c, column)) return t;
  return std::nullopt;
}

// Which tables the select list [begin, end) takes columns from.
std::vector<bool> contributingTables(const Tokens& tokens, size_t begin, size_t end,
                                     const std::vector<TableRef>& tables) {
  std::vector<bool> used(tables.size(), false);
  auto use = [&](std::optional<size_t> t) {
    if (t) used[*t] = true;
  };
  for (size_t i = begin; i < end; ++i) {
    const SqlToken& t = tokens[i];
    bool qualified = i + 2 < end && tokens[i + 1].isSymbol(".");
    // Only a star that starts a list item stands for all columns, not the one in Count(*) or in x
    // * y.
    if (t.isSymbol("*") && (i == begin || tokens[i - 1].isSymbol(","))) {
      used.assign(tables.size(), true);
    } else if (t.isName() && qualified) {
      use(tableNamed(tables, t.text));
      // Skips the dot and the column, or the column would be looked up again without its
      // qualifier. With the qualifier at 5, i becomes 7 and the loop goes on at 8.
      i += 2;
    } else if (t.isName() && !(i + 1 < end && tokens[i + 1].isSymbol("(")) &&
               !(i > begin && tokens[i - 1].isWord("AS"))) {
      use(tableWithColumn(tables, t.text));
    }
  }
  return used;
}

std::string quoteName(std::string_view name) {
  std::string quoted = "\"";
  for (char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// Doubles each single quote, so the value cannot end the literal early: it's becomes 'it''s'.
std::string textLiteral(std::string_view value) {
  std::string literal = "'";
  for (char c : value) literal += c == '\'' ? std::string("''") : std::string(1, c);
  return literal + "'";
}

struct DistinctRow {
  size_t keyword;           // index of the DISTINCTROW token
  std::string replacement;  // what stands in its place ("" or "DISTINCT")
  size_t groupAt;           // offset where the GROUP BY clause goes
  std::string groupBy;      // "" when none is added
};

std::optional<DistinctRow> planDistinctRow(std::string_view sql, const Tokens& tokens,
                                           const ColumnsOf& columnsOf, const KeyColumnsOf& keyOf) {
  if (tokens.size() < 2 || !tokens[0].isWord("SELECT") || !tokens[1].isWord("DISTINCTROW"))
    return std::nullopt;
  // These defaults drop the keyword and add no clause, which is what the early returns below hand
  // back.
  DistinctRow plan{1, "", sql.size(), ""};
  size_t from = findTopLevel(tokens, 2, [](const SqlToken& t) { return t.isWord("FROM"); });
  if (from == tokens.size()) return plan;
  auto endsFrom = [](const SqlToken& t) {
    return t.isWord("WHERE") || t.isWord("GROUP") || t.isWord("HAVING") || t.isWord("ORDER") ||
           t.isWord("UNION") || t.isWord("LIMIT") || t.isSymbol(";");
  };
  size_t fromEnd = findTopLevel(tokens, from + 1, endsFrom);
  if (findTopLevel(tokens, from + 1, [](const SqlToken& t) { return t.isWord("GROUP"); }) != tokens.size())
    return plan;  // already grouped: its rows are distinct by their groups
  std::vector<TableRef> tables = tablesOfFrom(tokens, from, fromEnd, columnsOf);
  std::vector<bool> used = contributingTables(tokens, 2, from, tables);
  for (size_t t = 0; t < tables.size(); ++t) {
    // A table that gives no column to the select list must not split the groups: with only a's
    // columns selected from a join of a and b, a row of a with three matches in b comes out once.
    if (!used[t]) continue;
    // Grouping by the key gives the same groups as by every column, at a fraction of the work.
    const std::vector<std::string> key = keyOf ? keyOf(tables[t].name) : std::vector<std::string>{};
    // The key is looked up by the table's name, but the columns are qualified by its alias: orders
    // AS o with the key id gives "o"."id". Without a key, all columns are used.
    for (const std::string& column : key.empty() ? tables[t].columns : key)
      plan.groupBy +=
          (plan.groupBy.empty() ? "" : ", ") + quoteName(tables[t].alias) + "." + quoteName(column);
  }
  // No table contributes, as with a list of constants, so there is nothing to group by and
  // DISTINCT compares the output rows instead.
  if (plan.groupBy.empty()) {
    plan.replacement = "DISTINCT";
    return plan;
  }
  // GROUP BY has to stand after WHERE but before ORDER BY and LIMIT. If none of these tokens
  // follows, groupAt stays at the end of the text.
  size_t tail = findTopLevel(tokens, fromEnd, [](const SqlToken& t) {
    return t.isWord("ORDER") || t.isWord("LIMIT") || t.isSymbol(";");
  });
  if (tail < tokens.size()) plan.groupAt = tokens[tail].begin;
  return plan;
}

}  // namespace

std::string translateJetSql(std::string_view sql, const ColumnsOf& columnsOf, const KeyColumnsOf& keyOf) {
  Tokens tokens = tokenizeSql(sql, kSource, err::SyntaxErrorInQuery);
  std::optional<DistinctRow> distinctRow = planDistinctRow(sql, tokens, columnsOf, keyOf);
  std::string out;
  // Offset in sql up to which the text has been dealt with, either copied or replaced.
  size_t copied = 0;
  // True from the start when there is no clause to add, so copyUpTo does not touch an empty
  // distinctRow.
  bool grouped = !distinctRow || distinctRow->groupBy.empty();
  auto copyUpTo = [&](size_t offset) {
    // Puts the clause in once, when copying first reaches its place, then goes on with the text
    // behind it. The spaces keep it apart from its neighbours.
    if (!grouped && distinctRow->groupAt <= offset) {
      out.append(sql.substr(copied, distinctRow->groupAt - copied));
      out += " GROUP BY " + distinctRow->groupBy + " ";
      copied = distinctRow->groupAt;
      grouped = true;
    }
    out.append(sql.substr(copied, offset - copied));
    copied = offset;
  };
  for (size_t i = 0; i < tokens.size(); ++i) {
    const SqlToken& t = tokens[i];
    if (distinctRow && i == distinctRow->keyword) {
      copyUpTo(t.begin);
      out += distinctRow->replacement;
      copied = t.end;
    } else if (t.kind == SqlToken::Kind::Text && t.quote == '"') {
      // SQLite takes double quotes for a name first, so a text has to be written in single quotes.
      copyUpTo(t.begin);
      out += textLiteral(t.text);
      copied = t.end;
    }
  }
  // Copies the rest and also adds a clause that belongs at the very end, since groupAt then equals
  // this offset.
  copyUpTo(sql.size());
  return out;
}

}  // namespace dao
