// SPDX-License-Identifier: MIT
// The holemaking pictures: the drills of the holemaking choice window, and the drill window's
// diameter, hole depth, coolant flow and pressure pictures for solid carbide, indexable insert (shd_)
// and deep-hole drills (dhd_), with the two deep-hole coolant systems.
#include <cmath>

#include "Dimensioning.h"
#include "HelpPictures.h"
#include "HelpStyle.h"
#include "PictureStyle.h"

namespace pictures {

namespace {

enum class Drill { SolidCarbide, Exchangeable, Indexable };
enum class Head { Brazed, Indexable, Multi };
enum class Supply { Internal, External };

constexpr double kSurface = 118;       // the workpiece's top, vertical drilling
constexpr double kPointFactor = 0.36;  // cone height per radius of a 140° point

void drawFlow(QPainter& p, QPointF from, QPointF to) {
  drawMotionArrow(p, from, to, kCoolant, 2.6);
}

// A drill standing on its point at `tip`, `d` wide, its shank up to `top`.
QPainterPath drillOutline(QPointF tip, double d, double top) {
  const double cone = d / 2 * kPointFactor;
  return polygonPath(
      QPolygonF({QPointF(tip.x() - d / 2, top), QPointF(tip.x() + d / 2, top),
                 QPointF(tip.x() + d / 2, tip.y() - cone), tip, QPointF(tip.x() - d / 2, tip.y() - cone)}));
}

// The coolant channels inside a drill, from the shank to the point.
void drawChannels(QPainter& p, QPointF tip, double d, double top) {
  p.save();
  p.setPen(QPen(kCoolant, 1.6, Qt::DashLine));
  for (double side : {-1.0, 1.0})
    p.drawLine(QPointF(tip.x() + side * d * 0.2, top + 4),
               QPointF(tip.x() + side * d * 0.22, tip.y() - d * 0.3));
  p.restore();
}

void drawDrill(QPainter& p, Drill type, QPointF tip, double d, double top, bool channels) {
  const double flutesTop = top + (tip.y() - top) * 0.32;
  const QPainterPath outline = drillOutline(tip, d, top);
  QPainterPath shank;
  shank.addRect(QRectF(QPointF(tip.x() - d / 2 - 0.5, top), QPointF(tip.x() + d / 2 + 0.5, flutesTop)));
  QPainterPath body = outline.subtracted(shank);
  if (type == Drill::SolidCarbide) {
    fillInsert(p, body);
  } else {
    // A steel body: the exchangeable crown or the inserts carry the edges.
    fillToolBody(p, body);
  }
  fillToolBody(p, shank);
  // The flutes as helical bands across the body.
  p.save();
  p.setClipPath(body.subtracted(drillOutline(tip, d, tip.y() - d * 0.5)));
  p.setPen(Qt::NoPen);
  p.setBrush(type == Drill::SolidCarbide ? QColor(176, 130, 36) : QColor(58, 62, 70));
  for (double y = flutesTop - d; y < tip.y(); y += d * 0.9)
    p.drawPolygon(QPolygonF({QPointF(tip.x() - d, y), QPointF(tip.x() + d, y + d * 0.55),
                             QPointF(tip.x() + d, y + d * 0.85), QPointF(tip.x() - d, y + d * 0.3)}));
  p.restore();
  const double cone = d / 2 * kPointFactor;
  if (type == Drill::Exchangeable) {
    fillInsert(p, polygonPath(QPolygonF({QPointF(tip.x() - d / 2, tip.y() - cone - d * 0.45),
                                         QPointF(tip.x() + d / 2, tip.y() - cone - d * 0.45),
                                         QPointF(tip.x() + d / 2, tip.y() - cone), tip,
                                         QPointF(tip.x() - d / 2, tip.y() - cone)})));
  } else if (type == Drill::Indexable) {
    const double s = d * 0.3;
    fillInsert(p, roundedPolygon({QPointF(tip.x() + d / 2, tip.y() - cone),
                                  QPointF(tip.x() + d / 2 - s, tip.y() - cone + 1),
                                  QPointF(tip.x() + d / 2 - s, tip.y() - cone - s),
                                  QPointF(tip.x() + d / 2, tip.y() - cone - s)},
                                 {1, 1, 1, 1}));
    fillInsert(p, roundedPolygon({QPointF(tip.x() - s * 0.2, tip.y() - cone * 0.5),
                                  QPointF(tip.x() - s * 1.2, tip.y() - cone * 0.9),
                                  QPointF(tip.x() - s * 1.2, tip.y() - cone - s * 0.9),
                                  QPointF(tip.x() - s * 0.2, tip.y() - cone - s * 0.9)},
                                 {1, 1, 1, 1}));
  }
  if (channels) drawChannels(p, tip, d, top);
  drawCentreLine(p, QPointF(tip.x(), top - 6), QPointF(tip.x(), tip.y() + 16));
}

// The workpiece cut open with a hole of width `d` down to the point at `bottom`.
void drawDrilledBlock(QPainter& p, double axis, double d, double bottom) {
  QPainterPath block;
  block.addRect(QRectF(20, kSurface, 380, 310 - kSurface));
  fillSection(p, block.subtracted(drillOutline(QPointF(axis, bottom), d, kSurface - 10)));
}

// Dc across the drill's body, the arrows outside it and the symbol to its right.
void drawDrillDiameter(QPainter& p, double axis, double d, double y) {
  drawDimensionAt(p, QPointF(axis - d / 2, y), QPointF(axis + d / 2, y), "D_c",
                  QPointF(axis + d / 2 + 34, y - 12), true);
}

// Dc across the drill above the workpiece, the hole depth beside the hole.
void diameterAndDepth(QPainter& p, Drill type, const QString& depthSymbol) {
  constexpr double axis = 186, d = 64, bottom = 262;
  drawDrilledBlock(p, axis, d, bottom);
  drawDrill(p, type, QPointF(axis, bottom), d, -10, false);
  drawRotationArrow(p, QPointF(axis, 34), d / 2 + 10, 8, 200, 140);
  drawMotionArrow(p, QPointF(axis + 90, 24), QPointF(axis + 90, 70));
  drawDrillDiameter(p, axis, d, 100);
  const double full = bottom - d / 2 * kPointFactor;
  drawExtensionLine(p, QPointF(axis - d / 2 - 3, full), QPointF(axis - d / 2 - 64, full));
  drawExtensionLine(p, QPointF(axis - d / 2 - 3, kSurface), QPointF(axis - d / 2 - 64, kSurface));
  drawDimension(p, QPointF(axis - d / 2 - 54, full), QPointF(axis - d / 2 - 54, kSurface), depthSymbol, 6);
}

// Coolant through the drill to its point and back up the flutes with the chips.
void coolantThroughDrill(QPainter& p, Drill type) {
  constexpr double axis = 186, d = 64, bottom = 262;
  drawDrilledBlock(p, axis, d, bottom);
  drawDrill(p, type, QPointF(axis, bottom), d, -10, true);
  drawFlow(p, QPointF(axis, -4), QPointF(axis, 40));
  drawSymbol(p, QPointF(axis + 22, 20), "q", kDimension, 20);
  for (double side : {-1.0, 1.0}) {
    drawFlow(p, QPointF(axis + side * d * 0.22, bottom - 14), QPointF(axis + side * (d / 2 + 8), bottom + 2));
    // Back up the flutes, with the chips.
    drawFlow(p, QPointF(axis + side * d * 0.36, bottom - 34), QPointF(axis + side * d * 0.36, kSurface - 34));
  }
  for (const QPointF& at : {QPointF(axis - d * 0.3, 190), QPointF(axis + d * 0.42, 160),
                            QPointF(axis - d * 0.3, 120), QPointF(axis + d * 0.42, 100)})
    drawChip(p, at, 12);
}

// ---- Deep-hole drilling, lying: the head at the bottom of the hole on the left, the tube to the right,
// everything cut open along the axis.

constexpr double kDeepAxis = 150;
constexpr double kDeepD = 92;
constexpr double kHoleEnd = 60;    // the head's front
constexpr double kEntrance = 290;  // the workpiece's face
constexpr double kToolEnd = 430;

enum class System { Plain, SingleTube, Ejector };

void drawWall(QPainter& p, double from, double to, double inner, double outer) {
  for (double side : {-1.0, 1.0}) {
    const double a = kDeepAxis + side * inner, b = kDeepAxis + side * outer;
    fillToolBody(
        p, polygonPath(QPolygonF({QPointF(from, a), QPointF(to, a), QPointF(to, b), QPointF(from, b)})));
  }
}

QPainterPath headOutline(double front, double d) {
  return roundedPolygon({QPointF(front + 10, kDeepAxis - d / 2), QPointF(front + 64, kDeepAxis - d / 2),
                         QPointF(front + 64, kDeepAxis + d / 2), QPointF(front + 10, kDeepAxis + d / 2),
                         QPointF(front, kDeepAxis)},
                        {0, 0, 0, 0, 6});
}

void drawHeadEdges(QPainter& p, Head type, double front, double d) {
  if (type == Head::Brazed) {
    for (double side : {-1.0, 1.0})
      fillInsert(p, polygonPath(QPolygonF(
                        {QPointF(front, kDeepAxis), QPointF(front + 10, kDeepAxis + side * d / 2),
                         QPointF(front + 28, kDeepAxis + side * d / 2), QPointF(front + 22, kDeepAxis)})));
    return;
  }
  const int inserts = type == Head::Multi ? 3 : 2;
  for (int k = 0; k < inserts; ++k) {
    const double y = kDeepAxis - d / 2 + (k + 0.5) * d / inserts;
    const double h = d / inserts * 0.4;
    const double x = front + 2 + std::abs(y - kDeepAxis) * 0.2;
    fillInsert(p, roundedPolygon(
                      {QPointF(x, y - h), QPointF(x + 20, y - h), QPointF(x + 20, y + h), QPointF(x, y + h)},
                      {1, 1, 1, 1}));
    drawScrewHole(p, QPointF(x + 10, y), 2.5);
  }
  // A guide pad bears on the hole's wall.
  fillInsert(p, roundedPolygon(
                    {QPointF(front + 32, kDeepAxis - d / 2), QPointF(front + 56, kDeepAxis - d / 2),
                     QPointF(front + 56, kDeepAxis - d / 2 + 6), QPointF(front + 32, kDeepAxis - d / 2 + 6)},
                    {2, 2, 0, 0}));
}

// The head and its tube: one tube for the single-tube system, an outer and an inner one for the
// ejector; `bore` is the passage the chips leave by.
double drawDeepHoleTool(QPainter& p, Head type, System system, double front, double d) {
  const double h = d / 2;
  const double back = front + 64;
  double bore = h * 0.46;
  if (system == System::Ejector) {
    drawWall(p, back, kToolEnd, h * 0.74, h * 0.86);
    drawWall(p, back - 30, kToolEnd + 10, h * 0.32, h * 0.44);
    bore = h * 0.32;
  } else {
    drawWall(p, back, kToolEnd, h * 0.46, h * 0.64);
  }
  QPainterPath passage;
  passage.addRect(QRectF(QPointF(front + 20, kDeepAxis - bore), QPointF(back + 1, kDeepAxis + bore)));
  fillToolBody(p, headOutline(front, d).subtracted(passage));
  drawHeadEdges(p, type, front, d);
  drawCentreLine(p, QPointF(front - 14, kDeepAxis), QPointF(kToolEnd, kDeepAxis));
  return bore;
}

void drawDeepHoleWorkpiece(QPainter& p, double front, double d) {
  QPainterPath block;
  block.addRect(QRectF(QPointF(20, kDeepAxis - 104), QPointF(kEntrance, kDeepAxis + 104)));
  QPainterPath hole;
  hole.addRect(QRectF(QPointF(front + 6, kDeepAxis - d / 2), QPointF(kEntrance + 10, kDeepAxis + d / 2)));
  fillSection(p, block.subtracted(hole.united(headOutline(front, d))));
}

// The connector through which the coolant comes in, with its supply pipe from above; returns the
// pipe's top.
QPointF drawConnector(QPainter& p, double left, double right, double reach) {
  fillToolBody(p,
               polygonPath(QPolygonF({QPointF(left, kDeepAxis - reach), QPointF(right, kDeepAxis - reach),
                                      QPointF(right, kDeepAxis + reach), QPointF(left, kDeepAxis + reach)})));
  const double x = (left + right) / 2;
  fillToolBody(
      p, polygonPath(QPolygonF({QPointF(x - 7, 34), QPointF(x + 7, 34), QPointF(x + 7, kDeepAxis - reach),
                                QPointF(x - 7, kDeepAxis - reach)})));
  return QPointF(x, 34);
}

void drawThinFlow(QPainter& p, QPointF from, QPointF to) {
  drawMotionArrow(p, from, to, kCoolant, 2);
}

// The two deep-hole systems. Single tube: the coolant comes in through a connector at the workpiece's
// face, runs round the tube to the head and leaves with the chips through the tube. Ejector: it runs
// between the outer and the inner tube and leaves through the inner one.
void deepHoleFlow(QPainter& p, System system, const QString& mark) {
  const double h = kDeepD / 2;
  drawDeepHoleWorkpiece(p, kHoleEnd, kDeepD);
  const double bore = drawDeepHoleTool(p, system == System::Ejector ? Head::Multi : Head::Indexable, system,
                                       kHoleEnd, kDeepD);
  const bool ejector = system == System::Ejector;
  const QPointF pipe = ejector ? drawConnector(p, 356, 392, h * 0.86 + 8)
                               : drawConnector(p, kEntrance, kEntrance + 40, h + 14);
  drawThinFlow(p, pipe + QPointF(0, -22), pipe + QPointF(0, 26));
  const double in = ejector ? h * 0.59 : h * 0.82;
  for (double side : {-1.0, 1.0}) {
    drawThinFlow(p, QPointF(pipe.x() - 30, kDeepAxis + side * in),
                 QPointF(kHoleEnd + 96, kDeepAxis + side * in));
    drawThinFlow(p, QPointF(kHoleEnd + 30, kDeepAxis + side * (h - 6)),
                 QPointF(kHoleEnd + 14, kDeepAxis + side * 10));
  }
  drawFlow(p, QPointF(kHoleEnd + 24, kDeepAxis), QPointF(kToolEnd - 8, kDeepAxis));
  for (double x : {130.0, 210.0, 300.0})
    drawChip(p, QPointF(x, kDeepAxis - bore * 0.45), std::min(14.0, bore * 0.9));
  if (!mark.isEmpty()) drawSymbol(p, pipe + QPointF(-24, -6), mark, kDimension, 22);
}

// A pressure gauge on the coolant supply.
void drawGauge(QPainter& p, QPointF centre, double radius) {
  p.save();
  p.setPen(QPen(kOutline, 2));
  p.setBrush(Qt::white);
  p.drawEllipse(centre, radius, radius);
  p.setPen(QPen(kOutline, 1.2));
  for (int k = 0; k <= 8; ++k) {
    const QPointF d = direction(225 - k * 270.0 / 8);
    p.drawLine(centre + d * (radius * 0.72), centre + d * (radius * 0.9));
  }
  p.setPen(QPen(QColor(200, 40, 40), 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(centre, centre + direction(60) * (radius * 0.75));
  p.setBrush(kOutline);
  p.drawEllipse(centre, 3, 3);
  p.restore();
}

void coolantPressure(QPainter& p) {
  deepHoleFlow(p, System::SingleTube, QString());
  const QPointF pipe(kEntrance + 20, 34);
  fillToolBody(p, polygonPath(QPolygonF({pipe + QPointF(-50, 2), pipe + QPointF(-6, 2),
                                         pipe + QPointF(-6, 10), pipe + QPointF(-50, 10)})));
  drawGauge(p, pipe + QPointF(-64, -4), 19);
  drawSymbol(p, pipe + QPointF(-102, -4), "p", kDimension, 22);
}

void deepDiameterAndDepth(QPainter& p) {
  drawDeepHoleWorkpiece(p, kHoleEnd, kDeepD);
  drawDeepHoleTool(p, Head::Indexable, System::SingleTube, kHoleEnd, kDeepD);
  drawMotionArrow(p, QPointF(392, kDeepAxis + kDeepD / 2 + 40), QPointF(330, kDeepAxis + kDeepD / 2 + 40));
  const double x = kEntrance + 64;
  drawExtensionLine(p, QPointF(kEntrance + 3, kDeepAxis - kDeepD / 2),
                    QPointF(x + 8, kDeepAxis - kDeepD / 2));
  drawExtensionLine(p, QPointF(kEntrance + 3, kDeepAxis + kDeepD / 2),
                    QPointF(x + 8, kDeepAxis + kDeepD / 2));
  drawDimensionAt(p, QPointF(x, kDeepAxis + kDeepD / 2), QPointF(x, kDeepAxis - kDeepD / 2), "D_c",
                  QPointF(x + 22, kDeepAxis - kDeepD / 2 - 16));
  drawExtensionLine(p, QPointF(kHoleEnd + 6, kDeepAxis - 115), QPointF(kHoleEnd + 6, 14));
  drawExtensionLine(p, QPointF(kEntrance, kDeepAxis - 115), QPointF(kEntrance, 14));
  drawDimension(p, QPointF(kHoleEnd + 6, 22), QPointF(kEntrance, 22), "L", 4);
}

// Hole depths as a number of diameters: the hole marked off in lengths of Dc.
void depthInDiameters(QPainter& p, Drill type) {
  constexpr double axis = 186, d = 44, bottom = 282;
  drawDrilledBlock(p, axis, d, bottom);
  const double full = bottom - d / 2 * kPointFactor;
  p.save();
  p.setPen(QPen(kReference, 1, Qt::DashLine));
  for (double y = kSurface + d; y < full - 4; y += d)
    p.drawLine(QPointF(axis - d / 2, y), QPointF(axis + d / 2, y));
  p.restore();
  drawDrill(p, type, QPointF(axis, bottom), d, -10, false);
  drawDrillDiameter(p, axis, d, 96);
  drawExtensionLine(p, QPointF(axis + d / 2 + 3, kSurface), QPointF(axis + d / 2 + 78, kSurface));
  drawExtensionLine(p, QPointF(axis + d / 2 + 3, full), QPointF(axis + d / 2 + 78, full));
  drawDimension(p, QPointF(axis + d / 2 + 68, full), QPointF(axis + d / 2 + 68, kSurface), "n × D_c", -6);
  drawExtensionLine(p, QPointF(axis - d / 2 - 3, kSurface + d), QPointF(axis - d / 2 - 40, kSurface + d));
  drawExtensionLine(p, QPointF(axis - d / 2 - 3, kSurface), QPointF(axis - d / 2 - 40, kSurface));
  drawDimension(p, QPointF(axis - d / 2 - 32, kSurface + d), QPointF(axis - d / 2 - 32, kSurface), "D_c", 6);
}

void deepDepthInDiameters(QPainter& p) {
  constexpr double d = 56;
  drawDeepHoleWorkpiece(p, kHoleEnd, d);
  p.save();
  p.setPen(QPen(kReference, 1, Qt::DashLine));
  for (double x = kEntrance - d; x > kHoleEnd + 10; x -= d)
    p.drawLine(QPointF(x, kDeepAxis - d / 2), QPointF(x, kDeepAxis + d / 2));
  p.restore();
  drawDeepHoleTool(p, Head::Brazed, System::SingleTube, kHoleEnd, d);
  drawExtensionLine(p, QPointF(kHoleEnd + 6, kDeepAxis - 115), QPointF(kHoleEnd + 6, 14));
  drawExtensionLine(p, QPointF(kEntrance, kDeepAxis - 115), QPointF(kEntrance, 14));
  drawDimension(p, QPointF(kHoleEnd + 6, 22), QPointF(kEntrance, 22), "n × D_c", 4);
  const double x = kEntrance + 64;
  drawExtensionLine(p, QPointF(kEntrance + 3, kDeepAxis - d / 2), QPointF(x + 8, kDeepAxis - d / 2));
  drawExtensionLine(p, QPointF(kEntrance + 3, kDeepAxis + d / 2), QPointF(x + 8, kDeepAxis + d / 2));
  drawDimensionAt(p, QPointF(x, kDeepAxis + d / 2), QPointF(x, kDeepAxis - d / 2), "D_c",
                  QPointF(x + 22, kDeepAxis - d / 2 - 16));
}

// The three edge geometries of the indexable insert drill, by their codes, as sections through the
// edge: light cutting (sharp and positive), general (a narrow land), and strong (a wide negative land).
void insertGeometries(QPainter& p) {
  const struct {
    const char* code;
    double rake;  // degrees, positive: the face falls away from the edge
    double land;  // width of the land at the edge
    double tilt;  // degrees of the land, positive: rising from the edge (a negative land)
  } geometries[] = {{"KF", 24, 0, 0}, {"KJ", 14, 10, 0}, {"YH", 8, 18, 20}};
  for (int k = 0; k < 3; ++k) {
    const double x = 28 + k * 134;
    const QPointF edge(x + 6, 132);
    const QPointF landEnd = edge + direction(geometries[k].tilt) * geometries[k].land;
    const QPointF rakeEnd = landEnd + direction(-geometries[k].rake) * (100 - geometries[k].land);
    fillInsert(p, polygonPath(QPolygonF(
                      {edge, landEnd, rakeEnd, QPointF(rakeEnd.x(), 246), QPointF(edge.x() + 18, 246)})));
    // The chip leaves the edge along the faces and curls back.
    const QPointF start = edge + QPointF(2, -5);
    QPainterPath chip(start);
    chip.cubicTo(start + QPointF(46, -6), start + QPointF(72, -60), start + QPointF(26, -70));
    p.save();
    p.setPen(QPen(QColor(236, 152, 88), 8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(chip);
    p.restore();
    drawPlainText(p, QPointF(x + 56, 276), geometries[k].code, 22);
  }
}

// ---- The holemaking choice window's drills.

void drillWithCoolant(QPainter& p, Drill type, Supply supply) {
  constexpr double axis = 170, d = 70, tip = 262;
  drawDrill(p, type, QPointF(axis, tip), d, 10, supply == Supply::Internal);
  if (supply == Supply::Internal) {
    for (double side : {-1.0, 1.0})
      drawFlow(p, QPointF(axis + side * d * 0.22, tip - 18), QPointF(axis + side * (d / 2 + 20), tip + 12));
    drawFlow(p, QPointF(axis, -4), QPointF(axis, 36));
  } else {
    fillToolBody(
        p, polygonPath(QPolygonF({QPointF(330, 60), QPointF(400, 40), QPointF(404, 58), QPointF(338, 78)})));
    for (double dy : {-8.0, 0.0, 8.0})
      drawFlow(p, QPointF(324, 78 + dy * 0.4), QPointF(axis + d / 2 + 12, tip - 30 + dy * 2));
  }
}

// A steel body with an exchangeable carbide crown, shown taken off: the edges change, the body stays.
void exchangeableTip(QPainter& p) {
  constexpr double axis = 190, d = 70, seat = 186;
  const double cone = d / 2 * kPointFactor;
  drawDrill(p, Drill::Exchangeable, QPointF(axis, seat + cone + d * 0.45), d, 10, true);
  p.fillRect(QRectF(axis - d, seat + 1, 2 * d, 100), Qt::white);
  const QPointF tip(axis, 290);
  fillInsert(p, polygonPath(QPolygonF({QPointF(axis - d / 2, tip.y() - cone - d * 0.45),
                                       QPointF(axis + d / 2, tip.y() - cone - d * 0.45),
                                       QPointF(axis + d / 2, tip.y() - cone), tip,
                                       QPointF(axis - d / 2, tip.y() - cone)})));
  drawMotionArrow(p, QPointF(axis + d / 2 + 30, tip.y() - 40), QPointF(axis + d / 2 + 30, seat + 6), kMotion,
                  2.6);
  drawRotationArrow(p, QPointF(axis, tip.y() - cone - d * 0.2), d / 2 + 12, 8, 200, 140);
  drawPlainText(p, QPointF(330, 90), "Ø 10–26 mm", 18);
}

void indexableDrill(QPainter& p, bool inch) {
  constexpr double axis = 150, d = 80, tip = 250;
  drawDrill(p, Drill::Indexable, QPointF(axis, tip), d, 10, true);
  drawPlainText(p, QPointF(310, 120), inch ? "Ø 0.47″–2.36″" : "Ø 12–60 mm", 18);
  drawSymbol(p, QPointF(310, 160), "≤ 5 × D_c", kDimension, 18);
}

// A deep-hole head from the side and from its front: how its edges and guide pads sit.
void deepHoleHead(QPainter& p, Head type) {
  constexpr double d = 104;
  const double front = 40;
  QPainterPath tube;
  tube.addRect(QRectF(QPointF(front + 64, kDeepAxis - d * 0.32), QPointF(236, kDeepAxis + d * 0.32)));
  fillToolBody(p, tube);
  fillToolBody(p, headOutline(front, d));
  drawHeadEdges(p, type, front, d);
  drawCentreLine(p, QPointF(front - 14, kDeepAxis), QPointF(246, kDeepAxis));
  const QPointF centre(336, kDeepAxis);
  const double r = d / 2;
  fillToolBody(p, circle(centre, r));
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(236, 239, 243));
  p.drawPie(QRectF(centre.x() - r * 0.8, centre.y() - r * 0.8, 1.6 * r, 1.6 * r), 200 * 16, 50 * 16);
  p.restore();
  const int inserts = type == Head::Multi ? 3 : type == Head::Indexable ? 2 : 1;
  for (int k = 0; k < inserts; ++k) {
    const double angle = type == Head::Indexable && k == 1 ? 270 : 90;
    const double from = type == Head::Brazed ? 0 : r * (k / static_cast<double>(inserts)) - (k == 0 ? 3 : 0);
    const double to = type == Head::Brazed ? r : from + r / inserts + 6;
    const QPointF a = centre + direction(angle) * from, b = centre + direction(angle) * to;
    const QPointF side = direction(angle + 90) * 5;
    fillInsert(p, polygonPath(QPolygonF({a - side, b - side, b + side, a + side})));
  }
  for (double angle : {0.0, 180.0}) {
    QPainterPath pad;
    pad.arcMoveTo(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), angle - 14);
    pad.arcTo(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), angle - 14, 28);
    p.save();
    p.setPen(QPen(kCoating.lighter(110), 6, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(pad);
    p.restore();
  }
  drawCentreLine(p, centre - QPointF(r + 10, 0), centre + QPointF(r + 10, 0));
  drawCentreLine(p, centre - QPointF(0, r + 10), centre + QPointF(0, r + 10));
  drawPlainText(p, QPointF(210, 268), "Ø 15.6–65 mm", 18);
}

}  // namespace

std::vector<HelpPicture> holemakingHelpPictures() {
  return {
      {"Drilling", "shd_1.gif", kHelpSize,
       [](QPainter& p) { diameterAndDepth(p, Drill::SolidCarbide, "L"); }},
      {"Drilling", "shd_2.gif", kHelpSize, [](QPainter& p) { diameterAndDepth(p, Drill::Indexable, "L"); }},
      {"Drilling", "dhd_1.gif", kHelpSize, deepDiameterAndDepth},
      {"Drilling", "shd_3.gif", kHelpSize, [](QPainter& p) { coolantThroughDrill(p, Drill::Indexable); }},
      {"Drilling", "shd_4.gif", kHelpSize, [](QPainter& p) { coolantThroughDrill(p, Drill::SolidCarbide); }},
      {"Drilling", "dhd_3.gif", kHelpSize, [](QPainter& p) { deepHoleFlow(p, System::SingleTube, "q"); }},
      {"Drilling", "dhd_2.gif", kHelpSize, [](QPainter& p) { deepHoleFlow(p, System::Ejector, "q"); }},
      {"Drilling", "dhd_4.gif", kHelpSize, coolantPressure},
      {"Drilling", "dhd_5.gif", kHelpSize, deepDepthInDiameters},
      {"Drilling", "shd_6.gif", kHelpSize, [](QPainter& p) { depthInDiameters(p, Drill::Indexable); }},
      {"Drilling", "shd_5.gif", kHelpSize, [](QPainter& p) { depthInDiameters(p, Drill::SolidCarbide); }},
      {"Drilling", "shd_wiper.gif", kHelpSize, insertGeometries},
      {"Drilling", "dhd_sts.gif", kHelpSize,
       [](QPainter& p) { deepHoleFlow(p, System::SingleTube, QString()); }},
      {"Drilling", "dhd_ejector.gif", kHelpSize,
       [](QPainter& p) { deepHoleFlow(p, System::Ejector, QString()); }},
      {"Drilling", "shd_1a.gif", kHelpSize,
       [](QPainter& p) { drillWithCoolant(p, Drill::SolidCarbide, Supply::Internal); }},
      {"Drilling", "shd_1b.gif", kHelpSize,
       [](QPainter& p) { drillWithCoolant(p, Drill::SolidCarbide, Supply::External); }},
      {"Drilling", "shd1_2.gif", kHelpSize, exchangeableTip},
      {"Drilling", "shd1_3.gif", kHelpSize, [](QPainter& p) { indexableDrill(p, false); }},
      {"Drilling", "shd1_3b.gif", kHelpSize, [](QPainter& p) { indexableDrill(p, true); }},
      {"Drilling", "dhd1_1.gif", kHelpSize, [](QPainter& p) { deepHoleHead(p, Head::Brazed); }},
      {"Drilling", "dhd1_2.gif", kHelpSize, [](QPainter& p) { deepHoleHead(p, Head::Indexable); }},
      {"Drilling", "dhd1_3.gif", kHelpSize, [](QPainter& p) { deepHoleHead(p, Head::Multi); }},
  };
}

}  // namespace pictures
