// SPDX-License-Identifier: MIT
#include "platform/help/TopicChooser.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "platform/help/ViewerTexts.h"

namespace help {

// Lists the topics of one keyword and lets the user pick one. List rows keep the order of topics_,
// so chosen can turn the current row back into an address; Display or activating an entry accepts,
// Close rejects.
TopicChooser::TopicChooser(QWidget* parent, const ViewerTexts& texts, const QString& keyword,
                           const QList<QHelpLink>& topics)
    : QDialog(parent), list_(new QListWidget(this)), topics_(topics) {
  setWindowTitle(texts(ViewerText::ChooseTopic));
  auto* layout = new QVBoxLayout(this);
  // The label shows rich text, so an angle bracket in the keyword must be escaped or it would be
  // read as a tag.
  auto* label = new QLabel(texts(ViewerText::TopicsFor).arg(keyword.toHtmlEscaped()), this);
  label->setTextFormat(Qt::RichText);
  label->setBuddy(list_);
  layout->addWidget(label);
  for (const QHelpLink& topic : topics_) list_->addItem(topic.title);
  // Display works at once, without a click in the list.
  list_->setCurrentRow(0);
  layout->addWidget(list_);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(texts(ViewerText::Display), QDialogButtonBox::AcceptRole);
  buttons->addButton(texts(ViewerText::Close), QDialogButtonBox::RejectRole);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(list_, &QListWidget::itemActivated, this, &QDialog::accept);
  resize(420, 260);
}

QUrl TopicChooser::chosen() const {
  const int row = list_->currentRow();
  // The row is -1 when nothing is current; the empty address then fails the caller's validity
  // check.
  return row >= 0 && row < topics_.size() ? topics_[row].url : QUrl();
}

}  // namespace help
