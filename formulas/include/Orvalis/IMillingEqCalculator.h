// SPDX-License-Identifier: MIT
// Typed interface of Orvalis.MillingEqCalculator: power, feed, speed and feed per tooth recomputed
// from one another.
#pragma once

namespace Orvalis {

// Members in interface order. Units as in IMillingCuttingEquations; an arithmetic error gives 0.
class IMillingEqCalculator {
 public:
  // The identifier it is created by.
  static constexpr const char* ProgId = "Orvalis.MillingEqCalculator";

  virtual ~IMillingEqCalculator() = default;

  virtual double Pc(double ap, double ae, double vf, double Kc) = 0;
  virtual double vf(double n, double zc, double fz) = 0;
  virtual double Vf_Calc(double ap, double ae, double Kc, double Pc) = 0;
  virtual double vc(double Dap, double n) = 0;
  virtual double fz__General(double vf, double n, double zc) = 0;
  virtual double n__New_Pc(double Pc, double zc, double fz, double Kc) = 0;
};

}  // namespace Orvalis
