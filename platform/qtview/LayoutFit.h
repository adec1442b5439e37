// SPDX-License-Identifier: MIT
// Whether a window's controls show whole in the platform's fonts and metrics: none reaches past the
// window or the container that holds it (unless a scroll bar moves that container), none lies over a
// frame's border or has its text crossed by one, and no grid shows a part of a row.
#pragma once

#include <vector>

#include "platform/qtview/Misfit.h"

namespace forms {
class Form;
}

namespace qtview {

class QtView;

// The shown controls of a loaded form that a user would not see whole or that break a frame's border:
// - a control cut by the window's edge, by a container that holds it or by the status bar; what a
//   container moved by a scroll bar holds counts where the user scrolls it, and a transparent label
//   or an empty image only where its text or picture is;
// - a control that covers a piece of a frame's border with border on both sides of it (a heading band
//   that takes the place of the border's top is not a fault), and a transparent text that a visible
//   piece of a border crosses ("Metric/Inch" under the top line of its frame);
// - a grid whose lowest row in view is cut by its foot.
// Builds the form's window if it is not shown. Pixels are the view's.
std::vector<Misfit> findLayoutMisfits(QtView& view, forms::Form& form);

}  // namespace qtview
