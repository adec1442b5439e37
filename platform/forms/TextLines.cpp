// SPDX-License-Identifier: MIT
// The extent of a text of several lines, as an auto-sized label takes it.
#include "platform/forms/TextLines.h"

#include <algorithm>

namespace forms {

TextExtent textExtentOfLines(std::string_view text, int lineHeight,
                             const std::function<int(std::string_view line)>& lineWidth) {
  TextExtent extent;
  while (true) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (end != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);
    extent.width = std::max(extent.width, lineWidth(line));
    extent.height += lineHeight;
    if (end == std::string_view::npos) return extent;
    text.remove_prefix(end + 1);
  }
}

}  // namespace forms
