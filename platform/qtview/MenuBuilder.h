// SPDX-License-Identifier: MIT
// Fills a Qt menu with the visible items of a runtime menu: captions, separators, ticks, sub-menus.
#pragma once

#include <QMenu>
#include <functional>

#include "platform/forms/Menu.h"

namespace qtview {

// `chosen` runs when the user picks an item (not for separators and sub-menus).
void fillMenu(QMenu& menu, const forms::Menu& parent, const std::function<void(forms::Menu&)>& chosen);

}  // namespace qtview
