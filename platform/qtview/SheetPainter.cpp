// SPDX-License-Identifier: MIT
// Paints one page of a sheet document's page layout with QPainter.
#include "platform/qtview/SheetPainter.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QStringList>

namespace qtview {

namespace {

// Draws a laid-out sheet page and measures text for the layout. The layout works in points:
// DeviceTextMeasure turns the device's pixel measures into points, and paintSheetPage turns points
// back into pixels. Both build their fonts with sheetFont, so measured and drawn text agree as
// long as the device and the font family are the same.
QString toQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace

QFont sheetFont(const QString& family, const sheet::CellFont& font) {
  QFont result(family);
  result.setPointSizeF(font.size);
  result.setBold(font.bold);
  result.setUnderline(font.underline);
  return result;
}

DeviceTextMeasure::DeviceTextMeasure(QPaintDevice& device, const std::string& fontFamily)
    : device_(device),
      family_(QString::fromStdString(fontFamily)),
      pointsPerPixel_(72.0 / device.logicalDpiX()) {}

double DeviceTextMeasure::textWidth(std::string_view utf8, const sheet::CellFont& font) const {
  // At 600 dots per inch a pixel is 72 / 600 = 0.12 points, so an advance of 100 pixels is
  // reported as 12.
  return QFontMetricsF(sheetFont(family_, font), &device_).horizontalAdvance(toQString(utf8)) *
         pointsPerPixel_;
}

double DeviceTextMeasure::lineHeight(const sheet::CellFont& font) const {
  return QFontMetricsF(sheetFont(family_, font), &device_).height() * pointsPerPixel_;
}

double DeviceTextMeasure::digitWidth(const sheet::CellFont& font) const {
  return QFontMetricsF(sheetFont(family_, font), &device_).horizontalAdvance(QLatin1Char('0')) *
         pointsPerPixel_;
}

void paintSheetPage(QPainter& painter, const sheet::SheetLayout& layout, int index) {
  const sheet::SheetPage& page = layout.page(index);
  const double sx = painter.device()->logicalDpiX() / 72.0;
  const double sy = painter.device()->logicalDpiY() / 72.0;
  const QString family = QString::fromStdString(layout.fontName());

  painter.save();
  // The pen is 0.75 points wide at any resolution; square caps extend each line by half its width,
  // which closes the corners where lines meet.
  painter.setPen(QPen(Qt::black, 0.75 * sx, Qt::SolidLine, Qt::SquareCap));
  for (const sheet::PlacedLine& line : page.lines)
    painter.drawLine(QPointF(line.x1 * sx, line.y1 * sy), QPointF(line.x2 * sx, line.y2 * sy));

  for (const sheet::PlacedText& text : page.texts) {
    const QRectF area(text.area.left * sx, text.area.top * sy, text.area.width * sx, text.area.height * sy);
    painter.setFont(sheetFont(family, text.font));
    // Replaces the previous text's clip, so each text is cut at its own area. The lines are drawn
    // before any clip is set and stay whole.
    painter.setClipRect(area);
    // A wrapped text: its lines one under the other, the block centred in the row as one line is.
    const QStringList lines = toQString(text.text).split(QLatin1Char('\n'));
    const double lineHeight = text.lineHeight * sy;
    // With an area 40 high and two lines of 10, the first starts at 20 - 10 = 10 and the second at
    // 20. A block taller than its area starts above it and loses as much at the top as at the
    // bottom.
    QRectF line(area.left(), area.center().y() - lines.size() * lineHeight / 2, area.width(), lineHeight);
    for (const QString& piece : lines) {
      painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, piece);
      line.translate(0, lineHeight);
    }
  }
  // Gives the caller back its pen, font and clip, so the next page does not start with the last
  // text's clip.
  painter.restore();
}

}  // namespace qtview
