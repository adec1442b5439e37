// SPDX-License-Identifier: MIT
#include "formulas/MillingCuttingEquations.h"

#include "formulas/Trap.h"

namespace Orvalis {

// Each formula is written in its order of evaluation. Pi and Radians come from Util (Pi =
// 3.14159265358979); ArcCos gives 0 for arguments of magnitude 1 or more, so ArcCos(-1) is 0, not pi.

double MillingCuttingEquations::fz__General(double hex, double Kr, double a, double Dap) {
  // Sqr is the square root and Kr is in radians. With Dap = 100 and a = 30 the root is 0.8, so at
  // a right angle hex = 0.08 gives 0.1. At a = Dap / 2 the root is 0 and the division raises;
  // beyond that Sqr itself raises on the negative argument.
  return trapped([](Real hex, Real Kr, Real a,
                    Real Dap) { return hex / (Sqr(1 - Pow(a, 2) * 4 / Pow(Dap, 2)) * Sin(Kr)); },
                 hex, Kr, a, Dap);
}

// z_fz is the angle per tooth about the axis of the hole, in radians, as z_fz_Intern returns it.
// The tool centre runs on a circle of radius (Dm - Dap) / 2, so the product is the arc the centre
// travels per tooth.
double MillingCuttingEquations::fz__Internal(double z_fz, double Dm, double Dap, double Kr) {
  // Dm = 100, Dap = 60 and z_fz = 0.005 at a right angle give 40 * 0.005 / 2 = 0.1.
  return trapped([](Real z_fz, Real Dm, Real Dap, Real Kr) { return (Dm - Dap) * z_fz / (2 * Sin(Kr)); },
                 z_fz, Dm, Dap, Kr);
}

// The case a = 0 of fz__General, where the root is 1. Kr = 0 makes the divisor 0, which raises
// inside trapped.
double MillingCuttingEquations::fz(double hex, double Kr) {
  return trapped([](Real hex, Real Kr) { return hex / Sin(Kr); }, hex, Kr);
}

// Inverse of fz: at 30 degrees, given in radians, fz = 0.2 gives 0.1. There is no division, so Kr
// = 0 simply gives 0.
double MillingCuttingEquations::hex__have_fz(double fz, double Kr) {
  return trapped([](Real fz, Real Kr) { return Sin(Kr) * fz; }, fz, Kr);
}

// Outside a workpiece the centre path has the radius (Dm + Dap) / 2, hence the sum where
// fz__Internal has the difference; z_fz comes from z_fz_Extern.
double MillingCuttingEquations::fz__External(double z_fz, double Dm, double Dap, double Kr) {
  return trapped([](Real z_fz, Real Dm, Real Dap, Real Kr) { return (Dm + Dap) * z_fz / (2 * Sin(Kr)); },
                 z_fz, Dm, Dap, Kr);
}

// Scales the feed of the tool centre up to the feed at the diameter Dm, which lies on a larger
// circle: vf = 400, Dm = 100, Dap = 60 give 1000. Dm = Dap leaves no centre path and divides by 0.
double MillingCuttingEquations::Vfm__Internal(double vf, double Dm, double Dap) {
  return trapped([](Real vf, Real Dm, Real Dap) { return vf * Dm / (Dm - Dap); }, vf, Dm, Dap);
}

// Here the centre path is the larger circle, so the feed at Dm is the lower one: vf = 400, Dm =
// 100, Dap = 60 give 250.
double MillingCuttingEquations::Vfm__External(double vf, double Dm, double Dap) {
  return trapped([](Real vf, Real Dm, Real Dap) { return vf * Dm / (Dm + Dap); }, vf, Dm, Dap);
}

// Inverse of fz__General with the same root. At a = Dap / 2 this one gives 0 instead of raising,
// since the root is a factor and not a divisor.
double MillingCuttingEquations::hex(double fz, double Kr, double a, double Dap) {
  return trapped(
      [](Real fz, Real Kr, Real a, Real Dap) { return Sin(Kr) * fz * Sqr(1 - Pow(a, 2) * 4 / Pow(Dap, 2)); },
      fz, Kr, a, Dap);
}

// = 2 * ae * fz * sin Kr / (Dap * fi_ae)
double MillingCuttingEquations::hm__GeneralStraight(double ae, double fz, double Kr, double Dap,
                                                    double fi_ae) {
  // Radians(360) / Pi() is the factor 2 of the formula above. The angle fi_ae must be in radians
  // and not 0.
  return trapped([this](Real ae, Real fz, Real Kr, Real Dap,
                        Real fi_ae) { return ae * fz * Radians(360) * Sin(Kr) / (Dap * fi_ae * Pi()); },
                 ae, fz, Kr, Dap, fi_ae);
}

// = (Dm^2 - Dw^2) * fz / (2 * Dap * (Dm - Dap) * phi)
double MillingCuttingEquations::hm__InternalStraight(double fz, double Dap, double Dm, double Dw, double ae) {
  // Dm = 100, Dw = 80, Dap = 60, fz = 0.1 and ae = 22.5, which is what ae_Intern gives for these
  // diameters, lead to phi = 1.318 and a mean thickness of about 0.057.
  return trapped(
      [this](Real fz, Real Dap, Real Dm, Real Dw, Real ae) {
        // ae is taken as passed and is not checked against Dm and Dw, so the caller has to keep
        // them consistent. ae = 0 gives phi = 0 and the next line divides by it.
        Real phi = fi_ae__Dap(ae, Dap);
        // Radians(90) / Pi() is the factor 1/2. Changing the grouping can change the last digits
        // of the result.
        return ((Dm - Dw) * (Dm + Dw) / ((Dm - Dap) * phi)) * (Radians(90) * fz / (Pi() * Dap));
      },
      fz, Dap, Dm, Dw, ae);
}

// External counterpart: the stock diameter Dw is the larger one, so the difference is Dw - Dm and
// the centre path uses Dap + Dm. With these signs Dw > Dm gives a positive thickness.
double MillingCuttingEquations::hm__ExternalStraight(double fz, double Dap, double Dm, double Dw, double ae) {
  return trapped(
      [this](Real fz, Real Dap, Real Dm, Real Dw, Real ae) {
        Real phi = fi_ae__Dap(ae, Dap);
        return ((Dw - Dm) * (Dm + Dw) / ((Dap + Dm) * phi)) * (Radians(90) * fz / (Pi() * Dap));
      },
      fz, Dap, Dm, Dw, ae);
}

// hm__InternalStraight solved for fz; phi must be formed the same way in both or the two stop
// being inverses. Dm = Dw means no stock to remove and a divisor of 0.
double MillingCuttingEquations::fz__InternalStraight_have_hm(double hm, double Dap, double Dm, double Dw,
                                                             double ae) {
  return trapped(
      [this](Real hm, Real Dap, Real Dm, Real Dw, Real ae) {
        Real phi = fi_ae__Dap(ae, Dap);
        return Pi() * hm * Dap * phi * (Dm - Dap) / (Radians(90) * (Dm - Dw) * (Dm + Dw));
      },
      hm, Dap, Dm, Dw, ae);
}

// hm__ExternalStraight solved for fz, with Dw - Dm and Dap + Dm in place of the internal
// differences.
double MillingCuttingEquations::fz__ExternalStraight_have_hm(double hm, double Dap, double Dm, double Dw,
                                                             double ae) {
  return trapped(
      [this](Real hm, Real Dap, Real Dm, Real Dw, Real ae) {
        Real phi = fi_ae__Dap(ae, Dap);
        return Pi() * hm * Dap * phi * (Dap + Dm) / (Radians(90) * (Dw - Dm) * (Dm + Dw));
      },
      hm, Dap, Dm, Dw, ae);
}

// The straight-edge inverse divided by the round-insert factor, that is, multiplied by iC * kappa
// / (2 * ap). The extra Pi() in the numerator and Radians(180) in the divisor cancel.
double MillingCuttingEquations::fz__InternalRound_have_hm(double hm, double Dap, double Dm, double Dw,
                                                          double ae, double ap, double iC) {
  return trapped(
      [this](Real hm, Real Dap, Real Dm, Real Dw, Real ae, Real ap, Real iC) {
        // Both helpers trap on their own, so an error in either is dealt with there before this
        // formula goes on with the value returned.
        Real phi = fi_ae__Dap(ae, Dap), kappa = Kr__Round(ap, iC);
        return Pi() * hm * Dap * phi * (Dm - Dap) * iC * kappa * Pi() /
               (Radians(90) * (Dm - Dw) * (Dm + Dw) * ap * 2 * Radians(180));
      },
      hm, Dap, Dm, Dw, ae, ap, iC);
}

// Differs from the internal form in two places that must change together: Dm + Dap for the centre
// path and Dw - Dm for the stock.
double MillingCuttingEquations::fz__ExternalRound_have_hm(double hm, double Dap, double Dm, double Dw,
                                                          double ae, double ap, double iC) {
  return trapped(
      [this](Real hm, Real Dap, Real Dm, Real Dw, Real ae, Real ap, Real iC) {
        Real phi = fi_ae__Dap(ae, Dap), kappa = Kr__Round(ap, iC);
        return Pi() * hm * Dap * phi * (Dm + Dap) * iC * kappa * Pi() /
               (Radians(90) * (Dw - Dm) * (Dm + Dw) * ap * 2 * Radians(180));
      },
      hm, Dap, Dm, Dw, ae, ap, iC);
}

// hm__GeneralStraight solved for fz. ae = 0 or Kr = 0 makes the divisor 0.
double MillingCuttingEquations::fz__GeneralStraight_have_hm(double ae, double hm, double Kr, double Dap,
                                                            double fi_ae) {
  return trapped([this](Real ae, Real hm, Real Kr, Real Dap,
                        Real fi_ae) { return hm * Dap * fi_ae * Pi() / (ae * Radians(360) * Sin(Kr)); },
                 ae, hm, Kr, Dap, fi_ae);
}

// The round-insert forms are the straight ones times 2 * ap / (iC * kappa), evaluated as
// 2 * ap * Radians(180) / (kappa * iC * Pi).
Real MillingCuttingEquations::roundInsertFactor(Real ap, Real iC) {
  // ap = 2 and iC = 10 give kappa = 0.927 and a factor of about 0.431. ap = 0 is 0 / 0 and raises;
  // nothing is trapped at this level, so the calls stand inside the callers' trapped lambdas.
  return 2 * ap * Radians(180) / (Kr__Round(ap, iC) * iC * Pi());
}

double MillingCuttingEquations::hm__InternalRound(double fz, double Dap, double Dm, double Dw, double ap,
                                                  double iC, double ae) {
  // The straight-edge value is computed in full first, with its own trapping, and then enters the
  // second step as a plain number.
  const double h10 = hm__InternalStraight(fz, Dap, Dm, Dw, ae);
  return trapped([this](Real h, Real ap, Real iC) { return h * roundInsertFactor(ap, iC); }, h10, ap, iC);
}

double MillingCuttingEquations::hm__ExternalRound(double fz, double Dap, double Dm, double Dw, double ap,
                                                  double iC, double ae) {
  // Same two steps as the internal form; only the straight-edge base differs.
  const double h11 = hm__ExternalStraight(fz, Dap, Dm, Dw, ae);
  return trapped([this](Real h, Real ap, Real iC) { return h * roundInsertFactor(ap, iC); }, h11, ap, iC);
}

// = 4 * fz * ae * ap / (Dap * fi_ae * iC * kappa)
double MillingCuttingEquations::hm__GeneralRound(double ae, double fz, double ap, double Dap, double fi_ae,
                                                 double iC) {
  return trapped(
      [this](Real ae, Real fz, Real ap, Real Dap, Real fi_ae, Real iC) {
        Real kappa = Kr__Round(ap, iC);
        // The two quotients Radians(360) / Pi() supply the 4 of the formula above: one 2 comes
        // from the straight form, the other from the round-insert factor.
        return fz * ae * Radians(360) * ap * Radians(360) / (Dap * fi_ae * Pi() * iC * Pi() * kappa);
      },
      ae, fz, ap, Dap, fi_ae, iC);
}

// hm__GeneralRound solved for fz: numerator and divisor change places, and kappa again comes from
// Kr__Round. ap = 0 or ae = 0 makes the divisor 0.
double MillingCuttingEquations::fz__GeneralRound_have_hm(double ae, double hm, double ap, double Dap,
                                                         double fi_ae, double iC) {
  return trapped(
      [this](Real ae, Real hm, Real ap, Real Dap, Real fi_ae, Real iC) {
        Real kappa = Kr__Round(ap, iC);
        return hm * Dap * fi_ae * Pi() * iC * Pi() * kappa / (ae * Radians(360) * ap * Radians(360));
      },
      ae, hm, ap, Dap, fi_ae, iC);
}

// Distance from the cutter axis to the exit edge of a cut that ends before the axis: Dap = 100, ae
// = 15, aei = 5 give 30. A cut that passes the axis gives a negative value, which hex and
// fz__General treat like a positive one because they square a.
double MillingCuttingEquations::a_le_90(double Dap, double ae, double aei) {
  return trapped([](Real Dap, Real ae, Real aei) { return Dap / 2 - (ae + aei); }, Dap, ae, aei);
}

// Distance from the axis to the entry edge of a cut that begins beyond it: Dap = 100 and aei = 80
// give 30.
double MillingCuttingEquations::a_gt_90(double Dap, double aei) {
  return trapped([](Real Dap, Real aei) { return aei - Dap / 2; }, Dap, aei);
}

// Entry angle in radians, measured from the cutter's edge: aei = 0 gives 0, and aei = 25 with Dap
// = 100 gives ArcCos(0.5), about 1.047.
double MillingCuttingEquations::fi_ei(double aei, double Dap) {
  return trapped([this](Real aei, Real Dap) { return ArcCos(1 - 2 * aei / Dap); }, aei, Dap);
}

// aeo = Dap gives 0 (ArcCos(-1)).
double MillingCuttingEquations::fi_eo(double aeo, double Dap) {
  return trapped([this](Real aeo, Real Dap) { return ArcCos(1 - 2 * aeo / Dap); }, aeo, Dap);
}

// Exit angle minus entry angle, so the argument order matters: swapping them flips the sign.
double MillingCuttingEquations::fi_ae(double fi_eo, double fi_ei) {
  return trapped([](Real fi_eo, Real fi_ei) { return fi_eo - fi_ei; }, fi_eo, fi_ei);
}

// Supplies the aeo that fi_eo expects, from the entry offset and the width of cut.
double MillingCuttingEquations::aeo(double aei, double ae) {
  return trapped([](Real aei, Real ae) { return aei + ae; }, aei, ae);
}

// Area of the ring between Dm and Dw divided by the length of the tool-centre path, with pi
// cancelled. Dm = 100, Dw = 80, Dap = 60 give 3600 / 160 = 22.5.
double MillingCuttingEquations::ae_Intern(double Dm, double Dw, double Dap) {
  return trapped([](Real Dm, Real Dw, Real Dap) { return (Pow(Dm, 2) - Pow(Dw, 2)) / ((Dm - Dap) * 4); }, Dm,
                 Dw, Dap);
}

// The same area over path length with the longer outer path: Dw = 120, Dm = 100, Dap = 60 give
// 4400 / 640 = 6.875.
double MillingCuttingEquations::ae_Extern(double Dm, double Dw, double Dap) {
  return trapped([](Real Dm, Real Dw, Real Dap) { return (Pow(Dw, 2) - Pow(Dm, 2)) / ((Dm + Dap) * 4); }, Dm,
                 Dw, Dap);
}

// Dc when tan(Kr) is 0 and on any arithmetic error: the cutter is then taken at its body diameter.
double MillingCuttingEquations::Dap_Straight(double Dc, double ap, double Kr) {
  // The leading Dc is the value returned when the lambda raises; the Dc in the last line is the
  // argument of the formula.
  return trappedOr(
      Dc,
      [](Real Dc, Real ap, Real Kr) {
        // Tested before the division, so Kr = 0 does not rely on the trap. At 45 degrees Dc = 50
        // and ap = 5 give about 60; near a right angle the tangent is huge and the result stays
        // close to Dc.
        Real tangent = Tan(Kr);
        return tangent == 0 ? Dc : Dc + 2 * ap / tangent;
      },
      Dc, ap, Kr);
}

// Angle about the hole axis between two points on the Dw circle: where the cutter's circle meets
// it, and where a circle smaller in radius by hex does. Both come from the law of cosines with the
// centre distance (Dm - Dap) / 2.
double MillingCuttingEquations::z_fz_Intern(double Dw, double Dm, double Dap, double hex) {
  return trapped(
      [this](Real Dw, Real Dm, Real Dap, Real hex) {
        // This is Dw^2 + (Dm - Dap)^2 - Dap^2 with the Dap^2 terms cancelled.
        Real A = Pow(Dw, 2) + (Dm - 2 * Dap) * Dm;
        Real B = (Dm - Dap) * 2 * Dw;
        // Replacing Dap by Dap - 2 * hex adds this term, so hex = 0 gives C = A and an angle of 0.
        Real C = A + (Dap - hex) * 4 * hex;
        // C > A for a small positive hex and ArcCos falls as its argument rises, so this order
        // gives a positive angle. Dm = 100, Dap = 60, Dw = 80, hex = 0.1 give about 0.0052.
        return ArcCos(A / B) - ArcCos(C / B);
      },
      Dw, Dm, Dap, hex);
}

double MillingCuttingEquations::z_fz_Extern(double Dw, double Dm, double Dap, double hex) {
  return trapped(
      [this](Real Dw, Real Dm, Real Dap, Real hex) {
        // Same law of cosines with the centre distance (Dm + Dap) / 2, which turns the sign of the
        // 2 * Dap term.
        Real A = Pow(Dw, 2) + (2 * Dap + Dm) * Dm;
        Real B = (Dm + Dap) * 2 * Dw;
        Real C = A + (Dap - hex) * 4 * hex;
        return ArcCos(A / B) - ArcCos(C / B);
      },
      Dw, Dm, Dap, hex);
}

// With Kr taken from Kr(2, 10) the sine is 0.8, so Dc = 40 and iC = 10 give 48.
double MillingCuttingEquations::Dap__Round(double Dc, double iC, double Kr) {
  return trapped([](Real Dc, Real iC, Real Kr) { return Sin(Kr) * iC + Dc; }, Dc, iC, Kr);
}

// Entering angle of a round insert of diameter iC at the depth ap, capped at a right angle.
double MillingCuttingEquations::Kr(double ap, double iC) {
  // The test runs before the division, so iC = 0 with a positive ap takes the right angle. At ap =
  // iC / 2 both branches mean the same angle.
  return trapped([this](Real ap, Real iC) { return iC / 2 >= ap ? ArcCos(1 - 2 * ap / iC) : Radians(90); },
                 ap, iC);
}

Real MillingCuttingEquations::Kr__Round(Real ap, Real iC) {
  // Past half the insert diameter the angle goes on growing: ap = 7 and iC = 10 give ArcCos(-0.4),
  // about 1.98.
  return trapped([this](Real ap, Real iC) { return ArcCos(1 - 2 * ap / iC); }, ap.value(), iC.value());
}

// x = -1 exactly (ae = Dap) is the half turn Pi, which ArcCos would give as 0.
Real MillingCuttingEquations::fi_ae__Dap(Real ae, Real Dap) {
  return trapped(
      [this](Real ae, Real Dap) {
        // ae must not exceed Dap: x below -1 goes to ArcCos and comes back as 0, which the hm
        // formulas then divide by.
        Real x = 1 - 2 * ae / Dap;
        return x == -1 ? Pi() : ArcCos(x);
      },
      ae.value(), Dap.value());
}

// Torque in Nm from Pc in kW, Dap in mm and vc in m/min.
double MillingCuttingEquations::Mc(double Pc, double Dap, double vc) {
  // Power over angular speed; the unit conversions and the radius Dap / 2 collapse into 30. Pc =
  // 5, Dap = 100, vc = 150 give 100 Nm.
  return trapped([](Real Pc, Real Dap, Real vc) { return Pc * Dap * 30 / vc; }, Pc, Dap, vc);
}

// Mc is the chip-thickness exponent; hm = 0 with a positive exponent gives 0.
double MillingCuttingEquations::Kc(double Kc1, double hm, double Mc, double GammaNoll) {
  // Kc1 is the value at hm = 1 and GammaNoll = 0, and GammaNoll takes off one percent per unit.
  // Kc1 = 1500, hm = 0.0625, Mc = 0.25, GammaNoll = 10 give 1500 * 2 * 0.9 = 2700.
  return trapped(
      [](Real Kc1, Real hm, Real Mc, Real GammaNoll) { return Pow(hm, -Mc) * Kc1 * (1 - GammaNoll / 100); },
      Kc1, hm, Mc, GammaNoll);
}

// Net power in kW from ap, ae in mm, vf in mm/min and Kc in N/mm2.
double MillingCuttingEquations::Pc(double ap, double ae, double vf, double Kc) {
  // The 60 turns minutes into seconds and the 10^6 turns N mm/s into kW: ap = 3, ae = 50, vf =
  // 1000, Kc = 2000 give 5.
  return trapped([](Real ap, Real ae, Real vf, Real Kc) { return ap * vf * ae / (Pow(10, 6) * 60) * Kc; }, ap,
                 ae, vf, Kc);
}

double MillingCuttingEquations::Q__ae_lt_Dap(double ap, double ae, double vf) {
  // Dividing by 1000 turns mm3/min into cm3/min.
  return trapped([](Real ap, Real ae, Real vf) { return ap * ae * (vf / 1000); }, ap, ae, vf);
}

// Equals ap * vf * ae_Intern / 1000, with the 4 of ae_Intern merged into 4000. Dm = 100, Dw = 80,
// Dap = 60, ap = 3, vf = 400 give 90 * 0.3 = 27.
double MillingCuttingEquations::Q__Internal(double ap, double vf, double Dm, double Dw, double Dap) {
  return trapped([](Real ap, Real vf, Real Dm, Real Dw,
                    Real Dap) { return ((Dm - Dw) * (Dm + Dw) / (Dm - Dap)) * (ap * vf / 4000); },
                 ap, vf, Dm, Dw, Dap);
}

// The same with ae_Extern: Dw = 120 and otherwise equal values give 27.5 * 0.3 = 8.25.
double MillingCuttingEquations::Q__External(double ap, double vf, double Dm, double Dw, double Dap) {
  return trapped([](Real ap, Real vf, Real Dm, Real Dw,
                    Real Dap) { return ((Dw - Dm) * (Dm + Dw) / (Dm + Dap)) * (ap * vf / 4000); },
                 ap, vf, Dm, Dw, Dap);
}

double MillingCuttingEquations::Q__ae_eq_Dap(double Dap, double Dc, double ap, double vf) {
  // The cross-section is a trapezoid, so its mean width (Dap + Dc) / 2 is used.
  return trapped([](Real Dap, Real Dc, Real ap, Real vf) { return (Dap + Dc) / 2 * ap * (vf / 1000); }, Dap,
                 Dc, ap, vf);
}

// The rectangle Dc * ap plus the segment of the insert cut off at the depth ap (sector minus triangle).
double MillingCuttingEquations::Q__ae_eq_Dap__GeneralBallnose(double Dc, double ap, double iC, double vf) {
  return trapped(
      [this](Real Dc, Real ap, Real iC, Real vf) {
        // Uncapped on purpose of the geometry: past ap = iC / 2 the angle exceeds a right angle
        // and iC / 2 - ap turns negative, so the triangle is added to the sector.
        Real kappa = Kr__Round(ap, iC);
        Real kappaDegrees = kappa * 360 / (2 * Pi());
        // The sector spans 2 * kappa, hence Pi() / 2 and not Pi() / 4. ap = 2 and iC = 10 give
        // 23.18 - 12 = 11.18 for the segment.
        return (Pow(iC, 2) * Pi() / 2 * (kappaDegrees / 360) - Sin(kappa) * iC / 2 * (iC / 2 - ap) +
                Dc * ap) *
               (vf / 1000);
      },
      Dc, ap, iC, vf);
}

// The milling speed law before the hardness correction.
double MillingCuttingEquations::vc(double Vc0, double Cvc, double hex, double ae, double Dap) {
  // An exponent of 0 leaves Vc0, and a negative Cvc lowers the speed as hex or ae grows. Cvc = -1,
  // hex = 0.1, ae = 50, Dap = 100 give Exp(-0.5) * Vc0.
  return trapped(
      [](Real Vc0, Real Cvc, Real hex, Real ae, Real Dap) { return Exp(Cvc * hex * ae / Sqr(Dap)) * Vc0; },
      Vc0, Cvc, hex, ae, Dap);
}

// Takes pi as an argument and traps nothing: an overflow reaches the caller.
double MillingCuttingEquations::Vc1(double Dap, double n, double Pi) {
  return (Real(Dap) * Pi * n / 1000).value();
}

double MillingCuttingEquations::n(double vc, double Dap) {
  // The 1000 turns m into mm: vc = 157.08 and Dap = 100 give about 500 turns per minute.
  return trapped([this](Real vc, Real Dap) { return vc * 1000 / (Pi() * Dap); }, vc, Dap);
}

// Speed from the table feed, the inverse of vf below: fz = 0.1, zc = 6, vf = 300 give 500.
double MillingCuttingEquations::n_Calc(double fz, double zc, double vf) {
  return trapped([](Real fz, Real zc, Real vf) { return vf / (fz * zc); }, fz, zc, vf);
}

double MillingCuttingEquations::vf(double n, double zc, double fz) {
  return trapped([](Real n, Real zc, Real fz) { return n * zc * fz; }, n, zc, fz);
}

// Power law in the hardness: Bvc = 0 gives Avc whatever a positive HB is.
double MillingCuttingEquations::HBCorrection(double HB, double Avc, double Bvc) {
  return trapped([](Real HB, Real Avc, Real Bvc) { return Pow(HB, Bvc) * Avc; }, HB, Avc, Bvc);
}

// Same law as HBCorrection, but the coefficient comes before HB here; mixing up the two orders
// still compiles.
double MillingCuttingEquations::HBCorrection_Kc1(double Aks, double HB, double Bks) {
  return trapped([](Real Aks, Real HB, Real Bks) { return Pow(HB, Bks) * Aks; }, Aks, HB, Bks);
}

const automation::MemberTable& MillingCuttingEquations::memberTable() const {
  // Built on the first call and shared by all objects of the class. The strings are the names
  // under which members are listed, so a new formula needs a line here as well as its declaration.
  static const automation::MemberTable table =
      automation::MemberTableBuilder<MillingCuttingEquations>()
          .method("fz__General", &MillingCuttingEquations::fz__General)
          .method("fz__Internal", &MillingCuttingEquations::fz__Internal)
          .method("fz", &MillingCuttingEquations::fz)
          .method("hex__have_fz", &MillingCuttingEquations::hex__have_fz)
          .method("fz__External", &MillingCuttingEquations::fz__External)
          .method("Vfm__Internal", &MillingCuttingEquations::Vfm__Internal)
          .method("Vfm__External", &MillingCuttingEquations::Vfm__External)
          .method("hex", &MillingCuttingEquations::hex)
          .method("hm__GeneralStraight", &MillingCuttingEquations::hm__GeneralStraight)
          .method("hm__InternalStraight", &MillingCuttingEquations::hm__InternalStraight)
          .method("hm__ExternalStraight", &MillingCuttingEquations::hm__ExternalStraight)
          .method("fz__InternalStraight_have_hm", &MillingCuttingEquations::fz__InternalStraight_have_hm)
          .method("fz__ExternalStraight_have_hm", &MillingCuttingEquations::fz__ExternalStraight_have_hm)
          .method("fz__InternalRound_have_hm", &MillingCuttingEquations::fz__InternalRound_have_hm)
          .method("fz__ExternalRound_have_hm", &MillingCuttingEquations::fz__ExternalRound_have_hm)
          .method("fz__GeneralStraight_have_hm", &MillingCuttingEquations::fz__GeneralStraight_have_hm)
          .method("hm__InternalRound", &MillingCuttingEquations::hm__InternalRound)
          .method("hm__ExternalRound", &MillingCuttingEquations::hm__ExternalRound)
          .method("hm__GeneralRound", &MillingCuttingEquations::hm__GeneralRound)
          .method("fz__GeneralRound_have_hm", &MillingCuttingEquations::fz__GeneralRound_have_hm)
          .method("a_le_90", &MillingCuttingEquations::a_le_90)
          .method("a_gt_90", &MillingCuttingEquations::a_gt_90)
          .method("fi_ei", &MillingCuttingEquations::fi_ei)
          .method("fi_eo", &MillingCuttingEquations::fi_eo)
          .method("fi_ae", &MillingCuttingEquations::fi_ae)
          .method("aeo", &MillingCuttingEquations::aeo)
          .method("ae_Intern", &MillingCuttingEquations::ae_Intern)
          .method("ae_Extern", &MillingCuttingEquations::ae_Extern)
          .method("Dap_Straight", &MillingCuttingEquations::Dap_Straight)
          .method("z_fz_Intern", &MillingCuttingEquations::z_fz_Intern)
          .method("z_fz_Extern", &MillingCuttingEquations::z_fz_Extern)
          .method("Dap__Round", &MillingCuttingEquations::Dap__Round)
          .method("Kr", &MillingCuttingEquations::Kr)
          .method("Mc", &MillingCuttingEquations::Mc)
          .method("Kc", &MillingCuttingEquations::Kc)
          .method("Pc", &MillingCuttingEquations::Pc)
          .method("Q__ae_lt_Dap", &MillingCuttingEquations::Q__ae_lt_Dap)
          .method("Q__Internal", &MillingCuttingEquations::Q__Internal)
          .method("Q__External", &MillingCuttingEquations::Q__External)
          .method("Q__ae_eq_Dap", &MillingCuttingEquations::Q__ae_eq_Dap)
          .method("Q__ae_eq_Dap__GeneralBallnose", &MillingCuttingEquations::Q__ae_eq_Dap__GeneralBallnose)
          .method("vc", &MillingCuttingEquations::vc)
          .method("Vc1", &MillingCuttingEquations::Vc1)
          .method("n", &MillingCuttingEquations::n)
          .method("n_Calc", &MillingCuttingEquations::n_Calc)
          .method("vf", &MillingCuttingEquations::vf)
          .method("HBCorrection", &MillingCuttingEquations::HBCorrection)
          .method("HBCorrection_Kc1", &MillingCuttingEquations::HBCorrection_Kc1)
          .build();
  return table;
}

}  // namespace Orvalis
