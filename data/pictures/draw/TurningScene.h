// SPDX-License-Identifier: MIT
// The close-up of longitudinal turning that the turning help pictures share: the bar above its axis
// line, the tool below it, feeding to the left. A tool is its outline with the point where it forms
// the machined surface (its top), so that one position and the one a revolution earlier can be
// compared.
#pragma once

#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace pictures {

struct TurningTool {
  QPainterPath insert;  // the cutting part
  QPainterPath holder;  // what carries it, drawn behind
  QPointF top;          // the point on the machined surface
};
using ToolAt = std::function<TurningTool(QPointF top)>;

ToolAt rhombicTool(double enteringAngle, double cornerRadius, double edgeLength = 74);
ToolAt roundTool(double radius);
ToolAt profilingTool(double noseRadius);

// The bar of the close-up: axis at y = kAxisY, uncut surface at kUncutY; the machined surface is at
// the tool's top.
inline constexpr double kAxisY = 34;
inline constexpr double kUncutY = 192;
inline constexpr double kMachinedY = 152;
inline constexpr double kBarEnd = 392;

QPainterPath uncutBar(double uncutY = kUncutY);
// What the tool has cut away up to its position: the tool itself and the machined bar to its right
// (up to `right`).
QPainterPath removedBy(const TurningTool& tool, double right = kBarEnd + 20);

// The holder, the insert and its screw hole.
void drawTool(QPainter& p, const TurningTool& tool);

// The bar as the tool leaves it, the holder and the insert, the axis and the feed arrow.
void drawTurningCloseUp(QPainter& p, const TurningTool& tool, double uncutY = kUncutY);
// The tool one revolution earlier, `feed` pixels to the right, as a dashed outline.
void drawEarlierTool(QPainter& p, const ToolAt& toolAt, QPointF top, double feed);
// The section of the chip the tool cuts in one revolution (feed in pixels).
QPainterPath chipSection(const ToolAt& toolAt, QPointF top, double feed, double uncutY = kUncutY);
void drawChipSection(QPainter& p, const QPainterPath& section);
// The chip of one revolution unrolled along the cutting edge in `area`: its thickness along the edge
// (`thickness` from 0 to 1 of the edge, giving 0 to 1 of the largest), marked with the largest, hex,
// and the mean, hm.
void drawUnrolledChip(QPainter& p, QRectF area, const std::function<double(double)>& thickness);

// A magnifying glass: a circle of `radius` around `at`, joined by a line to a circle of `detailRadius`
// at `centre`, in which `scene` draws the enlarged view (in picture pixels, clipped to the circle).
void drawDetail(QPainter& p, QPointF at, double radius, QPointF centre, double detailRadius,
                const std::function<void(QPainter&)>& scene);

// A chuck holding a bar of radius `stock` around the axis line y = axis, its jaws reaching to x = 46.
void drawChuck(QPainter& p, double axis, double stock);

// The whole workpiece in a chuck, turned by a straight path from diameter Dm1 (start, right) to Dm2
// (end) over the length lz, with the tool at the start.
void drawTurningPath(QPainter& p, const ToolAt& toolAt);

}  // namespace pictures
