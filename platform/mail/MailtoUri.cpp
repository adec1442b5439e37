// SPDX-License-Identifier: MIT
// The mailto: URI of a new mail, encoded here so that no text of it can start another field.
#include "platform/mail/MailtoUri.h"

namespace mail {
namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";
constexpr std::string_view LineBreak = "%0D%0A";

bool unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

// The byte must come in unsigned: a signed char above 0x7F would give a negative index into
// HexDigits.
void appendEncoded(std::string& out, unsigned char c, std::string_view keep) {
  if (unreserved(c) || keep.find(static_cast<char>(c)) != std::string_view::npos) {
    out += static_cast<char>(c);
    return;
  }
  out += '%';
  // High half first, then low half: the two bytes of "é" in UTF-8, 0xC3 0xA9, become %C3%A9.
  out += HexDigits[c >> 4];
  out += HexDigits[c & 0x0F];
}

}  // namespace

std::string percentEncode(std::string_view text, std::string_view keep) {
  std::string out;
  out.reserve(text.size() * 3);
  for (char c : text) appendEncoded(out, static_cast<unsigned char>(c), keep);
  return out;
}

std::string percentEncodeBody(std::string_view body) {
  std::string out;
  out.reserve(body.size() * 3);
  for (std::size_t i = 0; i < body.size(); ++i) {
    const char c = body[i];
    if (c == '\r' || c == '\n') {
      // A CR LF pair is skipped as one, so it yields a single break; "a\r\n\nb" gives
      // "a%0D%0A%0D%0Ab", the lone LF counting as a second line end.
      if (c == '\r' && i + 1 < body.size() && body[i + 1] == '\n') ++i;
      out += LineBreak;
    } else {
      appendEncoded(out, static_cast<unsigned char>(c), {});
    }
  }
  return out;
}

namespace {

// "?subject=...&body=...", an empty part left out.
std::string fieldsOf(std::string_view subject, std::string_view body) {
  std::string uri;
  char separator = '?';
  auto field = [&](std::string_view name, const std::string& encoded) {
    // The separator changes to "&" only after a field has been written, so a body without a
    // subject still starts with "?".
    if (encoded.empty()) return;
    uri += separator;
    uri += name;
    uri += '=';
    uri += encoded;
    separator = '&';
  };
  field("subject", percentEncode(subject));
  field("body", percentEncodeBody(body));
  return uri;
}

}  // namespace

std::string mailtoUri(std::string_view address, std::string_view subject, std::string_view body) {
  // Only "@" is kept, so a "," or "?" inside the address becomes %2C or %3F and cannot add a
  // recipient or begin the fields.
  return "mailto:" + percentEncode(address, "@") + fieldsOf(subject, body);
}

std::string mailtoUri(const std::vector<Recipient>& recipients, std::string_view subject,
                      std::string_view body) {
  std::string uri = "mailto:";
  for (const Recipient& recipient : recipients) {
    // The first element is recognised by its address, which works only while the loop variable is
    // a reference into the vector and not a copy.
    if (&recipient != &recipients.front()) uri += ',';
    uri += percentEncode(recipient.address(), "@");
  }
  return uri + fieldsOf(subject, body);
}

}  // namespace mail
