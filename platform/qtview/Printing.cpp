// SPDX-License-Identifier: MIT
#include "platform/qtview/Printing.h"

#include "platform/automation/ProgramModule.h"

namespace qtview {

// Resolves the printing module's entry on the first call; if that raises, the next call tries
// again.
Printing& printing() {
  static Printing& loaded = *automation::programModuleFunction<Printing*()>("QuorixPrinting", "quorixPrinting")();
  return loaded;
}

}  // namespace qtview
