// SPDX-License-Identifier: MIT
// The fills of the help pictures: the colours of the start menus' pictures (PictureStyle.h), laid flat,
// since a GIF file holds 256 colours and shading would show as bands.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <vector>

namespace pictures {

// A workpiece seen from outside.
void fillWorkpiece(QPainter& p, const QPainterPath& path);
// A turned part seen from the side between the lines y = top and y = bottom: a lit band marks it round.
void fillBar(QPainter& p, const QPainterPath& path, double top, double bottom);
// A workpiece cut open: the hatching of a section.
void fillSection(QPainter& p, const QPainterPath& path);
// A tool body: holder, cutter body, drill body, boring bar.
void fillToolBody(QPainter& p, const QPainterPath& path);
// A coated insert or cutting edge.
void fillInsert(QPainter& p, const QPainterPath& path);
// The outline of an insert over what was drawn after it.
void outlineInsert(QPainter& p, const QPainterPath& path);
// The screw hole of an insert.
void drawScrewHole(QPainter& p, QPointF centre, double radius);
// A chip or the section of the material one edge takes.
void fillChip(QPainter& p, const QPainterPath& path);

// A polygon whose corners are rounded with the given radii (0: sharp).
QPainterPath roundedPolygon(const QPolygonF& corners, const std::vector<double>& radii);
QPainterPath polygonPath(const QPolygonF& corners);
QPainterPath circle(QPointF centre, double radius);

}  // namespace pictures
