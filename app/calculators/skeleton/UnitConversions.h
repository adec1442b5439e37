// SPDX-License-Identifier: MIT
// The one home of the unit factors of the calculator windows, the conversions of the unit switch (each
// written as the windows compute it), and how a shown value is written.
#pragma once

#include <string>
#include <string_view>

namespace units {

inline constexpr double MmPerInch = 25.4;
// The turning family's speeds; the milling and holemaking windows take 3.28 feet per metre.
inline constexpr double MetresPerFoot = 0.3048;
inline constexpr double FeetPerMetre = 3.28;
// Horsepower per kilowatt of a power shown after a calculation, and of the unit switch (and of an inch
// power that the milling formula window takes in): two values, each where the windows use it.
inline constexpr double HpPerKw = 1.34102;
inline constexpr double HpPerKwInSwitch = 1.341;
inline constexpr double LbfFtPerNm = 0.7376;
inline constexpr double LbfPerN = 0.224809;
inline constexpr double GallonPerLitre = 0.2642;
inline constexpr double PsiPerMpa = 145.038;
// (25.4 / 10) cubed, computed as a power: cm3 per in3, for the results and the switch alike.
double Cm3PerIn3();

// One conversion of a shown value into the other system.
using Conversion = double (*)(double);

inline double MmToInch(double mm) {
  return mm / MmPerInch;
}
inline double InchToMm(double inch) {
  return inch * MmPerInch;
}
// m/min and ft/min, by 0.3048 m per foot.
inline double MetresToFeet(double m) {
  return m / MetresPerFoot;
}
inline double FeetToMetres(double ft) {
  return ft * MetresPerFoot;
}
// m/min and ft/min by 3.28 feet per metre, as the milling and holemaking windows switch their speeds.
inline double MetresToFeetBy328(double m) {
  return m * FeetPerMetre;
}
inline double FeetBy328ToMetres(double ft) {
  return ft / FeetPerMetre;
}
// Torque: Nm and lbf ft.
inline double NmToLbfFt(double nm) {
  return nm * LbfFtPerNm;
}
inline double LbfFtToNm(double lbfFt) {
  return lbfFt / LbfFtPerNm;
}
// cm3/min and in3/min.
inline double Cm3ToIn3(double cm3) {
  return cm3 / Cm3PerIn3();
}
inline double In3ToCm3(double in3) {
  return Cm3PerIn3() * in3;
}
// kW and hp as the unit switch converts them (1.341).
inline double KwToHp(double kw) {
  return kw * HpPerKwInSwitch;
}
inline double HpToKw(double hp) {
  return hp / HpPerKwInSwitch;
}
// Surface roughness: micrometres and microinches.
inline double MicrometresToMicroinches(double um) {
  return um / MmPerInch * 1000;
}
inline double MicroinchesToMicrometres(double uin) {
  return uin * MmPerInch / 1000;
}

// How a value is written: a format pattern ("0.000": that many decimals, halves away from zero), a
// whole number (halves to the even one), or the display rule of powers and torques: "0.0" below 10,
// else a whole number. Always with the user's decimal separator.
class NumberFormat {
 public:
  constexpr NumberFormat(const char* pattern) : pattern_(pattern) {}
  constexpr NumberFormat(std::string_view pattern) : pattern_(pattern) {}
  static constexpr NumberFormat DisplayRule() {
    NumberFormat rule("");
    rule.displayRule_ = true;
    return rule;
  }
  // Raises 6 when a whole number overflows.
  std::string operator()(double value) const;

 private:
  std::string_view pattern_;
  bool displayRule_ = false;
};

inline constexpr NumberFormat Whole{""};

// The value as `format` writes it.
std::string ShownNumber(double value, NumberFormat format);

// How a range of two values is shown: "first - second".
inline constexpr std::string_view RangeSeparator = " - ";
// Both values as `format` writes them, the first first.
std::string ShownRange(double first, double second, NumberFormat format);

}  // namespace units
