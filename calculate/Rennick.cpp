// SPDX-License-Identifier: MIT
// The factory of the calculation component library: its creatable classes by name.
#include "calculate/clsTurning.h"
#include "platform/automation/ComponentLibrary.h"

AUTOMATION_COMPONENT_LIBRARY({"clsTurning", [] {
                                return std::shared_ptr<automation::Object>(
                                    std::make_shared<Rennick::clsTurning>());
                              }})
