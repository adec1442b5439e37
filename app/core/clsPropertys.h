// SPDX-License-Identifier: MIT
// The property bag that carries a host's input values from a host entry to a choice window. Every
// property stores what it is given and returns it; the platform's conversions apply to the let (a
// Double given to n_max rounds half to even, beyond 32 bits is error 6).
#pragma once

#include <cstdint>
#include <string>

#include "platform/automation/Object.h"

class clsPropertys : public automation::Object {
 public:
  static constexpr const char* ProgId = "COMQuorix.clsPropertys";

  // In interface order.
  bool Internal = false;
  double TPI = 0;
  double Pitch = 0;
  int32_t NoOfPoints = 0;
  std::string ThreadType;
  std::string Product2;
  std::string Product1;
  int32_t n_max = 0;
  bool ShankCarbide = false;
  double D21 = 0;
  double L3 = 0;
  double D3 = 0;
  int32_t nap = 0;
  int32_t Starts = 0;
  double L = 0;
  double zn = 0;
  bool Ejector = false;
  double la = 0;
  bool Wiper = false;
  double n = 0;
  double vc = 0;
  double TLife = 0;
  double t = 0;
  double lz = 0;
  double re2 = 0;
  double Dc2 = 0;
  double a = 0;
  double vf = 0;
  double re = 0;
  double fn = 0;
  double Ff = 0;
  double HB = 0;
  double Dw = 0;
  double Dm = 0;
  double ae = 0;
  double aei = 0;
  double ap = 0;
  double zc = 0;
  double Dc = 0;
  double iC = 0;
  double KappaR = 0;
  double hm = 0;
  double fz = 0;
  std::string Grade;
  double hex = 0;

  std::string progId() const override { return ProgId; }
  const automation::MemberTable& memberTable() const override;
};
