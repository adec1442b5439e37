// SPDX-License-Identifier: MIT
#include "platform/qtview/StatusBarWidget.h"

namespace qtview {

// Opaque: a control that reaches under the bar does not show through it.
StatusBarWidget::StatusBarWidget(QWidget* parent) : QFrame(parent) {
  setAutoFillBackground(true);
}

void StatusBarWidget::setPanels(const std::vector<Panel>& panels) {
  // Existing labels are reused by position; only the surplus at the end goes, deleted once control
  // is back in the event loop.
  while (labels_.size() > panels.size()) {
    labels_.back()->deleteLater();
    labels_.pop_back();
  }
  while (labels_.size() < panels.size()) {
    auto* label = new QLabel(this);  // owned by the status bar
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setIndent(2);
    // A child added to a parent that is already visible stays hidden until it is shown itself.
    label->show();
    labels_.push_back(label);
  }
  // Rebuilt to the same length as labels_, because place() reads both with one index.
  widths_.clear();
  for (size_t i = 0; i < panels.size(); ++i) {
    labels_[i]->setText(panels[i].text);
    labels_[i]->setAccessibleName(panels[i].text);
    widths_.push_back(panels[i].width);
  }
  place();
}

QString StatusBarWidget::panelText(int index) const {
  return index >= 0 && index < static_cast<int>(labels_.size()) ? labels_[static_cast<size_t>(index)]->text()
                                                                : QString();
}

void StatusBarWidget::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  place();
}

void StatusBarWidget::place() {
  int x = 0;
  for (size_t i = 0; i < labels_.size(); ++i) {
    // In a bar 300 wide, panels of 100 and 50 become 100 and 200; in a bar 120 wide the last keeps
    // its 50 and runs past the edge.
    int w = i + 1 == labels_.size() ? std::max(widths_[i], width() - x) : widths_[i];
    labels_[i]->setGeometry(x + 1, 2, std::max(0, w - 2), std::max(0, height() - 3));
    x += w;
  }
}

}  // namespace qtview
