// SPDX-License-Identifier: MIT
#include "platform/qtview/KeyCodes.h"

#include <utility>

#include "platform/forms/Types.h"

namespace qtview {

// Translates Qt key, modifier and mouse button values into the runtime's numbers. A key is tried
// against the contiguous ranges first, then the few keys whose code depends on the keypad, then a
// table; a key found nowhere gives 0. Modifiers and buttons are built up bit by bit, so
// combinations survive.
int keyCodeOf(const QKeyEvent& event) {
  int k = event.key();
  bool keypad = event.modifiers() & Qt::KeypadModifier;
  // Must come before the plain digits, which would match as well: a 5 gives 101 from the keypad
  // and 53 from the main row.
  if (keypad && k >= Qt::Key_0 && k <= Qt::Key_9) return 96 + (k - Qt::Key_0);
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return '0' + (k - Qt::Key_0);
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return forms::key::F1 + (k - Qt::Key_F1);
  // The keypad's decimal key arrives as a comma or a period depending on the keyboard layout, so
  // both give 110 there.
  if (k == Qt::Key_Comma || k == Qt::Key_Period) return keypad ? 110 : (k == Qt::Key_Comma ? 188 : 190);
  if (k == Qt::Key_Minus) return keypad ? 109 : 189;
  // Qt reports Shift+Tab as a key of its own; here it becomes Tab again, and the Shift shows only
  // in shiftStateOf.
  static const std::pair<int, int> keys[] = {
      {Qt::Key_Backspace, forms::key::Back},
      {Qt::Key_Tab, forms::key::Tab},
      {Qt::Key_Backtab, forms::key::Tab},
      {Qt::Key_Return, forms::key::Return},
      {Qt::Key_Enter, forms::key::Return},
      {Qt::Key_Shift, forms::key::Shift},
      {Qt::Key_Control, forms::key::Control},
      {Qt::Key_Alt, forms::key::Menu},
      {Qt::Key_Escape, forms::key::Escape},
      {Qt::Key_Space, forms::key::Space},
      {Qt::Key_PageUp, 33},
      {Qt::Key_PageDown, 34},
      {Qt::Key_End, 35},
      {Qt::Key_Home, 36},
      {Qt::Key_Left, forms::key::Left},
      {Qt::Key_Up, forms::key::Up},
      {Qt::Key_Right, forms::key::Right},
      {Qt::Key_Down, forms::key::Down},
      {Qt::Key_Insert, 45},
      {Qt::Key_Delete, forms::key::Delete},
  };
  for (const auto& [qt, code] : keys)
    if (k == qt) return code;
  return 0;
}

int shiftStateOf(Qt::KeyboardModifiers modifiers) {
  int shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= forms::shift::Shift;
  if (modifiers & Qt::ControlModifier) shift |= forms::shift::Ctrl;
  if (modifiers & Qt::AltModifier) shift |= forms::shift::Alt;
  return shift;
}

int buttonOf(Qt::MouseButton button) {
  // A single button converts to a set of one, so both functions share one mapping; NoButton gives
  // 0.
  return buttonsOf(button);
}

int buttonsOf(Qt::MouseButtons buttons) {
  int mask = 0;
  if (buttons & Qt::LeftButton) mask |= forms::mouse::Left;
  if (buttons & Qt::RightButton) mask |= forms::mouse::Right;
  if (buttons & Qt::MiddleButton) mask |= forms::mouse::Middle;
  return mask;
}

}  // namespace qtview
