// SPDX-License-Identifier: MIT
#include "TurningScene.h"

#include <cmath>

#include "Dimensioning.h"
#include "HelpStyle.h"

namespace pictures {

namespace {

// In degrees, between the two cutting edges of the insert. rhombicTool adds it to the entering
// angle to get the direction of the second edge, and half of it places the rounding.
constexpr double kRhombusAngle = 80;

// The vector must not have zero length, as it would have no direction. The sum of the two edges in
// rhombicTool meets this: unit vectors 80 degrees apart add up to a length of about 1.53.
QPointF unitOf(QPointF v) {
  return v / length(v);
}

// The normal of an edge along `along` that points to the side where `inside` lies.
QPointF inwardNormal(QPointF along, QPointF inside) {
  // The sign of the dot product picks the side, so the result does not depend on which way
  // perpendicular turns.
  const QPointF n = perpendicular(along);
  return n.x() * inside.x() + n.y() * inside.y() >= 0 ? n : -n;
}

}  // namespace

// The order matters: the insert is painted over the holder and hides the holder's upper corners,
// which reach under it. Sizing the hole by the shorter side of the bounding box keeps it inside
// the narrow blade of profilingTool.
void drawTool(QPainter& p, const TurningTool& tool) {
  fillToolBody(p, tool.holder);
  fillInsert(p, tool.insert);
  const QRectF i = tool.insert.boundingRect();
  drawScrewHole(p, i.center(), std::min(i.width(), i.height()) * 0.1);
}

ToolAt rhombicTool(double enteringAngle, double cornerRadius, double edgeLength) {
  return [=](QPointF top) {
    const QPointF main = direction(180 + enteringAngle);
    const QPointF minor = direction(180 + enteringAngle + kRhombusAngle);
    // Half the corner angle in radians, 40 degrees or about 0.698, as std::sin needs it.
    const double half = kRhombusAngle / 2 * M_PI / 180;
    // The rounded corner touches the machined surface at `top`: its centre lies straight below it.
    const QPointF centre = top + QPointF(0, cornerRadius);
    // The sharp corner lies on the bisector of the edges, r / sin(40°) from the arc's centre. For
    // r = 6 that is about 9.3 pixels, which puts the corner about 2.5 pixels above the machined
    // surface; rounding it brings the insert back down to `top`.
    const QPointF corner = centre - unitOf(main + minor) * (cornerRadius / std::sin(half));
    const QPointF a = corner + main * edgeLength;
    const QPointF d = corner + minor * edgeLength;
    const QPointF b = a + minor * edgeLength;
    const QPointF n1 = inwardNormal(main, minor);
    const QPointF n2 = inwardNormal(minor, main);
    const double inset = edgeLength * 0.08;
    // The holder starts 45 % along one edge and 55 % along the other, inset to the inner side, so
    // it leaves the cutting corner free. Its lower end is fixed at y = 330 wherever the tool
    // stands.
    const QPolygonF holder({corner + main * (0.45 * edgeLength) + n1 * inset,
                            a + n1 * inset + QPointF(0, 2 * inset), QPointF(a.x() + n1.x() * inset, 330),
                            QPointF(d.x() + 4 * inset, 330), QPointF(d.x() + 4 * inset, d.y() + inset),
                            corner + minor * (0.55 * edgeLength) + n2 * inset});
    // The radii follow the order of the points, so the first one belongs to the cutting corner.
    return TurningTool{roundedPolygon({corner, a, b, d}, {cornerRadius, 2, 2, 2}), polygonPath(holder), top};
  };
}

ToolAt roundTool(double radius) {
  return [=](QPointF top) {
    const QPointF centre = top + QPointF(0, radius);
    const QPolygonF holder(
        {centre + QPointF(-radius * 0.95, radius * 0.35), centre + QPointF(radius * 0.2, -radius * 0.6),
         centre + QPointF(radius * 1.3, -radius * 0.1), QPointF(centre.x() + radius * 1.3, 330),
         QPointF(centre.x() - radius * 0.95, 330)});
    return TurningTool{circle(centre, radius), polygonPath(holder), top};
  };
}

ToolAt profilingTool(double noseRadius) {
  return [=](QPointF top) {
    // The blade starts at the height of the circle's centre and is as wide as the circle, so the
    // nose runs into straight flanks without a step. The holder starts 2.9 r below `top`: for r =
    // 16 that is 46.4 pixels, just below the 40 pixels of uncut material, so it does not cover the
    // bar.
    const QPointF centre = top + QPointF(0, noseRadius);
    QPainterPath blade;
    const double r = noseRadius;
    blade.addRect(QRectF(centre.x() - r, centre.y(), 2 * r, 3.2 * r));
    const QPainterPath insert = circle(centre, r).united(blade);
    const QPolygonF holder({centre + QPointF(-1.3 * r, 1.9 * r), centre + QPointF(1.3 * r, 1.9 * r),
                            centre + QPointF(2.4 * r, 3.9 * r), QPointF(centre.x() + 2.4 * r, 330),
                            QPointF(centre.x() - 1.3 * r, 330)});
    return TurningTool{insert, polygonPath(holder), top};
  };
}

QPainterPath uncutBar(double uncutY) {
  // The left and upper sides lie at negative coordinates, so their outlines fall outside the
  // picture. The lower right corner has a 7 pixel chamfer.
  return polygonPath(QPolygonF({QPointF(-5, -10), QPointF(kBarEnd, -10), QPointF(kBarEnd, uncutY - 7),
                                QPointF(kBarEnd - 7, uncutY), QPointF(-5, uncutY)}));
}

QPainterPath removedBy(const TurningTool& tool, double right) {
  QPainterPath machined;
  // The rectangle reaches down to y = 400, past the uncut surface, and makes the machined surface
  // flat at the height of the tool's top, without feed marks. The default `right` lies 20 pixels
  // past the bar's end, so no sliver of the end face remains.
  machined.addRect(QRectF(tool.top, QPointF(right, 400)));
  return tool.insert.united(machined);
}

void drawTurningCloseUp(QPainter& p, const TurningTool& tool, double uncutY) {
  fillWorkpiece(p, uncutBar(uncutY).subtracted(removedBy(tool)));
  drawCentreLine(p, QPointF(4, kAxisY), QPointF(416, kAxisY));
  drawRotationArrow(p, QPointF(kBarEnd + 14, kAxisY), 6, 15, 110, 300);
  drawTool(p, tool);
  drawMotionArrow(p, QPointF(tool.top.x() - 50, uncutY + 24), QPointF(tool.top.x() - 108, uncutY + 24));
}

void drawEarlierTool(QPainter& p, const ToolAt& toolAt, QPointF top, double feed) {
  p.save();
  p.setPen(QPen(kReference, 1.3, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  // The tool is built anew at the shifted point, and only its insert is outlined. The feed runs to
  // the left, so the earlier position lies to the right.
  p.drawPath(toolAt(top + QPointF(feed, 0)).insert);
  p.restore();
}

QPainterPath chipSection(const ToolAt& toolAt, QPointF top, double feed, double uncutY) {
  // Taking away what the earlier revolution removed, then keeping what the present position
  // removes, leaves just the material between the two. Both positions must come from the same
  // `toolAt`.
  return uncutBar(uncutY)
      .subtracted(removedBy(toolAt(top + QPointF(feed, 0))))
      .intersected(removedBy(toolAt(top)));
}

void drawChipSection(QPainter& p, const QPainterPath& section) {
  fillChip(p, section);
}

void drawUnrolledChip(QPainter& p, QRectF area, const std::function<double(double)>& thickness) {
  constexpr int steps = 60;
  QPainterPath chip(area.bottomLeft());
  double sum = 0;
  for (int i = 0; i <= steps; ++i) {
    // The cast is needed: i / steps in integers would be 0 for every sample but the last.
    const double t = thickness(static_cast<double>(i) / steps);
    // Trapezoidal rule: the two end samples count half. A constant thickness of 1 gives 0.5 + 59 +
    // 0.5 = 60, and dividing by the 60 steps gives a mean of 1.
    sum += (i == 0 || i == steps) ? t / 2 : t;
    chip.lineTo(area.left() + area.width() * i / steps, area.bottom() - area.height() * t);
  }
  chip.lineTo(area.bottomRight());
  chip.closeSubpath();
  drawChipSection(p, chip);
  const double mean = area.bottom() - area.height() * sum / steps;
  p.save();
  p.setPen(QPen(kDimension, 1.3, Qt::DashLine));
  p.drawLine(QPointF(area.left() - 6, mean), QPointF(area.right() + 6, mean));
  p.restore();
  drawDimensionAt(p, QPointF(area.right() + 14, area.bottom()), QPointF(area.right() + 14, mean), "h_m",
                  QPointF(area.right() + 36, (area.bottom() + mean) / 2));
  drawExtensionLine(p, QPointF(area.left() - 3, area.top()), QPointF(area.left() - 22, area.top()));
  drawExtensionLine(p, QPointF(area.left() - 3, area.bottom()), QPointF(area.left() - 22, area.bottom()));
  // The largest thickness is drawn as the full height of the area, not taken from the samples, so
  // `thickness` has to reach 1 for the mark to fit the curve.
  drawDimensionAt(p, QPointF(area.left() - 14, area.bottom()), QPointF(area.left() - 14, area.top()), "h_ex",
                  QPointF(area.left() - 38, (area.top() + area.bottom()) / 2));
}

void drawDetail(QPainter& p, QPointF at, double radius, QPointF centre, double detailRadius,
                const std::function<void(QPainter&)>& scene) {
  // The two points must differ, or the joining line has no direction. The line runs from rim to
  // rim and enters neither circle.
  const QPointF u = unitOf(centre - at);
  p.save();
  p.setPen(QPen(kDimension, 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(at, radius, radius);
  p.drawLine(at + u * radius, centre - u * detailRadius);
  // The clip comes before the white fill, which trims the square to the circle and hides the
  // picture beneath the enlarged view.
  p.setClipPath(circle(centre, detailRadius));
  p.fillRect(QRectF(centre.x() - detailRadius, centre.y() - detailRadius, 2 * detailRadius, 2 * detailRadius),
             Qt::white);
  scene(p);
  // Clipping ends before the rim is drawn, as it would cut off the outer half of the pen. Pen and
  // brush are set again because the scene may have changed them.
  p.setClipping(false);
  p.setPen(QPen(kDimension, 1.6));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(centre, detailRadius, detailRadius);
  p.restore();
}

void drawChuck(QPainter& p, double axis, double stock) {
  QPainterPath body;
  body.addRect(QRectF(-2, axis - 128, 26, 256));
  fillToolBody(p, body);
  QPainterPath jaws;
  // The jaws mirror each other about the axis, each reaching 18 pixels inside the stock radius and
  // 16 outside. They overlap the body by 2 pixels, so no gap shows.
  jaws.addRect(QRectF(22, axis - stock - 16, 24, 34));
  jaws.addRect(QRectF(22, axis + stock - 18, 24, 34));
  fillToolBody(p, jaws);
}

void drawTurningPath(QPainter& p, const ToolAt& toolAt) {
  constexpr double axis = 146, stock = 92, dm1 = 52, dm2 = 76;
  // `chuck` has to match the right end of the jaws in drawChuck, x = 46, or the bar would not meet
  // them.
  constexpr double chuck = 46, end = 352, cutEnd = 152, start = 338;
  drawChuck(p, axis, stock);
  // The bar before the cut, and as the path leaves it: a straight line from Dm1 to Dm2.
  p.save();
  p.setPen(QPen(kReference, 1.2, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(cutEnd, axis - stock, end - cutEnd, 2 * stock));
  p.restore();
  const QPainterPath part = polygonPath(
      QPolygonF({QPointF(chuck, axis - stock), QPointF(cutEnd, axis - stock), QPointF(cutEnd, axis - dm2),
                 QPointF(end, axis - dm1), QPointF(end, axis + dm1), QPointF(cutEnd, axis + dm2),
                 QPointF(cutEnd, axis + stock), QPointF(chuck, axis + stock)}));
  fillBar(p, part, axis - stock, axis + stock);
  drawCentreLine(p, QPointF(6, axis), QPointF(414, axis));
  // Radius gained per pixel towards the chuck: (76 - 52) / (352 - 152) = 0.12. The tool at x = 338
  // is 14 pixels from the end, so its top lies at y = 146 + 52 + 1.68 = 199.68, on the cone.
  const double slope = (dm2 - dm1) / (end - cutEnd);
  const TurningTool tool = toolAt(QPointF(start, axis + dm1 + (end - start) * slope));
  drawTool(p, tool);
  // The path of the tool's point, just outside the surface it leaves.
  const QPointF from = tool.top + QPointF(-14, 7 + 14 * slope);
  // Both ends follow the slope and stay 7 pixels below the surface, so the line runs parallel to
  // it. It stops 6 pixels short of the shoulder.
  const QPointF to(cutEnd + 6, axis + dm2 + 7 - 6 * slope);
  p.save();
  p.setPen(QPen(kMotion, 2, Qt::DashLine));
  p.drawLine(from, to);
  p.restore();
  drawArrowHead(p, to, from, kMotion, 12);
  // Dm1 at the start, Dm2 at the end, lz over the top.
  drawExtensionLine(p, QPointF(end + 3, axis - dm1), QPointF(end + 26, axis - dm1));
  drawExtensionLine(p, QPointF(end + 3, axis + dm1), QPointF(end + 26, axis + dm1));
  drawDimension(p, QPointF(end + 20, axis + dm1), QPointF(end + 20, axis - dm1), "D_m1", 8);
  drawDimensionAt(p, QPointF(cutEnd + 14, axis + dm2 - 2 * slope),
                  QPointF(cutEnd + 14, axis - dm2 + 2 * slope), "D_m2", QPointF(cutEnd + 44, axis - 22));
  drawExtensionLine(p, QPointF(cutEnd, axis - stock - 3), QPointF(cutEnd, 28));
  drawExtensionLine(p, QPointF(end, axis - dm1 - 3), QPointF(end, 28));
  drawDimension(p, QPointF(cutEnd, 34), QPointF(end, 34), "l_z", 6);
}

}  // namespace pictures
