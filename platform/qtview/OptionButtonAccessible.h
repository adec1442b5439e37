// SPDX-License-Identifier: MIT
// What a screen reader is told of an option button: a radio button, although the runtime and not Qt
// keeps its group (Qt calls a radio button outside an auto-exclusive group a check box).
#pragma once

namespace qtview {

// Installs the accessibility factory for the option buttons' widgets once; after the QApplication, so
// that it comes before Qt's own for widgets.
void installOptionButtonAccessibility();

}  // namespace qtview
