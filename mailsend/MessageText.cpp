// SPDX-License-Identifier: MIT
// Outside text (a path, an address) as a message quotes it: short, and on one line.
#include "mailsend/MessageText.h"

#include "platform/text/Utf8.h"

namespace postrel {

std::string quotedInMessage(std::string_view text) {
  std::u32string characters = text::decodeUtf8(text);
  const bool cut = characters.size() > MessageQuoteLength;
  if (cut) characters.resize(MessageQuoteLength);
  for (char32_t& c : characters)
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) c = text::ReplacementCharacter;
  if (cut) characters += U'\u2026';
  return text::encodeUtf8(characters);
}

}  // namespace postrel
