// SPDX-License-Identifier: MIT
// Orvalis.Util: unit and angle conversions, decimal separators and the parser of every typed number.
#pragma once

#include "Orvalis/IUtil.h"
#include "platform/automation/MemberTableBuilder.h"

namespace Orvalis {

// Holds nothing; the separators follow the user's regional settings (runtime::currentLocale()).
class Util : public automation::Object, public IUtil {
 public:
  automation::Variant Log10(const automation::Variant& X) override;
  double MetreToInch(double dMillimetres) override;
  double InchToMetre(double dInch) override;
  std::string CommaIs() override;
  std::string CommaIsNot() override;
  std::string MakeRightComma(const automation::Variant& Value) override;
  int16_t CommaIsAsValue() override;
  double Pi() override;
  double Degrees(double dRadians) override;
  automation::Variant Radians(double dDegrees) override;
  double ArcSin(double X) override;
  double ArcCos(double X) override;
  automation::Variant Min(const automation::Variant& Value1, const automation::Variant& Value2) override;
  automation::Variant Max(const automation::Variant& Value1, const automation::Variant& Value2) override;
  double StringToDouble(std::string& sString) override;
  double VarToDbl(const automation::Variant& vVar) override;

  std::string progId() const override { return ProgId; }
  const automation::MemberTable& memberTable() const override;
};

}  // namespace Orvalis
