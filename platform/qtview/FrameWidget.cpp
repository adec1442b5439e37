// SPDX-License-Identifier: MIT
#include "platform/qtview/FrameWidget.h"

#include <QPainter>

namespace qtview {

FrameWidget::FrameWidget(QWidget* parent) : QWidget(parent) {}

void FrameWidget::setCaption(const QString& caption) {
  caption_ = caption;
  setAccessibleName(caption);
  update();
}

void FrameWidget::setBordered(bool bordered) {
  bordered_ = bordered;
  update();
}

void FrameWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QFontMetrics metrics(font());
  int top = metrics.height() / 2;
  if (bordered_) {
    // The etched line: a dark line with a light one beside it.
    QRect r = rect().adjusted(0, top, -1, -1);
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(palette().color(QPalette::Light));
    p.drawRect(r.adjusted(1, 1, 0, 0));
  }
  if (caption_.isEmpty()) return;
  QRect text(6, 0, metrics.horizontalAdvance(caption_) + 4, metrics.height());
  p.fillRect(text, palette().color(QPalette::Window));
  p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  p.drawText(text, Qt::AlignCenter, caption_);
}

}  // namespace qtview
