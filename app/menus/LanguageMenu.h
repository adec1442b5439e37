// SPDX-License-Identifier: MIT
// The twelve language items of a start window's language menu, with their fixed English captions (they
// carry no text id and stay English in every language).
#pragma once

#include <functional>
#include <string_view>

#include "platform/forms/Menu.h"

class LanguageMenu {
 public:
  // The items under `parent`, in menu order.
  explicit LanguageMenu(forms::Menu& parent);

  // Each item's Click runs `select` with the item's language code ("ENG", ..., "FIN").
  void onSelect(const std::function<void(std::string_view code)>& select);

  forms::Menu mnuENG;
  forms::Menu mnuFRE;
  forms::Menu mnuSWE;
  forms::Menu mnuGER;
  forms::Menu mnuPOR;
  forms::Menu mnuDAN;
  forms::Menu mnuDUT;
  forms::Menu mnuSPA;
  forms::Menu mnuPOL;
  forms::Menu mnuITA;
  forms::Menu mnuCZE;
  forms::Menu mnuFIN;
};
