// SPDX-License-Identifier: MIT
// The texts a window shows, control by control, for comparing one window in two states or with the
// language database.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/forms/Form.h"

namespace windowtexts {

// Key -> text: "(caption)" the window's caption; "lblRes(5)" a control's caption (labels, buttons,
// check and option buttons, frames, menus); "lblVc tip" a tool tip; "cboWiper[1]" a list entry;
// "sprQRG[0,5]" a grid cell. Hidden controls count: another state of the window shows them.
using WindowTexts = std::map<std::string, std::string>;

WindowTexts windowTexts(const forms::Form& window);

// A control's caption, not its tool tip, entries or cells.
bool isCaption(std::string_view key);
// The control a key belongs to: "lblRes(5)" of "lblRes(5) tip", "sprQRG" of "sprQRG[0,5]".
std::string controlOf(std::string_view key);
// A shown number ("0%", "10000", ".004-.012", "> 0.7"), not a word or a unit.
bool isValue(std::string_view text);

}  // namespace windowtexts
