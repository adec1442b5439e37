// SPDX-License-Identifier: MIT
// Orvalis.TurningCuttingEquations: the turning, boring, parting and grooving and threading formulas.
#pragma once

#include "Orvalis/ITurningCuttingEquations.h"
#include "formulas/FormulaClass.h"
#include "platform/automation/MemberTableBuilder.h"

namespace Orvalis {

// Stateless calculator: a result reaches the next formula only when the caller passes it on, as
// D_n_max and n_mean do into Tc2. Arithmetic runs on Real inside a trap, so a failing step yields
// 0 instead of an error, and a chain of calls has to watch for that 0 itself. Helpers such as Pi()
// and Log10() come from the base classes. Angles go in as radians.
class TurningCuttingEquations : public automation::Object,
                                public ITurningCuttingEquations,
                                private FormulaClass {
 public:
  double HBCorrection(double HB, double Avc, double Bvc) override;
  double vc0_above_peak(double Vca, double hex, double Vcb, double Vcc) override;
  double vc_StartStop(double n_StartEnd, double Dm_StartEnd) override;
  double vc0_below_peak(double Vca, double hex, double Vcb, double Vcc) override;
  double Vc0_thread(double Vcc) override;
  // Many parameters bear the name of a sibling method, here hex_corr. Inside the body the name
  // means the number passed in, not a call.
  double hex(double fn, double hex_corr) override;
  double fn__have_hex(double hex, double hex_corr) override;
  double fn__have_hm(double hm, double hm_corr) override;
  double t_comp(double TLife, double t, double Alpha) override;
  double hm(double fn, double hm_corr) override;
  double ap_r_max(double re, double kappa) override;
  double ap_r1(double re1, double kappa1) override;
  double n_mean(double vc, double dmStart, double dmStopMax) override;
  double ap_r2(double re2, double kappa2) override;
  double D_n_max(double vc, double n_max) override;
  double kappa_ap_r(double ap_r, double re) override;
  double hex_corr(double ap_hex, double re) override;
  double hm_corr(double ap_r, double ap, double kappa, double re, double kappa_ap_r) override;
  double hm_corr_PG(double ap_r1, double ap_r2, double la, double kappa1, double kappa2, double re1,
                    double re2) override;
  double fcomp_straight(double Kr) override;
  double fcomp_round(double re, double ap) override;
  // Speed first, then diameter; IDrillingCuttingEquations takes them the other way round, and a
  // swap compiles unnoticed.
  double n(double vc, double Dm) override;
  double P_mm(double Pitch) override;
  double LeadHelix(double Pitch, double Starts) override;
  double lambda(double lead, double D2) override;
  double ap_1(double ap, double nap, double i_max) override;
  // Index is 1 for the pass after ap_1, whose result is then the old_ap of that call.
  double ap_x(int32_t Index, double ap, double nap, double i_max, double old_ap) override;
  double q(double vc, double ap, double fn) override;
  double Qz(double lm, double ap, double DmMin, double DmMax, double Tc) override;
  double Qz__Boring(double vc, double ap, double fn) override;
  double Rt(double fn, double re) override;
  double Ra(double Rt) override;
  double RMS(double Rt) override;
  double Rt_Wiper(double fn, double re) override;
  double Tc(double lm, double fn, double n) override;
  double vf(double fz, double n, double zn) override;
  double Tc2(double lm, double fn, double DmMin, double DmMax, double D_n_max, double n_mean,
             double n_max) override;
  double T_min(double Vc0, double HB_comp, double TLife, double Alpha, double n_max, double DmMin) override;
  double T_opt(double nap, double lm, double DmMin, double DmMax, double fn, double Vc0, double TLife,
               double Alpha, double HB_comp) override;
  double lm(double DmMin, double DmMax, double lz) override;
  double Tc_PG1(double Dm1, double Dm2, double fn, double n_mean) override;
  double Tc_PG2(double Dm1, double Dm2, double fn, double n_mean, double D_n_max) override;
  double Pc(double vc, double ap, double fn, double Kc, double hm) override;
  double nap(double t, double Tc) override;

  std::string progId() const override { return ProgId; }
  const automation::MemberTable& memberTable() const override;

 private:
  // Shared by ap_r_max, ap_r1 and ap_r2. It can raise, so it is called through the trap; being
  // static, it can be handed over as a plain function without an object.
  static Real cornerDepth(Real re, Real kappa);
};

}  // namespace Orvalis
