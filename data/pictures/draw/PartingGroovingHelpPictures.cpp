// SPDX-License-Identifier: MIT
// The parting and grooving window's help pictures (pg1_): a grooving insert plunging into the bar,
// seen large for its geometry (front angle a, corner radii, width la, feed), and the whole plunge.
#include <cmath>

#include "Dimensioning.h"
#include "HelpPictures.h"
#include "HelpStyle.h"
#include "TurningScene.h"

namespace pictures {

namespace {

constexpr double kSurfaceY = 178;  // the bar's surface; the bar lies above it
constexpr double kLeft = 160;      // the insert's left side
constexpr double kWidth = 124;     // la
constexpr double kFront = 92;      // the front edge's left end
constexpr double kHeight = 128;    // of the insert, down to the blade
constexpr double kPlungeFeed = 22;

struct Grooving {
  double angle = 0;  // the front angle a, degrees; positive lowers the right corner
  double re = 9;
  double re2 = 9;
};

// The insert with its front edge's left end at `front`; behind its cutting head the sides draw in a
// little (the side clearance).
QPainterPath groovingInsert(const Grooving& g, QPointF front, double width = kWidth,
                            double height = kHeight) {
  const QPointF right = front + QPointF(width, width * std::tan(g.angle * M_PI / 180));
  const double head = std::max(right.y(), front.y()) + height * 0.3;
  const double clearance = width * 0.04;
  return roundedPolygon(
      {front, right, QPointF(right.x(), head), QPointF(right.x() - clearance, front.y() + height),
       QPointF(front.x() + clearance, front.y() + height), QPointF(front.x(), head)},
      {g.re, g.re2, 0, 0, 0, 0});
}

// The bar with the groove that an insert at `front` has cut: as wide as its head all the way out.
QPainterPath groovedBar(const QPainterPath& insert, QPointF front) {
  QPainterPath bar, groove;
  bar.addRect(QRectF(-10, -10, 440, kSurfaceY + 10));
  groove.addRect(QRectF(front.x(), front.y() + 30, kWidth, 400));
  return bar.subtracted(insert.united(groove));
}

// The bar with the groove the insert has cut, the blade holding it and the radial feed.
void drawGrooveCloseUp(QPainter& p, const Grooving& g) {
  const QPointF front(kLeft, kFront);
  const QPainterPath insert = groovingInsert(g, front);
  fillWorkpiece(p, groovedBar(insert, front));
  fillToolBody(p, polygonPath(QPolygonF({QPointF(kLeft + 8, kFront + kHeight - 14),
                                         QPointF(kLeft + kWidth - 8, kFront + kHeight - 14),
                                         QPointF(kLeft + kWidth - 8, 310), QPointF(kLeft + 8, 310)})));
  fillInsert(p, insert);
  drawMotionArrow(p, QPointF(kLeft + kWidth + 52, 262), QPointF(kLeft + kWidth + 52, 206));
}

void frontAngle(QPainter& p) {
  const Grooving g{10, 6, 6};
  drawGrooveCloseUp(p, g);
  const QPointF front(kLeft, kFront);
  drawReferenceLine(p, front, front + QPointF(kWidth + 40, 0));
  drawAngle(p, front, kWidth + 20, -g.angle, 0, "a", 0);
}

void cornerRadii(QPainter& p) {
  const Grooving g{0, 30, 30};
  drawGrooveCloseUp(p, g);
  const QPointF left(kLeft + g.re, kFront + g.re);
  const QPointF right(kLeft + kWidth - g.re2, kFront + g.re2);
  drawRadius(p, left, g.re, 135, "r_e", left + QPointF(4, 18));
  drawRadius(p, right, g.re2, 45, "r_e2", right + QPointF(-4, 18));
}

void insertWidth(QPainter& p) {
  drawGrooveCloseUp(p, Grooving{});
  const double y = kFront - 34;
  drawExtensionLine(p, QPointF(kLeft, kFront - 3), QPointF(kLeft, y - 8));
  drawExtensionLine(p, QPointF(kLeft + kWidth, kFront - 3), QPointF(kLeft + kWidth, y - 8));
  drawDimension(p, QPointF(kLeft, y), QPointF(kLeft + kWidth, y), "l_a", 4);
}

// The front edge now and one revolution earlier: the chip between them is fn thick across la, thinner
// round the corners.
void feedAndChip(QPainter& p) {
  const Grooving g{0, 14, 14};
  drawGrooveCloseUp(p, g);
  const QPointF front(kLeft, kFront);
  const QPainterPath now = groovingInsert(g, front);
  const QPainterPath earlier = groovingInsert(g, front + QPointF(0, kPlungeFeed));
  fillChip(p, groovedBar(earlier, front + QPointF(0, kPlungeFeed)).intersected(now));
  p.save();
  p.setPen(QPen(kReference, 1.3, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  p.drawPath(earlier);
  p.restore();
  outlineInsert(p, now);
  const double x = kLeft + kWidth + 10;
  drawExtensionLine(p, QPointF(kLeft + kWidth - 20, kFront), QPointF(x + 22, kFront));
  drawExtensionLine(p, QPointF(kLeft + kWidth - 20, kFront + kPlungeFeed),
                    QPointF(x + 22, kFront + kPlungeFeed));
  drawDimensionAt(p, QPointF(x + 14, kFront + kPlungeFeed), QPointF(x + 14, kFront), "f_n",
                  QPointF(x + 40, kFront + kPlungeFeed / 2));
  const double arc = g.re * M_PI / 2;
  const double edge = 2 * arc + kWidth - g.re - g.re2;
  drawUnrolledChip(p, QRectF(56, 232, 62, 24), [&](double t) {
    const double along = t * edge;
    if (along < arc) return std::sin(along / g.re);
    if (edge - along < arc) return std::sin((edge - along) / g.re2);
    return 1.0;
  });
}

// The whole bar: the insert plunges from the bar's diameter Dm1 to the groove's Dm2.
void plunge(QPainter& p) {
  constexpr double axis = 140, dm1 = 96, dm2 = 46, left = 218, width = 34;
  drawChuck(p, axis, dm1);
  QPainterPath part;
  part.addRect(QRectF(46, axis - dm1, 344, 2 * dm1));
  QPainterPath groove;
  groove.addRect(QRectF(left, axis + dm2, width, dm1 - dm2 + 2));
  groove.addRect(QRectF(left, axis - dm1 - 2, width, dm1 - dm2 + 2));
  fillBar(p, part.subtracted(groove), axis - dm1, axis + dm1);
  drawCentreLine(p, QPointF(6, axis), QPointF(414, axis));
  const QPainterPath insert = groovingInsert(Grooving{0, 3, 3}, QPointF(left, axis + dm2), width, 60);
  fillToolBody(p, polygonPath(QPolygonF({QPointF(left + 3, axis + dm2 + 52),
                                         QPointF(left + width - 3, axis + dm2 + 52),
                                         QPointF(left + width + 14, 320), QPointF(left + 3, 320)})));
  fillInsert(p, insert);
  drawMotionArrow(p, QPointF(left + width + 30, axis + dm1 + 36), QPointF(left + width + 30, axis + dm2 + 8));
  drawExtensionLine(p, QPointF(left + width + 3, axis - dm2), QPointF(332, axis - dm2));
  drawExtensionLine(p, QPointF(left + width + 3, axis + dm2), QPointF(332, axis + dm2));
  drawDimensionAt(p, QPointF(322, axis + dm2), QPointF(322, axis - dm2), "D_m2", QPointF(352, axis - 20));
  drawExtensionLine(p, QPointF(393, axis - dm1), QPointF(412, axis - dm1));
  drawExtensionLine(p, QPointF(393, axis + dm1), QPointF(412, axis + dm1));
  drawDimensionAt(p, QPointF(404, axis + dm1), QPointF(404, axis - dm1), "D_m1", QPointF(372, axis + 26));
}

}  // namespace

std::vector<HelpPicture> partingGroovingHelpPictures() {
  return {
      {"Turning", "pg1_front.gif", kHelpSize, frontAngle}, {"Turning", "pg1_re.gif", kHelpSize, cornerRadii},
      {"Turning", "pg1_la.gif", kHelpSize, insertWidth},   {"Turning", "pg1_fn.gif", kHelpSize, feedAndChip},
      {"Turning", "pg1_path.gif", kHelpSize, plunge},
  };
}

}  // namespace pictures
