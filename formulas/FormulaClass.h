// SPDX-License-Identifier: MIT
// What every formula class shares: its one private Util, created on first need, and the Util members
// the formulas use, in checked arithmetic.
#pragma once

#include <memory>

#include "formulas/Real.h"
#include "formulas/Util.h"

namespace Orvalis {

class FormulaClass {
 protected:
  Real Pi();
  Real Radians(Real dDegrees);
  Real Degrees(Real dRadians);
  Real ArcCos(Real X);  // 0 when |X| >= 1
  Real Log10(Real X);   // 0 when X <= 0

 private:
  Util& util();
  std::unique_ptr<Util> util_;
};

}  // namespace Orvalis
