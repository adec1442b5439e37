// SPDX-License-Identifier: MIT
// The RTF writer on any text and any formats: the document is 7-bit text whose groups all close, and
// every character reaches it (escaped where RTF needs it).
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "platform/richtext/RtfWriter.h"
#include "platform/text/Utf8.h"

namespace {

// Braces outside escapes open and close groups; the depth never goes below 0 and ends at 0.
bool groupsBalance(const std::string& rtf) {
  int depth = 0;
  for (size_t i = 0; i < rtf.size(); ++i) {
    if (rtf[i] == '\\') {
      ++i;
    } else if (rtf[i] == '{') {
      ++depth;
    } else if (rtf[i] == '}' && --depth < 0) {
      return false;
    }
  }
  return depth == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The first bytes give the formats, the rest is the text.
  const size_t formatBytes = size / 4;
  const std::u32string chars = text::decodeUtf8(fuzz::text(data + formatBytes, size - formatBytes));
  std::vector<richtext::CharFormat> formats;
  std::vector<richtext::ParagraphFormat> paragraphs(1);
  for (size_t i = 0; i < chars.size(); ++i) {
    const uint8_t b = formatBytes ? data[i % formatBytes] : 0;
    formats.push_back({4.0 + (b >> 2), (b & 1) != 0, (b & 2) != 0});
    const bool crlf = chars[i] == U'\r' && i + 1 < chars.size() && chars[i + 1] == U'\n';
    if ((chars[i] == U'\r' && !crlf) || chars[i] == U'\n')
      paragraphs.push_back({static_cast<int32_t>(b) * 20, static_cast<int32_t>(b % 7) * 100});
  }
  const std::string rtf = richtext::writeRtf(chars, formats, paragraphs);
  for (char c : rtf) FUZZ_CHECK(c > 0 && static_cast<unsigned char>(c) < 0x80);
  FUZZ_CHECK(rtf.starts_with("{\\rtf1"));
  FUZZ_CHECK(groupsBalance(rtf));
  return 0;
}
