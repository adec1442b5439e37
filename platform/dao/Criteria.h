// SPDX-License-Identifier: MIT
// The criteria of a find on a recordset, evaluated on its rows in memory: the text is never handed to
// the database, so no text inside it can change a query.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/automation/Variant.h"

namespace dao {

// Criteria in the engine's expression form, as finds use them: comparisons (=, <>, <, >, <=, >=)
// between fields and literals ('text' with '' for a quote inside, "text", numbers with a decimal
// point), "field Is [Not] Null", And, Or and parentheses. Texts compare without regard to
// case; a comparison with Null is never true. Chains of And and Or may be of any length; parentheses
// nest at most MaxNesting deep.
class Criteria {
 public:
  static constexpr int MaxNesting = 200;

  // Parses the text against the recordset's field names (without regard to case). Raises 3077 for
  // text that is no expression or nests deeper than MaxNesting, and 3070 for a name that is no field.
  Criteria(std::string_view text, const std::vector<std::string>& fields);
  // field = value.
  Criteria(size_t field, automation::Variant value);

  // Raises 3464 when a text is compared with a number.
  bool matches(const std::vector<automation::Variant>& row) const;

 private:
  struct Operand {
    bool isField = false;
    size_t field = 0;
    automation::Variant literal;
  };
  struct Node {
    enum class Kind { Compare, IsNull, And, Or } kind;
    std::string op;  // Compare: "=", "<>", "<", ">", "<=", ">="; IsNull: "not" when negated
    Operand left;
    Operand right;
    std::vector<size_t> terms;  // And, Or: every term of one chain, so a long chain is no deep tree
  };
  friend class CriteriaParser;

  bool evaluate(size_t node, const std::vector<automation::Variant>& row) const;

  std::vector<Node> nodes_;
  size_t root_ = 0;
};

}  // namespace dao
