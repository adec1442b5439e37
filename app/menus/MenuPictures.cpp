// SPDX-License-Identifier: MIT
#include "app/menus/MenuPictures.h"

#include "platform/automation/AutomationError.h"
#include "platform/automation/CreateObject.h"

forms::Picture MenuPicture(std::string_view fileName) {
  try {
    return forms::loadPicture(automation::programFolder() / "menus" / fileName);
  } catch (const automation::AutomationError&) {
    // Only automation errors end in an empty picture; any other exception reaches the caller.
    return {};
  }
}
