// SPDX-License-Identifier: MIT
// The font and the borders a cell of the sheet document can carry.
#pragma once

namespace sheet {

// Size in points.
struct CellFont {
  double size = 10;
  bool bold = false;
  bool underline = false;

  friend bool operator==(const CellFont&, const CellFont&) = default;
};

// Sides of a cell that carry a solid line.
struct BorderSides {
  bool left = false;
  bool right = false;
  bool top = false;
  bool bottom = false;

  bool any() const { return left || right || top || bottom; }
  friend bool operator==(const BorderSides&, const BorderSides&) = default;
};

enum class BorderStyle { None, Solid };

}  // namespace sheet
