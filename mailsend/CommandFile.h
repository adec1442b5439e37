// SPDX-License-Identifier: MIT
// The mail command file: four sections, each opened by a header line, that name the recipient, the
// subject, the body and the attachment of one mail.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace postrel {

inline constexpr std::string_view AddressHeader = "[ADDRESS]";
inline constexpr std::string_view SubjectHeader = "[SUBJECT]";
inline constexpr std::string_view BodyHeader = "[BODY]";
inline constexpr std::string_view AttachmentHeader = "[ATTACHMENT]";

// What a command file holds; everything empty for a file without headers.
struct MailValues {
  std::string address;
  std::string subject;
  std::string body;  // each line followed by a carriage return, empty lines too
  std::string attachment;
  // The numbers of the lines (1 is the first) the address and the attachment came from; 0: none.
  int addressLine = 0;
  int attachmentLine = 0;
  bool operator==(const MailValues&) const = default;
};

// The file's bytes as UTF-8: read as UTF-8 when they are valid UTF-8 (a byte-order mark dropped), else as
// Windows-1252, the code page the host programs write in.
std::string decodeCommandFile(std::string_view bytes);

// The lines of a text; a line ends at CR LF, at CR alone or at LF alone. A last line without an end
// counts; nothing after the last line end is no further line.
std::vector<std::string> splitLines(std::string_view text);

// A header is a whole line equal to one of the four, exactly. In the address, subject and attachment
// sections a non-empty line replaces the value (the last one wins); every body line, empty ones too, is
// appended with a carriage return, and a repeated [BODY] goes on appending. Lines before the first header
// are ignored.
MailValues parseCommandFile(std::string_view text);

}  // namespace postrel
