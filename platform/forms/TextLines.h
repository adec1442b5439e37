// SPDX-License-Identifier: MIT
// The extent of a text of several lines, as an auto-sized label takes it: the widest line, and one line
// height for each line.
#pragma once

#include <functional>
#include <string_view>

#include "platform/forms/Services.h"

namespace forms {

// Lines break at LF or CR LF, as the system's texts write them; a text always has at least one line, and
// a break at the end starts an empty last line.
TextExtent textExtentOfLines(std::string_view text, int lineHeight,
                             const std::function<int(std::string_view line)>& lineWidth);

}  // namespace forms
