// SPDX-License-Identifier: MIT
// The Caption of a control known only as a control, as late-bound code reaches it (the localisation of
// a window walks its Controls collection this way). Labels, check boxes, option buttons, command
// buttons, frames and menus have one.
#pragma once

#include <string>

#include "platform/forms/Control.h"

namespace forms {

bool hasCaption(const Control& control);
// 438 when the control has no Caption.
std::string captionOf(const Control& control);
void setCaptionOf(Control& control, std::string caption);

}  // namespace forms
