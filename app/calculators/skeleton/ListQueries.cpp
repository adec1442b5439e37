// SPDX-License-Identifier: MIT
// Opening the list queries of a calculator window with their values bound.
#include "app/calculators/skeleton/ListQueries.h"

#include <cctype>

namespace {

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// A quoted code loses its quotes and a doubled quote inside becomes one.
std::string unquoted(std::string_view code) {
  if (code.size() < 2 || code.front() != '\'' || code.back() != '\'') return std::string(code);
  std::string plain;
  code = code.substr(1, code.size() - 2);
  for (size_t i = 0; i < code.size(); ++i) {
    plain += code[i];
    if (code[i] == '\'' && i + 1 < code.size() && code[i + 1] == '\'') ++i;
  }
  return plain;
}

bool isNameCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

bool names(const std::string& sql, std::string_view parameter) {
  for (size_t at = sql.find(parameter); at != std::string::npos; at = sql.find(parameter, at + 1)) {
    size_t end = at + parameter.size();
    if (end == sql.size() || !isNameCharacter(sql[end])) return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> AreaCodes(std::string_view areaList) {
  std::vector<std::string> codes;
  while (!areaList.empty()) {
    size_t comma = areaList.find(',');
    std::string_view piece = trimmed(areaList.substr(0, comma));
    if (!piece.empty()) codes.push_back(unquoted(piece));
    if (comma == std::string_view::npos) break;
    areaList.remove_prefix(comma + 1);
  }
  return codes;
}

dao::QueryDef PrepareListQuery(const dao::Database& db, const std::string& sql, std::string_view areaList,
                               const QueryValues& values) {
  const std::vector<std::string> codes = AreaCodes(areaList);
  std::string placeholders;
  for (size_t i = 0; i < codes.size(); ++i) placeholders += (i ? ", :area" : ":area") + std::to_string(i);
  // An empty area list matches no row, as an empty In list would.
  if (codes.empty()) placeholders = "NULL";

  std::string text = sql;
  constexpr std::string_view Areas = "{areas}";
  for (size_t at = text.find(Areas); at != std::string::npos; at = text.find(Areas, at)) {
    // A name right after the list ("{areas}Order by") would run on into the last placeholder's name;
    // the pasted list ended in a quote, which separates them.
    const size_t after = at + Areas.size();
    const bool nameFollows = after < text.size() && isNameCharacter(text[after]);
    const std::string replacement = nameFollows ? placeholders + " " : placeholders;
    text.replace(at, Areas.size(), replacement);
    at += replacement.size();
  }

  dao::QueryDef query = db.createQueryDef(text);
  if (sql.find("{areas}") != std::string::npos)
    for (size_t i = 0; i < codes.size(); ++i) query.setParameter("area" + std::to_string(i), codes[i]);
  if (values.grade && names(text, ":grade")) query.setParameter("grade", *values.grade);
  if (values.standard && names(text, ":standard")) query.setParameter("standard", *values.standard);
  if (values.group && names(text, ":group")) query.setParameter("group", *values.group);
  return query;
}
