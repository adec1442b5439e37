// SPDX-License-Identifier: MIT
// Dimensions, angles, symbols and motion arrows of the help pictures, in one dark blue, the way a
// technical drawing marks them. Angles are in degrees, counter-clockwise from the x axis with y up.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QString>

namespace pictures {

inline const QColor kDimension(24, 56, 132);   // dimensions and their symbols
inline const QColor kReference(92, 124, 176);  // secondary marks: reference lines, other values
inline const QColor kMotion(46, 98, 150);      // feed and rotation arrows
inline const QColor kCoolant(38, 150, 214);    // coolant flow
inline const QColor kOutline(60, 64, 70);

// The unit vector of an angle.
QPointF direction(double degrees);
QPointF perpendicular(QPointF v);  // v turned a quarter counter-clockwise (as seen, y up)
double length(QPointF v);

// A symbol as the windows write it, set as a formula: "a_p" is a with the subscript p, "D_m1" D with
// m1; letters of the base are italic, digits, signs and subscripts upright. Drawn centred on `centre`
// with a white halo, so that it stays readable over a workpiece.
void drawSymbol(QPainter& p, QPointF centre, const QString& symbol, QColor colour = kDimension,
                double size = 17);
QSizeF symbolSize(const QString& symbol, double size = 17);
// Plain upright text that needs no translation: units, ranges, codes ("Ø 12–60 mm", "KF").
void drawPlainText(QPainter& p, QPointF centre, const QString& text, double size = 17);

void drawArrowHead(QPainter& p, QPointF tip, QPointF towards, QColor colour = kDimension, double length = 9);
void drawExtensionLine(QPainter& p, QPointF from, QPointF to, QColor colour = kDimension);
void drawCentreLine(QPainter& p, QPointF from, QPointF to);
void drawReferenceLine(QPainter& p, QPointF from, QPointF to);

// A dimension line from a to b with arrows on both ends (outside the ends when the gap is too short for
// them) and the symbol beside its middle, `offset` pixels to the left of a→b (negative: to the right).
void drawDimension(QPainter& p, QPointF a, QPointF b, const QString& symbol, double offset = 14);
// The same with the symbol at a place of its own; `outside` puts the arrows outside the ends, for a
// dimension across a dark tool.
void drawDimensionAt(QPainter& p, QPointF a, QPointF b, const QString& symbol, QPointF symbolAt,
                     bool outside = false);

// An angle as an arc around `centre` from `fromDeg` to `toDeg` with arrows on both ends, the symbol on
// the bisector at `labelRadius` (0: just outside the arc).
void drawAngle(QPainter& p, QPointF centre, double radius, double fromDeg, double toDeg,
               const QString& symbol, double labelRadius = 0, QColor colour = kDimension);

// A radius: an arrow from the centre to the arc at `atDeg`, the symbol beyond `labelAt`.
void drawRadius(QPainter& p, QPointF centre, double radius, double atDeg, const QString& symbol,
                QPointF labelAt);

// A thick arrow of a motion (feed, plunge, path).
void drawMotionArrow(QPainter& p, QPointF from, QPointF to, QColor colour = kMotion, double width = 3.5);
// An arc arrow of a rotation around `centre` on an ellipse, ending with the head at `startDeg + spanDeg`.
void drawRotationArrow(QPainter& p, QPointF centre, double rx, double ry, double startDeg, double spanDeg,
                       QColor colour = kMotion);

}  // namespace pictures
