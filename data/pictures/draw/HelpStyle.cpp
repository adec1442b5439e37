// SPDX-License-Identifier: MIT
#include "HelpStyle.h"

#include <algorithm>
#include <cmath>

#include "PictureStyle.h"

namespace pictures {

namespace {

// Paints the parts of the help pictures in flat colours and builds the paths they are made of. The
// fill functions go through fillFlat, which saves and restores the painter, so callers keep their
// pen and brush. Where a band or hatching is laid over a fill, it is clipped to the path and the
// edge is then drawn again on top.
const QColor kSteel(202, 207, 214);
const QColor kSteelLit(228, 231, 235);
const QColor kSteelEdge(78, 83, 90);
const QColor kBody(88, 94, 104);
const QColor kBodyEdge(34, 37, 42);
const QColor kInsertEdge(128, 94, 24);

// A zero vector has no direction; it yields (1, 0) instead of a division by zero.
QPointF unit(QPointF v) {
  const double l = std::hypot(v.x(), v.y());
  return l > 0 ? v / l : QPointF(1, 0);
}

void fillFlat(QPainter& p, const QPainterPath& path, QColor fill, QColor edge, double width = 1.3) {
  p.save();
  p.setPen(QPen(edge, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  p.setBrush(fill);
  p.drawPath(path);
  p.restore();
}

}  // namespace

void fillWorkpiece(QPainter& p, const QPainterPath& path) {
  fillFlat(p, path, kSteel, kSteelEdge);
}

void fillBar(QPainter& p, const QPainterPath& path, double top, double bottom) {
  fillFlat(p, path, kSteel, kSteelEdge);
  p.save();
  p.setClipPath(path);
  // The band covers 18% to 34% of the way down: for top 100 and bottom 200, y 118 to 134. Its
  // fixed width only has to exceed the picture, as the clip trims it.
  p.fillRect(QRectF(-10, top + (bottom - top) * 0.18, 1000, (bottom - top) * 0.16), kSteelLit);
  p.restore();
  // The band has covered the inner half of the edge stroke, so the edge is drawn again without a
  // fill.
  fillFlat(p, path, Qt::transparent, kSteelEdge);
}

void fillSection(QPainter& p, const QPainterPath& path) {
  fillFlat(p, path, QColor(216, 220, 226), kSteelEdge);
  p.save();
  p.setClipPath(path);
  p.setPen(QPen(QColor(150, 156, 166), 1));
  const QRectF r = path.boundingRect();
  // The lines rise at 45°, so they start one height left of the path to reach its top left corner.
  // For a box 40 high at x = 0 the first runs from x = -40 at the bottom to x = 0 at the top.
  for (double x = r.left() - r.height(); x < r.right(); x += 8)
    p.drawLine(QPointF(x, r.bottom()), QPointF(x + r.height(), r.top()));
  p.restore();
  fillFlat(p, path, Qt::transparent, kSteelEdge);
}

void fillToolBody(QPainter& p, const QPainterPath& path) {
  fillFlat(p, path, kBody, kBodyEdge);
}

void fillInsert(QPainter& p, const QPainterPath& path) {
  fillFlat(p, path, kCoating.lighter(110), kInsertEdge);
}

void outlineInsert(QPainter& p, const QPainterPath& path) {
  fillFlat(p, path, Qt::transparent, kInsertEdge, 1.5);
}

void drawScrewHole(QPainter& p, QPointF centre, double radius) {
  fillFlat(p, circle(centre, radius), QColor(84, 66, 26), kInsertEdge, 1);
}

void fillChip(QPainter& p, const QPainterPath& path) {
  fillFlat(p, path, QColor(236, 152, 88), kChip.darker(125), 1.2);
}

// Replaces each rounded corner by an arc touching both sides. Corners without a radius stay sharp.
// Radii are not limited to the side lengths, so the caller must choose ones that fit.
QPainterPath roundedPolygon(const QPolygonF& corners, const std::vector<double>& radii) {
  QPainterPath path;
  const qsizetype n = corners.size();
  bool first = true;
  auto add = [&](QPointF pt) {
    first ? path.moveTo(pt) : path.lineTo(pt);
    first = false;
  };
  for (qsizetype i = 0; i < n; ++i) {
    const QPointF at = corners[i];
    const double r = i < static_cast<qsizetype>(radii.size()) ? radii[i] : 0;
    if (r <= 0) {
      add(at);
      continue;
    }
    const QPointF u1 = unit(corners[(i + n - 1) % n] - at);
    const QPointF u2 = unit(corners[(i + 1) % n] - at);
    // Half the corner's angle. The clamp keeps rounding from pushing the cosine past 1, where acos
    // gives NaN.
    const double half = std::acos(std::clamp(u1.x() * u2.x() + u1.y() * u2.y(), -1.0, 1.0)) / 2;
    // For a right angle and r = 10, the centre lies 14.1 along the bisector and the arc touches
    // the sides 10 from the corner.
    const QPointF centre = at + unit(u1 + u2) * (r / std::sin(half));
    const QPointF t1 = at + u1 * (r / std::tan(half));
    const QPointF t2 = at + u2 * (r / std::tan(half));
    const double a1 = std::atan2(t1.y() - centre.y(), t1.x() - centre.x());
    double a2 = std::atan2(t2.y() - centre.y(), t2.x() - centre.x());
    // atan2 jumps at 180°, so the sweep is brought back to the short way round: from 170° to -100°
    // becomes 170° to 260°, a quarter turn.
    if (a2 - a1 > M_PI) a2 -= 2 * M_PI;
    if (a1 - a2 > M_PI) a2 += 2 * M_PI;
    // 16 chords stand in for the arc, both touching points included.
    for (int k = 0; k <= 16; ++k) {
      const double a = a1 + (a2 - a1) * k / 16.0;
      add(centre + QPointF(std::cos(a), std::sin(a)) * r);
    }
  }
  path.closeSubpath();
  return path;
}

QPainterPath polygonPath(const QPolygonF& corners) {
  QPainterPath path;
  path.addPolygon(corners);
  path.closeSubpath();
  return path;
}

QPainterPath circle(QPointF centre, double radius) {
  QPainterPath path;
  path.addEllipse(centre, radius, radius);
  return path;
}

}  // namespace pictures
