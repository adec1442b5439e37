// SPDX-License-Identifier: MIT
// The worksheet name of an exported workbook, made from a window caption.
#include "platform/sheet/XlsxExport.h"
#include "platform/text/Utf8.h"

namespace sheet {

namespace {

constexpr std::size_t kSheetNameUnits = 31;
constexpr std::u32string_view kForbidden = U"[]:*?/\\";

bool equalsIgnoringAsciiCase(std::u32string_view a, std::u32string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char32_t c) { return c >= U'A' && c <= U'Z' ? c + 32 : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

std::string excelSheetName(std::string_view caption) {
  std::u32string name;
  std::size_t units = 0;
  for (char32_t c : text::decodeUtf8(caption)) {
    // A NUL would end the name early in the library's C strings.
    if (c == U'\0') continue;
    if (units + text::utf16Units(c) > kSheetNameUnits) break;
    units += text::utf16Units(c);
    name += kForbidden.find(c) != std::u32string_view::npos ? U'_' : c;
  }
  if (name.empty()) return "Sheet1";
  if (name.front() == U'\'') name.front() = U'_';
  if (name.back() == U'\'') name.back() = U'_';
  if (equalsIgnoringAsciiCase(name, U"History")) name += U'_';
  return text::encodeUtf8(name);
}

}  // namespace sheet
