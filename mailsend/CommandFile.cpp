// SPDX-License-Identifier: MIT
// The mail command file: four sections, each opened by a header line, that name the recipient, the
// subject, the body and the attachment of one mail.
#include "mailsend/CommandFile.h"

#include <array>

#include "platform/text/Utf8.h"

namespace postrel {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Windows-1252 from 0x80 to 0x9F; the five bytes it leaves undefined keep their C1 code points, as the
// system's own conversion does. Every other byte is its Latin-1 code point.
constexpr std::array<char32_t, 32> Windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

std::string fromWindows1252(std::string_view bytes) {
  std::u32string codePoints;
  codePoints.reserve(bytes.size());
  for (char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    codePoints += byte >= 0x80 && byte < 0xA0 ? Windows1252High[byte - 0x80] : static_cast<char32_t>(byte);
  }
  return text::encodeUtf8(codePoints);
}

enum class Section { None, Address, Subject, Body, Attachment };

bool isHeader(std::string_view line, Section& section) {
  static constexpr std::pair<std::string_view, Section> headers[] = {
      {AddressHeader, Section::Address},
      {SubjectHeader, Section::Subject},
      {BodyHeader, Section::Body},
      {AttachmentHeader, Section::Attachment},
  };
  for (const auto& [header, named] : headers)
    if (line == header) {
      section = named;
      return true;
    }
  return false;
}

void replaceWhenNotEmpty(std::string& value, int& valueLine, const std::string& line, int number) {
  if (line.empty()) return;
  value = line;
  valueLine = number;
}

}  // namespace

std::string decodeCommandFile(std::string_view bytes) {
  if (bytes.starts_with(ByteOrderMark)) bytes.remove_prefix(ByteOrderMark.size());
  if (text::validUtf8(bytes) == bytes) return std::string(bytes);
  return fromWindows1252(bytes);
}

std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = text.find_first_of("\r\n");
    lines.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    const bool crLf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
    text.remove_prefix(end + (crLf ? 2 : 1));
  }
  return lines;
}

MailValues parseCommandFile(std::string_view text) {
  MailValues mail;
  Section section = Section::None;
  int number = 0;
  int subjectLine = 0;
  for (const std::string& line : splitLines(text)) {
    ++number;
    if (isHeader(line, section)) continue;
    switch (section) {
      case Section::Address:
        replaceWhenNotEmpty(mail.address, mail.addressLine, line, number);
        break;
      case Section::Subject:
        replaceWhenNotEmpty(mail.subject, subjectLine, line, number);
        break;
      case Section::Attachment:
        replaceWhenNotEmpty(mail.attachment, mail.attachmentLine, line, number);
        break;
      case Section::Body:
        mail.body += line + '\r';
        break;
      case Section::None:
        break;
    }
  }
  return mail;
}

}  // namespace postrel
