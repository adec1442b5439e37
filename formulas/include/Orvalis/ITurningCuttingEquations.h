// SPDX-License-Identifier: MIT
// Typed interface of Orvalis.TurningCuttingEquations: the formulas of turning, boring, parting and
// grooving and threading.
#pragma once

#include <cstdint>

namespace Orvalis {

// Members in interface order. Angles in radians, lengths in mm, vc in m/min, n in rev/min, times in
// minutes, power in kW, removal rates in cm3/min, roughness in um. A member never raises: any
// arithmetic error gives 0.
class ITurningCuttingEquations {
 public:
  // The identifier it is created by.
  static constexpr const char* ProgId = "Orvalis.TurningCuttingEquations";

  virtual ~ITurningCuttingEquations() = default;

  virtual double HBCorrection(double HB, double Avc, double Bvc) = 0;
  virtual double vc0_above_peak(double Vca, double hex, double Vcb, double Vcc) = 0;
  virtual double vc_StartStop(double n_StartEnd, double Dm_StartEnd) = 0;
  virtual double vc0_below_peak(double Vca, double hex, double Vcb, double Vcc) = 0;
  virtual double Vc0_thread(double Vcc) = 0;
  virtual double hex(double fn, double hex_corr) = 0;
  virtual double fn__have_hex(double hex, double hex_corr) = 0;
  virtual double fn__have_hm(double hm, double hm_corr) = 0;
  // 1 when TLife or t is 0.
  virtual double t_comp(double TLife, double t, double Alpha) = 0;
  virtual double hm(double fn, double hm_corr) = 0;
  virtual double ap_r_max(double re, double kappa) = 0;
  virtual double ap_r1(double re1, double kappa1) = 0;
  virtual double n_mean(double vc, double dmStart, double dmStopMax) = 0;
  virtual double ap_r2(double re2, double kappa2) = 0;
  virtual double D_n_max(double vc, double n_max) = 0;
  virtual double kappa_ap_r(double ap_r, double re) = 0;
  virtual double hex_corr(double ap_hex, double re) = 0;
  virtual double hm_corr(double ap_r, double ap, double kappa, double re, double kappa_ap_r) = 0;
  virtual double hm_corr_PG(double ap_r1, double ap_r2, double la, double kappa1, double kappa2, double re1,
                            double re2) = 0;
  virtual double fcomp_straight(double Kr) = 0;
  virtual double fcomp_round(double re, double ap) = 0;
  virtual double n(double vc, double Dm) = 0;
  virtual double P_mm(double Pitch) = 0;
  virtual double LeadHelix(double Pitch, double Starts) = 0;
  // Helix angle in degrees.
  virtual double lambda(double lead, double D2) = 0;
  virtual double ap_1(double ap, double nap, double i_max) = 0;
  virtual double ap_x(int32_t Index, double ap, double nap, double i_max, double old_ap) = 0;
  virtual double q(double vc, double ap, double fn) = 0;
  virtual double Qz(double lm, double ap, double DmMin, double DmMax, double Tc) = 0;
  virtual double Qz__Boring(double vc, double ap, double fn) = 0;
  virtual double Rt(double fn, double re) = 0;
  virtual double Ra(double Rt) = 0;
  virtual double RMS(double Rt) = 0;
  virtual double Rt_Wiper(double fn, double re) = 0;
  virtual double Tc(double lm, double fn, double n) = 0;
  virtual double vf(double fz, double n, double zn) = 0;
  virtual double Tc2(double lm, double fn, double DmMin, double DmMax, double D_n_max, double n_mean,
                     double n_max) = 0;
  virtual double T_min(double Vc0, double HB_comp, double TLife, double Alpha, double n_max,
                       double DmMin) = 0;
  virtual double T_opt(double nap, double lm, double DmMin, double DmMax, double fn, double Vc0, double TLife,
                       double Alpha, double HB_comp) = 0;
  virtual double lm(double DmMin, double DmMax, double lz) = 0;
  virtual double Tc_PG1(double Dm1, double Dm2, double fn, double n_mean) = 0;
  virtual double Tc_PG2(double Dm1, double Dm2, double fn, double n_mean, double D_n_max) = 0;
  virtual double Pc(double vc, double ap, double fn, double Kc, double hm) = 0;
  virtual double nap(double t, double Tc) = 0;
};

}  // namespace Orvalis
