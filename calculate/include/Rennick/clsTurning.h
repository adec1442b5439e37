// SPDX-License-Identifier: MIT
// The turning calculation class as the windows see it: input and result properties, calculation methods.
#pragma once

#include <cstdint>
#include <string>

#include "platform/automation/Object.h"

namespace Rennick {

// Created by identifier: createTyped<Rennick::TurningComponent>(Rennick::TurningComponent::ProgId).
// Units are metric whatever the window shows: mm, mm/rev, m/min, rev/min, min, kW, cm3/min, um; angles in
// radians except lambda (degrees). Writing a property only stores it; no method clears anything, so an
// object used twice keeps the values the second call does not overwrite.
class TurningComponent : public automation::Object {
 public:
  // The identifier it is created by.
  static constexpr const char* ProgId = "Rennick.clsTurning";

  // Threading
  double i_max = 0;      // largest infeed per pass
  double Points = 0;     // 1: single-point insert
  double TotInfeed = 0;  // stored only
  int32_t Shim = 0;      // out: helix angle to whole degrees
  double lambda = 0;     // out: helix angle, degrees
  double LeadHelix = 0;  // out: lead
  double Starts = 0;
  double Pitch = 0;      // mm, or threads per inch when standard is "I"
  std::string standard;  // thread standard code

  // Fine boring
  bool SingleEdge = false;
  double D21 = 0;        // bar diameter
  double L3 = 0;         // bar overhang
  int16_t ToolType = 0;  // 0 steel bar, anything else carbide

  // Boring feed per edge, table feed, number of edges
  double fz = 0;
  double vf = 0;  // out
  double zn = 0;

  bool Wiper = false;
  bool Inch = false;  // round VcRound in feet per minute
  double lz = 0;      // length of cut

  // Speed range over the machined diameters (out)
  double nMin = 0;   // at dMax
  double nMax = 0;   // at dMin
  double VcMin = 0;  // at dMin
  double VcMax = 0;  // at dMax

  double n_max = 0;  // machine's highest spindle speed
  double nap = 0;    // passes per edge (turning), infeed passes (threading)
  double dMax = 0;

  // Parting and grooving insert
  double la = 0;   // width
  double re2 = 0;  // second corner radius
  double a = 0;    // side angle

  double VcRound = 0;  // out: displayed cutting speed
  double RMS = 0;      // out
  double Ra = 0;       // out
  double hex = 0;
  double Tc = 0;  // out: cutting time of one pass
  double t = 0;   // tool life
  double hm = 0;

  // Speed law, tool life and hardness correction of the grade and material
  double Vcb = 0;
  double Alpha = 0;
  double Rt = 0;  // out
  double re = 0;
  double HB = 0;
  double Vcc = 0;
  double TLife = 0;
  double Vca = 0;
  double KappaR = 0;
  double Kc1 = 0;
  double Bvc = 0;
  double Avc = 0;

  std::string ErrMsg;  // out: text of the last failure
  int32_t Err = 0;     // out: number of the last failure

  double Pc = 0;  // out
  double q = 0;   // out
  double n = 0;   // out
  double vc = 0;  // out: unrounded cutting speed
  double dMin = 0;
  double iC = 0;  // round-insert diameter; 0 for inserts with a corner radius
  double fn = 0;
  double ap = 0;

  // Each returns True on success and False with Err and ErrMsg set; none raises.
  virtual bool Calc_Vc_Turning(bool& bRadians) = 0;
  virtual bool Threading() = 0;
  virtual bool Calc_Vc_Threading() = 0;
  virtual double Get_ap_x(int32_t& Index) = 0;  // 0 and Err 9 outside the infeed list
  virtual bool GeneralTurning() = 0;
  virtual bool BoringRough() = 0;
  virtual bool BoringFine() = 0;
  virtual bool PartingGrooving() = 0;
  virtual bool Calc_Vc_PartingGrooving(bool& bRadians) = 0;
  virtual bool Calc_hex_hm() = 0;
};

}  // namespace Rennick
