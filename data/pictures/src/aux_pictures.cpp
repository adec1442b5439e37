// SPDX-License-Identifier: MIT
// Draws the pictures of the About and introduction windows: About.png and Intro.png.
// Run: aux_pictures <folder>   (the committed files in data/pictures come from it)
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

// An 80-degree rhombic turning insert with a centre hole, centred at c, `size` pixels corner to corner.
QPainterPath insertOutline(QPointF c, double size) {
  const double half = size / 2;
  const double across = half * std::tan(qDegreesToRadians(40.0));
  QPainterPath path;
  path.moveTo(c.x() - half, c.y());
  path.lineTo(c.x(), c.y() - across);
  path.lineTo(c.x() + half, c.y());
  path.lineTo(c.x(), c.y() + across);
  path.closeSubpath();
  return path;
}

void drawInsert(QPainter& p, QPointF c, double size, double opacity) {
  p.save();
  p.setOpacity(opacity);
  QLinearGradient steel(c - QPointF(size / 2, size / 2), c + QPointF(size / 2, size / 2));
  steel.setColorAt(0, QColor(0x9a, 0xa4, 0xae));
  steel.setColorAt(1, QColor(0x4a, 0x52, 0x5a));
  p.setPen(QPen(QColor(0xc8, 0x9b, 0x2c), std::max(1.0, size / 22)));  // coated cutting edge
  p.setBrush(steel);
  p.drawPath(insertOutline(c, size));
  p.setPen(QPen(QColor(0x30, 0x36, 0x3c), std::max(1.0, size / 40)));
  p.setBrush(QColor(0xf4, 0xf4, 0xf4));
  p.drawEllipse(c, size / 9, size / 9);
  p.restore();
}

// A curled chip leaving the insert's tip.
void drawChip(QPainter& p, QPointF start, double size) {
  QPainterPath chip;
  chip.moveTo(start);
  chip.cubicTo(start + QPointF(size * 0.4, -size * 0.5), start + QPointF(size * 0.9, -size * 0.1),
               start + QPointF(size * 0.6, size * 0.25));
  p.setPen(QPen(QColor(0xd0, 0x6a, 0x1c), std::max(1.5, size / 9), Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(chip);
}

QImage aboutPicture() {
  QImage image(84, 33, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  drawInsert(p, QPointF(17, 16.5), 30, 1.0);
  drawChip(p, QPointF(31, 15), 12);
  QFont font("DejaVu Sans", 13, QFont::Bold);
  font.setPixelSize(17);
  p.setFont(font);
  p.setPen(QColor(0x1f, 0x3f, 0x7a));
  p.drawText(QRectF(44, 0, 40, 33), Qt::AlignVCenter | Qt::AlignLeft, "VM");
  return image;
}

QImage introPicture() {
  QImage image(506, 204, QImage::Format_ARGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The window's own light grey, so that its check box and button sit on the same colour.
  p.fillRect(image.rect(), QColor(0xe0, 0xe0, 0xe0));
  p.setPen(QColor(0xb0, 0xb0, 0xb0));
  p.drawRect(QRectF(3.5, 3.5, 498, 196));
  drawInsert(p, QPointF(420, 70), 150, 0.10);
  p.setPen(QColor(0x1f, 0x3f, 0x7a));
  p.drawLine(QPointF(8, 110), QPointF(498, 110));
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  const bool ok = aboutPicture().save(folder + "/About.png") && introPicture().save(folder + "/Intro.png");
  return ok ? 0 : 1;
}
