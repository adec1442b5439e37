// SPDX-License-Identifier: MIT
// Whether the texts of a window fit: each text measured in the font and by the rules that its widget
// draws it with (a label wraps at blanks, an option's text follows its indicator, a frame's caption
// stands in its top edge, ...), against the room its control and every container around it give it.
#pragma once

#include <string>
#include <vector>

namespace forms {
class Form;
}

namespace qtview {

class QtView;

// A rectangle of the window's pixels (its menu bar included).
struct PixelRect {
  int left = 0, top = 0, width = 0, height = 0;
};

struct TextMisfit {
  std::string control;  // as the window names it: "lblParam(20)", "sbStatusBar", "menu bar"
  std::string text;
  std::string problem;  // what a user sees: "is cut: wider than its room", "is drawn over txtnap", ...
  int pixels = 0;       // how far the text runs over its room or over the neighbour, at the view's scale
  PixelRect place;      // where the text is drawn
};

// The texts of a loaded form that a user would not see whole. Every control's text is measured against
// its own room, shown or hidden (a hidden row shows in a later state of the window, in its own
// rectangle); the shown ones are also measured against their shown neighbours, and the menu bar against
// the window's width. What a container moved by a scroll bar holds counts where the user scrolls it.
// Builds the form's window if it is not shown. Pixels are the view's (a 96-dpi view: 15 twips each).
std::vector<TextMisfit> findTextMisfits(QtView& view, forms::Form& form);

}  // namespace qtview
