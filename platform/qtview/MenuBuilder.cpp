// SPDX-License-Identifier: MIT
#include "platform/qtview/MenuBuilder.h"

namespace qtview {

// Builds a Qt menu from a runtime menu by recursion: invisible items are left out, an item with
// children becomes a sub-menu, and a picked leaf reports its runtime item through the callback.
bool hasVisibleItems(const forms::Menu& menu) {
  for (const forms::Menu* item : menu.items())
    if (item->visible()) return true;
  return false;
}

void fillMenu(QMenu& menu, const forms::Menu& parent, const std::function<void(forms::Menu&)>& chosen) {
  for (forms::Menu* item : parent.items()) {
    if (!item->visible()) continue;
    if (item->isSeparator()) {
      menu.addSeparator();
      continue;
    }
    QString caption = QString::fromStdString(item->caption());
    if (!item->items().empty()) {
      QMenu* sub = menu.addMenu(caption);
      sub->setEnabled(item->enabled());
      fillMenu(*sub, *item, chosen);
      continue;
    }
    QAction* action = menu.addAction(caption);
    action->setEnabled(item->enabled());
    action->setCheckable(item->checked());
    action->setChecked(item->checked());
    action->setObjectName(QString::fromStdString(item->displayName()));
    // The action keeps a bare pointer to the item, which must therefore still exist when the
    // action is triggered; the callback is copied.
    QObject::connect(action, &QAction::triggered, action, [item, chosen] { chosen(*item); });
  }
}

}  // namespace qtview
