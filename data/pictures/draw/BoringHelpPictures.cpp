// SPDX-License-Identifier: MIT
// The rough boring window's own help pictures: the feed per edge of a multi-edge head, and the step
// diameters of a step boring tool. Its angle and radius icons show the turning pictures.
#include <cmath>

#include "Dimensioning.h"
#include "HelpPictures.h"
#include "HelpStyle.h"
#include "TurningScene.h"

namespace pictures {

namespace {

// The bore's wall seen from inside: the material above, the edges feeding to the left, the bore's axis
// below. The next edge of the head follows one feed per edge behind.
void feedPerEdge(QPainter& p) {
  constexpr double kr = 75, fz = 34;
  const QPointF top(236, kMachinedY);
  const ToolAt tool = rhombicTool(kr, 3);
  fillWorkpiece(p, uncutBar().subtracted(removedBy(tool(top))));
  drawTool(p, tool(top));
  drawCentreLine(p, QPointF(4, 290), QPointF(416, 290));
  drawMotionArrow(p, QPointF(top.x() - 50, kUncutY + 24), QPointF(top.x() - 108, kUncutY + 24));
  drawEarlierTool(p, tool, top, fz);
  fillChip(p, chipSection(tool, top, fz));
  outlineInsert(p, tool(top).insert);
  drawExtensionLine(p, top + QPointF(0, -3), top + QPointF(0, -36));
  drawExtensionLine(p, top + QPointF(fz, -3), top + QPointF(fz, -36));
  drawDimension(p, top + QPointF(0, -28), top + QPointF(fz, -28), "f_z", 4);
  const QPointF edge = direction(180 + kr);
  const QPointF inward = perpendicular(edge) * (perpendicular(edge).x() > 0 ? 1 : -1);
  const QPointF at = top + edge * 26;
  drawDimensionAt(p, at, at + inward * fz * std::sin(kr * M_PI / 180), "h_ex", at - inward * 24);
  const double corner = 3 * M_PI / 2;
  const double along = corner + (kUncutY - kMachinedY) / std::sin(kr * M_PI / 180);
  drawUnrolledChip(p, QRectF(58, 244, 76, 26), [&](double t) {
    const double s = t * along;
    return s >= corner ? 1.0 : std::sin(s / 3);
  });
}

// A step boring tool entering from the right: each edge cuts its own diameter, the deepest the
// smallest, so that the bore steps out towards the entrance.
void stepDiameters(QPainter& p) {
  constexpr double axis = 150, entrance = 320, hole = 42;
  const struct {
    double x;       // the edge's axial place
    double radius;  // its half diameter
    double side;    // -1 above the axis, 1 below
  } edges[] = {{92, 54, -1}, {166, 76, 1}, {238, 98, -1}};
  QPainterPath block, bore;
  block.addRect(QRectF(QPointF(20, axis - 132), QPointF(entrance, axis + 132)));
  bore.addRect(QRectF(QPointF(10, axis - hole), QPointF(entrance + 10, axis + hole)));
  for (const auto& e : edges)
    bore.addRect(QRectF(QPointF(e.x, axis - e.radius), QPointF(entrance + 10, axis + e.radius)));
  fillSection(p, block.subtracted(bore.simplified()));
  QPainterPath bar;
  bar.addRect(QRectF(QPointF(edges[0].x + 4, axis - 34), QPointF(430, axis + 34)));
  fillToolBody(p, bar);
  for (const auto& e : edges) {
    const double inner = e.side * 30, outer = e.side * (e.radius - 12);
    fillToolBody(p,
                 polygonPath(QPolygonF({QPointF(e.x + 8, axis + inner), QPointF(e.x + 34, axis + inner),
                                        QPointF(e.x + 34, axis + outer), QPointF(e.x + 8, axis + outer)})));
    const QPointF tip(e.x, axis + e.side * e.radius);
    fillInsert(p, roundedPolygon({tip, tip + QPointF(22, 0), tip + QPointF(22, -e.side * 18),
                                  tip + QPointF(6, -e.side * 18)},
                                 {2, 1, 1, 1}));
  }
  drawCentreLine(p, QPointF(8, axis), QPointF(416, axis));
  drawMotionArrow(p, QPointF(404, axis + 72), QPointF(346, axis + 72));
  const char* symbols[] = {"D_m1", "D_m2", "D_m3"};
  for (int k = 0; k < 3; ++k) {
    const double x = edges[k].x + (k == 2 ? 52 : 44);
    const double r = edges[k].radius;
    drawDimensionAt(p, QPointF(x, axis + r), QPointF(x, axis - r), symbols[k], QPointF(x - 2, axis - r - 14));
  }
}

}  // namespace

std::vector<HelpPicture> boringHelpPictures() {
  return {
      {"Boring", "t1_fz.gif", kHelpSize, feedPerEdge},
      {"Boring", "Brasmoor.gif", kHelpSize, stepDiameters},
  };
}

}  // namespace pictures
