// SPDX-License-Identifier: MIT
// The text of an INI file as lines: sections and keys found without regard to case, every other line
// kept as it stands.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace profile {

class IniDocument {
 public:
  IniDocument() = default;
  explicit IniDocument(std::string_view text);

  // The value of the first key of that name in the first section of that name: the text after the
  // first "=", without surrounding blanks and without one pair of enclosing quotes ("..." or '...').
  // nullopt when the section or the key is missing.
  std::optional<std::string> value(std::string_view section, std::string_view key) const;

  // Replaces the key's line, or adds the key after the last filled line of its section, or adds the
  // section at the end. Every other line stays as it was. The caller refuses line breaks.
  void setValue(std::string_view section, std::string_view key, std::string_view value);

  // The lines joined again, with the line ending the text used (CR LF or LF); ends with a line break.
  std::string text() const;

 private:
  struct Range {
    size_t header;  // index of the "[section]" line
    size_t end;     // one past the section's last line
  };
  std::optional<Range> findSection(std::string_view section) const;
  std::optional<size_t> findKey(const Range& range, std::string_view key) const;
  std::string newLine(std::string_view content) const;

  std::vector<std::string> lines_;  // without "\n"; a CR of a CR LF ending stays in the line
  bool crlf_ = false;
};

}  // namespace profile
