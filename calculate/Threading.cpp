// SPDX-License-Identifier: MIT
// Thread turning: speed, lead, helix angle, shim, and the cumulative infeed of every pass.
#include "calculate/RuntimeArithmetic.h"
#include "calculate/clsTurning.h"
#include "platform/runtime/Conversions.h"

namespace Rennick {

bool clsTurning::Threading() {
  return trapped([this] {
    Formulas f = createFormulas(false);
    Orvalis::ITurningCuttingEquations& eq = *f.eq;
    requireHardnessData();
    double vc0 = eq.Vc0_thread(Vcc);  // no chip-thickness law and no tool-life factor in threading
    vc = checked(eq.HBCorrection(HB, Avc, Bvc) * vc0);
    roundSpeed(Inch);
    n = eq.n(VcRound, dMax);
    double pitch = automation::equalsNoCase(standard, "I") ? eq.P_mm(Pitch) : Pitch;  // "I": threads per inch
    LeadHelix = eq.LeadHelix(pitch, Starts);
    lambda = eq.lambda(LeadHelix, dMax);
    Shim = runtime::toLong(lambda);
    if (Points == 1 && nap > 1) {
      // One whole number of passes for the loop and the depths alike, so the last pass ends at ap.
      int32_t passes = runtime::toLong(nap);
      if (passes > 1) fillInfeeds(eq, passes);
    }
    return true;
  });
}

void clsTurning::fillInfeeds(Orvalis::ITurningCuttingEquations& eq, int32_t passes) {
  // Built aside, so that a list that cannot grow leaves the previous one as it was.
  std::vector<double> depths;
  depths.reserve(static_cast<size_t>(passes));
  double count = passes;
  depths.push_back(eq.ap_1(ap, count, i_max));
  for (int32_t i = 1; i < passes; ++i) depths.push_back(eq.ap_x(i, ap, count, i_max, depths.back()));
  infeeds_.swap(depths);
}

bool clsTurning::Calc_Vc_Threading() {
  return trapped([this] {
    Formulas f = createFormulas(false);
    Orvalis::ITurningCuttingEquations& eq = *f.eq;
    double vc0 = eq.Vc0_thread(Vcc);
    if (hasHardnessData()) vc = checked(eq.HBCorrection(HB, Avc, Bvc) * vc0);
    roundSpeed(false);
    return true;
  });
}

double clsTurning::Get_ap_x(int32_t& Index) {
  double depth = 0;
  trapped([&] {
    if (Index < 0 || static_cast<size_t>(Index) >= infeeds_.size())
      automation::raise(automation::err::SubscriptOutOfRange, progId());
    depth = infeeds_[static_cast<size_t>(Index)];
    return true;
  });
  return depth;
}

}  // namespace Rennick
