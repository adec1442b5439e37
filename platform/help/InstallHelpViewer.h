// SPDX-License-Identifier: MIT
// The help service of the Qt view, served by the program's one help viewer.
#pragma once

#include "platform/forms/Services.h"

namespace help {

class HelpViewer;

// Makes the Qt view's help service open the books in a help viewer, created on the first call and
// reused after it. Call once, after the QApplication exists.
void installHelpViewer();

// Carries out one help request in `viewer`: the contents for HelpCommand::Contents, the keyword index
// for a keyword search; the book in the request's language where a translation exists.
void showHelpRequest(HelpViewer& viewer, const forms::HelpRequest& request);

}  // namespace help
