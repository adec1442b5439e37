// SPDX-License-Identifier: MIT
#include "platform/qtview/LineWidget.h"

#include <QPainter>

namespace qtview {

// Paints one stored segment and lets mouse input pass to what lies beneath; setLine replaces ends,
// colour and width together and requests a repaint.
LineWidget::LineWidget(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineWidget::setLine(QLine line, QColor color, int width) {
  line_ = line;
  color_ = color;
  width_ = width;
  update();
}

void LineWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(QPen(color_, width_));
  p.drawLine(line_);
}

}  // namespace qtview
