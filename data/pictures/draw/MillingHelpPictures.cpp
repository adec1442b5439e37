// SPDX-License-Identifier: MIT
// The milling pictures: straight inserts (1_), round inserts (2_) and ball-nose cutters (3_) seen from
// the side on the workpiece or from above, the engagement chooser's three positions per cutter, the
// circular interpolation diameters, and the two insert types of the milling choice window.
#include <cmath>

#include "Dimensioning.h"
#include "HelpPictures.h"
#include "HelpStyle.h"
#include "PictureStyle.h"
#include "TurningScene.h"

namespace pictures {

namespace {

// Paints the milling help pictures, which millingHelpPictures lists with their file name, size and
// painting function. The functions share a few scenes: a side view shaped by sideCutter, a
// close-up of the edge from drawEdgeCloseUp, and cutters seen from above on a workpiece. Painting
// goes from back to front, workpiece first, then cutter, then dimensions, because later shapes
// cover earlier ones. Dimensions are placed from the same constants and points as the shapes, so
// both have to move together. Coordinates are pixels with y growing downward, while angles passed
// to direction turn counter-clockwise as seen.
enum class Cutter { Straight, Round, BallNose };

// Side view: the cutter's axis and the workpiece's uncut top surface.
constexpr double kAxisX = 186;
// A depth is added to this to get the machined surface, which lies at a larger y: a depth of 36
// puts it at 186.
constexpr double kUncutTop = 150;
constexpr double kEnteringAngle = 60;
constexpr double kCornerSpan = 100;  // half of Dc, straight inserts
constexpr double kCentreSpan = 82;   // half of Dc through the round inserts' centres
constexpr double kRoundRadius = 30;  // half of iC
constexpr double kBallRadius = 46;   // half of D3
// Shared by the close-ups and the view from above, where it is the shift between one tooth's
// position and the next.
constexpr double kToothFeed = 24;

// The outline of a cutter in the side view. Shape and measuring points come from one place, so
// dimensions can be drawn without repeating the geometry.
struct SideCutter {
  QPainterPath body;     // dark: arbor, hub, disc or shank
  QPainterPath cutting;  // gold: the inserts or the ball-nose head
  QPointF lowest;        // the leading edge's lowest point, on the machined surface
  // Empty for straight inserts, one point for the ball-nose cutter and two for round inserts;
  // drawSideCutter and cutterDiameter rely on that.
  std::vector<QPointF> insertCentres;
};

// Builds the square from its lowest corner: one side rises at `angle`, the other at right angles
// to it towards the cutter's axis. With 60 degrees the sides point to 60 and 150; mirrored, for
// the left insert, they point to 120 and 30.
QPainterPath squareInsert(QPointF corner, double angle, double side, bool mirrored) {
  const double a = mirrored ? 180 - angle : angle;
  const double b = mirrored ? a - 90 : a + 90;
  const QPointF p1 = corner + direction(a) * side;
  return roundedPolygon({corner, p1, p1 + direction(b) * side, corner + direction(b) * side}, {2, 2, 2, 2});
}

// Everything is placed upward from machinedY, so the cutter touches that surface whatever the
// depth of cut. The shaft starts at y = -10, above the picture's top edge, so that no end of it
// shows.
SideCutter sideCutter(Cutter type, double machinedY) {
  SideCutter c;
  // The disc stops short of the inserts' reference points, at 92 of 100 for straight inserts and
  // 78 of 82 for round ones, so the gold inserts stand out beyond it.
  const double disc = type == Cutter::Straight ? kCornerSpan - 8 : kCentreSpan - 4;
  if (type == Cutter::BallNose) {
    const QPointF centre(kAxisX, machinedY - kBallRadius);
    c.body = polygonPath(
        QPolygonF({QPointF(kAxisX - 36, -10), QPointF(kAxisX + 36, -10),
                   QPointF(kAxisX + 36, centre.y() - 50), QPointF(kAxisX - 36, centre.y() - 50)}));
    QPainterPath head;
    // The straight part of the head rises 56 above the ball's centre while the shank ends 50 above
    // it; the overlap of 6 avoids a gap between them.
    head.addRect(QRectF(kAxisX - kBallRadius, centre.y() - 56, 2 * kBallRadius, 56));
    c.cutting = circle(centre, kBallRadius).united(head);
    c.lowest = QPointF(kAxisX, machinedY);
    c.insertCentres = {centre};
    return c;
  }
  // The outline runs down the right side and up the left, mirrored about the axis. Its underside
  // stays 12 above the machined surface, so only the inserts reach down to it.
  c.body =
      polygonPath(QPolygonF({QPointF(kAxisX - 26, -10), QPointF(kAxisX + 26, -10),
                             QPointF(kAxisX + 26, machinedY - 118), QPointF(kAxisX + 50, machinedY - 118),
                             QPointF(kAxisX + 50, machinedY - 84), QPointF(kAxisX + disc, machinedY - 70),
                             QPointF(kAxisX + disc, machinedY - 12), QPointF(kAxisX - disc, machinedY - 12),
                             QPointF(kAxisX - disc, machinedY - 70), QPointF(kAxisX - 50, machinedY - 84),
                             QPointF(kAxisX - 50, machinedY - 118), QPointF(kAxisX - 26, machinedY - 118)}));
  if (type == Cutter::Straight) {
    const QPointF right(kAxisX + kCornerSpan, machinedY), left(kAxisX - kCornerSpan, machinedY);
    c.cutting =
        squareInsert(right, kEnteringAngle, 44, false).united(squareInsert(left, kEnteringAngle, 44, true));
    // The right insert leads because the feed goes to the right.
    c.lowest = right;
    return c;
  }
  const QPointF right(kAxisX + kCentreSpan, machinedY - kRoundRadius),
      left(kAxisX - kCentreSpan, machinedY - kRoundRadius);
  c.cutting = circle(right, kRoundRadius).united(circle(left, kRoundRadius));
  // A round insert touches the surface directly below its centre, so D_c, measured through the
  // centres, is 164 here although the inserts reach out to 224.
  c.lowest = QPointF(right.x(), machinedY);
  c.insertCentres = {left, right};
  return c;
}

// The part of the cutter that leads into the uncut material: what it has cut away up to here.
QPainterPath cutAway(const SideCutter& c, Cutter type, double machinedY) {
  QPainterPath behind;
  behind.addRect(QRectF(QPointF(-10, -10), QPointF(c.lowest.x(), machinedY)));
  // The circle alone is enough as long as the depth stays below the ball's radius: at a depth of
  // 24 the uncut top lies 22 below the ball's centre, so the straight head never meets the
  // material.
  if (type == Cutter::BallNose)
    return circle(QPointF(kAxisX, machinedY - kBallRadius), kBallRadius).united(behind);
  return c.cutting.united(behind);
}

void drawSideCutter(QPainter& p, const SideCutter& c) {
  fillToolBody(p, c.body);
  fillInsert(p, c.cutting);
  // The count test keeps a screw hole off the ball-nose head, whose single centre is there for
  // measuring only.
  for (const QPointF& centre : c.insertCentres)
    if (centre.y() > 0 && c.insertCentres.size() > 1) drawScrewHole(p, centre, 5);
  drawCentreLine(p, QPointF(kAxisX, 4), QPointF(kAxisX, 296));
  drawRotationArrow(p, QPointF(kAxisX, 30), 46, 9, 200, 140);
}

// The cutter at work: the workpiece cut down from its top to the machined surface, the feed to the
// right.
SideCutter drawMillingSide(QPainter& p, Cutter type, double depth) {
  const double machinedY = kUncutTop + depth;
  const SideCutter c = sideCutter(type, machinedY);
  QPainterPath block;
  // The block runs past the left edge of the picture, so that its outline there doesn't show as an
  // end of the workpiece.
  block.addRect(QRectF(-10, kUncutTop, 440, 200));
  fillWorkpiece(p, block.subtracted(cutAway(c, type, machinedY)));
  drawSideCutter(p, c);
  drawMotionArrow(p, QPointF(334, kUncutTop - 26), QPointF(398, kUncutTop - 26));
  return c;
}

void depthOfCut(QPainter& p, Cutter type) {
  const double depth = type == Cutter::Straight ? 36 : 24;
  const SideCutter c = drawMillingSide(p, type, depth);
  // The ball-nose cutter is narrower on the feed side, so its dimension can stand closer.
  const double x = type == Cutter::BallNose ? 330 : 368;
  drawExtensionLine(p, c.lowest + QPointF(4, 0), QPointF(x + 8, kUncutTop + depth));
  drawDimension(p, QPointF(x, kUncutTop), QPointF(x, kUncutTop + depth), "a_p", 6);
}

// The cutter alone above the machined surface, for its diameters.
SideCutter drawCutterAlone(QPainter& p, Cutter type) {
  // The surface at 200 is repeated as a number in cutterDiameter and ballDiameter and must be
  // changed in all three.
  const SideCutter c = sideCutter(type, 200);
  drawReferenceLine(p, QPointF(20, 200), QPointF(400, 200));
  drawSideCutter(p, c);
  return c;
}

void cutterDiameter(QPainter& p, Cutter type) {
  const SideCutter c = drawCutterAlone(p, type);
  const double y = 250;
  // Anything but Straight is measured through the insert centres, so this suits straight and round
  // inserts only; the ball-nose cutter has ballDiameter.
  const double half = type == Cutter::Straight ? kCornerSpan : kCentreSpan;
  // The extension lines start 4 below the point they measure: the corner on the surface at 200, or
  // the insert's centre at 170.
  const double from = type == Cutter::Straight ? 204 : 200 - kRoundRadius + 4;
  drawExtensionLine(p, QPointF(kAxisX - half, from), QPointF(kAxisX - half, y + 8));
  drawExtensionLine(p, QPointF(kAxisX + half, from), QPointF(kAxisX + half, y + 8));
  drawDimension(p, QPointF(kAxisX - half, y), QPointF(kAxisX + half, y), "D_c", -4);
  // Marks the round inserts' centres with small crosses, to show that D_c ends there. Straight
  // inserts have no centres listed, so the loop does nothing for them.
  for (const QPointF& centre : c.insertCentres) {
    drawExtensionLine(p, centre + QPointF(-9, 0), centre + QPointF(9, 0));
    drawExtensionLine(p, centre + QPointF(0, -9), centre + QPointF(0, 9));
  }
}

void ballDiameter(QPainter& p) {
  drawCutterAlone(p, Cutter::BallNose);
  // The ball's widest place is at the height of its centre, 154, so the extension lines start
  // there and run down past the surface to the dimension at 224.
  const QPointF centre(kAxisX, 200 - kBallRadius);
  drawExtensionLine(p, centre + QPointF(-kBallRadius, 3), centre + QPointF(-kBallRadius, 78));
  drawExtensionLine(p, centre + QPointF(kBallRadius, 3), centre + QPointF(kBallRadius, 78));
  drawDimension(p, centre + QPointF(-kBallRadius, 70), centre + QPointF(kBallRadius, 70), "D_3", -4);
  drawExtensionLine(p, centre + QPointF(-7, 0), centre + QPointF(7, 0));
}

// ---- Close-ups at the leading edge: the turning close-up's geometry turned upside down, so that the
// cutter stands above the workpiece and feeds to the right.

QPointF turned(QPointF point) {
  // The half turn about the picture's centre, as a formula. It matches the translate and rotate in
  // drawEdgeCloseUp, so labels can be placed on the turned scene while the painter itself stands
  // upright. Applying it twice gives the point back.
  return QPointF(kHelpSize.width() - point.x(), kHelpSize.height() - point.y());
}

// The edge's extreme point on the machined surface; after the half turn it is the lowest point of
// the cutter.
const QPointF kEdgeTop(236, kMachinedY);  // in the turning close-up's coordinates

// Draws the turning scene under a half turn. A feed of 0 leaves out the previous tooth and the
// chip; a positive one is the distance between the two teeth.
void drawEdgeCloseUp(QPainter& p, const ToolAt& tool, double uncutY, double feed) {
  p.save();
  p.translate(kHelpSize.width(), kHelpSize.height());
  p.rotate(180);
  fillWorkpiece(p, uncutBar(uncutY).subtracted(removedBy(tool(kEdgeTop))));
  drawTool(p, tool(kEdgeTop));
  if (feed > 0) {
    drawEarlierTool(p, tool, kEdgeTop, feed);
    fillChip(p, chipSection(tool, kEdgeTop, feed, uncutY));
    // The chip was filled over the insert, so the insert's outline is drawn again on top.
    outlineInsert(p, tool(kEdgeTop).insert);
  }
  // The turn ends here, before any arrow or text: lettering drawn under it would stand on its
  // head.
  p.restore();
  // Decreasing x in the turning coordinates becomes a movement to the right, and the added 24 puts
  // the arrow above the uncut surface.
  drawMotionArrow(p, turned(kEdgeTop + QPointF(-50, uncutY - kMachinedY + 24)),
                  turned(kEdgeTop + QPointF(-108, uncutY - kMachinedY + 24)));
}

// Expects a scene drawn with kToothFeed as its feed, since it places the previous tooth by that
// constant. The previous tooth has the larger x before the turn and so ends up on the left.
void drawToothFeed(QPainter& p) {
  const QPointF now = turned(kEdgeTop), before = turned(kEdgeTop + QPointF(kToothFeed, 0));
  drawExtensionLine(p, now + QPointF(0, 3), now + QPointF(0, 36));
  drawExtensionLine(p, before + QPointF(0, 3), before + QPointF(0, 36));
  drawDimension(p, before + QPointF(0, 28), now + QPointF(0, 28), "f_z", -4);
}

void enteringAngle(QPainter& p, bool lead) {
  const ToolAt tool = rhombicTool(kEnteringAngle, 4);
  drawEdgeCloseUp(p, tool, kUncutY, 0);
  const QPointF tip = turned(kEdgeTop);
  drawReferenceLine(p, tip, tip + QPointF(118, 0));
  // With the lead angle shown, K_r is smaller and in the reference colour, which leaves the
  // emphasis to the other angle.
  drawAngle(p, tip, lead ? 56 : 64, 0, kEnteringAngle, "K_r", 0, lead ? kReference : kDimension);
  if (lead) {
    // The lead angle lies between the edge and the cutter's axis; shown where they cross below the tip.
    drawReferenceLine(p, tip, tip + QPointF(0, 100));
    drawReferenceLine(p, tip, tip + direction(180 + kEnteringAngle) * 100);
    // The edge is extended downward at 240 degrees and the axis points to 270, so the arc spans 30
    // degrees, which is 90 less the entering angle of 60.
    drawAngle(p, tip, 70, 180 + kEnteringAngle, 270, "90°−K_r", 100);
  }
}

void straightChipThickness(QPainter& p) {
  const ToolAt tool = rhombicTool(kEnteringAngle, 3);
  drawEdgeCloseUp(p, tool, kUncutY, kToothFeed);
  drawToothFeed(p);
  const QPointF edge = direction(kEnteringAngle);
  const QPointF inward = -perpendicular(edge);
  // Measured 32 along the edge from the tip; on the straight part of the edge the thickness is the
  // same everywhere.
  const QPointF at = turned(kEdgeTop) + edge * 32;
  // The feed is horizontal and the thickness is taken at right angles to the edge: 24 times sin 60
  // gives about 20.8.
  const double hex = kToothFeed * std::sin(kEnteringAngle * M_PI / 180);
  drawDimensionAt(p, at, at - inward * hex, "h_ex", at + inward * 24);
}

void roundChipThickness(QPainter& p) {
  constexpr double radius = 46, uncutY = kMachinedY + 28;
  drawEdgeCloseUp(p, roundTool(radius), uncutY, kToothFeed);
  drawToothFeed(p);
  const QPointF centre = turned(kEdgeTop + QPointF(0, radius));
  // Height of the uncut surface relative to the insert's centre: the centre is 46 above the
  // machined surface and the uncut surface 28, so dy is 18, downward. It must stay within the
  // radius for the square root below.
  const double dy = (kHelpSize.height() - uncutY) - centre.y();
  // Where the edge leaves the uncut surface on the feed side, which is where the chip is thickest.
  const QPointF edge = centre + QPointF(std::sqrt(radius * radius - dy * dy), dy);
  const QPointF inward = (centre - edge) / radius;
  const QPointF w = edge - (centre - QPointF(kToothFeed, 0));
  const double wu = w.x() * inward.x() + w.y() * inward.y();
  // Follows the line from the edge towards the centre until it meets the previous tooth's circle,
  // the same radius set back by one feed. That gives a quadratic, and the smaller root is the
  // nearer crossing: wu is about -68.1 and the root about 45.0, so hex is about 23, slightly less
  // than the feed of 24.
  const double hex = -wu - std::sqrt(wu * wu - (w.x() * w.x() + w.y() * w.y()) + radius * radius);
  drawDimensionAt(p, edge, edge + inward * hex, "h_ex", edge - inward * 24);
}

void roundInsertDiameter(QPainter& p) {
  constexpr double radius = 52;
  drawEdgeCloseUp(p, roundTool(radius), kMachinedY + 30, 0);
  const QPointF centre = turned(kEdgeTop + QPointF(0, radius));
  drawDimensionAt(p, centre - QPointF(radius, 0), centre + QPointF(radius, 0), "iC",
                  centre + QPointF(0, -18));
}

// ---- Seen from above.

struct TopCutter {
  QPointF centre;
  double radius;
  Cutter type;
};

// The radius is the outermost reach of the edges for all three types, so callers can place
// dimensions and bands by it.
void drawCutterFromAbove(QPainter& p, const TopCutter& c, bool rotation = true) {
  if (c.type == Cutter::BallNose) {
    fillInsert(p, circle(c.centre, c.radius));
    p.save();
    p.setPen(QPen(QColor(128, 94, 24), 1.6));
    // Two curved edges half a turn apart, each running from the centre to the rim.
    for (double a : {0.0, 180.0}) {
      QPainterPath flute(c.centre);
      flute.quadTo(c.centre + direction(a + 50) * c.radius * 0.7, c.centre + direction(a + 20) * c.radius);
      p.drawPath(flute);
    }
    p.restore();
  } else {
    fillToolBody(p, circle(c.centre, c.radius - (c.type == Cutter::Round ? 8 : 5)));
    const int teeth = 6;
    for (int k = 0; k < teeth; ++k) {
      // Starting at 15 degrees keeps the six inserts, 60 degrees apart, off the horizontal and
      // vertical centre lines.
      const double a = 15 + k * 360.0 / teeth;
      if (c.type == Cutter::Round) {
        const double r = c.radius * 0.17;
        // The insert is set inward by its own radius so that it touches the cutter's circle from
        // inside.
        fillInsert(p, circle(c.centre + direction(a) * (c.radius - r), r));
      } else {
        const QPointF tip = c.centre + direction(a) * c.radius;
        const double s = c.radius * 0.26;
        fillInsert(p, roundedPolygon({tip, tip + direction(a + 100) * s, tip + direction(a + 150) * s * 1.25,
                                      tip + direction(a + 200) * s},
                                     {1, 1, 1, 1}));
      }
    }
    fillToolBody(p, circle(c.centre, c.radius * 0.34));
  }
  drawCentreLine(p, c.centre - QPointF(c.radius * 0.3, 0), c.centre + QPointF(c.radius * 0.3, 0));
  drawCentreLine(p, c.centre - QPointF(0, c.radius * 0.3), c.centre + QPointF(0, c.radius * 0.3));
  // Turning clockwise as seen from above: the edges enter the workpiece on the far side (top).
  if (rotation) drawRotationArrow(p, c.centre, c.radius + 10, c.radius + 10, 150, -60);
}

// A band of workpiece from y = top to y = bottom, uncut ahead of `x`, milled behind it.
void drawBand(QPainter& p, double top, double bottom, double x, double right) {
  // The border at x is straight, so callers pass the cutter's centre and draw the cutter
  // afterwards, over the border.
  QPainterPath machined, uncut;
  machined.addRect(QRectF(QPointF(-10, top), QPointF(x, bottom)));
  uncut.addRect(QRectF(QPointF(x, top), QPointF(right, bottom)));
  fillSection(p, machined);
  fillWorkpiece(p, uncut);
}

void toothFeedFromAbove(QPainter& p, Cutter type) {
  const TopCutter c{QPointF(190, 150), 92, type};
  // The band reaches from 70 to 230 and the cutter from 58 to 242, so the cutter overhangs it by
  // 12 on both sides.
  drawBand(p, 70, 230, c.centre.x(), 430);
  p.save();
  p.setPen(QPen(kReference, 1.3, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  // The previous tooth's circle is drawn before the cutter, which covers most of it and leaves the
  // part behind visible.
  p.drawEllipse(c.centre - QPointF(kToothFeed, 0), c.radius, c.radius);
  p.restore();
  drawCutterFromAbove(p, c);
  const QPointF now = c.centre + QPointF(c.radius, 0), before = now - QPointF(kToothFeed, 0);
  drawExtensionLine(p, now, QPointF(now.x(), 40));
  drawExtensionLine(p, before, QPointF(before.x(), 40));
  drawDimension(p, QPointF(before.x(), 48), QPointF(now.x(), 48), "f_z", 4);
  drawMotionArrow(p, QPointF(310, 262), QPointF(380, 262));
}

void widthOfCut(QPainter& p, Cutter type) {
  const TopCutter c{QPointF(176, 150), type == Cutter::BallNose ? 70.0 : 92.0, type};
  // The band starts 28 inside the cutter's upper rim and ends level with its lower one, so a_e is
  // the diameter less 28: 156 of 184, or 112 of 140 for the ball-nose cutter.
  const double top = c.centre.y() - c.radius + 28, bottom = c.centre.y() + c.radius;
  drawBand(p, top, bottom, c.centre.x(), 430);
  drawCutterFromAbove(p, c);
  drawExtensionLine(p, QPointF(c.centre.x() + c.radius, bottom), QPointF(392, bottom));
  drawDimension(p, QPointF(380, top), QPointF(380, bottom), "a_e", 6);
  drawMotionArrow(p, QPointF(296, 28), QPointF(366, 28));
}

// ---- Circular interpolation from above: the workpiece before (Dw) and after (Dm), the cutter on its
// circular path.

void circularInterpolation(QPainter& p, bool internal, bool showMachined) {
  const QPointF centre(206, 150);
  // Despite their names, dm, dw and cutter are radii in pixels. In a hole dm is larger than dw, on
  // an outside diameter it is smaller.
  const double dm = internal ? 116 : 70, dw = internal ? 58 : 100, cutter = 40;
  // The cutter's rim has to touch the finished circle: from inside at 116 - 40 = 76, from outside
  // at 70 + 40 = 110.
  const double pathRadius = internal ? dm - cutter : dm + cutter;
  QPainterPath block;
  block.addRect(QRectF(-10, -10, 440, 320));
  const QPainterPath before = internal ? block.subtracted(circle(centre, dw)) : circle(centre, dw);
  const QPainterPath after = internal ? block.subtracted(circle(centre, dm)) : circle(centre, dm);
  // The difference between the two shapes is the ring to be milled away; the finished workpiece is
  // painted in the other style beside it.
  fillSection(p, before.subtracted(after));
  fillWorkpiece(p, after);
  p.save();
  p.setPen(QPen(kMotion, 1.6, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(centre, pathRadius, pathRadius);
  p.restore();
  drawArrowHead(p, centre + direction(140) * pathRadius, centre + direction(130) * pathRadius, kMotion, 12);
  drawCutterFromAbove(p, TopCutter{centre + direction(50) * pathRadius, cutter, Cutter::Straight}, false);
  drawCentreLine(p, centre - QPointF(dw + 18, 0), centre + QPointF(dw + 18, 0));
  drawCentreLine(p, centre - QPointF(0, std::max(dm, dw) + 10), centre + QPointF(0, std::max(dm, dw) + 10));
  const double shown = showMachined ? dm : dw;
  const QString symbol = showMachined ? "D_m" : "D_w";
  const QPointF a = centre + direction(155) * shown, b = centre + direction(335) * shown;
  drawDimensionAt(p, a, b, symbol, centre + direction(335) * (shown * 0.55) + QPointF(6, 16));
}

// ---- The engagement chooser: the same cutter over a band of width ae at three places across it.

void engagement(QPainter& p, Cutter type, int position) {
  const TopCutter c{QPointF(84, 98), type == Cutter::BallNose ? 56.0 : 64.0, type};
  const double ae = c.radius * 0.8;
  const double span = 2 * c.radius;
  // With a radius of 64 the span is 128 and ae 51.2, so the offsets are 76.8, 38.4 and 0.
  const double offset = position == 1 ? span - ae : position == 2 ? (span - ae) / 2 : 0;  // aei
  const double reference = c.centre.y() - c.radius;  // where the edges enter
  const double top = reference + offset;
  drawBand(p, top, top + ae, c.centre.x(), 230);
  drawCutterFromAbove(p, c);
  drawExtensionLine(p, QPointF(c.centre.x() + 4, reference), QPointF(186, reference));
  // Without an offset there is no distance to dimension, so the value is written out instead.
  if (offset > 0) {
    drawDimension(p, QPointF(176, reference), QPointF(176, top), "a_ei", -6);
  } else {
    drawSymbol(p, QPointF(168, reference - 16), "a_ei = 0");
  }
  drawMotionArrow(p, QPointF(150, 178), QPointF(196, 178), kMotion, 3);
}

// ---- The milling choice window: what a straight and a round insert cutter are.

void insertType(QPainter& p, Cutter type) {
  drawMillingSide(p, type, type == Cutter::Straight ? 36 : 24);
  // The box is filled white over the finished side view, so the insert seen face on isn't confused
  // with the workpiece behind it.
  const QRectF inset(306, 196, 92, 86);
  p.save();
  p.setPen(QPen(kReference, 1));
  p.setBrush(Qt::white);
  p.drawRoundedRect(inset, 6, 6);
  p.restore();
  const QPointF c = inset.center();
  const QPainterPath insert = type == Cutter::Straight
                                  ? roundedPolygon({c + QPointF(-28, -28), c + QPointF(28, -28),
                                                    c + QPointF(28, 28), c + QPointF(-28, 28)},
                                                   {4, 4, 4, 4})
                                  : circle(c, 30);
  fillInsert(p, insert);
  drawScrewHole(p, c, 7);
}

}  // namespace

std::vector<HelpPicture> millingHelpPictures() {
  // For the dm and dw pictures the prefixes 1_ and 2_ separate internal from external
  // interpolation, not straight from round inserts.
  std::vector<HelpPicture> pictures = {
      {"Milling", "1_fz.gif", kHelpSize, [](QPainter& p) { toothFeedFromAbove(p, Cutter::Straight); }},
      {"Milling", "2_fz.gif", kHelpSize, [](QPainter& p) { toothFeedFromAbove(p, Cutter::Round); }},
      {"Milling", "1_hex.gif", kHelpSize, straightChipThickness},
      {"Milling", "2_hex.gif", kHelpSize, roundChipThickness},
      {"Milling", "1_dc.gif", kHelpSize, [](QPainter& p) { cutterDiameter(p, Cutter::Straight); }},
      {"Milling", "2_dc.gif", kHelpSize, [](QPainter& p) { cutterDiameter(p, Cutter::Round); }},
      {"Milling", "kappa.gif", kHelpSize, [](QPainter& p) { enteringAngle(p, false); }},
      {"Milling", "LeadAngle.gif", kHelpSize, [](QPainter& p) { enteringAngle(p, true); }},
      {"Milling", "ic.gif", kHelpSize, roundInsertDiameter},
      {"Milling", "d3.gif", kHelpSize, ballDiameter},
      {"Milling", "1_ap.gif", kHelpSize, [](QPainter& p) { depthOfCut(p, Cutter::Straight); }},
      {"Milling", "2_ap.gif", kHelpSize, [](QPainter& p) { depthOfCut(p, Cutter::Round); }},
      {"Milling", "3_ap.gif", kHelpSize, [](QPainter& p) { depthOfCut(p, Cutter::BallNose); }},
      {"Milling", "straight_ae.gif", kHelpSize, [](QPainter& p) { widthOfCut(p, Cutter::Straight); }},
      {"Milling", "round_ae.gif", kHelpSize, [](QPainter& p) { widthOfCut(p, Cutter::Round); }},
      {"Milling", "ball_nose_ae.gif", kHelpSize, [](QPainter& p) { widthOfCut(p, Cutter::BallNose); }},
      {"Milling", "1_dm.gif", kHelpSize, [](QPainter& p) { circularInterpolation(p, true, true); }},
      {"Milling", "1_dw.gif", kHelpSize, [](QPainter& p) { circularInterpolation(p, true, false); }},
      {"Milling", "2_dm.gif", kHelpSize, [](QPainter& p) { circularInterpolation(p, false, true); }},
      {"Milling", "2_dw.gif", kHelpSize, [](QPainter& p) { circularInterpolation(p, false, false); }},
      {"Milling", "straight.gif", kHelpSize, [](QPainter& p) { insertType(p, Cutter::Straight); }},
      {"Milling", "round.gif", kHelpSize, [](QPainter& p) { insertType(p, Cutter::Round); }},
  };
  const std::pair<std::string, Cutter> choosers[] = {{"straight_aei_", Cutter::Straight},
                                                     {"Round_aei_", Cutter::Round},
                                                     {"Ball_nose_aei_", Cutter::BallNose}};
  for (const auto& [prefix, type] : choosers) {
    for (int position = 1; position <= 3; ++position) {
      // The painting function runs after these loops have ended, so it holds its own copies of
      // type and position.
      pictures.push_back({"Milling", prefix + std::to_string(position) + ".gif", kChooserSize,
                          [type, position](QPainter& p) { engagement(p, type, position); }});
    }
  }
  return pictures;
}

}  // namespace pictures
