// SPDX-License-Identifier: MIT
// The relations that bind a calculator window's shown values after Calculate, worked out from the shown
// texts alone: the spindle speed from the cutting speed and the diameter, the feed speed from the feed,
// the removal rate, and the torque from the power and the spindle speed.
#pragma once

#include <string>

#include "tests/app/consistency/ShownTexts.h"

namespace consistency {

// One line per relation that the shown values of `window` (its name, e.g. "frmMilling") break by more
// than half a display step of each text involved ("" when all hold). `inch`: the window shows inch units.
// A relation whose values the window does not show is not checked; a shown result left empty is a
// finding.
std::string relationDifferences(const std::string& window, const ShownTexts& shown, bool inch);

}  // namespace consistency
