// SPDX-License-Identifier: MIT
#include "Dimensioning.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <algorithm>
#include <cmath>
#include <vector>

namespace pictures {

namespace {

// Stroke width of dimension lines and angle arcs; extension and reference lines set thinner pens
// of their own.
constexpr double kLineWidth = 1.2;
// Must stay equal to the default length of drawArrowHead in the header, since the dimension lines
// draw default heads but use this constant to decide whether both heads fit between the ends.
constexpr double kArrowLength = 9;

// A stretch of characters that share one font, so that each run can be laid out with a single
// addText call.
struct Run {
  QString text;
  bool subscript;
  bool italic;
};

// "D_m1" → "D" (italic), "m1" (subscript); "90°−K_r" → "90°−", "K", "r".
std::vector<Run> runsOf(const QString& symbol) {
  std::vector<Run> runs;
  auto add = [&](QChar c, bool subscript) {
    // U+0370 begins the Greek block, so Latin letters of the base turn italic while Greek ones
    // stay upright, like digits and signs.
    const bool italic = !subscript && c.isLetter() && c.unicode() < 0x370;
    if (runs.empty() || runs.back().subscript != subscript || runs.back().italic != italic)
      runs.push_back({QString(), subscript, italic});
    runs.back().text += c;
  };
  for (qsizetype i = 0; i < symbol.size(); ++i) {
    // The underscore itself is never drawn. The subscript lasts as long as letters or digits
    // follow, so in "K_r−90°" the minus sign returns to the base line.
    if (symbol[i] == '_') {
      while (i + 1 < symbol.size() && symbol[i + 1].isLetterOrNumber()) add(symbol[++i], true);
    } else {
      add(symbol[i], false);
    }
  }
  return runs;
}

QFont fontOf(const Run& run, double size) {
  QFont font("DejaVu Serif");
  // Pixel sizes are whole numbers: at size 17 a subscript is 11.9, rounded to 12.
  font.setPixelSize(static_cast<int>(std::lround(run.subscript ? size * 0.7 : size)));
  font.setItalic(run.italic);
  return font;
}

// The symbol as a path with its base line at y = 0, starting at x = 0.
QPainterPath symbolPath(const QString& symbol, double size) {
  QPainterPath path;
  double x = 0;
  for (const Run& run : runsOf(symbol)) {
    const QFont font = fontOf(run, size);
    // Painter y grows downwards, so the positive offset lowers a subscript, by 4.76 pixels at size
    // 17.
    path.addText(QPointF(x, run.subscript ? size * 0.28 : 0), font, run.text);
    // Italic letters lean beyond their advance width; the extra 4 % keeps the next run from
    // touching them.
    x += QFontMetricsF(font).horizontalAdvance(run.text) + (run.italic ? size * 0.04 : 0);
  }
  return path;
}

// Coincident points give the x direction instead of a division by zero, so a dimension of zero
// length still gets a defined direction.
QPointF unit(QPointF v) {
  const double l = length(v);
  return l > 0 ? v / l : QPointF(1, 0);
}

QPen thinPen(QColor colour) {
  return QPen(colour, kLineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

// The angle is applied before the radii stretch the circle, so it is not the angle seen on screen:
// with radii 40 and 10, 45 degrees lands 28.3 right and 7.1 up.
QPointF onEllipse(QPointF centre, double rx, double ry, double degrees) {
  const QPointF d = direction(degrees);
  return centre + QPointF(d.x() * rx, d.y() * ry);
}

}  // namespace

QPointF direction(double degrees) {
  const double a = degrees * M_PI / 180.0;
  // The sine is negated because painter y points down: 90 degrees gives (0, -1), which is up on
  // screen.
  return QPointF(std::cos(a), -std::sin(a));
}

QPointF perpendicular(QPointF v) {
  // With y pointing down this is the left-hand normal as seen: (1, 0), to the right, becomes (0,
  // -1), up.
  return QPointF(v.y(), -v.x());
}

double length(QPointF v) {
  return std::hypot(v.x(), v.y());
}

QSizeF symbolSize(const QString& symbol, double size) {
  return symbolPath(symbol, size).boundingRect().size();
}

void drawSymbol(QPainter& p, QPointF centre, const QString& symbol, QColor colour, double size) {
  QPainterPath path = symbolPath(symbol, size);
  const QRectF box = path.boundingRect();
  // Centred on the base letters: subscripts hang below without moving the symbol up.
  const QFontMetricsF metrics(fontOf(Run{QString(), false, false}, size));
  // Horizontally the whole symbol is centred, subscript included; vertically only the capital
  // height counts.
  path.translate(centre.x() - box.center().x(), centre.y() + metrics.capHeight() / 2);
  p.save();
  // The pen straddles the outline, so 2 of its 4 pixels lie outside the letters. The fill has to
  // come second, to cover the inner half of the halo.
  p.setPen(QPen(QColor(255, 255, 255, 235), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(path);
  p.restore();
}

// Unlike drawSymbol, this sets the text in one font and draws an underscore as it stands.
void drawPlainText(QPainter& p, QPointF centre, const QString& text, double size) {
  QFont font("DejaVu Sans");
  font.setPixelSize(static_cast<int>(std::lround(size)));
  QPainterPath path;
  path.addText(QPointF(0, 0), font, text);
  const QRectF box = path.boundingRect();
  path.translate(centre.x() - box.center().x(), centre.y() + QFontMetricsF(font).capHeight() / 2);
  p.save();
  p.setPen(QPen(QColor(255, 255, 255, 235), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
  p.setPen(Qt::NoPen);
  p.setBrush(kDimension);
  p.drawPath(path);
  p.restore();
}

void drawArrowHead(QPainter& p, QPointF tip, QPointF towards, QColor colour, double length) {
  // Only the direction of `towards` matters, not its distance: the head's body lies on that side
  // of the tip. A 9 pixel head is about 6 pixels wide at its base.
  const QPointF u = unit(tip - towards);
  const QPointF n = perpendicular(u) * (length * 0.33);
  const QPointF base = tip - u * length;
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPolygon(QPolygonF({tip, base + n, base - n}));
  p.restore();
}

void drawExtensionLine(QPainter& p, QPointF from, QPointF to, QColor colour) {
  p.save();
  p.setPen(QPen(colour, 0.9));
  p.drawLine(from, to);
  p.restore();
}

void drawCentreLine(QPainter& p, QPointF from, QPointF to) {
  p.save();
  p.setPen(QPen(kReference, 1, Qt::DashDotLine));
  p.drawLine(from, to);
  p.restore();
}

void drawReferenceLine(QPainter& p, QPointF from, QPointF to) {
  p.save();
  p.setPen(QPen(kDimension, 1, Qt::DashLine));
  p.drawLine(from, to);
  p.restore();
}

void drawDimensionAt(QPainter& p, QPointF a, QPointF b, const QString& symbol, QPointF symbolAt,
                     bool outside) {
  const QPointF u = unit(b - a);
  // Two heads need 2.6 × 9 = 23.4 pixels. A 20 pixel gap therefore gets its heads outside, with
  // the line running 17 pixels past each end.
  const bool arrowsOutside = outside || length(b - a) < 2.6 * kArrowLength;
  const double reach = arrowsOutside ? kArrowLength + 8 : 0;
  // A white edge keeps the line visible where it crosses a tool.
  p.save();
  p.setPen(QPen(QColor(255, 255, 255, 190), 3.4, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(a - u * reach, b + u * reach);
  p.setPen(thinPen(kDimension));
  if (arrowsOutside) {
    p.drawLine(a - u * reach, b + u * reach);
    // The heads sit outside the gap and point inwards, their tips still exactly on a and b.
    drawArrowHead(p, a, a - u * reach);
    drawArrowHead(p, b, b + u * reach);
  } else {
    p.drawLine(a, b);
    drawArrowHead(p, a, b);
    drawArrowHead(p, b, a);
  }
  p.restore();
  // The symbol goes on last, so that its halo interrupts the line instead of being crossed by it.
  drawSymbol(p, symbolAt, symbol);
}

void drawDimension(QPainter& p, QPointF a, QPointF b, const QString& symbol, double offset) {
  const QPointF u = unit(b - a);
  const QSizeF size = symbolSize(symbol);
  // Far enough that the symbol's box clears the line, whatever the line's slant.
  const double clearance = std::abs(u.y()) * size.width() / 2 + std::abs(u.x()) * size.height() / 2;
  const double side = offset >= 0 ? 1 : -1;
  // The clearance is added on the side the offset chooses: for a line running right with a symbol
  // 12 high, offset 14 puts the symbol's centre 20 pixels above the line and -14 puts it 20 below.
  // Zero counts as the left side.
  drawDimensionAt(p, a, b, symbol, (a + b) / 2 + perpendicular(u) * (offset + side * clearance));
}

void drawAngle(QPainter& p, QPointF centre, double radius, double fromDeg, double toDeg,
               const QString& symbol, double labelRadius, QColor colour) {
  const double span = toDeg - fromDeg;
  const double arcLength = std::abs(span) * M_PI / 180.0 * radius;
  // The angle that one arrow length covers on the arc, signed with the sweep; at radius 40 it is
  // 12.9 degrees. The radius must not be zero.
  const double step = (kArrowLength / radius) * 180.0 / M_PI * (span >= 0 ? 1 : -1);
  QPainterPath arc;
  const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
  p.save();
  p.setPen(thinPen(colour));
  p.setBrush(Qt::NoBrush);
  if (arcLength < 2.6 * kArrowLength) {
    // A short arc is lengthened by 2.2 steps at both ends to carry the outside heads: at radius
    // 40, 0 to 20 degrees is drawn from -28.4 to 48.4.
    arc.arcMoveTo(box, fromDeg - 2.2 * step);
    arc.arcTo(box, fromDeg - 2.2 * step, span + 4.4 * step);
    p.drawPath(arc);
    drawArrowHead(p, centre + direction(fromDeg) * radius, centre + direction(fromDeg - step) * radius,
                  colour);
    drawArrowHead(p, centre + direction(toDeg) * radius, centre + direction(toDeg + step) * radius, colour);
  } else {
    arc.arcMoveTo(box, fromDeg);
    arc.arcTo(box, fromDeg, span);
    p.drawPath(arc);
    // Aiming at the arc point one step along, rather than along the tangent, keeps the head on the
    // curve.
    drawArrowHead(p, centre + direction(fromDeg) * radius, centre + direction(fromDeg + step) * radius,
                  colour);
    drawArrowHead(p, centre + direction(toDeg) * radius, centre + direction(toDeg - step) * radius, colour);
  }
  p.restore();
  const QSizeF size = symbolSize(symbol);
  const double at = labelRadius > 0 ? labelRadius : radius + 6 + std::max(size.width(), size.height()) / 2;
  // The label takes the plain mean of the angles, and nothing wraps at 360. An angle across the x
  // axis is passed as 350 to 370; 350 to 10 would sweep 340 degrees backwards and put the label at
  // 180.
  drawSymbol(p, centre + direction((fromDeg + toDeg) / 2) * at, symbol, colour);
}

void drawRadius(QPainter& p, QPointF centre, double radius, double atDeg, const QString& symbol,
                QPointF labelAt) {
  const QPointF end = centre + direction(atDeg) * radius;
  p.save();
  p.setPen(thinPen(kDimension));
  p.drawLine(centre, end);
  p.setBrush(kDimension);
  p.drawEllipse(centre, 1.8, 1.8);
  p.restore();
  drawArrowHead(p, end, centre);
  drawSymbol(p, labelAt, symbol);
}

void drawMotionArrow(QPainter& p, QPointF from, QPointF to, QColor colour, double width) {
  const QPointF u = unit(to - from);
  const double head = width * 4;
  p.save();
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
  // The shaft ends inside the head, 11.2 pixels before the tip at width 3.5, so that its blunt end
  // does not show beside the point.
  p.drawLine(from, to - u * (head * 0.8));
  p.restore();
  drawArrowHead(p, to, from, colour, head);
}

void drawRotationArrow(QPainter& p, QPointF centre, double rx, double ry, double startDeg, double spanDeg,
                       QColor colour) {
  QPainterPath arc;
  const QRectF box(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);
  const double endDeg = startDeg + spanDeg;
  // About 9 pixels of arc on the larger radius, as an angle against the sense of rotation. The arc
  // stops short by this much and the head covers the rest.
  const double back = (spanDeg >= 0 ? -1 : 1) * 9.0 / std::max(rx, ry) * 180.0 / M_PI;
  arc.arcMoveTo(box, startDeg);
  arc.arcTo(box, startDeg, spanDeg + back);
  p.save();
  p.setPen(QPen(colour, 2.2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(arc);
  p.restore();
  drawArrowHead(p, onEllipse(centre, rx, ry, endDeg), onEllipse(centre, rx, ry, endDeg + 2 * back), colour,
                11);
}

}  // namespace pictures
