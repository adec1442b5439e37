// SPDX-License-Identifier: MIT
// The check of one look of a window in one language: every text measured in the Qt view's fonts
// against its room and its shown neighbours (qtview::findTextMisfits), every shown control against the
// window, its containers and the frames' borders, and every grid's rows against its foot
// (qtview::findLayoutMisfits), whatever went wrong while the window opened (an error box, a missing
// text's message), and after a calculation the texts of its print sheets on paper.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "ProgramLooks.h"
#include "platform/qtview/Misfit.h"

namespace looks {

struct Misfit {
  std::string look;      // Look::title()
  std::string language;  // "POL"
  qtview::Misfit found;
  // One line for a person: frmTurning (round inserts, metric) POL lblParam(20) "obr/min": breaks
  // inside "obr/min" by 7 px; frmMain2 (metric) ENG Label2 "Metric/Inch ": is crossed by the top border
  // of Frame1(2) by 2 px
  std::string line() const;
};

// The window's misfits, and for a look after a calculation those of its print sheets (SheetMisfitsOf).
std::vector<Misfit> MisfitsOf(OpenedLook& opened, const Look& look, std::string_view language);

// Every text of the sheets the window prints, laid out on A4 and Letter paper and measured in the
// printer's fonts, whole on its page: no line wider than its room, no wrapped text taller than its row.
std::vector<Misfit> SheetMisfitsOf(OpenedLook& opened, const Look& look, std::string_view language);

std::vector<Misfit> CheckLook(const Look& look, std::string_view language,
                              const std::filesystem::path& languageDatabase = ProgramLanguageDatabase());

}  // namespace looks
