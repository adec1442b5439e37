// SPDX-License-Identifier: MIT
// The small dialog that lists the pages of a keyword that leads to more than one page.
#pragma once

#include <QDialog>
#include <QHelpLink>
#include <QList>
#include <QUrl>

class QListWidget;

namespace help {

class ViewerTexts;

class TopicChooser : public QDialog {
  Q_OBJECT
 public:
  TopicChooser(QWidget* parent, const ViewerTexts& texts, const QString& keyword,
               const QList<QHelpLink>& topics);

  // The chosen page; empty when the user cancelled.
  QUrl chosen() const;

 private:
  QListWidget* list_;
  QList<QHelpLink> topics_;
};

}  // namespace help
