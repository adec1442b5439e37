// SPDX-License-Identifier: MIT
// The look that the program's drawn pictures share.
#include "PictureStyle.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

namespace pictures {

// The gradient is fixed by `from` and `to` in the painter's coordinates, not by the shape's
// bounds; beyond those points the end colours continue. The pen and the gradient brush stay set on
// the painter afterwards.
void fillShaded(QPainter& p, const QPainterPath& path, QPointF from, QPointF to, const QGradientStops& stops,
                QColor outline) {
  QLinearGradient g(from, to);
  g.setStops(stops);
  p.setPen(QPen(outline, 1));
  p.setBrush(g);
  p.drawPath(path);
}

void drawShaft(QPainter& p, QRectF r) {
  QPainterPath path;
  path.addRect(r);
  fillShaded(p, path, r.topLeft(), r.bottomLeft(),
             {{0.0, QColor(120, 126, 134)},
              {0.3, QColor(236, 238, 241)},
              {0.55, QColor(176, 181, 188)},
              {1.0, QColor(88, 93, 101)}},
             QColor(60, 64, 70));
}

// `length` is the whole diagonal from the tip to the opposite corner. The two side corners lie
// halfway along it: for 60 degrees and length 100 each side is 100 / (2 cos 30°) = 57.7. The angle
// must stay below 180 degrees, where the cosine reaches zero.
QPainterPath rhombus(QPointF tip, double length, double angleDeg, double rotationDeg) {
  const double half = angleDeg * M_PI / 360.0;
  const double rot = rotationDeg * M_PI / 180.0;
  // The sine is negated because the painter's y grows downwards, so positive angles turn
  // anticlockwise on screen.
  auto at = [&](double a, double d) { return tip + QPointF(std::cos(rot + a) * d, -std::sin(rot + a) * d); };
  const double side = length / (2 * std::cos(half));
  QPainterPath path;
  path.moveTo(tip);
  path.lineTo(at(half, side));
  path.lineTo(at(0, length));
  path.lineTo(at(-half, side));
  path.closeSubpath();
  return path;
}

void drawInsert(QPainter& p, const QPainterPath& path) {
  const QRectF r = path.boundingRect();
  fillShaded(p, path, r.topLeft(), r.bottomRight(),
             {{0.0, kCoating.lighter(135)}, {1.0, kCoating.darker(125)}}, QColor(90, 70, 20));
}

void drawHolder(QPainter& p, const QPolygonF& shape) {
  QPainterPath path;
  path.addPolygon(shape);
  // addPolygon leaves the outline open; without this its last edge would not be stroked.
  path.closeSubpath();
  const QRectF r = shape.boundingRect();
  fillShaded(p, path, r.topLeft(), r.topRight(),
             {{0.0, QColor(48, 52, 60)}, {0.5, QColor(96, 102, 112)}, {1.0, QColor(40, 44, 50)}},
             QColor(28, 30, 34));
}

void bannerBackground(QPainter& p, QSize s) {
  QLinearGradient g(0, 0, s.width(), 0);
  g.setColorAt(0.0, kNavy);
  g.setColorAt(0.65, kSteelBlue);
  g.setColorAt(1.0, kSky);
  p.fillRect(QRect(QPoint(0, 0), s), g);
  p.setPen(QPen(QColor(255, 255, 255, 22), 10));
  // Each stripe leans 70 to the right, so the first starts left of the picture to cover the upper
  // left corner. The ends overshoot by 10 to keep the wide pen's caps out of sight.
  for (int x = -80; x < s.width(); x += 46) p.drawLine(x, s.height() + 10, x + 70, -10);
  p.setPen(QPen(QColor(255, 255, 255, 90), 1));
  p.drawLine(0, s.height() - 2, s.width(), s.height() - 2);
  p.setPen(QPen(kCoating, 2));
  p.drawLine(0, s.height() - 1, s.width(), s.height() - 1);
}

void optionBackground(QPainter& p, QSize s) {
  QRadialGradient g(s.width() / 2.0, s.height() / 2.0, s.width() * 0.7);
  g.setColorAt(0, Qt::white);
  g.setColorAt(1, kPanel);
  p.fillRect(QRect(QPoint(0, 0), s), g);
  p.setPen(QPen(QColor(186, 198, 214), 1));
  p.setBrush(Qt::NoBrush);
  // The half-pixel inset centres the one-wide frame on the outermost pixels.
  p.drawRect(QRectF(0.5, 0.5, s.width() - 1, s.height() - 1));
}

void drawChip(QPainter& p, QPointF from, double size) {
  const QPointF centre = from + QPointF(-0.45 * size, 0.35 * size);
  const QPointF r0 = from - centre;
  const double radius = std::hypot(r0.x(), r0.y());
  // Starting at the angle and radius of `from` about the centre makes the spiral begin exactly at
  // the tip.
  const double start = std::atan2(r0.y(), r0.x());
  QPainterPath chip(from);
  for (int i = 1; i <= 60; ++i) {
    const double t = i / 60.0;
    // 1.6 turns in 60 steps, 9.6 degrees each, while the radius falls to 35 percent.
    const double angle = start - t * 3.2 * M_PI;
    const double r = radius * (1.0 - 0.65 * t);
    chip.lineTo(centre + QPointF(std::cos(angle) * r, std::sin(angle) * r));
  }
  // The chip thickens with its size, but below size 10.5 it keeps a width of 1.5.
  p.setPen(QPen(kChip, std::max(1.5, size / 7), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(chip);
}

}  // namespace pictures
