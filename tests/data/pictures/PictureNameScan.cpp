// SPDX-License-Identifier: MIT
#include "tests/data/pictures/PictureNameScan.h"

#include <cctype>
#include <fstream>
#include <regex>
#include <sstream>

namespace picture_names {

namespace {

// A quoted literal from the opening quote at `at`; returns the index after its closing quote.
size_t readQuoted(std::string_view s, size_t at, std::string* text) {
  // The quote at `at` sets the closing character as well, so one loop reads both strings and
  // character literals; a null text passes over the contents without keeping them.
  size_t i = at + 1;
  for (; i < s.size() && s[i] != s[at]; ++i) {
    if (s[i] == '\\' && i + 1 < s.size()) {
      ++i;
      // Newline and tab are decoded; other escapes leave the character after the backslash, so two
      // backslashes in the source give one and an escaped quote does not end the literal.
      if (text) *text += s[i] == 'n' ? '\n' : s[i] == 't' ? '\t' : s[i];
    } else if (text) {
      *text += s[i];
    }
  }
  // Without a closing quote this lies past the end of s, which ends the caller's loop.
  return i + 1;
}

// R"delimiter( ... )delimiter" from the R at `at`.
size_t readRaw(std::string_view s, size_t at, std::string& text) {
  const size_t open = s.find('(', at + 2);
  if (open == std::string_view::npos) return s.size();
  // For R"x(abc)x" the closing text is )x", so a lone parenthesis or quote inside the literal does
  // not end it.
  const std::string closing = ")" + std::string(s.substr(at + 2, open - at - 2)) + "\"";
  const size_t close = s.find(closing, open + 1);
  if (close == std::string_view::npos) return s.size();
  text = std::string(s.substr(open + 1, close - open - 1));
  return close + closing.size();
}

bool isIdentifierChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

std::set<std::string> matching(std::string_view source, const std::regex& pattern) {
  std::set<std::string> names;
  for (const std::string& literal : stringLiterals(source))
    if (std::regex_match(literal, pattern)) names.insert(literal);
  return names;
}

std::set<std::string> scan(const std::filesystem::path& root,
                           std::set<std::string> (*inSource)(std::string_view)) {
  std::set<std::string> names;
  // A missing root gives an empty set, where the directory iterator would throw; a caller has to
  // check for a name it expects to notice a wrong path.
  if (!std::filesystem::is_directory(root)) return names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    names.merge(inSource(text.str()));
  }
  return names;
}

}  // namespace

std::vector<std::string> stringLiterals(std::string_view s) {
  std::vector<std::string> literals;
  size_t i = 0;
  // Each branch passes over a whole comment or literal, so a quote in a comment or a // in a
  // string is never looked at by itself. An unclosed comment sets i to npos, which ends the loop.
  while (i < s.size()) {
    if (s.compare(i, 2, "//") == 0) {
      i = s.find('\n', i);
    } else if (s.compare(i, 2, "/*") == 0) {
      i = s.find("*/", i + 2);
      i = i == std::string_view::npos ? i : i + 2;
    } else if (s.compare(i, 2, "R\"") == 0 && (i == 0 || !isIdentifierChar(s[i - 1]))) {
      literals.emplace_back();
      i = readRaw(s, i, literals.back());
    } else if (s[i] == '"') {
      literals.emplace_back();
      i = readQuoted(s, i, &literals.back());
    } else if (s[i] == '\'' && (i == 0 || !isIdentifierChar(s[i - 1]))) {
      // A quote right after a letter or digit does not get here: in 1'000 it separates digits, and
      // reading it as a literal would swallow the code up to the next quote.
      i = readQuoted(s, i, nullptr);
    } else {
      ++i;
    }
  }
  return literals;
}

std::set<std::string> helpPicturesInSource(std::string_view source) {
  static const std::regex pattern(
      R"((Turning|Milling|Drilling|Boring|Threading)[\\/][\w.-]+\.(gif|bmp|jpg|png))", std::regex::icase);
  return matching(source, pattern);
}

std::set<std::string> iconsInSource(std::string_view source) {
  static const std::regex pattern(R"(\w+\.ico)", std::regex::icase);
  return matching(source, pattern);
}

std::set<std::string> scanHelpPictures(const std::filesystem::path& root) {
  return scan(root, helpPicturesInSource);
}

std::set<std::string> scanIcons(const std::filesystem::path& root) {
  return scan(root, iconsInSource);
}

}  // namespace picture_names
