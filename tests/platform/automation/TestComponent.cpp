// SPDX-License-Identifier: MIT
#include "platform/automation/ComponentLibrary.h"
#include "TestCalculator.h"

// Supplies the class name and a factory that makes a new shared TestCalculator per call.
AUTOMATION_COMPONENT_LIBRARY({"TestCalculator", [] {
                                return std::shared_ptr<automation::Object>(std::make_shared<TestCalculator>());
                              }})
