// SPDX-License-Identifier: MIT
#include "formulas/FormulaClass.h"

namespace Orvalis {

Util& FormulaClass::util() {
  if (!util_) util_ = std::make_unique<Util>();
  return *util_;
}

Real FormulaClass::Pi() {
  return util().Pi();
}
Real FormulaClass::Radians(Real dDegrees) {
  return util().Radians(dDegrees.value()).toDouble();
}
Real FormulaClass::Degrees(Real dRadians) {
  return util().Degrees(dRadians.value());
}
Real FormulaClass::ArcCos(Real X) {
  return util().ArcCos(X.value());
}

// Util answers an Integer 0 on error, so a chip thickness of 0 or less gives a logarithm of 0.
Real FormulaClass::Log10(Real X) {
  return util().Log10(X.value()).toDouble();
}

}  // namespace Orvalis
