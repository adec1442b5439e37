// SPDX-License-Identifier: MIT
// The characters that reach a mail program as they stand on every road xdg-email takes to it.
#include "platform/mail/PlainCharacters.h"

#include "platform/text/Utf8.h"

namespace mail {

bool holdsOnlyPlainCharacters(std::string_view text, std::string_view punctuation) {
  if (text::validUtf8(text) != text) return false;
  for (const char32_t c : text::decodeUtf8(text)) {
    if (c >= 0xA0) continue;
    const bool letterOrDigit = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (!letterOrDigit && (c >= 0x80 || punctuation.find(static_cast<char>(c)) == std::string_view::npos))
      return false;
  }
  return true;
}

}  // namespace mail
