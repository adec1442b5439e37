// SPDX-License-Identifier: MIT
#include "formulas/Real.h"

#include <cmath>

#include "platform/automation/AutomationError.h"

namespace Orvalis {

using automation::raise;
namespace err = automation::err;

// Results of the operators and functions below pass through here, so 1e200 * 1e200 raises Overflow
// instead of carrying infinity onward.
Real::Real(double value) : value_(value) {
  if (!std::isfinite(value)) raise(err::Overflow);
}

Real operator+(Real a, Real b) {
  return Real(a.value_ + b.value_);
}
Real operator-(Real a, Real b) {
  return Real(a.value_ - b.value_);
}
Real operator*(Real a, Real b) {
  return Real(a.value_ * b.value_);
}

Real operator/(Real a, Real b) {
  // Checked first because the constructor would report a nonzero value over 0 as Overflow too; 0 /
  // 0 does raise Overflow.
  if (b.value_ == 0) raise(a.value_ == 0 ? err::Overflow : err::DivisionByZero);
  return Real(a.value_ / b.value_);
}

Real Pow(Real base, Real exponent) {
  double b = base.value(), e = exponent.value();
  if (b == 0 && e < 0) raise(err::InvalidProcedureCall);
  // A negative base needs a whole exponent: (-2)^3 gives -8, while (-8)^0.5 raises here before
  // std::pow can yield NaN.
  if (b < 0 && std::trunc(e) != e) raise(err::InvalidProcedureCall);
  return Real(std::pow(b, e));
}

Real Sqr(Real x) {
  if (x.value() < 0) raise(err::InvalidProcedureCall);
  return Real(std::sqrt(x.value()));
}

Real Ln(Real x) {
  if (x.value() <= 0) raise(err::InvalidProcedureCall);
  return Real(std::log(x.value()));
}

Real Exp(Real x) {
  return Real(std::exp(x.value()));
}
Real Sin(Real x) {
  return Real(std::sin(x.value()));
}
Real Cos(Real x) {
  return Real(std::cos(x.value()));
}
Real Tan(Real x) {
  return Real(std::tan(x.value()));
}
Real Atn(Real x) {
  return Real(std::atan(x.value()));
}
Real Int(Real x) {
  // Rounds toward minus infinity: -2.5 gives -3.
  return Real(std::floor(x.value()));
}

}  // namespace Orvalis
