// SPDX-License-Identifier: MIT
// The order in which Tab visits a window's controls. A window whose design numbers its controls
// (TabIndex) keeps that order; every other window is visited as it is read: container by container
// (a frame's controls together, where the frame stands), in rows from top to bottom, from left to right
// within a row, so that the order follows the window as it is laid out, also after a control moved.
#pragma once

#include <vector>

namespace forms {

class Control;

// The controls, in reading order, with every container followed at once by what it holds (in reading
// order too). Controls that are not shown are passed over, and so is what a hidden container holds.
std::vector<Control*> readingOrder(const std::vector<Control*>& controls);

}  // namespace forms
