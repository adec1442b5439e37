// SPDX-License-Identifier: MIT
// SetHeaderCaption: a header text with "¤" tokens rendered into a label.
#include <string_view>

#include "app/core/Language.h"
#include "app/core/TextNumbers.h"
#include "platform/forms/Label.h"

namespace modQuorix {

namespace {

constexpr std::string_view Marker = "¤";

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// Where the token starting at `start` ends: the first blank, or a "/" before that blank. Without a
// blank later in the text the token runs to the end (npos).
size_t tokenEnd(const std::string& header, size_t start) {
  const size_t blank = header.find(' ', start);
  if (blank == std::string::npos) return std::string::npos;
  const size_t slash = header.find('/', start);
  return slash < blank ? slash : blank;
}

std::string renderHeader(const std::string& header) {
  std::string result;
  size_t scan = 0;
  size_t lastEnd = std::string::npos;  // terminator of the last token, npos after one that ran to the end
  bool anyToken = false;
  for (size_t q = header.find(Marker); q != std::string::npos; q = header.find(Marker, scan)) {
    anyToken = true;
    result.append(header, scan, q - scan);
    const size_t start = q + Marker.size();
    const size_t end = tokenEnd(header, start);
    const int16_t id = TextToInteger(std::string_view(header).substr(start, end - start));
    scan = end == std::string::npos ? start : end + 1;
    lastEnd = end;
    result += GetText(id) + " ";
  }
  if (!anyToken) return header;
  if (lastEnd != std::string::npos && lastEnd + 1 < header.size()) result.append(header, lastEnd + 1);
  return result;
}

}  // namespace

void SetHeaderCaption(forms::Label& label, const std::string& headerText) {
  label.setFontSize(14);
  std::string caption = renderHeader(headerText);
  replaceAll(caption, "\r\n", ", ");
  label.setCaption(std::move(caption));
}

}  // namespace modQuorix
