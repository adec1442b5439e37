// SPDX-License-Identifier: MIT
// Qt's keys and modifiers as the runtime's key codes and shift state.
#pragma once

#include <QKeyEvent>
#include <QMouseEvent>

namespace qtview {

// The runtime's key code of a key event; 0 for keys it has no code for.
int keyCodeOf(const QKeyEvent& event);
int shiftStateOf(Qt::KeyboardModifiers modifiers);
int buttonOf(Qt::MouseButton button);
int buttonsOf(Qt::MouseButtons buttons);

}  // namespace qtview
