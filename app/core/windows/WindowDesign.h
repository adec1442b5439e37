// SPDX-License-Identifier: MIT
// Design steps that the auxiliary windows share.
#pragma once

#include "platform/forms/Types.h"

namespace forms {
class CommandButton;
class Control;
class Form;
}  // namespace forms

// A small window whose inner area has the design size (twips): no minimise or maximise button, out of
// the task bar (unless `inTaskbar`), at the given place on the screen.
void designAuxWindow(forms::Form& window, int innerWidth, int innerHeight, forms::FormBorderStyle border,
                     forms::StartUpPosition position = forms::StartUpPosition::CenterOwner,
                     bool inTaskbar = false);

// A button with its design caption and the text id that localisation replaces it with.
void designButton(forms::CommandButton& button, const char* caption, const char* textId, forms::Rect place);

// The frame around a window's inner area, measured when the window loads, so that the window can be
// fitted around one control (the picture window, the hidden-values window).
class FrameAllowance {
 public:
  void measure(const forms::Form& window);
  void fitAround(forms::Form& window, const forms::Control& content) const;

 private:
  int height_ = 0;
  int width_ = 0;
};
