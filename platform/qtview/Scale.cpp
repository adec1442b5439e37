// SPDX-License-Identifier: MIT
#include "platform/qtview/Scale.h"

#include <cmath>

namespace qtview {

// Converts twips to pixels and back, rounding to the nearest whole: at 96 dpi, 20 twips become 1
// pixel, which converts back to 15.
int Scale::px(int twips) const {
  return static_cast<int>(std::lround(twips * dpi_ / 1440.0));
}

int Scale::twips(int px) const {
  return static_cast<int>(std::lround(px * 1440.0 / dpi_));
}

// Position and size are rounded separately: at 96 dpi, left 8 and width 8 give 1 and 1.
QRect Scale::rect(const forms::Rect& r) const {
  return QRect(px(r.left), px(r.top), px(r.width), px(r.height));
}

}  // namespace qtview
