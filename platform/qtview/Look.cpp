// SPDX-License-Identifier: MIT
#include "platform/qtview/Look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>
#include <QtMath>
#include <algorithm>

#include "platform/forms/TextLines.h"
#include "platform/forms/Utf8.h"
#include "platform/qtview/Scale.h"

namespace qtview {

namespace {

// Turns the runtime's fonts, texts and colours into Qt's. Font names go through familyFor, which
// takes the first installed family of a preference list or a generic name; mapFont builds on that,
// and measureText measures with the same mapped font, giving its result in twips. Colours are
// either plain values or entries looked up in a Qt palette.
QString firstPresent(const QStringList& candidates, const QString& fallback) {
  const QStringList families = QFontDatabase::families();
  for (const QString& c : candidates)
    if (families.contains(c, Qt::CaseInsensitive)) return c;
  return fallback;
}

}  // namespace

QString familyFor(const std::string& designName) {
  std::string name = forms::utf8::lowerAscii(designName);
  if (name.find("courier") != std::string::npos || name.find("fixedsys") != std::string::npos ||
      name.find("terminal") != std::string::npos)
    return firstPresent({"DejaVu Sans Mono", "Liberation Mono"}, "monospace");
  // "serif" counts only at the start of the name: "ms sans serif" holds it further on and falls
  // through to the sans list.
  if (name.find("times") != std::string::npos || name.find("serif") == 0)
    return firstPresent({"DejaVu Serif", "Liberation Serif"}, "serif");
  // The designs' sans fonts are narrow; a condensed face keeps the captions inside their labels.
  return firstPresent({"DejaVu Sans Condensed", "DejaVu Sans", "Liberation Sans"}, "sans-serif");
}

QFont mapFont(const forms::Font& font) {
  QFont f(familyFor(font.name));
  // Qt accepts only point sizes above zero, so a missing or negative size becomes 8.25.
  f.setPointSizeF(font.size > 0 ? font.size : 8.25);
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  f.setStrikeOut(font.strikethrough);
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

int accentRoom(const QFont& font, const QString& text) {
  if (text.isEmpty()) return 0;
  const QFontMetrics metrics(font);
  // The tight top is negative above the baseline: a top of -14 with an ascent of 12 needs 2 extra
  // pixels, a top of -9 none.
  return std::max(0, -metrics.tightBoundingRect(text).top() - metrics.ascent());
}

// Whole pixels rounded up, as the painter's text layout takes them (with the overhang of a last
// glyph such as "r"): a label sized by this extent has room for the text it draws.
forms::TextExtent measureText(const forms::Font& font, std::string_view text, const Scale& scale) {
  const QFont mapped = mapFont(font);
  const QFontMetricsF metrics(mapped);
  forms::TextExtent extent =
      forms::textExtentOfLines(text, scale.twips(qCeil(metrics.height())), [&](std::string_view line) {
        const QString drawn = QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
        return scale.twips(
            qCeil(metrics.boundingRect(QRectF(), Qt::AlignLeft | Qt::AlignTop, drawn).width()));
      });
  // Only the first line's accents can rise above the whole text, so the extra room is added once;
  // an extent without height stays so.
  if (extent.height > 0) {
    const std::string_view first = text.substr(0, text.find_first_of("\r\n"));
    extent.height +=
        scale.twips(accentRoom(mapped, QString::fromUtf8(first.data(), qsizetype(first.size()))));
  }
  return extent;
}

QColor mapColor(forms::Color color, const QPalette& palette) {
  // Red sits in the lowest byte: 0xFF8000 becomes red 0, green 128, blue 255.
  if (!forms::isSystemColor(color)) return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
  switch (color & 0xFF) {
    case 0x05:
      return palette.color(QPalette::Base);
    case 0x08:
      return palette.color(QPalette::Text);
    case 0x0D:
      return palette.color(QPalette::Highlight);
    case 0x0E:
      return palette.color(QPalette::HighlightedText);
    case 0x12:
      return palette.color(QPalette::ButtonText);
    case 0x18:
      return palette.color(QPalette::ToolTipBase);
    case 0x0F:
    default:
      return palette.color(QPalette::Button);
  }
}

QColor mapColor(forms::Color color, const QWidget& widget) {
  // Asks for the application's palette for this kind of widget, not the widget's own, so colours
  // already set on the widget do not alter the result.
  return mapColor(color, QApplication::palette(&widget));
}

}  // namespace qtview
