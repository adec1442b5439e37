// SPDX-License-Identifier: MIT
// Typed interface of Orvalis.Util: units, angles, decimal separators and the parser of typed numbers.
#pragma once

#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"

namespace Orvalis {

// Members in interface order. Angles in radians; lengths in mm.
class IUtil {
 public:
  // The identifier it is created by.
  static constexpr const char* ProgId = "Orvalis.Util";

  virtual ~IUtil() = default;

  // A Double; on any error (X <= 0, Empty, Null, no number) the 16-bit Integer 0.
  virtual automation::Variant Log10(const automation::Variant& X) = 0;
  virtual double MetreToInch(double dMillimetres) = 0;
  virtual double InchToMetre(double dInch) = 0;
  virtual std::string CommaIs() = 0;
  virtual std::string CommaIsNot() = 0;
  virtual std::string MakeRightComma(const automation::Variant& Value) = 0;
  virtual int16_t CommaIsAsValue() = 0;
  // 3.14159265358979, the value of pi every formula of the system uses.
  virtual double Pi() = 0;
  virtual double Degrees(double dRadians) = 0;
  // A Variant holding a Double.
  virtual automation::Variant Radians(double dDegrees) = 0;
  // 0 when |X| >= 1.
  virtual double ArcSin(double X) = 0;
  virtual double ArcCos(double X) = 0;
  virtual automation::Variant Min(const automation::Variant& Value1, const automation::Variant& Value2) = 0;
  virtual automation::Variant Max(const automation::Variant& Value1, const automation::Variant& Value2) = 0;
  // Reads "12,5" and "12.5" alike; 0 for empty or unreadable text. A text that starts with "," or "."
  // gets a "0" in front, written back into sString.
  virtual double StringToDouble(std::string& sString) = 0;
  virtual double VarToDbl(const automation::Variant& vVar) = 0;
};

}  // namespace Orvalis
