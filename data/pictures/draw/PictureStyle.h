// SPDX-License-Identifier: MIT
// The look that the program's drawn pictures share: colours, and the workpiece, insert, holder and chip
// as the start menus and the help pictures draw them.
#pragma once

#include <QColor>
#include <QGradientStops>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace pictures {

inline const QColor kNavy(18, 45, 84);
inline const QColor kSteelBlue(46, 98, 150);
inline const QColor kSky(120, 170, 214);
inline const QColor kCarbide(70, 74, 82);
inline const QColor kCoating(212, 168, 52);  // gold-coloured insert coating
inline const QColor kChip(176, 98, 44);
inline const QColor kPanel(236, 241, 247);

// Fills a shape with a linear gradient from `from` to `to` and outlines it.
void fillShaded(QPainter& p, const QPainterPath& path, QPointF from, QPointF to, const QGradientStops& stops,
                QColor outline);

// A steel bar seen from the side, shaded as a cylinder.
void drawShaft(QPainter& p, QRectF r);

// A rhombic insert of the given corner angle, tip at `tip`, its bisector along `rotationDeg` (y up).
QPainterPath rhombus(QPointF tip, double length, double angleDeg, double rotationDeg);

// An insert: the gold coating shaded across the shape.
void drawInsert(QPainter& p, const QPainterPath& path);

// A tool holder: a dark bar under the insert seat.
void drawHolder(QPainter& p, const QPolygonF& shape);

// The background of a menu banner: a gradient from navy to sky blue with faint diagonal stripes.
void bannerBackground(QPainter& p, QSize s);

// The background of a picture beside an option of a choice window.
void optionBackground(QPainter& p, QSize s);

// A chip curling off the tip at `from` to the lower left, as a shrinking spiral.
void drawChip(QPainter& p, QPointF from, double size);

}  // namespace pictures
