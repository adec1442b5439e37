// SPDX-License-Identifier: MIT
#include "platform/help/InstallHelpViewer.h"

#include "platform/automation/ProgramModule.h"
#include "platform/qtview/QtServices.h"

namespace help {

// Gives the Qt view a handler that looks up quorixShowHelp in the QuorixHelpViewer module by name
// and passes the request on.
void installHelpViewer() {
  qtview::setHelpViewer([](const forms::HelpRequest& request) {
    using ShowHelp = void(const forms::HelpRequest&);
    automation::programModuleFunction<ShowHelp>("QuorixHelpViewer", "quorixShowHelp")(request);
  });
}

}  // namespace help
