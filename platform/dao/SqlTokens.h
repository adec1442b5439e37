// SPDX-License-Identifier: MIT
// Tokens of a query or criteria text in the database engine's dialect.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dao {

struct SqlToken {
  enum class Kind {
    Word,       // name or keyword
    Name,       // [bracketed] or `quoted` name; `text` holds the name without its quotes
    Text,       // 'text' or "text"; `text` holds the value, `quote` the quote character
    Number,     // 12, 0.5, 1E-7
    Parameter,  // ?, ?2, :name, @name, $name
    Symbol,     // ( ) , . = <> <= >= < > * + - / ; and the like
  };
  Kind kind;
  size_t begin;  // offset in the source text
  size_t end;
  std::string text;
  char quote = 0;

  bool isWord(std::string_view word) const;  // a Word equal to `word` without regard to case
  bool isSymbol(std::string_view symbol) const { return kind == Kind::Symbol && text == symbol; }
  bool isName() const { return kind == Kind::Word || kind == Kind::Name; }
};

// Splits the text; comments and blanks separate tokens. An unterminated quote raises `syntaxError`
// with `source` as the error's source.
std::vector<SqlToken> tokenizeSql(std::string_view sql, std::string_view source, int32_t syntaxError);

}  // namespace dao
