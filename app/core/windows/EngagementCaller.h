// SPDX-License-Identifier: MIT
// What the engagement picture chooser reaches of the milling window that opens it: the application
// code, the units, the exact inch lengths and the boxes it reads and answers into.
#pragma once

#include <cstdint>

namespace forms {
class TextBox;
}

class EngagementCaller {
 public:
  virtual ~EngagementCaller() = default;

  enum class Box { Dc, KriCD3, ap, aeDm, aeiDw };

  virtual int32_t applicationCode() const = 0;  // iFormel: 11, 21, 31 are straight inserts
  virtual bool inchUnits() const = 0;           // bInch
  // inch_ap, inch_Dc, inch_iC, inch_ae: the exact inch values behind the rounded texts (0: none known),
  // which the caller's calculation takes in place of the texts.
  struct ExactInch {
    double ap = 0;
    double Dc = 0;
    double iC = 0;
    double ae = 0;
  };
  virtual ExactInch exactInchLengths() const = 0;
  // inch_aei := the unrounded answer.
  virtual void setExactInchAei(double inches) = 0;
  virtual forms::TextBox& engagementBox(Box box) = 0;
};
