// SPDX-License-Identifier: MIT
// Twips to pixels: 1440 twips per inch, so 15 twips per pixel at 96 dots per inch, scaled to the screen.
#pragma once

#include <QRect>

#include "platform/forms/Types.h"

namespace qtview {

class Scale {
 public:
  explicit Scale(double dotsPerInch = 96.0) : dpi_(dotsPerInch) {}
  double dpi() const { return dpi_; }
  int px(int twips) const;
  int twips(int px) const;
  QRect rect(const forms::Rect& r) const;

 private:
  double dpi_;
};

}  // namespace qtview
