// SPDX-License-Identifier: MIT
// The threading pictures: the number of points of an insert, and the thread profiles that the
// material database names in Thread_Profile_to_Image, each with its flank angle and pitch P.
#include <cmath>

#include "Dimensioning.h"
#include "HelpPictures.h"
#include "HelpStyle.h"

namespace pictures {

namespace {

struct Profile {
  double angle;  // included flank angle, degrees
  double crest;  // flat at the crest, in pitches
  double root;   // flat at the root, in pitches
  bool rounded;  // rounded crests and roots
  double taper;  // slope of the thread's axis, 1:16 for taper pipe threads; 0 for parallel threads
};

// The flank run of one side of a tooth, and the depth that it and the flank angle give.
double flankRun(const Profile& f, double pitch) {
  return pitch * (1 - f.root - f.crest) / 2;
}
double threadDepth(const Profile& f, double pitch) {
  return flankRun(f, pitch) / std::tan(f.angle / 2 * M_PI / 180);
}

// The thread cut open along the axis, teeth pointing up from the line y = base: a root is centred on
// every multiple of the pitch (from x0), a crest half a pitch further.
QPainterPath threadSection(const Profile& f, double x0, double x1, double base, double pitch) {
  const double run = flankRun(f, pitch), depth = threadDepth(f, pitch);
  QPolygonF points;
  points << QPointF(x0, base + 80);
  for (double x = x0; x < x1; x += pitch) {
    const double root = f.root * pitch / 2;
    points << QPointF(x - root, base) << QPointF(x + root, base) << QPointF(x + root + run, base - depth)
           << QPointF(x + pitch - root - run, base - depth);
  }
  points << QPointF(x1, base) << QPointF(x1, base + 80);
  if (!f.rounded) return polygonPath(points);
  std::vector<double> radii(points.size(), pitch * 0.06);
  radii.front() = radii.back() = 0;
  return roundedPolygon(points, radii);
}

void drawProfile(QPainter& p, const Profile& f, const QString& angleText) {
  constexpr double pitch = 66, base = 156, root = 78;  // the root at which the angle is shown
  const double depth = threadDepth(f, pitch), run = flankRun(f, pitch);
  QTransform cone;
  if (f.taper > 0) {
    // A taper thread: the teeth stand on a cone, drawn with its slope exaggerated.
    cone.translate(root, base);
    cone.rotate(-std::atan(f.taper) * 180 / M_PI * 3);
    cone.translate(-root, -base);
  }
  p.save();
  p.setTransform(cone, true);
  fillSection(p, threadSection(f, root - 3 * pitch, root + 4 * pitch, base, pitch));
  p.restore();
  // The flanks either side of one root, carried down to where they meet.
  const double half = f.angle / 2;
  const QPointF apex = cone.map(QPointF(root, base + f.root * pitch / 2 / std::tan(half * M_PI / 180)));
  const QPointF left = cone.map(QPointF(root - f.root * pitch / 2 - run, base - depth));
  const QPointF right = cone.map(QPointF(root + f.root * pitch / 2 + run, base - depth));
  drawReferenceLine(p, apex, apex + (left - apex) * 1.25);
  drawReferenceLine(p, apex, apex + (right - apex) * 1.25);
  const double from = std::atan2(apex.y() - right.y(), right.x() - apex.x()) * 180 / M_PI;
  const double to = std::atan2(apex.y() - left.y(), left.x() - apex.x()) * 180 / M_PI;
  const double reach = length(left - apex);
  drawAngle(p, apex, reach * 0.9, from, to, angleText, reach * 1.25 + 10);
  const QPointF c1 = cone.map(QPointF(root + pitch / 2, base - depth));
  const QPointF c2 = cone.map(QPointF(root + 1.5 * pitch, base - depth));
  const double y = std::min(c1.y(), c2.y()) - 24;
  drawExtensionLine(p, c1 + QPointF(0, -6), QPointF(c1.x(), y - 8));
  drawExtensionLine(p, c2 + QPointF(0, -6), QPointF(c2.x(), y - 8));
  drawDimension(p, QPointF(c1.x(), y), QPointF(c2.x(), y), "P", 2);
  if (f.taper > 0) drawPlainText(p, QPointF(188, 182), "1:16", 15);
}

// A single-point and a three-point insert in the thread they cut, each with its number of points.
void numberOfPoints(QPainter& p) {
  const Profile metric{60, 0.125, 0.25, false, 0};
  constexpr double pitch = 44, base = 96;
  const double depth = threadDepth(metric, pitch);
  // The thread of a bar seen from below: its teeth point down at the inserts.
  p.save();
  p.translate(0, 2 * base - depth);
  p.scale(1, -1);
  fillSection(p, threadSection(metric, -pitch, 430, base, pitch));
  p.restore();
  const double half = std::tan(30 * M_PI / 180) * depth;
  const struct {
    double x;  // the first tooth's gap
    int teeth;
  } inserts[] = {{2 * pitch, 1}, {6 * pitch, 3}};
  for (const auto& in : inserts) {
    QPolygonF edge;
    const double left = in.x - pitch / 2 + 4, right = in.x + (in.teeth - 1) * pitch + pitch / 2 - 4;
    edge << QPointF(left, 200) << QPointF(left, base + 8);
    for (int t = 0; t < in.teeth; ++t) {
      const double g = in.x + t * pitch + metric.root * pitch / 2;
      edge << QPointF(g - half - 4, base + 8) << QPointF(g - 3, base - depth + 4)
           << QPointF(g + 3, base - depth + 4) << QPointF(g + half + 4, base + 8);
    }
    edge << QPointF(right, base + 8) << QPointF(right, 200);
    fillToolBody(p, polygonPath(QPolygonF({QPointF(left + 6, 196), QPointF(right - 6, 196),
                                           QPointF(right - 6, 300), QPointF(left + 6, 300)})));
    fillInsert(p, polygonPath(edge));
    drawPlainText(p, QPointF((left + right) / 2, 250), QString::number(in.teeth), 26);
  }
  drawCentreLine(p, QPointF(4, 16), QPointF(416, 16));
}

}  // namespace

std::vector<HelpPicture> threadingHelpPictures() {
  return {
      {"Threading", "th_points.gif", kHelpSize, numberOfPoints},
      {"Threading", "profile_mm.gif", kProfileSize,
       [](QPainter& p) {
         drawProfile(p, {60, 0.125, 0.25, false, 0}, "60°");
       }},
      {"Threading", "profile_un.gif", kProfileSize,
       [](QPainter& p) {
         drawProfile(p, {60, 0.125, 0.25, true, 0}, "60°");
       }},
      {"Threading", "profile_wh.gif", kProfileSize,
       [](QPainter& p) {
         drawProfile(p, {55, 0.08, 0.08, true, 0}, "55°");
       }},
      {"Threading", "profile_tr.gif", kProfileSize,
       [](QPainter& p) {
         drawProfile(p, {30, 0.366, 0.366, false, 0}, "30°");
       }},
      {"Threading", "profile_npt.gif", kProfileSize,
       [](QPainter& p) {
         drawProfile(p, {60, 0.04, 0.04, false, 1.0 / 16}, "60°");
       }},
  };
}

}  // namespace pictures
