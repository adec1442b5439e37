// SPDX-License-Identifier: MIT
#include "tests/app/consistency/ShownTexts.h"

#include <set>

#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Control.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListControl.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/TextBox.h"

namespace consistency {

namespace {

// An element of a control array gets its index appended, as in "optUnit(1)", so that elements
// sharing one name do not overwrite each other in the map.
std::string keyOf(const forms::Control& control) {
  if (control.index() < 0) return control.name();
  return control.name() + "(" + std::to_string(control.index()) + ")";
}

// Rows and columns count from 0, so a 2 by 2 grid adds the keys "[0,0]" to "[1,1]"; a grid without
// rows or columns adds no key.
void takeGrid(const forms::Grid& grid, const std::string& key, ShownTexts& shown) {
  for (int row = 0; row < grid.rows(); ++row)
    for (int col = 0; col < grid.cols(); ++col)
      shown[key + "[" + std::to_string(row) + "," + std::to_string(col) + "]"] = grid.textMatrix(row, col);
}

// Each static_cast relies on kind() naming the control's real class. A kind without a case falls
// to the default and adds no key, so a difference in such a control goes unreported.
void take(const forms::Control& control, ShownTexts& shown) {
  const std::string key = keyOf(control);
  switch (control.kind()) {
    case forms::ControlKind::Label:
      shown[key] = static_cast<const forms::Label&>(control).caption();
      break;
    case forms::ControlKind::TextBox:
      shown[key] = static_cast<const forms::TextBox&>(control).text();
      break;
    case forms::ControlKind::ComboBox:
    case forms::ControlKind::ListBox:
      shown[key] = static_cast<const forms::ListControl&>(control).text();
      break;
    case forms::ControlKind::CheckBox:
      shown[key] = std::to_string(static_cast<const forms::CheckBox&>(control).value());
      break;
    case forms::ControlKind::OptionButton:
      shown[key] = static_cast<const forms::OptionButton&>(control).value() ? "1" : "0";
      break;
    case forms::ControlKind::Grid:
      takeGrid(static_cast<const forms::Grid&>(control), key, shown);
      break;
    default:
      break;
  }
}

}  // namespace

// A control that is not visible leaves no key at all, rather than an empty text, which lets
// differences() tell a hidden control from an empty one.
ShownTexts shownTexts(const forms::Form& window) {
  ShownTexts shown;
  for (const forms::Control* control : window.controls())
    if (control->effectivelyVisible()) take(*control, shown);
  return shown;
}

// Collects the keys of both sides first, so a control shown on one side only is found whichever
// side it is. The set also sorts them, which fixes the order of the report lines.
std::string differences(const ShownTexts& expected, const ShownTexts& actual, const ControlFilter& keep) {
  std::set<std::string> keys;
  for (const auto& [key, text] : expected) keys.insert(key);
  for (const auto& [key, text] : actual) keys.insert(key);
  std::string report;
  for (const std::string& key : keys) {
    // An empty filter keeps every key; calling it without this test would throw
    // std::bad_function_call.
    if (keep && !keep(key)) continue;
    const auto a = expected.find(key);
    const auto b = actual.find(key);
    // The quotes keep an empty text, '', apart from a control that is not shown.
    const std::string left = a == expected.end() ? "(not shown)" : "'" + a->second + "'";
    const std::string right = b == actual.end() ? "(not shown)" : "'" + b->second + "'";
    if (left != right) report += key + ": " + left + " != " + right + "\n";
  }
  return report;
}

}  // namespace consistency
