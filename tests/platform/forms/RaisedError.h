// SPDX-License-Identifier: MIT
// The number of the automation error that a piece of code raises (0: none).
#pragma once

#include <functional>

#include "platform/automation/AutomationError.h"

inline int errorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const automation::AutomationError& e) {
    return e.number();
  }
  return 0;
}
