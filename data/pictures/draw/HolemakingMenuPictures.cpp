// SPDX-License-Identifier: MIT
// The holemaking choice window's pictures, in the start menus' look: a workpiece cut open (hatched) with
// the hole, and the drill or boring tool in it.
#include "HolemakingMenuPictures.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <cmath>
#include <string>

#include "PictureStyle.h"

namespace pictures {

namespace {

const QColor kHole(246, 249, 252);
const QColor kSection(178, 184, 192);
const QColor kCoolant(64, 150, 220);

// The workpiece in section: hatched, with the hole left open.
void drawSection(QPainter& p, const QRectF& block, const QPainterPath& hole) {
  QPainterPath cut;
  cut.addRect(block);
  cut = cut.subtracted(hole);
  p.setPen(QPen(QColor(70, 74, 80), 1));
  p.setBrush(kSection);
  p.drawPath(cut);
  p.save();
  p.setClipPath(cut);
  p.setPen(QPen(QColor(120, 126, 136), 1));
  for (double x = block.left() - block.height(); x < block.right(); x += 5)
    p.drawLine(QPointF(x, block.bottom()), QPointF(x + block.height(), block.top()));
  p.restore();
  p.setPen(Qt::NoPen);
  p.setBrush(kHole);
  p.drawPath(hole);
}

QPainterPath rectPath(const QRectF& r) {
  QPainterPath path;
  path.addRect(r);
  return path;
}

// A drill body from `top` down to its point at `point`: shaded across, with its point angle.
QPainterPath drillOutline(QPointF point, double width, double top) {
  const double tipHeight = width * 0.3;
  QPainterPath body;
  body.moveTo(point.x() - width / 2, top);
  body.lineTo(point.x() + width / 2, top);
  body.lineTo(point.x() + width / 2, point.y() - tipHeight);
  body.lineTo(point);
  body.lineTo(point.x() - width / 2, point.y() - tipHeight);
  body.closeSubpath();
  return body;
}

void shadeAcross(QPainter& p, const QPainterPath& path, QColor base) {
  const QRectF r = path.boundingRect();
  fillShaded(p, path, r.topLeft(), r.topRight(),
             {{0.0, base.darker(150)}, {0.45, base.lighter(150)}, {1.0, base.darker(170)}},
             QColor(40, 42, 48));
}

void drawFlutes(QPainter& p, QPointF point, double width, double top, double bottom) {
  p.setPen(QPen(QColor(40, 44, 52, 160), 1.2));
  for (double y = top + 3; y < bottom; y += width * 0.7)
    p.drawLine(QPointF(point.x() - width / 2, y + width * 0.35), QPointF(point.x() + width / 2, y));
}

void drawCoolantJets(QPainter& p, QPointF point, double width) {
  p.setPen(QPen(kCoolant, 1.2, Qt::DotLine));
  p.drawLine(point + QPointF(-width * 0.2, -width * 0.3), point + QPointF(-width * 0.45, width * 0.25));
  p.drawLine(point + QPointF(width * 0.2, -width * 0.3), point + QPointF(width * 0.45, width * 0.25));
}

enum class Drill { SolidCarbide, ExchangeableTip, Indexable };

// An upright drill whose point stands at `point`, entering from the top of the picture.
void drawDrill(QPainter& p, QPointF point, double width, Drill kind, bool internalCoolant) {
  const double top = 0;
  const double tipTop = point.y() - width * 0.9;
  if (kind == Drill::Indexable) {
    shadeAcross(p, drillOutline(point + QPointF(0, -2), width * 0.9, top), QColor(96, 102, 112));
    QPainterPath centre, edge;
    centre.addRect(QRectF(point.x() - width * 0.28, point.y() - width * 0.42, width * 0.34, width * 0.34));
    edge.addRect(QRectF(point.x() + width * 0.1, point.y() - width * 0.5, width * 0.4, width * 0.4));
    drawInsert(p, centre);
    drawInsert(p, edge);
  } else {
    const QColor body = kind == Drill::SolidCarbide ? QColor(150, 154, 162) : QColor(112, 118, 128);
    shadeAcross(p, drillOutline(point, width, top), body);
    drawFlutes(p, point, width, top, tipTop);
    if (kind == Drill::ExchangeableTip) {
      QPainterPath tip = drillOutline(point, width, tipTop);
      drawInsert(p, tip);
    } else {
      // The coating of a solid carbide drill ends in a gold point.
      QPainterPath coated = drillOutline(point, width, point.y() - width * 0.45);
      drawInsert(p, coated);
    }
  }
  if (internalCoolant) drawCoolantJets(p, point, width);
}

// A short hole in a block with the drill at its bottom, a chip leaving along the flute.
void drawShortHole(QPainter& p, QSize s, Drill kind, bool internalCoolant) {
  optionBackground(p, s);
  const double width = 18, x = s.width() / 2.0;
  const QRectF block(3, 30, s.width() - 6, s.height() - 33);
  const QPointF point(x, 52);
  QPainterPath hole =
      rectPath(QRectF(x - width / 2, block.top() - 1, width, point.y() - width * 0.3 - block.top() + 1));
  QPainterPath bottom;
  bottom.moveTo(x - width / 2, point.y() - width * 0.3);
  bottom.lineTo(x + width / 2, point.y() - width * 0.3);
  bottom.lineTo(point);
  bottom.closeSubpath();
  drawSection(p, block, hole.united(bottom));
  drawDrill(p, point, width, kind, internalCoolant);
  if (!internalCoolant) {
    // External coolant: a jet from the side onto the hole.
    p.setPen(QPen(kCoolant, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 8), QPointF(x - width / 2 - 2, block.top() - 2));
  }
  drawChip(p, QPointF(x + width / 2 + 1, block.top() - 2), 10);
}

enum class Head { Brazed, Indexable, Multi };

// A deep hole: the tube of a single-tube tool in a long, narrow hole, its head at the bottom.
void drawDeepHole(QPainter& p, QSize s, Head head) {
  optionBackground(p, s);
  const double width = 12, x = s.width() / 2.0;
  const QRectF block(3, 14, s.width() - 6, s.height() - 17);
  const QPointF point(x, s.height() - 8);
  drawSection(p, block,
              rectPath(QRectF(x - width / 2 - 1, block.top() - 1, width + 2, point.y() - block.top() + 1)));
  QPainterPath tube = rectPath(QRectF(x - width / 2 + 1, 0, width - 2, point.y() - 10));
  shadeAcross(p, tube, QColor(104, 110, 120));
  QPainterPath body = drillOutline(point, width, point.y() - 12);
  shadeAcross(p, body, QColor(84, 90, 100));
  auto insert = [&](QRectF r) {
    QPainterPath path;
    path.addRect(r);
    drawInsert(p, path);
  };
  switch (head) {
    case Head::Brazed: {
      QPainterPath tips = drillOutline(point, width, point.y() - 6);
      drawInsert(p, tips);
      break;
    }
    case Head::Indexable:
      insert(QRectF(x - 1, point.y() - 8, 6, 6));
      break;
    case Head::Multi:
      insert(QRectF(x - 6, point.y() - 7, 4, 4));
      insert(QRectF(x - 1, point.y() - 9, 4, 4));
      insert(QRectF(x + 3, point.y() - 7, 4, 4));
      break;
  }
  // The coolant comes down outside the tube and leaves with the chips inside it.
  p.setPen(QPen(kCoolant, 1, Qt::DotLine));
  p.drawLine(QPointF(x - width / 2, block.top() + 2), QPointF(x - width / 2, point.y() - 12));
}

enum class Boring { Fine, Rough, SingleEdge };

// A bore in a block on the left, the boring bar coming in from the right along the bore's axis.
void drawBoring(QPainter& p, QSize s, Boring kind) {
  optionBackground(p, s);
  const double axis = s.height() / 2.0;
  const double bore = kind == Boring::Rough ? 30 : 24;
  const QRectF block(3, 6, 36, s.height() - 12);
  drawSection(p, block, rectPath(QRectF(block.left() + 8, axis - bore / 2, block.width(), bore)));
  const double barWidth = kind == Boring::Fine ? 10 : 14;
  const double tipX = block.left() + 14;
  drawShaft(p, QRectF(tipX, axis - barWidth / 2, s.width() - tipX - 2, barWidth));
  auto insertAt = [&](QPointF tip, double rotation) { drawInsert(p, rhombus(tip, 9, 55, rotation)); };
  switch (kind) {
    case Boring::Fine:
      insertAt(QPointF(tipX - 1, axis - bore / 2 + 1), -35);
      break;
    case Boring::SingleEdge: {
      // An adjustable cartridge carries the single edge.
      drawHolder(p,
                 QPolygonF({QPointF(tipX + 1, axis - bore / 2 + 3), QPointF(tipX + 12, axis - bore / 2 + 3),
                            QPointF(tipX + 12, axis), QPointF(tipX + 1, axis)}));
      insertAt(QPointF(tipX - 1, axis - bore / 2 + 1), -35);
      break;
    }
    case Boring::Rough:
      // Two edges, one a step behind the other.
      insertAt(QPointF(tipX - 1, axis - bore / 2 + 1), -35);
      insertAt(QPointF(tipX + 5, axis + bore / 2 - 1), 35);
      break;
  }
  drawChip(p, QPointF(tipX - 2, axis - bore / 2 + 4), 8);
}

void drawBanner(QPainter& p, QSize s) {
  bannerBackground(p, s);
  // The drill stays left of 80 pixels: the calculators write their header over the rest.
  const QRectF block(6, 46, 68, 30);
  const double width = 16, x = 40;
  const QPointF point(x, 66);
  drawSection(
      p, block,
      rectPath(QRectF(x - width / 2, block.top() - 1, width, point.y() - width * 0.3 - block.top() + 1)));
  drawDrill(p, point, width, Drill::SolidCarbide, true);
}

// A small round badge for the banner's right end.
void drawBadge(QPainter& p, QSize s, const std::function<void(QPainter&, QRectF)>& symbol) {
  const QRectF r(1, 1, s.width() - 2, s.height() - 2);
  p.setPen(QPen(kNavy, 1.2));
  p.setBrush(QColor(255, 255, 255, 225));
  p.drawEllipse(r);
  symbol(p, r.adjusted(5, 5, -5, -5));
}

void drawBadgeDrill(QPainter& p, QRectF r) {
  const QPointF point(r.center().x(), r.bottom());
  shadeAcross(p, drillOutline(point, r.width() * 0.45, r.top()), QColor(150, 154, 162));
}

void drawBadgeHole(QPainter& p, QRectF r) {
  p.setPen(QPen(kNavy, 1.2));
  p.setBrush(kSection);
  p.drawEllipse(r);
  p.setBrush(kHole);
  p.drawEllipse(r.adjusted(4, 4, -4, -4));
  p.setPen(QPen(kSteelBlue, 0.8, Qt::DashLine));
  p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
  p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
}

void drawBadgeInsert(QPainter& p, QRectF r) {
  drawInsert(p, rhombus(QPointF(r.left(), r.center().y()), r.width(), 80, 0));
}

void drawBadgeCoolant(QPainter& p, QRectF r) {
  QPainterPath drop;
  drop.moveTo(r.center().x(), r.top());
  drop.cubicTo(r.right(), r.center().y() + 2, r.right(), r.bottom(), r.center().x(), r.bottom());
  drop.cubicTo(r.left(), r.bottom(), r.left(), r.center().y() + 2, r.center().x(), r.top());
  p.setPen(QPen(kSteelBlue, 1));
  p.setBrush(kCoolant);
  p.drawPath(drop);
}

}  // namespace

std::vector<DrawnPicture> holemakingMenuPictures() {
  using Draw = std::function<void(QPainter&, QSize)>;
  std::vector<DrawnPicture> drawn = {
      {"frmMainDr_Image1.png", 652, 80, drawBanner},
      {"frmMainDr_Image4_0.png", 70, 67,
       [](QPainter& p, QSize s) { drawShortHole(p, s, Drill::SolidCarbide, true); }},
      {"frmMainDr_Image4_1.png", 70, 67, [](QPainter& p, QSize s) { drawDeepHole(p, s, Head::Brazed); }},
      {"frmMainDr_Image4_2.png", 70, 67, [](QPainter& p, QSize s) { drawBoring(p, s, Boring::Fine); }},
  };
  // The image list, by position: Ground, PellionTolvek, Rallex, Fine, Rough, Kestra-V, Kestra,
  // TamberDrill, Single, PellionQuenby.
  const Draw tools[] = {
      [](QPainter& p, QSize s) { drawDeepHole(p, s, Head::Brazed); },
      [](QPainter& p, QSize s) { drawDeepHole(p, s, Head::Indexable); },
      [](QPainter& p, QSize s) { drawDeepHole(p, s, Head::Multi); },
      [](QPainter& p, QSize s) { drawBoring(p, s, Boring::Fine); },
      [](QPainter& p, QSize s) { drawBoring(p, s, Boring::Rough); },
      [](QPainter& p, QSize s) { drawShortHole(p, s, Drill::SolidCarbide, true); },
      [](QPainter& p, QSize s) { drawShortHole(p, s, Drill::ExchangeableTip, true); },
      [](QPainter& p, QSize s) { drawShortHole(p, s, Drill::Indexable, true); },
      [](QPainter& p, QSize s) { drawBoring(p, s, Boring::SingleEdge); },
      [](QPainter& p, QSize s) { drawShortHole(p, s, Drill::Indexable, true); },
  };
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (int position = 1; position <= 10; ++position)
      all.push_back("frmMainDr_ImageList1_" + std::to_string(position) + ".png");
    for (int k = 0; k < 4; ++k) all.push_back("frmMainDr_Image3_" + std::to_string(k) + ".png");
    return all;
  }();
  for (int k = 0; k < 10; ++k) drawn.push_back({names[k].c_str(), 70, 67, tools[k]});
  const std::function<void(QPainter&, QRectF)> badges[] = {drawBadgeDrill, drawBadgeHole, drawBadgeInsert,
                                                           drawBadgeCoolant};
  for (int k = 0; k < 4; ++k)
    drawn.push_back({names[10 + k].c_str(), 28, 28,
                     [symbol = badges[k]](QPainter& p, QSize s) { drawBadge(p, s, symbol); }});
  return drawn;
}

}  // namespace pictures
