// SPDX-License-Identifier: MIT
#include "platform/profile/IniDocument.h"

namespace profile {
namespace {

// CR counts as a blank because the lines keep theirs in a CR LF file; names, values and the test
// for an empty line then work alike for both line ends.
constexpr std::string_view kBlanks = " \t\r";

std::string_view trim(std::string_view text) {
  size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  size_t last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

// Folds ASCII letters only, whatever the locale; other bytes, such as those of an umlaut, have to
// match exactly.
char lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

// "[name]" gives name; anything else nullopt. A bracket that is never closed opens no section, so that
// a damaged line cannot hide a proper section of the same name further down.
std::optional<std::string_view> sectionName(std::string_view line) {
  std::string_view text = trim(line);
  if (text.empty() || text.front() != '[') return std::nullopt;
  size_t close = text.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  // Whatever follows the first "]" is ignored: "[ Mail ] x" gives "Mail".
  return trim(text.substr(1, close - 1));
}

bool isComment(std::string_view line) {
  std::string_view text = trim(line);
  return !text.empty() && text.front() == ';';
}

// The key of a "key=value" line; nullopt for comments and lines without "=".
std::optional<std::string_view> keyName(std::string_view line) {
  if (isComment(line)) return std::nullopt;
  // The first "=" divides the line, so a value may hold more of them: "a=b=c" is key "a" with
  // value "b=c".
  size_t equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  return trim(line.substr(0, equals));
}

std::string unquote(std::string_view text) {
  // The length check keeps a lone quote, which is both front and back, from counting as a pair.
  // Just one pair is removed, and only if both ends match.
  if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front())
    text = text.substr(1, text.size() - 2);
  return std::string(text);
}

}  // namespace

// Lines are stored without their "\n" but otherwise untouched, so comments, blank lines and
// unreadable lines survive a change. A final "\n" adds no empty line: "a\n" gives one line.
IniDocument::IniDocument(std::string_view text) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    lines_.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  // The first line alone decides the line end that newLine gives to added or replaced lines;
  // existing lines keep their own.
  crlf_ = !lines_.empty() && !lines_.front().empty() && lines_.front().back() == '\r';
}

std::optional<IniDocument::Range> IniDocument::findSection(std::string_view section) const {
  for (size_t i = 0; i < lines_.size(); ++i) {
    auto name = sectionName(lines_[i]);
    if (!name || !sameName(*name, section)) continue;
    size_t end = i + 1;
    while (end < lines_.size() && !sectionName(lines_[end])) ++end;
    // The range runs from the header up to, but not including, the next header or the end of the
    // file. With a repeated section name, only the first one is ever found.
    return Range{i, end};
  }
  return std::nullopt;
}

std::optional<size_t> IniDocument::findKey(const Range& range, std::string_view key) const {
  for (size_t i = range.header + 1; i < range.end; ++i) {
    auto name = keyName(lines_[i]);
    if (name && sameName(*name, key)) return i;
  }
  return std::nullopt;
}

std::optional<std::string> IniDocument::value(std::string_view section, std::string_view key) const {
  auto range = findSection(section);
  if (!range) return std::nullopt;
  auto line = findKey(*range, key);
  if (!line) return std::nullopt;
  std::string_view text = lines_[*line];
  return unquote(trim(text.substr(text.find('=') + 1)));
}

std::string IniDocument::newLine(std::string_view content) const {
  std::string line(content);
  if (crlf_) line += '\r';
  return line;
}

void IniDocument::setValue(std::string_view section, std::string_view key, std::string_view value) {
  auto range = findSection(section);
  if (!range) {
    if (!lines_.empty() && !trim(lines_.back()).empty()) lines_.push_back(newLine(""));
    lines_.push_back(newLine("[" + std::string(section) + "]"));
    lines_.push_back(newLine(std::string(key) + "=" + std::string(value)));
    return;
  }
  if (auto line = findKey(*range, key)) {
    // The key keeps the spelling the file gave it.
    std::string name(*keyName(lines_[*line]));
    // The name was copied beforehand because keyName returns a view into the very line overwritten
    // here. The line is rebuilt whole, so indentation and blanks around "=" are lost.
    lines_[*line] = newLine(name + "=" + std::string(value));
    return;
  }
  // A new key goes after the section's last non-blank line, keeping the gap before the next
  // header. With the header at 0, a key at 1, a blank at 2 and the end at 3, it is inserted at 2.
  // In an empty section the search stops at the header.
  size_t last = range->end - 1;
  while (last > range->header && trim(lines_[last]).empty()) --last;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(last + 1),
                newLine(std::string(key) + "=" + std::string(value)));
}

// Each line gets a "\n", so a text that lacked the final one gains it.
std::string IniDocument::text() const {
  std::string text;
  for (const std::string& line : lines_) {
    text += line;
    text += '\n';
  }
  return text;
}

}  // namespace profile
