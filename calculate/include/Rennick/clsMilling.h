// SPDX-License-Identifier: MIT
// Typed interface of Rennick.clsMilling: general milling and circular interpolation data.
#pragma once

#include <cstdint>
#include <string>

#include "platform/automation/Object.h"

namespace Rennick {

// A bag of inputs and results with Boolean calculation methods. Units are metric whatever the window
// shows: mm, radians, m/min, rev/min, mm/min, cm3/min, N/mm2, kW, Nm, Brinell. Every number starts at 0
// and nothing is cleared when a method starts: values of an earlier call stay until overwritten.
// Validation errors set ErrNum to 0x80040201 or 0x80040202 and ErrMsg to a short text.
class MillingComponent : public automation::Object {
 public:
  // The identifier it is created by.
  static constexpr const char* ProgId = "Rennick.clsMilling";

  // Inputs: cutter, engagement and circular path.
  double d = 0;       // cutter body diameter Dc
  double z = 0;       // number of effective teeth
  double ap = 0;      // axial depth of cut
  double ae = 0;      // radial engagement; the circular methods compute and overwrite it
  double aei = 0;     // inner offset of the engagement (general milling)
  double KappaR = 0;  // entering angle; the round-insert methods compute and overwrite it
  double iC = 0;      // round-insert or ball diameter
  double Dm = 0;      // diameter to be machined (circular interpolation)
  double Dw = 0;      // workpiece diameter before the cut (circular interpolation)

  // Feed input: the first non-zero of fz, hm, hex is the given one; the methods complete the other two.
  double fz = 0;
  double hm = 0;
  double hex = 0;

  // Material and grade: speed law, hardness corrections, cutting force.
  double Vc0 = 0;
  double Cvc = 0;
  double HB = 0;
  double Avc = 0;
  double Bvc = 0;
  double Aks = 0;
  double Bks = 0;
  double Kc1 = 0;
  double Alfas = 0;  // chip-thickness exponent

  // Results.
  double Dap = 0;  // effective cutting diameter at the depth of cut
  double aeo = 0;
  double fi_ei = 0;
  double fi_eo = 0;
  double fi_ae = 0;
  double a = 0;
  double z_fz = 0;
  double vc = 0;        // cutting speed after the hardness correction, unrounded
  int32_t VcRound = 0;  // displayed cutting speed: by fives from 50 up, else whole numbers
  double n = 0;         // from VcRound
  double vf = 0;        // table feed of the tool centre
  double Vfm = 0;       // feed at the machined contour (circular interpolation)
  double q = 0;         // metal removal rate
  double Kc = 0;
  double Pc = 0;
  double Mc = 0;  // torque, from VcRound
  int32_t ErrNum = 0;
  std::string ErrMsg;

  // Effective diameter only, without input check: round inserts (Round) or straight ones.
  virtual bool Calc_Dap(bool Round) = 0;
  // Speed part of a calculation (iType 0 general, 1 internal, 2 external); returns VcRound, 0 on failure.
  // With bRadians False and a straight insert KappaR is converted from degrees in place.
  virtual double Calc_Vc(int32_t iType, bool bRound, bool bRadians) = 0;

  // Complete calculations; True on success, False with ErrNum and ErrMsg on a refusal. The general
  // methods also report run-time errors this way; the circular ones raise them to the caller.
  virtual bool GeneralStraightInsert() = 0;
  virtual bool InternalStraightInsert() = 0;
  virtual bool ExternalStraightInsert() = 0;
  virtual bool InternalRoundInsert() = 0;
  virtual bool ExternalRoundInsert() = 0;
  virtual bool GeneralRoundInsert() = 0;
};

}  // namespace Rennick
