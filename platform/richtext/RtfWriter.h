// SPDX-License-Identifier: MIT
// Writes formatted text as RTF that any word processor reads, whatever the language of the text.
#pragma once

#include <string>
#include <vector>

#include "platform/richtext/RichTextBox.h"

namespace richtext {

// The default font of every report: Arial (a sans-serif family), 10 points.
inline constexpr const char* DefaultFontName = "Arial";

// `formats` holds one entry per character, `paragraphs` one per paragraph (CR LF, CR or LF end one).
// The result is 7-bit ASCII.
std::string writeRtf(const std::u32string& chars, const std::vector<CharFormat>& formats,
                     const std::vector<ParagraphFormat>& paragraphs);

}  // namespace richtext
