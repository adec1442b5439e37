// SPDX-License-Identifier: MIT
#include "TextFitCheck.h"

namespace looks {

std::string Misfit::line() const {
  std::string line = look + " " + language + " ";
  if (text.control.empty()) return line + text.problem;
  line += text.control + " \"" + text.text + "\": " + text.problem;
  if (text.pixels > 0) line += " by " + std::to_string(text.pixels) + " px";
  return line;
}

std::vector<Misfit> MisfitsOf(OpenedLook& opened, const Look& look, std::string_view language) {
  std::vector<Misfit> found;
  for (const std::string& failure : opened.failures())
    found.push_back({look.title(), std::string(language), {{}, {}, "while opening: " + failure, 0, {}}});
  if (opened.window() && opened.window()->isLoaded())
    for (qtview::TextMisfit& m : qtview::findTextMisfits(opened.view(), *opened.window()))
      found.push_back({look.title(), std::string(language), std::move(m)});
  return found;
}

std::vector<Misfit> CheckLook(const Look& look, std::string_view language,
                              const std::filesystem::path& languageDatabase) {
  OpenedLook opened(look, language, languageDatabase);
  return MisfitsOf(opened, look, language);
}

}  // namespace looks
