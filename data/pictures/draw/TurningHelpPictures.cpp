// SPDX-License-Identifier: MIT
// The turning window's help pictures: rhombic inserts (t1_), round inserts (t2_) and profiling with a
// round-nosed insert (pg2_), one picture per symbol of the parameter rows.
#include <cmath>

#include "Dimensioning.h"
#include "HelpPictures.h"
#include "HelpStyle.h"
#include "TurningScene.h"

namespace pictures {

namespace {

const QPointF kTop(236, kMachinedY);
constexpr double kEnteringAngle = 75;
constexpr double kCornerRadius = 6;
constexpr double kRoundRadius = 46;
constexpr double kNoseRadius = 16;
constexpr double kFeed = 34;
// Round inserts cut shallower than their radius, where the chip is thinner than the feed.
constexpr double kRoundUncutY = kMachinedY + 28;

// The machined surface carried over the uncut material, and ap between it and the uncut surface.
void drawDepthOfCut(QPainter& p, double uncutY) {
  const double x = kTop.x() - 92;
  drawExtensionLine(p, kTop + QPointF(-8, 0), QPointF(x - 8, kMachinedY));
  drawDimension(p, QPointF(x, kMachinedY), QPointF(x, uncutY), "a_p", -6);
}

// fn between the tool's point now and one revolution earlier, above the machined surface.
void drawFeedPerRevolution(QPainter& p, const ToolAt& tool, double uncutY = kUncutY) {
  drawTurningCloseUp(p, tool(kTop), uncutY);
  drawEarlierTool(p, tool, kTop, kFeed);
  drawExtensionLine(p, kTop + QPointF(0, -3), kTop + QPointF(0, -36));
  drawExtensionLine(p, kTop + QPointF(kFeed, -3), kTop + QPointF(kFeed, -36));
  drawDimension(p, kTop + QPointF(0, -28), kTop + QPointF(kFeed, -28), "f_n", 4);
}

// The chip thickness across the cutting edge at `at`, along `inward` to the earlier edge position.
void drawThicknessAcrossEdge(QPainter& p, QPointF at, QPointF inward, double thickness,
                             const QString& symbol) {
  drawDimensionAt(p, at, at + inward * thickness, symbol, at - inward * 24);
}

void enteringAngle(QPainter& p) {
  const ToolAt tool = rhombicTool(kEnteringAngle, kCornerRadius);
  drawTurningCloseUp(p, tool(kTop));
  drawReferenceLine(p, kTop, kTop + QPointF(-118, 0));
  drawAngle(p, kTop, 64, 180, 180 + kEnteringAngle, "K_r");
  // The lead angle of inch units, between the edge and the normal of the feed.
  drawReferenceLine(p, kTop, kTop + direction(kEnteringAngle) * 100);
  drawReferenceLine(p, kTop, kTop + QPointF(0, -100));
  drawAngle(p, kTop, 80, kEnteringAngle, 90, "90°−K_r", 104, kReference);
}

void cornerRadius(QPainter& p) {
  const ToolAt tool = rhombicTool(kEnteringAngle, kCornerRadius);
  drawTurningCloseUp(p, tool(kTop));
  constexpr double zoom = 6;
  const QPointF centre(68, 242);
  drawDetail(p, kTop + QPointF(-2, 6), 17, centre, 54, [&](QPainter& d) {
    const QPointF top = centre + QPointF(6, -18);
    const TurningTool big = rhombicTool(kEnteringAngle, kCornerRadius * zoom)(top);
    QPainterPath bar;
    bar.addRect(QRectF(centre.x() - 60, centre.y() - 60, 120, 200));
    fillWorkpiece(d, bar.subtracted(removedBy(big, centre.x() + 60)));
    fillInsert(d, big.insert);
    const QPointF arcCentre = top + QPointF(0, kCornerRadius * zoom);
    drawRadius(d, arcCentre, kCornerRadius * zoom, 118, "r_e", arcCentre + QPointF(14, 20));
  });
}

void feedPerRevolution(QPainter& p) {
  drawFeedPerRevolution(p, rhombicTool(kEnteringAngle, kCornerRadius));
}

void chipThickness(QPainter& p) {
  // A smaller entering angle makes the chip visibly thinner than the feed: hex = fn · sin Kr.
  constexpr double kr = 52;
  const ToolAt tool = rhombicTool(kr, 3);
  drawFeedPerRevolution(p, tool);
  drawChipSection(p, chipSection(tool, kTop, kFeed));
  outlineInsert(p, tool(kTop).insert);
  const QPointF edge = direction(180 + kr);
  const QPointF inward = perpendicular(edge) * (perpendicular(edge).x() > 0 ? 1 : -1);
  drawThicknessAcrossEdge(p, kTop + edge * 30, inward, kFeed * std::sin(kr * M_PI / 180), "h_ex");
  drawReferenceLine(p, kTop, kTop + QPointF(-96, 0));
  drawAngle(p, kTop, 74, 180, 180 + kr, "K_r", 0, kReference);
}

void depthOfCut(QPainter& p, const ToolAt& tool, double uncutY) {
  drawTurningCloseUp(p, tool(kTop), uncutY);
  drawDepthOfCut(p, uncutY);
}

void roundInsertDiameter(QPainter& p) {
  drawTurningCloseUp(p, roundTool(kRoundRadius)(kTop), kRoundUncutY);
  const QPointF centre = kTop + QPointF(0, kRoundRadius);
  drawDimensionAt(p, centre - QPointF(kRoundRadius, 0), centre + QPointF(kRoundRadius, 0), "iC",
                  centre + QPointF(0, 18));
}

// Where a round edge meets the uncut surface the chip is thickest: hex, measured towards the centre.
void roundChipThickness(QPainter& p, double radius, double uncutY, const ToolAt& tool) {
  drawFeedPerRevolution(p, tool, uncutY);
  drawChipSection(p, chipSection(tool, kTop, kFeed, uncutY));
  outlineInsert(p, tool(kTop).insert);
  const QPointF centre = kTop + QPointF(0, radius);
  const double dy = uncutY - centre.y();
  const QPointF edge = centre + QPointF(-std::sqrt(radius * radius - dy * dy), dy);
  const QPointF inward = (centre - edge) / radius;
  const QPointF w = edge - (centre + QPointF(kFeed, 0));
  const double wu = w.x() * inward.x() + w.y() * inward.y();
  const double thickness = -wu - std::sqrt(wu * wu - (w.x() * w.x() + w.y() * w.y()) + radius * radius);
  drawThicknessAcrossEdge(p, edge, inward, thickness, "h_ex");
}

void profilingNoseRadius(QPainter& p) {
  drawTurningCloseUp(p, profilingTool(kNoseRadius)(kTop));
  const QPointF centre = kTop + QPointF(0, kNoseRadius);
  drawRadius(p, centre, kNoseRadius, 135, "r_e", centre + QPointF(-40, -34));
}

// A round nose deeper than its radius: the chip grows along the nose to the feed, then stays.
void profilingFeedAndChip(QPainter& p) {
  const ToolAt tool = profilingTool(kNoseRadius);
  drawFeedPerRevolution(p, tool);
  drawChipSection(p, chipSection(tool, kTop, kFeed));
  outlineInsert(p, tool(kTop).insert);
  const double arc = kNoseRadius * M_PI / 2;
  const double edge = arc + (kUncutY - kMachinedY - kNoseRadius);
  drawUnrolledChip(p, QRectF(64, 236, 124, 30), [&](double t) {
    const double along = t * edge;
    return along >= arc ? 1.0 : std::sin(along / kNoseRadius);
  });
}

}  // namespace

std::vector<HelpPicture> turningHelpPictures() {
  const ToolAt rhombic = rhombicTool(kEnteringAngle, kCornerRadius);
  const ToolAt round = roundTool(kRoundRadius);
  const ToolAt profiling = profilingTool(kNoseRadius);
  return {
      {"Turning", "t1_Kr.gif", kHelpSize, enteringAngle},
      {"Turning", "t1_re.gif", kHelpSize, cornerRadius},
      {"Turning", "t1_fn.gif", kHelpSize, feedPerRevolution},
      {"Turning", "t1_hex.gif", kHelpSize, chipThickness},
      {"Turning", "t1_ap.gif", kHelpSize, [=](QPainter& p) { depthOfCut(p, rhombic, kUncutY); }},
      {"Turning", "t1_path.gif", kHelpSize,
       [](QPainter& p) { drawTurningPath(p, rhombicTool(kEnteringAngle, 2, 40)); }},
      {"Turning", "t2_d.gif", kHelpSize, roundInsertDiameter},
      {"Turning", "t2_fn.gif", kHelpSize,
       [=](QPainter& p) { drawFeedPerRevolution(p, round, kRoundUncutY); }},
      {"Turning", "t2_hex.gif", kHelpSize,
       [=](QPainter& p) { roundChipThickness(p, kRoundRadius, kRoundUncutY, round); }},
      {"Turning", "t2_ap.gif", kHelpSize, [=](QPainter& p) { depthOfCut(p, round, kRoundUncutY); }},
      {"Turning", "t2_path.gif", kHelpSize, [](QPainter& p) { drawTurningPath(p, roundTool(18)); }},
      {"Turning", "pg2_re.gif", kHelpSize, profilingNoseRadius},
      {"Turning", "pg2_fn.gif", kHelpSize, profilingFeedAndChip},
      {"Turning", "pg2_ap.gif", kHelpSize, [=](QPainter& p) { depthOfCut(p, profiling, kUncutY); }},
      {"Turning", "pg2_path.gif", kHelpSize, [](QPainter& p) { drawTurningPath(p, profilingTool(8)); }},
  };
}

}  // namespace pictures
