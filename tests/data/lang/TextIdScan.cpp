// SPDX-License-Identifier: MIT
// Finds the text ids that the program's own sources ask the language database for.
#include "tests/data/lang/TextIdScan.h"

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace langdb {
namespace {

// Collects text ids by pattern matching on raw source text, without parsing C++, so comments are
// searched too. scanTextIds walks a folder and hands the content of each source file to
// textIdsInSource, which searches it once for calls and once for string literals, and looks inside
// each literal for a bare id or markers. The results are sets, so an id used many times appears
// once.
const std::regex& getTextCall() {
  static const std::regex pattern(R"(\bgettext\s*\(\s*(\d+)\s*\))", std::regex::icase);
  return pattern;
}

// A string literal without escapes inside; enough for tags and header texts.
const std::regex& stringLiteral() {
  static const std::regex pattern(R"xx("([^"\\\n]*)")xx");
  return pattern;
}

const std::regex& idOnly() {
  static const std::regex pattern(R"(1\d{3})");
  return pattern;
}

const std::regex& headerMarker() {
  // The two bytes are the UTF-8 form of "¤", so a source must be in UTF-8 for its markers to be
  // found.
  static const std::regex pattern("\xC2\xA4(\\d+)");
  return pattern;
}

void addMatches(const std::string& text, const std::regex& pattern, std::set<int>& ids) {
  for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
    ids.insert(std::stoi((*it)[1].str()));
}

bool isSourceFile(const std::filesystem::path& path) {
  const std::string ext = path.extension().string();
  return ext == ".cpp" || ext == ".h" || ext == ".hpp" || ext == ".cc";
}

}  // namespace

std::set<int> textIdsInSource(std::string_view source) {
  const std::string text(source);
  std::set<int> ids;
  addMatches(text, getTextCall(), ids);
  for (std::sregex_iterator it(text.begin(), text.end(), stringLiteral()), end; it != end; ++it) {
    const std::string content = (*it)[1].str();
    // regex_match must cover the whole literal, so "1032" is taken but "10000" and "1032 mm" are
    // not.
    if (std::regex_match(content, idOnly())) ids.insert(std::stoi(content));
    addMatches(content, headerMarker(), ids);
  }
  return ids;
}

std::set<int> scanTextIds(const std::filesystem::path& root) {
  std::set<int> ids;
  // The directory iterator would throw on a missing root.
  if (!std::filesystem::is_directory(root)) return ids;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || !isSourceFile(entry.path())) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    ids.merge(textIdsInSource(text.str()));
  }
  return ids;
}

}  // namespace langdb
