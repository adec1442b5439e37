// SPDX-License-Identifier: MIT
#include "platform/qtview/FrameWidget.h"

#include <QPainter>

namespace qtview {

// Paints an etched border with a caption set into its top edge. The setters store their value and
// request a repaint; painting draws the border first, then blanks the caption's stretch of it and
// writes the text there.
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

QRect FrameWidget::borderRect() const {
  // With a font 15 pixels high the top edge moves down 7, level with the middle of the caption.
  return rect().adjusted(0, fontMetrics().height() / 2, 0, 0);
}

QRect FrameWidget::captionRect() const {
  if (caption_.isEmpty()) return {};
  return QRect(6, 0, fontMetrics().horizontalAdvance(caption_) + 4, fontMetrics().height());
}

void FrameWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (bordered_) {
    // The etched line: a dark line with a light one right and below it.
    const QRect r = borderRect().adjusted(0, 0, -1, -1);
    p.setPen(palette().color(QPalette::Dark));
    // A one-pixel pen draws one pixel past the rectangle's right and bottom, so both rectangles
    // are shrunk to end inside the widget.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(palette().color(QPalette::Light));
    p.drawRect(r.adjusted(1, 1, 0, 0));
  }
  if (caption_.isEmpty()) return;
  const QRect text = captionRect();
  p.fillRect(text, palette().color(QPalette::Window));
  p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  p.drawText(text, Qt::AlignCenter, caption_);
}

}  // namespace qtview
