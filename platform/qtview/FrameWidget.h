// SPDX-License-Identifier: MIT
// A frame: an etched border with its caption in the top edge, on the frame's own flat background, so
// that labels and options inside it show the same colour as the frame.
#pragma once

#include <QWidget>

namespace qtview {

class FrameWidget : public QWidget {
 public:
  explicit FrameWidget(QWidget* parent);
  void setCaption(const QString& caption);
  void setBordered(bool bordered);
  bool bordered() const { return bordered_; }
  // The etched border is this rectangle's outer two pixels: it starts half a caption's height down,
  // with a caption or without one.
  QRect borderRect() const;
  // Where the caption stands over the top border, on the frame's background; empty without one.
  QRect captionRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
  bool bordered_ = true;
};

}  // namespace qtview
