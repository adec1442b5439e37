// SPDX-License-Identifier: MIT
// Draws the pictures of the start menus (banners, picture buttons, option pictures) as PNG files.
// Run: draw_menu_pictures <folder>; the committed files in data/pictures/menus/ are its output.
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "HolemakingMenuPictures.h"
#include "PictureStyle.h"

namespace {

using namespace pictures;

// A tool along `direction` (degrees, y up) from the insert's tip: the holder behind the insert.
void drawTool(QPainter& p, QPointF tip, double directionDeg, double insertLength, double holderLength) {
  // The sine is negated for painter coordinates: direction -50 points down and to the right.
  const double a = directionDeg * M_PI / 180.0;
  const QPointF along(std::cos(a), -std::sin(a));
  const QPointF across(-along.y(), along.x());
  // The holder is lopsided about the tool's direction: 0.55 insert lengths on the `across` side,
  // 0.33 on the other.
  const double w = insertLength * 0.55;
  // The holder starts 0.45 insert lengths behind the tip, under the insert, so the insert has to
  // be drawn after it.
  const QPointF start = tip + along * (insertLength * 0.45);
  const QPointF end = tip + along * (insertLength * 0.45 + holderLength);
  drawHolder(p, QPolygonF({start + across * w, start - across * (w * 0.6), end - across * (w * 0.6),
                           end + across * w}));
  drawInsert(p, rhombus(tip, insertLength, 80, directionDeg));
}

// A turning scene scaled into `area`: a bar turned down to a smaller diameter right of the insert's tip,
// the tool coming from below, and the chip curling off the tip.
void drawTurningScene(QPainter& p, QRectF area, double tipAt = 0.45) {
  // All sizes follow the height of the area; its width only places the tip and ends the bar. In
  // the main banner's area, 170 by 66 at (420, 8), the axis lies at y 30.4 and the tip at x 496.5.
  const double h = area.height();
  const double axis = area.top() + h * 0.34;
  const double tipX = area.left() + area.width() * tipAt;
  drawShaft(p, QRectF(area.left(), axis - h * 0.28, tipX - area.left(), h * 0.56));
  drawShaft(p, QRectF(tipX, axis - h * 0.20, area.right() - tipX, h * 0.40));
  // The tip touches the lower edge of the turned part, so this 0.20 must match the half height of
  // the second shaft above.
  const QPointF tip(tipX, axis + h * 0.20);
  // With length h the holder reaches about 1.4 heights below the area's top. It leaves the area at
  // the bottom and is cut off by the picture's edge.
  drawTool(p, tip, -50, h * 0.36, h);
  drawChip(p, tip + QPointF(-h * 0.03, h * 0.02), h * 0.26);
}

void drawMainBanner(QPainter& p, QSize s) {
  bannerBackground(p, s);
  QFont f("DejaVu Sans", 22, QFont::Bold);
  p.setFont(f);
  // The shadow is the same text, drawn first and 2 pixels lower and to the right of the white one.
  p.setPen(QColor(0, 0, 0, 90));
  p.drawText(QPointF(22, 49), "Veltrane Module");
  p.setPen(Qt::white);
  p.drawText(QPointF(20, 47), "Veltrane Module");
  p.setPen(QPen(kCoating, 3));
  p.drawLine(22, 58, 140, 58);
  drawTurningScene(p, QRectF(420, 8, 170, 66));
}

// The scene stays left of 80 pixels (1200 twips): the calculators write their header over the rest.
void drawTurningBanner(QPainter& p, QSize s) {
  bannerBackground(p, s);
  // The area ends at x 76, which leaves 4 pixels before the header's limit.
  drawTurningScene(p, QRectF(2, 8, 74, 66));
}

// The main window's illustration: a chuck holding a bar that an insert turns.
void drawMainIllustration(QPainter& p, QSize s) {
  QLinearGradient bg(0, 0, 0, s.height());
  bg.setColorAt(0, QColor(246, 249, 252));
  bg.setColorAt(1, QColor(214, 224, 236));
  p.fillRect(QRect(QPoint(0, 0), s), bg);
  // chuck
  QLinearGradient cg(0, 20, 0, 120);
  cg.setColorAt(0, QColor(90, 96, 106));
  cg.setColorAt(0.4, QColor(190, 196, 204));
  cg.setColorAt(1, QColor(60, 64, 72));
  p.setPen(QPen(QColor(40, 42, 48), 1));
  p.setBrush(cg);
  p.drawRoundedRect(QRectF(8, 22, 46, 96), 6, 6);
  p.setBrush(QColor(70, 74, 82));
  // The jaws overlap the chuck's face by 4 pixels, and the bar drawn next runs from about y 41 to
  // 106, over their inner edges at 42 and 98.
  for (int y : {28, 98}) p.drawRect(QRectF(50, y, 18, 14));
  // The tip is moved right to 0.62 of the width, x 140.8, which leaves a longer unturned bar
  // between chuck and tool.
  drawTurningScene(p, QRectF(54, 34, 140, 116), 0.62);
  // rotation arrow
  p.setPen(QPen(kSteelBlue, 2.5, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // drawArc counts in sixteenths of a degree: the arc starts at 60 degrees and runs 240
  // counter-clockwise, leaving the right side open.
  p.drawArc(QRectF(80, 30, 30, 80), 60 * 16, 240 * 16);
  p.setBrush(kSteelBlue);
  p.drawPolygon(QPolygonF({QPointF(96, 108), QPointF(88, 104), QPointF(90, 113)}));
  p.setPen(QPen(QColor(150, 160, 175), 1));
  p.drawLine(6, 140, s.width() - 6, 140);
}

// Background of a picture button; the caption box of the window lies on the plate at the right.
void buttonBackground(QPainter& p, QSize s) {
  QLinearGradient g(0, 0, 0, s.height());
  g.setColorAt(0, QColor(250, 252, 254));
  g.setColorAt(1, QColor(222, 231, 242));
  p.fillRect(QRect(QPoint(0, 0), s), g);
  p.setPen(QPen(QColor(190, 202, 218), 1));
  p.setBrush(Qt::white);
  // The plate spans x 160 to 312, so the button scenes have to end before 160; they stop at x 144,
  // as does the underline below.
  p.drawRoundedRect(QRectF(160, 8, 152, s.height() - 17), 6, 6);
  p.setPen(QPen(kCoating, 2));
  p.drawLine(16, s.height() - 6, 144, s.height() - 6);
}

// A workpiece block, lit from above.
void drawBlock(QPainter& p, QRectF r) {
  QPainterPath path;
  path.addRect(r);
  fillShaded(p, path, r.topLeft(), r.bottomLeft(), {{0, QColor(214, 218, 224)}, {1, QColor(140, 146, 156)}},
             QColor(70, 74, 80));
}

void drawMillingButton(QPainter& p, QSize s) {
  buttonBackground(p, s);
  drawBlock(p, QRectF(20, 36, 124, 14));
  p.setBrush(QColor(236, 238, 242));
  // The layer still to be milled: 4 pixels on top of the block, from its left end to x 80, just
  // under the cutter's left insert.
  p.drawRect(QRectF(20, 32, 60, 4));
  // cutter body with inserts
  QRectF body(70, 6, 54, 26);
  QLinearGradient bg(body.topLeft(), body.topRight());
  bg.setColorAt(0, QColor(60, 64, 72));
  bg.setColorAt(0.5, QColor(150, 156, 166));
  bg.setColorAt(1, QColor(52, 56, 62));
  p.setBrush(bg);
  p.drawRect(body);
  // The shank is centred on x 97, the middle of the body; both have to move together.
  p.drawRect(QRectF(88, 0, 18, 6));
  for (double x : {70.0, 96.0}) {
    // The inserts stick out 4 pixels below the body and end at y 36, the top of the block, so that
    // they stand on the milled surface. They are drawn after the body to lie in front of it.
    QPainterPath ins;
    ins.addRect(QRectF(x, 28, 12, 8));
    drawInsert(p, ins);
  }
  drawChip(p, QPointF(68, 34), 14);
}

void drawHolemakingButton(QPainter& p, QSize s) {
  buttonBackground(p, s);
  drawBlock(p, QRectF(20, 34, 124, 18));
  p.setBrush(QColor(60, 64, 72));
  // The hole is 2 pixels wider than the drill on either side and must be painted before it,
  // because the drill is drawn standing in it.
  p.drawRect(QRectF(78, 34, 28, 12));  // the hole
  // drill: shank, fluted body, point
  p.setBrush(QColor(120, 126, 136));
  p.drawRect(QRectF(84, 0, 16, 10));
  QPainterPath drill;
  drill.moveTo(80, 10);
  drill.lineTo(104, 10);
  drill.lineTo(104, 40);
  drill.lineTo(92, 48);
  drill.lineTo(80, 40);
  drill.closeSubpath();
  QLinearGradient dg(80, 0, 104, 0);
  // Dark edges with a light middle across the width make the flat outline look round.
  dg.setColorAt(0, kCoating.darker(130));
  dg.setColorAt(0.5, kCoating.lighter(140));
  dg.setColorAt(1, kCoating.darker(130));
  p.setBrush(dg);
  p.drawPath(drill);
  p.setPen(QPen(QColor(110, 80, 20), 1.5));
  // Slanted strokes, each rising 6 pixels from left to right and repeated every 8, stand for the
  // flutes.
  for (int y = 14; y < 40; y += 8) p.drawLine(QPointF(80, y + 6), QPointF(104, y));
}

void drawTurningButton(QPainter& p, QSize s) {
  buttonBackground(p, s);
  drawTurningScene(p, QRectF(16, 4, 128, 52));
}

void drawGeneralTurning(QPainter& p, QSize s) {
  optionBackground(p, s);
  drawTurningScene(p, QRectF(4, 6, s.width() - 8, s.height() - 10));
}

// A grooving blade in a groove of the bar.
void drawGrooving(QPainter& p, QSize s, bool partingOff) {
  optionBackground(p, s);
  drawShaft(p, QRectF(4, 10, s.width() - 8, 26));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(246, 249, 252));
  // Grooving cuts a shallow groove from below; parting off reaches the bar's axis.
  const double gx = partingOff ? 40 : 30;
  // The bar spans y 10 to 36, so its axis is at 23: parting off goes 13 pixels deep, grooving 8.
  const double bottom = partingOff ? 23 : 28;
  // The groove is not cut out of the bar but painted over it in a light colour, one pixel past the
  // lower edge so that the bar's outline is interrupted too.
  p.drawRect(QRectF(gx, bottom, 10, 37 - bottom));
  drawHolder(
      p, QPolygonF({QPointF(gx - 4, 44), QPointF(gx + 14, 44), QPointF(gx + 14, 64), QPointF(gx - 4, 64)}));
  QPainterPath blade;
  // The blade has the groove's width and starts at its bottom. It runs 2 pixels into the holder,
  // which starts at y 44, so no gap shows between them.
  blade.addRect(QRectF(gx, bottom, 10, 46 - bottom));
  drawInsert(p, blade);
  drawChip(p, QPointF(gx + 1, bottom + 1), 10);
}

// The picture table calls its functions with a painter and a size only, so each value of
// partingOff needs a function of its own.
void drawPartGroove(QPainter& p, QSize s) {
  drawGrooving(p, s, false);
}
void drawParting(QPainter& p, QSize s) {
  drawGrooving(p, s, true);
}

// A turned workpiece outline, shaded as a bar lit from above.
void drawTurnedContour(QPainter& p, const QPainterPath& contour) {
  const QRectF r = contour.boundingRect();
  // The shading spans the bounding box of the whole contour, so the highlight stays at 35 % of the
  // full height even where the bar is thinner.
  fillShaded(p, contour, r.topLeft(), r.bottomLeft(),
             {{0, QColor(120, 126, 134)}, {0.35, QColor(236, 238, 241)}, {1, QColor(96, 101, 108)}},
             QColor(60, 64, 70));
}

// A round-nosed grooving insert following a contour.
void drawProfiling(QPainter& p, QSize s) {
  optionBackground(p, s);
  QPainterPath contour;
  contour.moveTo(4, 10);
  contour.lineTo(s.width() - 4, 10);
  contour.lineTo(s.width() - 4, 36);
  contour.lineTo(52, 36);
  // The shoulder between the full bar, down to y 36, and the turned part, down to y 26. Both
  // control points lie level with their ends, so the curve joins the straight edges without a
  // kink.
  contour.cubicTo(44, 36, 40, 26, 32, 26);
  contour.lineTo(4, 26);
  contour.closeSubpath();
  drawTurnedContour(p, contour);
  drawHolder(p, QPolygonF({QPointF(22, 44), QPointF(40, 44), QPointF(40, 64), QPointF(22, 64)}));
  QPainterPath blade;
  // A corner radius of 6 on a width of 12 turns the end into a half circle, the round nose. It
  // starts one pixel below the turned edge.
  blade.addRoundedRect(QRectF(25, 27, 12, 20), 6, 6);
  drawInsert(p, blade);
  p.setPen(QPen(kSteelBlue, 1.5, Qt::DashLine));
  p.drawLine(QPointF(8, 58), QPointF(18, 58));
  p.setBrush(kSteelBlue);
  p.drawPolygon(QPolygonF({QPointF(6, 58), QPointF(11, 55), QPointF(11, 61)}));
}

// A threading insert in the flanks of a thread.
void drawThreading(QPainter& p, QSize s) {
  optionBackground(p, s);
  QPainterPath thread;
  thread.moveTo(4, 10);
  thread.lineTo(s.width() - 4, 10);
  thread.lineTo(s.width() - 4, 30);
  // Each turn adds one tooth, 10 pixels wide and 8 high, going left. At width 70, x runs from 66
  // to 16 and the last root lies at 6, still right of the closing corner at 4, so the outline does
  // not double back.
  for (double x = s.width() - 4; x > 8; x -= 10) {
    thread.lineTo(x - 5, 38);
    thread.lineTo(x - 10, 30);
  }
  thread.lineTo(4, 30);
  thread.closeSubpath();
  drawTurnedContour(p, thread);
  drawHolder(p, QPolygonF({QPointF(24, 46), QPointF(44, 46), QPointF(48, 64), QPointF(20, 64)}));
  QPainterPath tooth;
  // The tip reaches y 30, the depth of the thread's roots.
  tooth.moveTo(34, 30);
  tooth.lineTo(44, 48);
  tooth.lineTo(24, 48);
  tooth.closeSubpath();
  drawInsert(p, tooth);
}

// Small insert shapes: the decorations beside the general-turning option.
void drawShape(QPainter& p, QSize s, double cornerAngle, int corners) {
  p.fillRect(QRect(QPoint(0, 0), s), Qt::transparent);
  const QPointF c(s.width() / 2.0, s.height() / 2.0);
  const double r = s.width() * 0.42;
  QPainterPath path;
  // Only a four-cornered shape below 90 degrees uses cornerAngle. The others are regular polygons,
  // so the 90 of the square merely selects that branch and the 60 of the triangle has no effect.
  if (corners == 4 && cornerAngle < 90) {
    path = rhombus(c + QPointF(-r, 0), 2 * r, cornerAngle, 0);
  } else {
    for (int i = 0; i < corners; ++i) {
      // Corners start at the top and go counter-clockwise. The extra eighth of a turn sets the
      // square on a side; without it, it would stand on a corner.
      const double a = M_PI / 2 + i * 2 * M_PI / corners + (corners == 4 ? M_PI / 4 : 0);
      // A triangle reaches a full radius up but only half a radius down from its centre, so it is
      // lowered a little to look centred.
      QPointF pt = c + QPointF(std::cos(a) * r, -std::sin(a) * r + (corners == 3 ? r * 0.18 : 0));
      i == 0 ? path.moveTo(pt) : path.lineTo(pt);
    }
    path.closeSubpath();
  }
  drawInsert(p, path);
  p.setBrush(QColor(60, 50, 20));
  p.setPen(Qt::NoPen);
  // The hole in the insert moves down with the triangle, but by less: 0.12 of the radius against
  // 0.18.
  p.drawEllipse(c + QPointF(0, corners == 3 ? r * 0.12 : 0), r * 0.22, r * 0.22);
}

using Picture = DrawnPicture;

}  // namespace

int main(int argc, char** argv) {
  // Has to be set before the application object is made, because Qt chooses its platform there.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw_menu_pictures <folder>\n");
    return 2;
  }
  // File name, width, height and drawing function. Many of the functions use fixed pixel
  // positions, so a changed size here needs changes there as well.
  std::vector<Picture> pictures = {
      {"frmMain_Image1.png", 600, 80, drawMainBanner},
      {"frmMain_Image3.png", 199, 161, drawMainIllustration},
      {"frmMain_cmdMilling.png", 325, 61, drawMillingButton},
      {"frmMain_cmdDrilling.png", 325, 61, drawHolemakingButton},
      {"frmMain_cmdTurning.png", 325, 61, drawTurningButton},
      {"frmMainTr_Image1.png", 600, 80, drawTurningBanner},
      {"frmMainTr_Image4_0.png", 70, 67, drawGeneralTurning},
      {"frmMainTr_Image4_1.png", 70, 67, drawPartGroove},
      {"frmMainTr_Image4_2.png", 70, 67, drawThreading},
      {"frmMainTr_Image5_0.png", 70, 67, drawParting},
      {"frmMainTr_Image5_1.png", 70, 67, drawProfiling},
      {"frmMainTr_Image3_0.png", 25, 25, [](QPainter& p, QSize s) { drawShape(p, s, 80, 4); }},
      {"frmMainTr_Image3_1.png", 25, 25, [](QPainter& p, QSize s) { drawShape(p, s, 55, 4); }},
      {"frmMainTr_Image3_2.png", 25, 25, [](QPainter& p, QSize s) { drawShape(p, s, 90, 4); }},
      {"frmMainTr_Image3_3.png", 25, 25, [](QPainter& p, QSize s) { drawShape(p, s, 60, 3); }},
  };
  // Appended to the same list, so these pictures are rendered and saved by the loop below like the
  // others.
  for (Picture& pic : holemakingMenuPictures()) pictures.push_back(std::move(pic));
  for (const Picture& pic : pictures) {
    // The alpha channel keeps the ground see-through wherever a drawing leaves it bare, as around
    // the small insert shapes. Every picture gets its own image and painter, so pens and brushes
    // do not carry over.
    QImage image(pic.width, pic.height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    pic.draw(painter, image.size());
    // Painting has to be finished before the image is saved.
    painter.end();
    const QString path = QString::fromLocal8Bit(argv[1]) + "/" + pic.file;
    // Saving does not create the folder, so it must exist. The first failure ends the run and
    // leaves the files written before it.
    if (!image.save(path, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}
