// SPDX-License-Identifier: MIT
#include "app/menus/LanguageMenu.h"

#include <array>

#include "app/core/Language.h"

namespace {

// The items in the order of the language codes.
constexpr std::array<forms::Menu LanguageMenu::*, 12> kItems{
    &LanguageMenu::mnuENG, &LanguageMenu::mnuFRE, &LanguageMenu::mnuSWE, &LanguageMenu::mnuGER,
    &LanguageMenu::mnuPOR, &LanguageMenu::mnuDAN, &LanguageMenu::mnuDUT, &LanguageMenu::mnuSPA,
    &LanguageMenu::mnuPOL, &LanguageMenu::mnuITA, &LanguageMenu::mnuCZE, &LanguageMenu::mnuFIN};

}  // namespace

LanguageMenu::LanguageMenu(forms::Menu& parent)
    : mnuENG{parent, "mnuENG"},
      mnuFRE{parent, "mnuFRE"},
      mnuSWE{parent, "mnuSWE"},
      mnuGER{parent, "mnuGER"},
      mnuPOR{parent, "mnuPOR"},
      mnuDAN{parent, "mnuDAN"},
      mnuDUT{parent, "mnuDUT"},
      mnuSPA{parent, "mnuSPA"},
      mnuPOL{parent, "mnuPOL"},
      mnuITA{parent, "mnuITA"},
      mnuCZE{parent, "mnuCZE"},
      mnuFIN{parent, "mnuFIN"} {
  // Captions and codes are picked by the item's index in kItems, so both tables need an entry for
  // each item, in the same order. A new language has to go into the same position in all three.
  for (size_t i = 0; i < kItems.size(); ++i)
    (this->*kItems[i]).setCaption(std::string(modQuorix::LanguageMenuCaptions[i]));
}

// Each handler keeps its own copy of `select` and the code at its index, so the caller's function
// object may go away. Calling this again replaces the earlier handlers.
void LanguageMenu::onSelect(const std::function<void(std::string_view code)>& select) {
  for (size_t i = 0; i < kItems.size(); ++i)
    (this->*kItems[i]).Click = [select, code = modQuorix::LanguageCodes[i]] { select(code); };
}
