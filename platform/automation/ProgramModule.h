// SPDX-License-Identifier: MIT
// Parts of the program that only some users need (printing, the workbook export, the help viewer) live
// in modules loaded at their first use: linked in, their libraries would be loaded, relocated and kept
// in memory at every start.
#pragma once

#include <string>

namespace automation {

// The entry `symbol` of the module lib<module>.so that lies beside the program's own libraries (never
// a search path or the working directory). The module stays loaded for the life of the process.
// Raises 48 (error in loading a library) when the module or its entry cannot be loaded.
void* programModuleEntry(const std::string& module, const char* symbol);

// programModuleEntry as a pointer to the function type F.
template <class F>
F* programModuleFunction(const std::string& module, const char* symbol) {
  return reinterpret_cast<F*>(programModuleEntry(module, symbol));
}

}  // namespace automation
