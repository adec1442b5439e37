// SPDX-License-Identifier: MIT
// The desktop's locale name of a program language code, for the catalogs of the toolkit's own texts.
#pragma once

#include <string_view>

namespace runtime {

// "GER" gives "de", "POR" "pt_PT"; English and any other text give "" (English needs no catalog).
std::string_view DesktopLocaleOf(std::string_view language);

}  // namespace runtime
