// SPDX-License-Identifier: MIT
// Draws a line control: a widget over the line's bounds that paints the segment between its two ends.
#pragma once

#include <QColor>
#include <QLine>
#include <QWidget>

namespace qtview {

class LineWidget : public QWidget {
 public:
  explicit LineWidget(QWidget* parent);
  // Ends relative to the widget, colour and width in pixels.
  void setLine(QLine line, QColor color, int width);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QLine line_;
  QColor color_;
  int width_ = 1;
};

}  // namespace qtview
