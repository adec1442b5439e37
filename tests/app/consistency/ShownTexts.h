// SPDX-License-Identifier: MIT
// What a window shows, as text: the snapshot that the consistency tests compare between two roads to the
// same inputs (remembered or chosen, opened in inch or switched, a host's values or typed ones).
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/forms/Form.h"

namespace consistency {

// Control name (with "(index)" for an element of a control array, "[row,col]" for a grid cell) -> the
// text the user sees: a label's caption, a box's text, a list's chosen text, "1"/"0" for a check box or
// an option button, and every cell of a grid. Only controls the user can see are taken.
using ShownTexts = std::map<std::string, std::string>;

ShownTexts shownTexts(const forms::Form& window);

// The controls that a comparison looks at; the rest (pictures, menus, frames, buttons) never differ in
// a way that matters to the numbers.
using ControlFilter = std::function<bool(const std::string& key)>;

// One line per control that differs between `expected` and `actual` ("key: 'a' != 'b'"), or "" when the
// two agree on every key the filter keeps (a key missing on one side counts as a difference).
std::string differences(const ShownTexts& expected, const ShownTexts& actual, const ControlFilter& keep = {});

}  // namespace consistency
