// SPDX-License-Identifier: MIT
// Typed interface of Orvalis.MillingCuttingEquations: engagement, chip thickness, speed, feed, removal
// rate, force, power and torque of milling and circular interpolation.
#pragma once

namespace Orvalis {

// Members in interface order (callers bind to it). Angles in radians, lengths in mm, vc in m/min,
// n in 1/min, vf in mm/min, Q in cm3/min, Pc in kW, torque in Nm. A member never raises: an arithmetic
// error gives 0, except Dap_Straight (gives Dc) and Vc1 (raises).
class IMillingCuttingEquations {
 public:
  // The identifier it is created by.
  static constexpr const char* ProgId = "Orvalis.MillingCuttingEquations";

  virtual ~IMillingCuttingEquations() = default;

  virtual double fz__General(double hex, double Kr, double a, double Dap) = 0;
  virtual double fz__Internal(double z_fz, double Dm, double Dap, double Kr) = 0;
  virtual double fz(double hex, double Kr) = 0;
  virtual double hex__have_fz(double fz, double Kr) = 0;
  virtual double fz__External(double z_fz, double Dm, double Dap, double Kr) = 0;
  virtual double Vfm__Internal(double vf, double Dm, double Dap) = 0;
  virtual double Vfm__External(double vf, double Dm, double Dap) = 0;
  virtual double hex(double fz, double Kr, double a, double Dap) = 0;
  virtual double hm__GeneralStraight(double ae, double fz, double Kr, double Dap, double fi_ae) = 0;
  virtual double hm__InternalStraight(double fz, double Dap, double Dm, double Dw, double ae) = 0;
  virtual double hm__ExternalStraight(double fz, double Dap, double Dm, double Dw, double ae) = 0;
  virtual double fz__InternalStraight_have_hm(double hm, double Dap, double Dm, double Dw, double ae) = 0;
  virtual double fz__ExternalStraight_have_hm(double hm, double Dap, double Dm, double Dw, double ae) = 0;
  virtual double fz__InternalRound_have_hm(double hm, double Dap, double Dm, double Dw, double ae, double ap,
                                           double iC) = 0;
  virtual double fz__ExternalRound_have_hm(double hm, double Dap, double Dm, double Dw, double ae, double ap,
                                           double iC) = 0;
  virtual double fz__GeneralStraight_have_hm(double ae, double hm, double Kr, double Dap, double fi_ae) = 0;
  virtual double hm__InternalRound(double fz, double Dap, double Dm, double Dw, double ap, double iC,
                                   double ae) = 0;
  virtual double hm__ExternalRound(double fz, double Dap, double Dm, double Dw, double ap, double iC,
                                   double ae) = 0;
  virtual double hm__GeneralRound(double ae, double fz, double ap, double Dap, double fi_ae, double iC) = 0;
  virtual double fz__GeneralRound_have_hm(double ae, double hm, double ap, double Dap, double fi_ae,
                                          double iC) = 0;
  virtual double a_le_90(double Dap, double ae, double aei) = 0;
  virtual double a_gt_90(double Dap, double aei) = 0;
  virtual double fi_ei(double aei, double Dap) = 0;
  virtual double fi_eo(double aeo, double Dap) = 0;
  virtual double fi_ae(double fi_eo, double fi_ei) = 0;
  virtual double aeo(double aei, double ae) = 0;
  virtual double ae_Intern(double Dm, double Dw, double Dap) = 0;
  virtual double ae_Extern(double Dm, double Dw, double Dap) = 0;
  // Dc when tan(Kr) is 0 and on any arithmetic error.
  virtual double Dap_Straight(double Dc, double ap, double Kr) = 0;
  virtual double z_fz_Intern(double Dw, double Dm, double Dap, double hex) = 0;
  virtual double z_fz_Extern(double Dw, double Dm, double Dap, double hex) = 0;
  virtual double Dap__Round(double Dc, double iC, double Kr) = 0;
  virtual double Kr(double ap, double iC) = 0;
  virtual double Mc(double Pc, double Dap, double vc) = 0;
  // Mc here is the chip-thickness exponent.
  virtual double Kc(double Kc1, double hm, double Mc, double GammaNoll) = 0;
  virtual double Pc(double ap, double ae, double vf, double Kc) = 0;
  virtual double Q__ae_lt_Dap(double ap, double ae, double vf) = 0;
  virtual double Q__Internal(double ap, double vf, double Dm, double Dw, double Dap) = 0;
  virtual double Q__External(double ap, double vf, double Dm, double Dw, double Dap) = 0;
  virtual double Q__ae_eq_Dap(double Dap, double Dc, double ap, double vf) = 0;
  virtual double Q__ae_eq_Dap__GeneralBallnose(double Dc, double ap, double iC, double vf) = 0;
  virtual double vc(double Vc0, double Cvc, double hex, double ae, double Dap) = 0;
  // Raises on overflow: the one member without the error trap.
  virtual double Vc1(double Dap, double n, double Pi) = 0;
  virtual double n(double vc, double Dap) = 0;
  virtual double n_Calc(double fz, double zc, double vf) = 0;
  virtual double vf(double n, double zc, double fz) = 0;
  virtual double HBCorrection(double HB, double Avc, double Bvc) = 0;
  virtual double HBCorrection_Kc1(double Aks, double HB, double Bks) = 0;
};

}  // namespace Orvalis
