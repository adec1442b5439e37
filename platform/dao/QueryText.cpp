// SPDX-License-Identifier: MIT
#include "platform/dao/QueryText.h"

#include "platform/runtime/Conversions.h"

namespace dao {

// Joins question marks with a comma before each but the first, and formats numbers with a fixed
// point.
std::string placeholders(size_t count) {
  std::string text;
  for (size_t i = 0; i < count; ++i) text += i ? ", ?" : "?";
  return text;
}

std::string numberLiteral(double value) {
  return runtime::numberToText(value, '.');
}

}  // namespace dao
