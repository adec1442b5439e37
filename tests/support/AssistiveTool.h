// SPDX-License-Identifier: MIT
// What a screen reader or a desktop automation tool does to a window, for tests of the Qt view.
#pragma once

#include <QAccessible>
#include <QWidget>

namespace testsupport {

// Presses the button through the accessibility interface, which reaches also a window that a modal
// dialog blocks (Qt drops only the window system's input there). False when the widget offers no press.
inline bool pressForAnAssistiveTool(QWidget* button) {
  QAccessibleInterface* face = button ? QAccessible::queryAccessibleInterface(button) : nullptr;
  if (!face || !face->actionInterface()) return false;
  face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  return true;
}

}  // namespace testsupport
