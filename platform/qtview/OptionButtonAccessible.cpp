// SPDX-License-Identifier: MIT
#include "platform/qtview/OptionButtonAccessible.h"

#include <QAccessibleWidget>
#include <QRadioButton>

namespace qtview {

namespace {

// Role, checked state and the one action of a radio button; the toggle goes through the widget, whose
// turn the view hands to the runtime as the user's click.
class OptionButtonAccessible : public QAccessibleWidget {
 public:
  explicit OptionButtonAccessible(QRadioButton* radio) : QAccessibleWidget(radio, QAccessible::RadioButton) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = radio()->isChecked();
    return state;
  }

  QStringList actionNames() const override {
    QStringList names;
    if (radio()->isEnabled()) names << toggleAction();
    return names << QAccessibleWidget::actionNames();
  }

  void doAction(const QString& name) override {
    if (name == toggleAction() || name == pressAction()) {
      if (radio()->isEnabled()) radio()->toggle();
      return;
    }
    QAccessibleWidget::doAction(name);
  }

 private:
  QRadioButton* radio() const { return static_cast<QRadioButton*>(widget()); }
};

// The view's option buttons are the radio buttons that leave their group to the runtime; the radio
// buttons of Qt's own dialogs keep Qt's face.
QAccessibleInterface* optionButtonFace(const QString& className, QObject* object) {
  if (className != QLatin1String("QRadioButton")) return nullptr;
  auto* radio = qobject_cast<QRadioButton*>(object);
  return radio && !radio->autoExclusive() ? new OptionButtonAccessible(radio) : nullptr;
}

}  // namespace

void installOptionButtonAccessibility() {
  QAccessible::installFactory(optionButtonFace);  // a second call adds nothing
}

}  // namespace qtview
