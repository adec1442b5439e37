// SPDX-License-Identifier: MIT
// The language-fit check of one look of a window in one language: every text measured in the Qt view's
// fonts against its room and its shown neighbours (qtview::findTextMisfits), and whatever went wrong
// while the window opened (an error box, a missing text's message).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "ProgramLooks.h"
#include "platform/qtview/TextFit.h"

namespace looks {

struct Misfit {
  std::string look;      // Look::title()
  std::string language;  // "POL"
  qtview::TextMisfit text;
  // One line for a person: frmTurning (round inserts, metric) POL lblParam(20) "obr/min": breaks
  // inside "obr/min" by 7 px
  std::string line() const;
};

std::vector<Misfit> MisfitsOf(OpenedLook& opened, const Look& look, std::string_view language);

std::vector<Misfit> CheckLook(const Look& look, std::string_view language,
                              const std::filesystem::path& languageDatabase = ProgramLanguageDatabase());

}  // namespace looks
