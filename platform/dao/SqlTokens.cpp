// SPDX-License-Identifier: MIT
#include "platform/dao/SqlTokens.h"

#include "platform/automation/Object.h"
#include "platform/dao/DaoError.h"

namespace dao {
namespace {

// Cuts a query or criteria text into tokens in one pass from left to right. Scanner::run
// alternates between skipping blanks and comments and reading one token with next(), which picks
// the kind from the first character or two. Tokens own their text and record where they began and
// ended in the source. Bytes from 0x80 up count as word characters, so a UTF-8 name stays in one
// word.
bool isWordChar(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || u >= 0x80;
}
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

class Scanner {
 public:
  Scanner(std::string_view sql, std::string_view source, int32_t syntaxError)
      : sql_(sql), source_(source), syntaxError_(syntaxError) {}

  std::vector<SqlToken> run() {
    std::vector<SqlToken> tokens;
    while (skipBlanksAndComments()) tokens.push_back(next());
    return tokens;
  }

 private:
  // Gives a zero character past the end, so looking ahead needs no length check.
  char at(size_t i) const { return i < sql_.size() ? sql_[i] : '\0'; }

  bool skipBlanksAndComments() {
    while (pos_ < sql_.size()) {
      char c = sql_[pos_];
      if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
        ++pos_;
      } else if (c == '-' && at(pos_ + 1) == '-') {
        while (pos_ < sql_.size() && sql_[pos_] != '\n') ++pos_;
      } else if (c == '/' && at(pos_ + 1) == '*') {
        // The search starts past the opening pair, so its star cannot also close the comment; an
        // unclosed comment runs to the end of the text.
        size_t close = sql_.find("*/", pos_ + 2);
        pos_ = close == std::string_view::npos ? sql_.size() : close + 2;
      } else {
        return true;
      }
    }
    return false;
  }

  // Takes pos_ as the token's end, so the token must have been read past by then.
  SqlToken make(SqlToken::Kind kind, size_t begin, std::string text, char quote = 0) {
    return SqlToken{kind, begin, pos_, std::move(text), quote};
  }

  // A quoted run; a doubled closing quote stands for one quote character inside.
  std::string quoted(char close) {
    size_t begin = pos_;
    std::string value;
    ++pos_;
    while (true) {
      if (pos_ >= sql_.size()) raiseDao(syntaxError_, source_, sql_.substr(begin));
      char c = sql_[pos_++];
      if (c != close) {
        value += c;
      } else if (at(pos_) == close && close != ']') {
        // 'it''s' yields it's. Square brackets have no doubling: a name in them ends at the first
        // closing one.
        value += c;
        ++pos_;
      } else {
        return value;
      }
    }
  }

  void skipWhile(bool (*accept)(char)) {
    while (pos_ < sql_.size() && accept(sql_[pos_])) ++pos_;
  }

  SqlToken number(size_t begin) {
    skipWhile(isDigit);
    if (at(pos_) == '.') {
      ++pos_;
      skipWhile(isDigit);
    }
    // An exponent counts only with a digit in it: 1E-7 is one Number, while 12e becomes the Number
    // 12 and the Word e.
    if ((at(pos_) == 'e' || at(pos_) == 'E') &&
        (isDigit(at(pos_ + 1)) || ((at(pos_ + 1) == '+' || at(pos_ + 1) == '-') && isDigit(at(pos_ + 2))))) {
      pos_ += 2;
      skipWhile(isDigit);
    }
    return make(SqlToken::Kind::Number, begin, std::string(sql_.substr(begin, pos_ - begin)));
  }

  SqlToken next() {
    size_t begin = pos_;
    char c = sql_[pos_];
    if (c == '\'' || c == '"') {
      std::string value = quoted(c);
      return make(SqlToken::Kind::Text, begin, std::move(value), c);
    }
    if (c == '[') return make(SqlToken::Kind::Name, begin, quoted(']'));
    if (c == '`') return make(SqlToken::Kind::Name, begin, quoted('`'));
    // Tested before words, because digits are word characters too and 12 would otherwise become a
    // Word.
    if (isDigit(c) || (c == '.' && isDigit(at(pos_ + 1)))) return number(begin);
    if (isWordChar(c)) {
      skipWhile(isWordChar);
      return make(SqlToken::Kind::Word, begin, std::string(sql_.substr(begin, pos_ - begin)));
    }
    if (c == '?') {
      ++pos_;
      skipWhile(isDigit);
      return make(SqlToken::Kind::Parameter, begin, std::string(sql_.substr(begin, pos_ - begin)));
    }
    if ((c == ':' || c == '@' || c == '$') && isWordChar(at(pos_ + 1))) {
      ++pos_;
      skipWhile(isWordChar);
      return make(SqlToken::Kind::Parameter, begin, std::string(sql_.substr(begin, pos_ - begin)));
    }
    // Pairs are tried before single characters, so <= is one Symbol rather than < and =.
    static constexpr std::string_view kPairs[] = {"<=", ">=", "<>", "!=", "==", "||"};
    for (std::string_view pair : kPairs) {
      if (sql_.substr(pos_, 2) == pair) {
        pos_ += 2;
        return make(SqlToken::Kind::Symbol, begin, std::string(pair));
      }
    }
    ++pos_;
    return make(SqlToken::Kind::Symbol, begin, std::string(1, c));
  }

  std::string_view sql_;
  std::string_view source_;
  int32_t syntaxError_;
  size_t pos_ = 0;
};

}  // namespace

bool SqlToken::isWord(std::string_view word) const {
  // A bracketed [select] is a Name, so it is not taken for the keyword.
  return kind == Kind::Word && automation::equalsNoCase(text, word);
}

std::vector<SqlToken> tokenizeSql(std::string_view sql, std::string_view source, int32_t syntaxError) {
  return Scanner(sql, source, syntaxError).run();
}

}  // namespace dao
