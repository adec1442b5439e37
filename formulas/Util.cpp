// SPDX-License-Identifier: MIT
#include "formulas/Util.h"

#include "formulas/Real.h"
#include "formulas/Trap.h"
#include "formulas/TypedNumber.h"
#include "platform/runtime/Conversions.h"

namespace Orvalis {

using automation::Variant;

namespace {
// Fifteen significant digits, seven units in the last place below the Double nearest to pi. Every
// result of the system carries this value, so it must not be "improved".
constexpr double PiValue = 3.14159265358979;
constexpr double MillimetresPerInch = 25.4;

// Value1 >= Value2 as the runtime compares Variants; a Null operand makes it false.
bool atLeast(const Variant& a, const Variant& b) {
  auto order = automation::compareVariants(a, b);
  return order && *order >= 0;
}
}  // namespace

Variant Util::Log10(const Variant& X) {
  try {
    return (Ln(X.toDouble()) / Ln(10)).value();
  } catch (const automation::AutomationError&) {
    return Variant::integer(0);
  }
}

// Rounded half up to 4 decimals: 10 mm gives 0.3937.
double Util::MetreToInch(double dMillimetres) {
  if (dMillimetres == 0) return 0;
  return (Int(Real(dMillimetres) * 10000 / MillimetresPerInch + 0.5) / 10000).value();
}

// Cut, not rounded, to 4 decimals: 0.3937 inch gives 9.9999 mm.
double Util::InchToMetre(double dInch) {
  if (dInch == 0) return 0;
  return (Int(Real(dInch) * MillimetresPerInch * 10000) / 10000).value();
}

// What 1.1 shows as text: a point where the locale's decimal separator is one, else a comma.
std::string Util::CommaIs() {
  return runtime::currentLocale().decimal == '.' ? "." : ",";
}

std::string Util::CommaIsNot() {
  return CommaIs() == "." ? "," : ".";
}

std::string Util::MakeRightComma(const Variant& Value) {
  std::string text = Value.toString();
  const char other = CommaIsNot()[0], own = CommaIs()[0];
  for (char& c : text)
    if (c == other) c = own;
  return text;
}

int16_t Util::CommaIsAsValue() {
  return static_cast<int16_t>(CommaIs()[0]);
}

double Util::Pi() {
  return PiValue;
}

double Util::Degrees(double dRadians) {
  return (Real(dRadians) / (2 * Real(Pi())) * 360).value();
}

Variant Util::Radians(double dDegrees) {
  return (Real(dDegrees) / 360 * (2 * Real(Pi()))).value();
}

// |X| = 1 divides by zero and |X| > 1 takes the root of a negative number: both give 0.
double Util::ArcSin(double X) {
  return trapped([](Real X) { return Atn(X / Sqr(1 - Pow(X, 2))); }, X);
}

// The pi/2 term is the full-precision one, not Pi / 2; ArcCos(-1) is 0, as callers expect.
double Util::ArcCos(double X) {
  return trapped([](Real X) { return Atn(-X / Sqr(1 - Pow(X, 2))) + 2 * Atn(1); }, X);
}

Variant Util::Min(const Variant& Value1, const Variant& Value2) {
  if (atLeast(Value1, Value2)) return Value2;
  if (atLeast(Value2, Value1)) return Value1;
  return {};
}

Variant Util::Max(const Variant& Value1, const Variant& Value2) {
  if (atLeast(Value1, Value2)) return Value1;
  if (atLeast(Value2, Value1)) return Value2;
  return {};
}

// The leading "0" is the only change ever written back into the caller's text.
double Util::StringToDouble(std::string& sString) {
  try {
    if (sString.empty()) return 0;
    if (sString[0] == ',' || sString[0] == '.') sString = "0" + sString;
    return readTypedNumber(sString, CommaIs()[0], runtime::currentLocale());
  } catch (const automation::AutomationError&) {
    return 0;
  }
}

double Util::VarToDbl(const Variant& vVar) {
  std::string text = vVar.toString();
  return StringToDouble(text);
}

const automation::MemberTable& Util::memberTable() const {
  static const automation::MemberTable table = automation::MemberTableBuilder<Util>()
                                                   .method("Log10", &Util::Log10)
                                                   .method("MetreToInch", &Util::MetreToInch)
                                                   .method("InchToMetre", &Util::InchToMetre)
                                                   .method("CommaIs", &Util::CommaIs)
                                                   .method("CommaIsNot", &Util::CommaIsNot)
                                                   .method("MakeRightComma", &Util::MakeRightComma)
                                                   .method("CommaIsAsValue", &Util::CommaIsAsValue)
                                                   .method("Pi", &Util::Pi)
                                                   .method("Degrees", &Util::Degrees)
                                                   .method("Radians", &Util::Radians)
                                                   .method("ArcSin", &Util::ArcSin)
                                                   .method("ArcCos", &Util::ArcCos)
                                                   .method("Min", &Util::Min)
                                                   .method("Max", &Util::Max)
                                                   .method("StringToDouble", &Util::StringToDouble)
                                                   .method("VarToDbl", &Util::VarToDbl)
                                                   .build();
  return table;
}

}  // namespace Orvalis
