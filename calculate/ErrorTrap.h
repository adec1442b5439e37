// SPDX-License-Identifier: MIT
// How the calculation classes keep the run-time errors of a method instead of raising them.
#pragma once

#include <cstdint>
#include <new>
#include <string>

#include "platform/automation/AutomationError.h"

namespace Rennick {

// Runs body; a run-time error inside it is stored as its number and text, and the method's result
// becomes False (or 0). Formula objects that body created are released by then.
template <class Body>
auto TrapRunTimeErrors(int32_t& errNum, std::string& errMsg, Body&& body) -> decltype(body()) {
  try {
    return body();
  } catch (const automation::AutomationError& e) {
    errNum = e.number();
    errMsg = e.description();
  } catch (const std::bad_alloc&) {
    errNum = automation::err::OutOfMemory;
    errMsg = automation::standardErrorText(errNum);
  }
  return {};
}

}  // namespace Rennick
