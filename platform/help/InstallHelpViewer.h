// SPDX-License-Identifier: MIT
// The help service of the Qt view, served by the program's one help viewer.
#pragma once

namespace help {

// Makes the Qt view's help service open the books in the program's help viewer, created on the first
// call and reused after it. The viewer and the help system's libraries (libQuorixHelpViewer.so) are
// loaded at the first request. Call once, after the QApplication exists.
void installHelpViewer();

}  // namespace help
