// SPDX-License-Identifier: MIT
// How wide and tall texts are in a font: the one thing the page layout needs from a paint device.
#pragma once

#include <string_view>

#include "platform/sheet/CellFormat.h"

namespace sheet {

// All lengths in points.
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  virtual double textWidth(std::string_view utf8, const CellFont& font) const = 0;
  virtual double lineHeight(const CellFont& font) const = 0;
  // The width of a digit: the unit of column widths.
  virtual double digitWidth(const CellFont& font) const = 0;
};

}  // namespace sheet
