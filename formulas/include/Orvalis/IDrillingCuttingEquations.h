// SPDX-License-Identifier: MIT
// Typed interface of Orvalis.DrillingCuttingEquations: the formulas of holemaking and drill coolant.
#pragma once

namespace Orvalis {

// Members in interface order. Lengths in mm, vc in m/min, n in rev/min, vf in mm/min, Kc and kcfz in
// N/mm2, Kr in radians, coolant flow in l/min, pressure in MPa. An arithmetic error gives 0.
// Note the argument order of n: (Dc, vc).
class IDrillingCuttingEquations {
 public:
  // The identifier it is created by.
  static constexpr const char* ProgId = "Orvalis.DrillingCuttingEquations";

  virtual ~IDrillingCuttingEquations() = default;

  virtual double HBCorrection(double HB, double Avc, double Bvc) = 0;
  virtual double vc(double Vca, double Vcb, double Vcc, double hex) = 0;
  virtual double AD(double ap, double fn) = 0;
  virtual double q(double AD, double vc) = 0;
  virtual double q_Volume_KestraV(double Dc) = 0;
  virtual double q_Volume_Kestra(double Dc) = 0;
  virtual double q_Volume_Tamber(double Dc) = 0;
  virtual double q_Volume_Deep(double Dc) = 0;
  virtual double q_Volume_DeepTolvekTSTS(double Dc) = 0;
  virtual double p_Tamber(double Dc) = 0;
  virtual double p_Deep(double Dc) = 0;
  virtual double p_DeepTolvekTSTS(double Dc) = 0;
  virtual double V_Tamber(double q) = 0;
  virtual double Vc_Start(double VcMin, double VcMax) = 0;
  virtual double Vc_from_n(double Dc, double n) = 0;
  virtual double Vf__Drilling(double fn, double n) = 0;
  virtual double fn(double vf, double n) = 0;
  virtual double fn__teeth(double fz, double z) = 0;
  virtual double Ff(double ap, double fn, double kcfz, double Kr) = 0;
  virtual double Ff__Solid_Drilling(double Dc, double fn, double kcfz, double Kr) = 0;
  virtual double Ff__Deep_Drilling(double Dc, double fn, double kcfz, double Kr) = 0;
  virtual double Mc__Drilling(double Dc, double fn, double kcfz, double ap) = 0;
  virtual double Mc__DeepDrilling(double Dc, double fn, double kcfz, double ap) = 0;
  virtual double Pc(double ap, double fn, double kcfz, double vc, double Dc) = 0;
  virtual double Pc__ShortHole(double Dc, double fn, double kcfz, double vc) = 0;
  virtual double Pc__DeepHole(double Dc, double fn, double kcfz, double vc) = 0;
  virtual double kcfz__Drilling(double Kc, double fz, double Kr) = 0;
  virtual double RMax(double fn, double re) = 0;
  virtual double n(double Dc, double vc) = 0;
  virtual double t(double HoleDepth, double vf) = 0;
  virtual double HD(double L, double Dc) = 0;
  virtual double hex(double fn, double Kr) = 0;
};

}  // namespace Orvalis
