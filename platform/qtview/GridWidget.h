// SPDX-License-Identifier: MIT
// A grid: a table whose fixed rows stay in view while its other rows scroll beneath them, as the
// platform's grid keeps its heading rows. It shows whole rows: the part of its height that holds no
// whole row stays empty at its foot, whatever the row heights, the fonts and the scroll position.
#pragma once

#include <QTableWidget>

class QTableView;

namespace qtview {

class GridWidget : public QTableWidget {
 public:
  explicit GridWidget(QWidget* parent);
  // The first `rows` rows stay on top; their heights follow the table's.
  void setFixedRows(int rows);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void updateGeometries() override;
  // A row scrolled into view comes out below the fixed rows, not under them.
  void scrollTo(const QModelIndex& index, ScrollHint hint) override;

 private:
  void placeFixedRows();
  void fitWholeRows();
  void keepFoot();

  QTableView* fixed_;
  int fixedRows_ = 0;
  int foot_ = 0;  // pixels under the lowest whole row in view
  bool fitting_ = false;
};

}  // namespace qtview
