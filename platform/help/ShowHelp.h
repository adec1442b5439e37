// SPDX-License-Identifier: MIT
// One help request carried out in a help viewer.
#pragma once

#include "platform/forms/Services.h"

namespace help {

class HelpViewer;

// Carries out one help request in `viewer`: the contents for HelpCommand::Contents, the keyword index
// for a keyword search; the book in the request's language where a translation exists, and the
// viewer's own controls in that language.
void showHelpRequest(HelpViewer& viewer, const forms::HelpRequest& request);

}  // namespace help
