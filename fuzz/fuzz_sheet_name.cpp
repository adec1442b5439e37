// SPDX-License-Identifier: MIT
// The cleaning of a window's caption into an .xlsx sheet name: whatever the caption, the name is one
// the spreadsheet format accepts.
#include <string>

#include "FuzzCheck.h"
#include "platform/sheet/XlsxExport.h"
#include "platform/text/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string name = sheet::excelSheetName(fuzz::text(data, size));
  FUZZ_CHECK(!name.empty());
  FUZZ_CHECK(text::validUtf8(name) == name);
  const std::u32string codePoints = text::decodeUtf8(name);
  size_t units = 0;
  for (char32_t c : codePoints) {
    units += text::utf16Units(c);
    FUZZ_CHECK(c != U'\0');
    FUZZ_CHECK(std::u32string_view(U"[]:*?/\\").find(c) == std::u32string_view::npos);
  }
  FUZZ_CHECK(units <= 31);
  FUZZ_CHECK(codePoints.front() != U'\'' && codePoints.back() != U'\'');
  std::string lower;
  for (char c : name) lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  FUZZ_CHECK(lower != "history");
  return 0;
}
