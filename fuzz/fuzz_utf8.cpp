// SPDX-License-Identifier: MIT
// UTF-8 repair on any bytes: the result is valid UTF-8, repairing it again changes nothing, and valid
// text passes unchanged.
#include <string>

#include "FuzzCheck.h"
#include "platform/text/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input = fuzz::text(data, size);
  const std::string repaired = text::validUtf8(input);
  FUZZ_CHECK(text::validUtf8(repaired) == repaired);
  const std::u32string codePoints = text::decodeUtf8(input);
  FUZZ_CHECK(text::encodeUtf8(codePoints) == repaired);
  for (char32_t c : text::decodeUtf8(repaired)) FUZZ_CHECK(c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF));
  // Where nothing had to be replaced, the input was valid and passes byte for byte.
  if (codePoints.find(text::ReplacementCharacter) == std::u32string::npos) FUZZ_CHECK(repaired == input);
  return 0;
}
