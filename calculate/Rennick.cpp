// SPDX-License-Identifier: MIT
// The factory of the calculation component library: one line per creatable class.
#include "calculate/clsDrilling.h"
#include "calculate/clsMilling.h"
#include "calculate/clsTurning.h"
#include "platform/automation/ComponentLibrary.h"

AUTOMATION_COMPONENT_LIBRARY(
    {"clsTurning",
     [] { return std::shared_ptr<automation::Object>(std::make_shared<Rennick::clsTurning>()); }},
    {"clsMilling",
     [] { return std::shared_ptr<automation::Object>(std::make_shared<Rennick::clsMilling>()); }},
    {"clsDrilling",
     [] { return std::shared_ptr<automation::Object>(std::make_shared<Rennick::clsDrilling>()); }})
