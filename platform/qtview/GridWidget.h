// SPDX-License-Identifier: MIT
// A grid: a table whose fixed rows stay in view while its other rows scroll beneath them, as the
// platform's grid keeps its heading rows.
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
  // A row scrolled into view comes out below the fixed rows, not under them.
  void scrollTo(const QModelIndex& index, ScrollHint hint) override;

 private:
  void placeFixedRows();

  QTableView* fixed_;
  int fixedRows_ = 0;
};

}  // namespace qtview
