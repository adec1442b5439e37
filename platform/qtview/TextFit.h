// SPDX-License-Identifier: MIT
// Whether the texts of a window fit: each text measured in the font and by the rules that its widget
// draws it with (a label wraps at blanks, an option's text follows its indicator, a frame's caption
// stands in its top edge, ...), against the room its control and every container around it give it.
#pragma once

#include <vector>

#include "platform/qtview/Misfit.h"

namespace forms {
class Form;
}

namespace qtview {

class QtView;

// The texts of a loaded form that a user would not see whole. Every control's text is measured against
// its own room, shown or hidden (a hidden row shows in a later state of the window, in its own
// rectangle); the shown ones are also measured against their shown neighbours, and the menu bar against
// the window's width. What a container moved by a scroll bar holds counts where the user scrolls it.
// Builds the form's window if it is not shown. Pixels are the view's (a 96-dpi view: 15 twips each).
std::vector<Misfit> findTextMisfits(QtView& view, forms::Form& form);

}  // namespace qtview
