// SPDX-License-Identifier: MIT
#include "platform/forms/Utf8.h"

namespace forms::utf8 {

namespace {
// Counts and cuts UTF-8 text by code points without decoding it: a byte whose top two bits are not
// 10 starts a character, so length counts such bytes and offset walks to the one asked for.
bool continuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
}  // namespace

int length(std::string_view text) {
  int n = 0;
  for (char c : text)
    if (!continuation(c)) ++n;
  return n;
}

size_t offset(std::string_view text, int index) {
  if (index <= 0) return 0;
  int seen = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (!continuation(text[i])) {
      if (seen == index) return i;
      ++seen;
    }
  }
  return text.size();
}

std::string substr(std::string_view text, int start, int count) {
  size_t from = offset(text, start);
  // For "aéb" (4 bytes), start 1 and count 1 give 1 and 3: the two bytes of é.
  size_t to = offset(text, start + count);
  return std::string(text.substr(from, to - from));
}

std::string lowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

}  // namespace forms::utf8
