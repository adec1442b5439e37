// SPDX-License-Identifier: MIT
// Fonts and colours of the designs on this machine: the Windows font names map to a sans font present
// here at the same point size; system colours come from the palette.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

#include "platform/forms/Types.h"

namespace qtview {

// "MS Sans Serif", "Arial", "Tahoma", ... become the sans font of the machine; "Courier New" a
// monospaced one, "Times New Roman" a serif one. Size, weight, slant and underline are kept.
QFont mapFont(const forms::Font& font);
// The family that stands in for a design font name.
QString familyFor(const std::string& designName);

QColor mapColor(forms::Color color, const QPalette& palette);

}  // namespace qtview
