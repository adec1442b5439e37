// SPDX-License-Identifier: MIT
// A Double whose arithmetic raises the runtime's errors where C++ would quietly give inf or NaN.
#pragma once

#include <compare>

namespace Orvalis {

// Every operation checks its result as the runtime does: x / 0 raises 11, 0 / 0 and any result that
// is not finite raise 6, a square root or logarithm out of its domain and a power that has no real
// value raise 5. A formula written over Real therefore fails exactly where the platform would have.
class Real {
 public:
  Real(double value);  // implicit, so that constants mix freely; a non-finite value raises 6
  double value() const { return value_; }

  friend Real operator+(Real a, Real b);
  friend Real operator-(Real a, Real b);
  friend Real operator*(Real a, Real b);
  friend Real operator/(Real a, Real b);
  friend Real operator-(Real a) { return Real(-a.value_); }
  friend bool operator==(const Real&, const Real&) = default;
  friend auto operator<=>(const Real&, const Real&) = default;

 private:
  double value_;
};

// x ^ y: 0 to a negative power and a negative base to a fractional power raise 5.
Real Pow(Real base, Real exponent);
Real Sqr(Real x);  // square root; x < 0 raises 5
Real Ln(Real x);   // natural logarithm; x <= 0 raises 5
Real Exp(Real x);
Real Sin(Real x);
Real Cos(Real x);
Real Tan(Real x);
Real Atn(Real x);  // arc tangent
Real Int(Real x);  // the largest whole number not above x

}  // namespace Orvalis
