// SPDX-License-Identifier: MIT
#include "platform/dao/Criteria.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "platform/automation/Object.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/SqlTokens.h"

namespace dao {
namespace {

// Parses the text of a find into a flat vector of nodes and evaluates them on rows in memory.
// CriteriaParser descends from orExpression through andExpression and unary to comparison and
// operand; a chain's node is added after its terms and refers to them by index, and run keeps the
// outermost index in root_. matches starts from root_ and reads fields from the row by position,
// so a row must hold its values in the order of the field names given to the parser.
constexpr std::string_view kSource = "DAO.Recordset";

// Folds ASCII letters only, so the bytes of other UTF-8 characters stay as they are and the locale
// plays no part.
char fold(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

int compareTextsNoCase(std::string_view a, std::string_view b) {
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    // Compared as unsigned, bytes above 127 sort after ASCII even where char is signed.
    unsigned char x = static_cast<unsigned char>(fold(a[i])), y = static_cast<unsigned char>(fold(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool isNumber(const automation::Variant& v) {
  using automation::VarType;
  return v.type() == VarType::Boolean || v.type() == VarType::Integer || v.type() == VarType::Long ||
         v.type() == VarType::Double;
}

// -1, 0 or 1; nullopt when a Null takes part.
std::optional<int> compareValues(const automation::Variant& a, const automation::Variant& b) {
  // Tested before the types, so a Null against a text or a number is no mismatch.
  if (a.isNull() || b.isNull() || a.isEmpty() || b.isEmpty()) return std::nullopt;
  if (isNumber(a) && isNumber(b)) {
    double x = a.toDouble(), y = b.toDouble();
    // For 2 and 5 this is 0 - 1 = -1.
    return (x > y) - (x < y);
  }
  if (a.type() == automation::VarType::String && b.type() == automation::VarType::String)
    return compareTextsNoCase(a.toString(), b.toString());
  raiseDao(err::TypeMismatchInCriteria, kSource);
}

bool holds(std::string_view op, int order) {
  if (op == "=") return order == 0;
  if (op == "<>") return order != 0;
  if (op == "<") return order < 0;
  if (op == ">") return order > 0;
  if (op == "<=") return order <= 0;
  return order >= 0;  // ">="
}

}  // namespace

// Fills the private nodes of a Criteria under construction, as its friend. It keeps references to
// the caller's text and field names, so it must not outlive them.
class CriteriaParser {
 public:
  CriteriaParser(Criteria& out, std::string_view text, const std::vector<std::string>& fields)
      : out_(out),
        text_(text),
        fields_(fields),
        tokens_(tokenizeSql(text, kSource, err::SyntaxErrorInExpression)) {}

  void run() {
    out_.root_ = orExpression();
    // Tokens left after a whole expression are an error: a < b < c stops after b and fails here.
    if (pos_ != tokens_.size()) fail();
  }

 private:
  [[noreturn]] void fail() const { raiseDao(err::SyntaxErrorInExpression, kSource, text_); }
  const SqlToken* peek() const { return pos_ < tokens_.size() ? &tokens_[pos_] : nullptr; }
  bool acceptWord(std::string_view word) {
    if (peek() && peek()->isWord(word)) return ++pos_, true;
    return false;
  }
  bool acceptSymbol(std::string_view symbol) {
    if (peek() && peek()->isSymbol(symbol)) return ++pos_, true;
    return false;
  }
  // Gives an index, not a pointer, because a later push_back may move the nodes.
  size_t add(Criteria::Node node) {
    out_.nodes_.push_back(std::move(node));
    return out_.nodes_.size() - 1;
  }
  // One node for a whole chain; a chain of one term is that term.
  size_t chain(Criteria::Node::Kind kind, std::vector<size_t> terms) {
    if (terms.size() == 1) return terms.front();
    Criteria::Node node{kind, "", {}, {}, std::move(terms)};
    return add(std::move(node));
  }

  // Each term is a whole And chain, so And binds tighter: x = 1 Or y = 2 And z = 3 becomes Or(x =
  // 1, And(y = 2, z = 3)).
  size_t orExpression() {
    std::vector<size_t> terms{andExpression()};
    while (acceptWord("OR")) terms.push_back(andExpression());
    return chain(Criteria::Node::Kind::Or, std::move(terms));
  }
  size_t andExpression() {
    std::vector<size_t> terms{unary()};
    while (acceptWord("AND")) terms.push_back(unary());
    return chain(Criteria::Node::Kind::And, std::move(terms));
  }
  // Each parenthesis costs the parser and the evaluation a few frames of the stack.
  size_t unary() {
    // A parenthesis opens a condition, not a value: in (a) = 1 the comparison inside finds no
    // operator and fails.
    if (acceptSymbol("(")) {
      // Checked before descending, so the stack stays bounded. The count drops again at the
      // closing parenthesis and thus measures depth, not the number of pairs.
      if (++nesting_ > Criteria::MaxNesting) fail();
      size_t inner = orExpression();
      if (!acceptSymbol(")")) fail();
      --nesting_;
      return inner;
    }
    return comparison();
  }
  size_t comparison() {
    Criteria::Operand left = operand();
    if (acceptWord("IS")) {
      bool negated = acceptWord("NOT");
      if (!acceptWord("NULL") || !left.isField) fail();
      return add({Criteria::Node::Kind::IsNull, negated ? "not" : "", left, {}, {}});
    }
    const SqlToken* op = peek();
    static constexpr std::string_view kOperators[] = {"=", "<>", "<", ">", "<=", ">="};
    for (std::string_view o : kOperators) {
      if (op && op->isSymbol(o)) {
        ++pos_;
        return add({Criteria::Node::Kind::Compare, std::string(o), left, operand(), {}});
      }
    }
    fail();
  }
  Criteria::Operand operand() {
    const SqlToken* t = peek();
    if (!t) fail();
    ++pos_;
    bool negative = false;
    // A minus counts only directly before a number; before a field it reaches the isName test
    // below and is a syntax error.
    if (t->isSymbol("-") && peek() && peek()->kind == SqlToken::Kind::Number) {
      negative = true;
      t = &tokens_[pos_++];
    }
    if (t->kind == SqlToken::Kind::Text) return {false, 0, automation::Variant(t->text)};
    if (t->kind == SqlToken::Kind::Number) {
      double value = 0;
      auto [end, ec] = std::from_chars(t->text.data(), t->text.data() + t->text.size(), value);
      // A number that is out of range or only partly read is refused.
      if (ec != std::errc() || end != t->text.data() + t->text.size()) fail();
      return {false, 0, automation::Variant(negative ? -value : value)};
    }
    if (t->isWord("NULL")) return {false, 0, automation::Variant::null()};
    if (t->isWord("TRUE") || t->isWord("FALSE")) return {false, 0, automation::Variant(t->isWord("TRUE"))};
    if (!t->isName()) fail();
    for (size_t i = 0; i < fields_.size(); ++i)
      if (automation::equalsNoCase(fields_[i], t->text)) return {true, i, {}};
    raiseDao(err::UnknownName, kSource, t->text);
  }

  Criteria& out_;
  std::string_view text_;
  const std::vector<std::string>& fields_;
  std::vector<SqlToken> tokens_;
  size_t pos_ = 0;
  int nesting_ = 0;
};

Criteria::Criteria(std::string_view text, const std::vector<std::string>& fields) {
  CriteriaParser(*this, text, fields).run();
}

// root_ keeps its default 0, the index of this single node. A Null value matches no row.
Criteria::Criteria(size_t field, automation::Variant value) {
  nodes_.push_back({Node::Kind::Compare, "=", {true, field, {}}, {false, 0, std::move(value)}, {}});
}

bool Criteria::matches(const std::vector<automation::Variant>& row) const {
  return evaluate(root_, row);
}

bool Criteria::evaluate(size_t index, const std::vector<automation::Variant>& row) const {
  const Node& node = nodes_[index];
  auto value = [&](const Operand& o) -> const automation::Variant& {
    return o.isField ? row[o.field] : o.literal;
  };
  switch (node.kind) {
    case Node::Kind::Compare: {
      std::optional<int> order = compareValues(value(node.left), value(node.right));
      // Without an order the answer is false for "<>" too, so a Null field does not match field <>
      // 'x'.
      return order && holds(node.op, *order);
    }
    case Node::Kind::IsNull:
      // The != inverts the test when the node is negated.
      return value(node.left).isNull() != (node.op == "not");
    case Node::Kind::And:
      // Stops at the first false term, so a type mismatch in a later term is raised only for rows
      // that get that far.
      return std::all_of(node.terms.begin(), node.terms.end(), [&](size_t t) { return evaluate(t, row); });
    case Node::Kind::Or:
      return std::any_of(node.terms.begin(), node.terms.end(), [&](size_t t) { return evaluate(t, row); });
  }
  return false;
}

}  // namespace dao
