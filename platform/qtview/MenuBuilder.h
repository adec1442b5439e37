// SPDX-License-Identifier: MIT
// Fills a Qt menu with the visible items of a runtime menu: captions, separators, ticks, sub-menus.
#pragma once

#include <QMenu>
#include <functional>

#include "platform/forms/Menu.h"

namespace qtview {

// Whether any item of the menu would be shown (a menu without one is a command, not a drop-down).
bool hasVisibleItems(const forms::Menu& menu);

// `chosen` runs when the user picks an item (not for separators and sub-menus).
void fillMenu(QMenu& menu, const forms::Menu& parent, const std::function<void(forms::Menu&)>& chosen);

}  // namespace qtview
