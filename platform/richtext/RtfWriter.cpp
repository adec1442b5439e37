// SPDX-License-Identifier: MIT
// Writes formatted text as RTF that any word processor reads, whatever the language of the text.
#include "platform/richtext/RtfWriter.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace richtext {

namespace {

int halfPoints(double size) {
  return static_cast<int>(std::lround(size * 2));
}

// Control words that turn `from` into `to`, followed by the delimiting blank; "" when equal.
std::string formatChange(const CharFormat& from, const CharFormat& to) {
  std::string words;
  if (from.bold != to.bold) words += to.bold ? "\\b" : "\\b0";
  if (from.underline != to.underline) words += to.underline ? "\\ul" : "\\ulnone";
  if (halfPoints(from.size) != halfPoints(to.size)) words += "\\fs" + std::to_string(halfPoints(to.size));
  return words.empty() ? words : words + " ";
}

std::string paragraphStart(const ParagraphFormat& p) {
  std::string words = "\\pard";
  if (p.leftIndent != 0) words += "\\li" + std::to_string(p.leftIndent);
  if (p.rightIndent != 0) words += "\\ri" + std::to_string(p.rightIndent);
  return words + " ";
}

// \uN takes a signed 16-bit number; characters beyond the BMP go as their UTF-16 surrogate pair.
void appendUnicode(std::string& out, char32_t c) {
  auto unit = [&out](unsigned value) {
    out += "\\u" + std::to_string(static_cast<int16_t>(static_cast<uint16_t>(value))) + "?";
  };
  if (c > 0xFFFF) {
    const char32_t v = c - 0x10000;
    unit(0xD800 + (v >> 10));
    unit(0xDC00 + (v & 0x3FF));
  } else {
    unit(c);
  }
}

void appendCharacter(std::string& out, char32_t c) {
  if (c == U'\\' || c == U'{' || c == U'}') {
    out += '\\';
    out += static_cast<char>(c);
  } else if (c == U'\t') {
    out += "\\tab ";
  } else if (c == 0) {
    // A NUL would end the text for many readers; it carries nothing visible.
  } else if (c < 0x20) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "\\'%02x", static_cast<unsigned>(c));
    out += hex;
  } else if (c < 0x7F) {
    out += static_cast<char>(c);
  } else {
    appendUnicode(out, c);
  }
}

}  // namespace

std::string writeRtf(const std::u32string& chars, const std::vector<CharFormat>& formats,
                     const std::vector<ParagraphFormat>& paragraphs) {
  const CharFormat base;
  std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fswiss\\fcharset0 ";
  out += DefaultFontName;
  out += ";}}\r\n\\f0\\fs" + std::to_string(halfPoints(base.size)) + " ";
  std::size_t paragraph = 0;
  out += paragraphStart(paragraphs.at(0));
  CharFormat current = base;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const char32_t c = chars[i];
    if (c == U'\r' && i + 1 < chars.size() && chars[i + 1] == U'\n') continue;
    if (c == U'\r' || c == U'\n') {
      out += "\\par\r\n";
      out += paragraphStart(paragraphs.at(++paragraph));
      continue;
    }
    out += formatChange(current, formats[i]);
    current = formats[i];
    appendCharacter(out, c);
  }
  return out + "}";
}

}  // namespace richtext
