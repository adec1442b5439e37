// SPDX-License-Identifier: MIT
// The conversions of the unit switch, each written as the window computes it, and how a converted
// value is shown.
#pragma once

#include <string>
#include <string_view>

namespace units {

inline constexpr double MmPerInch = 25.4;
inline constexpr double MetresPerFoot = 0.3048;
// Horsepower per kilowatt as the unit switch takes it; a result shown after a calculation uses 1.34102.
inline constexpr double HpPerKw = 1.341;
// (25.4 / 10) cubed, computed as a power: cm3 per in3.
double Cm3PerIn3();

// One conversion of a shown value into the other system.
using Conversion = double (*)(double);

inline double MmToInch(double mm) {
  return mm / MmPerInch;
}
inline double InchToMm(double inch) {
  return inch * MmPerInch;
}
// m/min and ft/min.
inline double MetresToFeet(double m) {
  return m / MetresPerFoot;
}
inline double FeetToMetres(double ft) {
  return ft * MetresPerFoot;
}
// cm3/min and in3/min.
inline double Cm3ToIn3(double cm3) {
  return cm3 / Cm3PerIn3();
}
inline double In3ToCm3(double in3) {
  return Cm3PerIn3() * in3;
}
inline double KwToHp(double kw) {
  return kw * HpPerKw;
}
inline double HpToKw(double hp) {
  return hp / HpPerKw;
}
// Surface roughness: micrometres and microinches.
inline double MicrometresToMicroinches(double um) {
  return um / MmPerInch * 1000;
}
inline double MicroinchesToMicrometres(double uin) {
  return uin * MmPerInch / 1000;
}

// A whole number (halves to the even one) for an empty pattern, else the value in the format
// pattern ("0.000"); the locale's decimal separator. Raises 6 when a whole number overflows.
std::string ShownNumber(double value, std::string_view pattern);

}  // namespace units
