// SPDX-License-Identifier: MIT
#include "platform/qtview/GridWidget.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

namespace qtview {

GridWidget::GridWidget(QWidget* parent) : QTableWidget(parent), fixed_(new QTableView(this)) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setWordWrap(false);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  // The fixed rows are a second view of the same cells, laid over the top of this one.
  fixed_->setModel(model());
  fixed_->setSelectionModel(selectionModel());
  fixed_->horizontalHeader()->hide();
  fixed_->verticalHeader()->hide();
  fixed_->setFrameShape(QFrame::NoFrame);
  fixed_->setFocusPolicy(Qt::NoFocus);
  fixed_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  fixed_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  fixed_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  fixed_->setWordWrap(false);
  fixed_->hide();
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, fixed_->horizontalScrollBar(),
          &QScrollBar::setValue);
  connect(horizontalHeader(), &QHeaderView::sectionResized, fixed_,
          [this](int col, int, int width) { fixed_->setColumnWidth(col, width); });
  connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int row, int, int height) {
    if (row < fixedRows_) {
      fixed_->setRowHeight(row, height);
      placeFixedRows();
    }
    fitWholeRows();
  });
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { fitWholeRows(); });
  connect(model(), &QAbstractItemModel::rowsInserted, this, [this] { fitWholeRows(); });
  connect(model(), &QAbstractItemModel::rowsRemoved, this, [this] { fitWholeRows(); });
  // A click on a fixed row is the grid's click there.
  connect(fixed_, &QTableView::clicked, this,
          [this](const QModelIndex& index) { emit cellClicked(index.row(), index.column()); });
}

void GridWidget::setFixedRows(int rows) {
  fixedRows_ = rows;
  for (int r = 0; r < rowCount(); ++r) {
    fixed_->setRowHidden(r, r >= rows);
    if (r < rows) fixed_->setRowHeight(r, rowHeight(r));
  }
  for (int c = 0; c < columnCount(); ++c) fixed_->setColumnWidth(c, columnWidth(c));
  placeFixedRows();
}

void GridWidget::placeFixedRows() {
  int height = 0;
  for (int r = 0; r < fixedRows_ && r < rowCount(); ++r) height += rowHeight(r);
  fixed_->setVisible(height > 0);
  fixed_->setGeometry(viewport()->geometry().left(), viewport()->geometry().top(), viewport()->width(),
                      height);
  fixed_->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
}

void GridWidget::resizeEvent(QResizeEvent* event) {
  QTableWidget::resizeEvent(event);
  fitWholeRows();
  placeFixedRows();
}

// Scroll bars come and go here: a horizontal one takes height from the rows. The table lays its
// headers out in the view's margins and so sets them all: the foot is set again after it.
void GridWidget::updateGeometries() {
  QTableWidget::updateGeometries();
  keepFoot();
  fitWholeRows();
}

void GridWidget::keepFoot() {
  if (viewportMargins().bottom() != foot_) setViewportMargins(0, 0, 0, foot_);
}

// From the row at the top down, as many whole rows as the height holds; when more rows follow, the
// rest of the height is a foot under the view, so that the lowest row in view is never cut.
void GridWidget::fitWholeRows() {
  if (fitting_) return;
  fitting_ = true;
  const int room = viewport()->height() + viewportMargins().bottom();
  int used = 0;
  int row = rowAt(0);
  for (; row >= 0 && row < rowCount(); ++row) {
    if (isRowHidden(row)) continue;
    if (used + rowHeight(row) > room) break;
    used += rowHeight(row);
  }
  const bool rowsBelow = row >= 0 && row < rowCount();
  foot_ = rowsBelow && used > 0 ? room - used : 0;
  keepFoot();
  fitting_ = false;
}

void GridWidget::scrollTo(const QModelIndex& index, ScrollHint hint) {
  QTableWidget::scrollTo(index, hint);
  if (fixedRows_ == 0 || index.row() < fixedRows_) return;
  QScrollBar* bar = verticalScrollBar();
  if (bar->value() > index.row() - fixedRows_) bar->setValue(index.row() - fixedRows_);
}

}  // namespace qtview
