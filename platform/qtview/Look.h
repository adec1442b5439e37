// SPDX-License-Identifier: MIT
// Fonts and colours of the designs on this machine: the Windows font names map to a sans font present
// here at the same point size; system colours come from the palette.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <string_view>

#include "platform/forms/Services.h"
#include "platform/forms/Types.h"

class QWidget;

namespace qtview {

// "MS Sans Serif", "Arial", "Tahoma", ... become the sans font of the machine; "Courier New" a
// monospaced one, "Times New Roman" a serif one. Size, weight, slant and underline are kept.
QFont mapFont(const forms::Font& font);

// The pixels that the text's highest letters (accented capitals: "Ř", "Ö") stand above the font's
// ascent: a label keeps them free above its first line, where the widget's edge would cut them.
int accentRoom(const QFont& font, const QString& text);

class Scale;
// The extent in twips of a text (lines at CR LF or LF) drawn in the mapped font at the view's scale,
// with the room of its accents above the first line (accentRoom).
forms::TextExtent measureText(const forms::Font& font, std::string_view text, const Scale& scale);
// The family that stands in for a design font name.
QString familyFor(const std::string& designName);

// A colour of the designs: an RGB value as it is, a system colour from the palette's role for it.
QColor mapColor(forms::Color color, const QPalette& palette);
// System colours are the desktop's, taken from the application's palette for the widget's class: the
// palette a widget inherits carries its container's colours (a grey frame would make a box grey).
QColor mapColor(forms::Color color, const QWidget& widget);

}  // namespace qtview
