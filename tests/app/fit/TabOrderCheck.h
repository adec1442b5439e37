// SPDX-License-Identifier: MIT
// The check of a window's Tab order as a user finds it: the order reads the window frame by frame,
// top to bottom and left to right (never back up inside a frame, never back into a frame it left),
// every input comes before Calculate and Calculate before Back, and no result box is a stop.
#pragma once

#include <string>
#include <vector>

#include "platform/forms/Form.h"

namespace looks {

// The controls Tab visits, by name: "cboMtrlstnd, cboQRG, ..., cmdCalc, cmdBack".
std::string TabOrderLine(const forms::Form& window);

// What is wrong with the order, one text each ("txtap after cmdCalc").
std::vector<std::string> TabOrderFaults(const forms::Form& window);

}  // namespace looks
