// SPDX-License-Identifier: MIT
// Typed interface of Rennick.clsDrilling: the data of one drilled hole and its coolant.
#pragma once

#include <cstdint>
#include <string>

#include "platform/automation/Object.h"

namespace Rennick {

// A bag of inputs and results with Boolean methods. Units are metric: mm, mm/rev, mm per edge, m/min,
// rev/min, mm/min, radians, N/mm2, N, Nm, kW, cm3/min, seconds, l/min, MPa, litres, micrometres.
// Every number starts at 0; nothing is cleared when a method starts.
class DrillingComponent : public automation::Object {
 public:
  // The identifier it is created by.
  static constexpr const char* ProgId = "Rennick.clsDrilling";

  // Drill and cut.
  double d = 0;       // drill diameter Dc
  double KappaR = 0;  // entering angle
  double Epa = 0;     // point angle; stored only
  double ap = 0;      // radial depth of cut (the window writes d / 2)
  double fn = 0;      // feed per revolution; written by Calc_fn_teeth and Calc_fn_from_Vf
  double fz = 0;      // feed per edge
  double z = 0;       // number of edges
  double re = 0;      // corner radius
  double HoleDepth = 0;

  // Speeds and feeds: inputs of the hole calculations, written by the converters.
  double vc = 0;
  double n = 0;
  double vf = 0;

  // Material and grade.
  double Kc = 0;
  double Vca = 0;
  double Vcb = 0;
  double Vcc = 0;
  double VcMin = 0;  // Calc_Vc scales both limits in place
  double VcMax = 0;
  double HB = 0;
  double Avc = 0;
  double Bvc = 0;

  // Results.
  int32_t VcRound = 0;
  double Pc = 0;
  double Ff = 0;
  double Mc = 0;
  double q = 0;
  double AD = 0;
  double t = 0;      // machining time of the hole, seconds
  double HDxDC = 0;  // hole depth as a multiple of d
  double RMax = 0;
  double s = 0;   // written by no method
  double ql = 0;  // coolant flow
  double p = 0;   // coolant pressure
  double V = 0;   // coolant tank volume
  int32_t ErrNum = 0;
  std::string ErrMsg;

  // Coolant from d; False only after a run-time error, which leaves ErrNum and ErrMsg alone.
  virtual bool Calc_Fluid_KestraV() = 0;
  virtual bool Calc_Fluid_Kestra() = 0;
  virtual bool Calc_Fluid_Tamber() = 0;
  virtual bool Calc_Fluid_Deep() = 0;
  virtual bool Calc_Fluid_DeepTolvekSTS() = 0;
  virtual bool Calc_Fluid_DeepTSTS() = 0;

  // fn from fz and z; a run-time error is raised to the caller.
  virtual bool Calc_fn_teeth() = 0;
  // Hardness-corrected speed range (in place) and its middle as vc.
  virtual bool Calc_Vc() = 0;
  // The converters of the coupled input boxes.
  virtual bool Calc_n_from_vc() = 0;
  virtual bool Calc_Vc_from_n() = 0;
  virtual bool Calc_Vf_from_fn_n() = 0;
  virtual bool Calc_fn_from_Vf() = 0;

  // Hole calculations from the given vc; False with ErrNum and ErrMsg after a run-time error.
  virtual bool CalcHole(bool DeepHole) = 0;
  virtual bool CalcHoleTamberDrill() = 0;
  // With the grade's speed law and the roughness; refuses a zero ap, re or fz (0x80040201).
  virtual bool CalcHoleTreepanning() = 0;
};

}  // namespace Rennick
