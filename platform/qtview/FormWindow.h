// SPDX-License-Identifier: MIT
// The window of one shown form: a widget per control at its twip place, the menu bar, and the user's
// input handed to the runtime as the runtime's own events.
#pragma once

#include <QMenuBar>
#include <QWidget>
#include <functional>
#include <map>
#include <vector>

#include "platform/forms/Form.h"
#include "platform/forms/Types.h"

namespace forms {
class Control;
class Menu;
}  // namespace forms

namespace qtview {

class QtView;

class FormWindow : public QWidget {
 public:
  FormWindow(forms::Form& form, QtView& view);

  forms::Form& form() const { return form_; }
  QWidget* widgetOf(const forms::Control* control) const;
  QWidget* client() const { return client_; }
  QMenuBar* menuBar() const { return menuBar_; }

  void applyForm(forms::Property property);
  void applyControl(forms::Control& control, forms::Property property);
  // Gives the Qt focus to the runtime's active control.
  void syncFocus();
  // The form is gone: the window, about to be deleted, takes no more input and mirrors nothing.
  void detach() { detached_ = true; }
  // Places the window as its start-up position says, before it is first shown, inside the screen.
  void placeForFirstShow();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Boxes and lists take their accessible names from their labels (or frames), which may have changed.
  void nameByLabels();
  void build();
  void createWidget(forms::Control& control);
  void connectInput(forms::Control& control, QWidget* widget);
  void watch(QObject* object, forms::Control* control);
  void applyFlags();
  void applySize();
  void fitIntoScreen(const QRect& screenArea);
  // After a resize the runtime did not ask for: the form's inner size and its Resize event.
  void tellRuntimeOfSize();
  void rebuildMenus();
  void scheduleMenuRebuild();
  // Hands one input to the runtime as a chain of its own, then mirrors what the runtime kept.
  void userInput(forms::Control* control, const std::function<void()>& action);
  bool handleKey(forms::Control* control, QObject* watched, QEvent* event);
  bool handleMouse(forms::Control* control, QObject* watched, QEvent* event);

  forms::Form& form_;
  QtView& view_;
  QMenuBar* menuBar_ = nullptr;
  std::vector<QMenu*> menus_;  // the bar's drop-downs, owned by the bar
  QWidget* client_ = nullptr;
  std::map<const forms::Control*, QWidget*> widgets_;
  std::map<const QObject*, forms::Control*> watched_;
  bool menuRebuildPending_ = false;
  int menuHeight_ = 0;  // pixels
  bool detached_ = false;
};

}  // namespace qtview
