// SPDX-License-Identifier: MIT
#include "platform/qtview/OwnedDialogs.h"

#include <QDialog>
#include <QVariant>

namespace qtview {

namespace {
constexpr const char* OwnerGone = "quorixOwnerGone";
}  // namespace

void letOwnedDialogsGo(QWidget& window) {
  for (QDialog* dialog : window.findChildren<QDialog*>()) {
    // A dialog that stands over one of these goes with it, as it would with its own window.
    if (!dialog->isVisible() || !dialog->parentWidget() || dialog->parentWidget()->window() != &window)
      continue;
    dialog->setProperty(OwnerGone, true);
    dialog->reject();
    dialog->setParent(nullptr, dialog->windowFlags());
  }
}

bool ownerWentAway(const QDialog& dialog) {
  return dialog.property(OwnerGone).toBool();
}

}  // namespace qtview
