// SPDX-License-Identifier: MIT
// What a user would not see whole in a shown window: a text or a control, where it is and by how much.
#pragma once

#include <string>

namespace qtview {

// A rectangle of the window's pixels (its menu bar included).
struct PixelRect {
  int left = 0, top = 0, width = 0, height = 0;
};

struct Misfit {
  std::string control;  // as the window names it: "lblParam(20)", "sbStatusBar", "menu bar"
  std::string text;     // the text that is cut, or the control's own text (may be empty)
  std::string problem;  // what a user sees: "is cut: wider than its room", "is drawn over txtnap", ...
  int pixels = 0;       // how far it runs over its room or its neighbour, at the view's scale
  PixelRect place;      // where the text or the part at fault is drawn
};

}  // namespace qtview
