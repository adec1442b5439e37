// SPDX-License-Identifier: MIT
// Dialogs that a handler runs over a window (message boxes, file and printer dialogs) when the window
// goes while they wait: they live on the handler's stack, so the window must not take them along.
#pragma once

class QDialog;
class QWidget;

namespace qtview {

// Closes every shown dialog that stands over `window` and takes it out of the window's children, so
// that the dialog's run ends and the handler that runs it frees it, after the window is gone.
void letOwnedDialogsGo(QWidget& window);

// True when the dialog ended because the window it stood over went: its answer is no user's.
bool ownerWentAway(const QDialog& dialog);

}  // namespace qtview
