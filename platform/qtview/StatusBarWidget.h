// SPDX-License-Identifier: MIT
// A status bar: sunken panels side by side, the last one taking the rest of the width.
#pragma once

#include <QFrame>
#include <QLabel>
#include <vector>

namespace qtview {

class StatusBarWidget : public QFrame {
 public:
  explicit StatusBarWidget(QWidget* parent);
  struct Panel {
    QString text;
    int width = 0;  // pixels
  };
  void setPanels(const std::vector<Panel>& panels);
  QString panelText(int index) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void place();
  std::vector<QLabel*> labels_;
  std::vector<int> widths_;
};

}  // namespace qtview
