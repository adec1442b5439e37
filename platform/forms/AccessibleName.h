// SPDX-License-Identifier: MIT
// What a screen reader calls a control. A control with a caption is called by it, as it is shown
// ("Parting && Grooving" is "Parting & Grooving", the access key's "&" is not read); a box or a list
// by the caption of its label: the nearest label to its left in its row, else above it, in its container,
// that is no unit (a label that closely follows another input in its row), a hidden one where no label
// shows (a picture stands for it); a control without either by its tool tip; a box, list, table or
// scroll bar without any of these by the caption of its frame, or of its window when it stands on it.
#pragma once

#include <string>
#include <string_view>

namespace forms {

class Control;

// A caption as the window system shows it: "&&" as one "&", the "&" before an access key left out.
std::string shownCaption(std::string_view caption);

std::string accessibleNameOf(const Control& control);

// Whether a control's name comes from a label beside it, so that it changes with that label.
bool namedByLabel(const Control& control);

}  // namespace forms
