// SPDX-License-Identifier: MIT
// The text a table cell shows for a field value.
#pragma once

#include <string>

#include "platform/automation/Variant.h"

// A Null field shows as an empty cell; numbers as the runtime writes them.
inline std::string fieldText(const automation::Variant& value) {
  return value.isNull() ? std::string() : value.toString();
}
