// SPDX-License-Identifier: MIT
// Orvalis.MillingCuttingEquations: the milling and circular-interpolation formulas.
#pragma once

#include "Orvalis/IMillingCuttingEquations.h"
#include "formulas/FormulaClass.h"
#include "platform/automation/MemberTableBuilder.h"

namespace Orvalis {

// Declares the milling formulas as an automation object over FormulaClass, whose helpers stay
// private to it. The methods compute from their arguments and store no results, so a caller
// carries values from one to the next: an engagement width leads to entry and exit angles, these
// to a mean chip thickness, that to the cutting force, and on to power and torque. Many formulas
// come in Internal and External pairs for circular paths inside a hole or around a workpiece, and
// the _have_hm methods run the thickness formulas backwards.
class MillingCuttingEquations : public automation::Object,
                                public IMillingCuttingEquations,
                                private FormulaClass {
 public:
  double fz__General(double hex, double Kr, double a, double Dap) override;
  // Internal forms divide by or scale with Dm - Dap, so they expect a cutter smaller than the
  // hole.
  double fz__Internal(double z_fz, double Dm, double Dap, double Kr) override;
  double fz(double hex, double Kr) override;
  double hex__have_fz(double fz, double Kr) override;
  double fz__External(double z_fz, double Dm, double Dap, double Kr) override;
  double Vfm__Internal(double vf, double Dm, double Dap) override;
  double Vfm__External(double vf, double Dm, double Dap) override;
  double hex(double fz, double Kr, double a, double Dap) override;
  double hm__GeneralStraight(double ae, double fz, double Kr, double Dap, double fi_ae) override;
  // Kr is not a parameter of the circular straight-edge forms, and ae must match the diameters
  // passed.
  double hm__InternalStraight(double fz, double Dap, double Dm, double Dw, double ae) override;
  double hm__ExternalStraight(double fz, double Dap, double Dm, double Dw, double ae) override;
  double fz__InternalStraight_have_hm(double hm, double Dap, double Dm, double Dw, double ae) override;
  double fz__ExternalStraight_have_hm(double hm, double Dap, double Dm, double Dw, double ae) override;
  double fz__InternalRound_have_hm(double hm, double Dap, double Dm, double Dw, double ae, double ap,
                                   double iC) override;
  double fz__ExternalRound_have_hm(double hm, double Dap, double Dm, double Dw, double ae, double ap,
                                   double iC) override;
  double fz__GeneralStraight_have_hm(double ae, double hm, double Kr, double Dap, double fi_ae) override;
  // ae is the last parameter here, while the inverse fz__InternalRound_have_hm takes it before ap
  // and iC.
  double hm__InternalRound(double fz, double Dap, double Dm, double Dw, double ap, double iC,
                           double ae) override;
  double hm__ExternalRound(double fz, double Dap, double Dm, double Dw, double ap, double iC,
                           double ae) override;
  double hm__GeneralRound(double ae, double fz, double ap, double Dap, double fi_ae, double iC) override;
  double fz__GeneralRound_have_hm(double ae, double hm, double ap, double Dap, double fi_ae,
                                  double iC) override;
  double a_le_90(double Dap, double ae, double aei) override;
  double a_gt_90(double Dap, double aei) override;
  double fi_ei(double aei, double Dap) override;
  double fi_eo(double aeo, double Dap) override;
  double fi_ae(double fi_eo, double fi_ei) override;
  double aeo(double aei, double ae) override;
  double ae_Intern(double Dm, double Dw, double Dap) override;
  double ae_Extern(double Dm, double Dw, double Dap) override;
  double Dap_Straight(double Dc, double ap, double Kr) override;
  double z_fz_Intern(double Dw, double Dm, double Dap, double hex) override;
  double z_fz_Extern(double Dw, double Dm, double Dap, double hex) override;
  double Dap__Round(double Dc, double iC, double Kr) override;
  // Radians, like the other angles passed between these methods.
  double Kr(double ap, double iC) override;
  double Mc(double Pc, double Dap, double vc) override;
  // The parameter Mc is an exponent and has nothing to do with the method Mc above.
  double Kc(double Kc1, double hm, double Mc, double GammaNoll) override;
  double Pc(double ap, double ae, double vf, double Kc) override;
  double Q__ae_lt_Dap(double ap, double ae, double vf) override;
  double Q__Internal(double ap, double vf, double Dm, double Dw, double Dap) override;
  double Q__External(double ap, double vf, double Dm, double Dw, double Dap) override;
  double Q__ae_eq_Dap(double Dap, double Dc, double ap, double vf) override;
  double Q__ae_eq_Dap__GeneralBallnose(double Dc, double ap, double iC, double vf) override;
  double vc(double Vc0, double Cvc, double hex, double ae, double Dap) override;
  // The parameter Pi hides the inherited Pi() inside this method.
  double Vc1(double Dap, double n, double Pi) override;
  double n(double vc, double Dap) override;
  double n_Calc(double fz, double zc, double vf) override;
  double vf(double n, double zc, double fz) override;
  double HBCorrection(double HB, double Avc, double Bvc) override;
  double HBCorrection_Kc1(double Aks, double HB, double Bks) override;

  std::string progId() const override { return ProgId; }
  const automation::MemberTable& memberTable() const override;

 private:
  Real Kr__Round(Real ap, Real iC);    // the round-insert angle without the cap at a right angle
  Real fi_ae__Dap(Real ae, Real Dap);  // engagement angle of a cut that begins at the cutter's edge
  // Ratio of round-insert to straight-edge mean thickness, applied by hm__InternalRound and
  // hm__ExternalRound.
  Real roundInsertFactor(Real ap, Real iC);
};

}  // namespace Orvalis
