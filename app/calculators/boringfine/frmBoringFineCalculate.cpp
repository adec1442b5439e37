// SPDX-License-Identifier: MIT
// The fine boring calculation: the checks of the Calculate button with the bounds of feed and depth,
// the inputs written to clsTurning (always metric), and the results.
#include "app/calculators/boringfine/frmBoringFine.h"
#include "app/calculators/skeleton/UnitConversions.h"
#include "app/core/Language.h"
#include "app/core/SharedHelpers.h"
#include "app/core/modQuorix.h"

using namespace modQuorix;

namespace {

// Bounds of the feed and the depth of cut, in mm.
constexpr double LargestFeed = 0.3;
constexpr double SmallestFeed = 0.05;
constexpr double LargestDepth = 0.3;
// The inch bound is named rounded down: 0.012 inch lies above 0.3 mm and would be refused.
constexpr const char* AtMost = " <= 0.3 mm/0.0118 inch";
// A value converted from the bound in millimetres and back may exceed it by its last bit.
constexpr double BoundTolerance = 1e-12;
constexpr const char* AboveLeast = " > 0.05 mm/0.002 inch";

}  // namespace

// The checks in their order; the first that fails shows its message and takes the focus to its box.
// A value must be above 0: a negative one would pass to the component as it stands. The bar diameter
// counts only while the steel shank is chosen, whose row is the one shown.
bool frmBoringFine::CheckCalculationInputs() {
  if (!CheckFeedInput()) return false;
  auto missing = [this](int caption, forms::TextBox& box) {
    return RefuseInput(lblParam(caption).caption() + " " + GetText(1253), box);
  };
  if (!(ValueOf(txtd) > 0)) return missing(12, txtd);
  if (!(ValueOf(txtap) > 0)) return missing(10, txtap);
  if (iFormel == 31) {
    if (!(ValueOf(txtL3) > 0)) return missing(20, txtL3);
    if (optType(0).value() && !(ValueOf(txtD21) > 0)) return missing(18, txtD21);
  }
  return CheckFeedAndDepthBounds();
}

// A feed given as hex or hm leaves the fz box empty here and is not bounded.
bool frmBoringFine::CheckFeedAndDepthBounds() {
  if (ValueOf(txtfz) > 0) {
    const double feed = InMillimetres(txtfz);
    if (feed > LargestFeed + BoundTolerance) return RefuseInput(lblParam(4).caption() + AtMost, txtfz);
    if (feed < SmallestFeed - BoundTolerance) return RefuseInput(lblParam(4).caption() + AboveLeast, txtfz);
  }
  if (InMillimetres(txtap) > LargestDepth + BoundTolerance)
    return RefuseInput(lblParam(10).caption() + AtMost, txtap);
  return true;
}

std::vector<inputs::InputRule> frmBoringFine::InputRules() {
  std::vector<inputs::InputRule> rules = SharedRules(lblParam, {.angle = 0, .radius = 2, .firstFeed = 4, .length = 14, .speedLimit = 16});
  auto caption = [this](int label) { return inputs::CaptionName(lblParam(label).caption()); };
  rules.push_back(inputs::AboveZero(txtd, caption(12)));
  rules.push_back(inputs::AboveZero(txtap, caption(10)));
  if (iFormel == 31) {
    rules.push_back(inputs::AboveZero(txtL3, caption(20)));
    if (optType(0).value()) rules.push_back(inputs::AboveZero(txtD21, caption(18)));
  }
  return rules;
}

// The overhang and the bar diameter go over in both kinds: the component asks for them where it needs
// them. The tool has one edge.
void frmBoringFine::SetBoringInputs(Rennick::TurningComponent& c) {
  c.TLife = rsGrade.fields("TLife").toDouble();
  c.ap = bInch ? (ValueOf(txtap) > 0 ? InMillimetres(txtap) : 0) : ValueOf(txtap);
  c.dMin = c.dMax = InMillimetres(txtd);
  c.L3 = InMillimetres(txtL3);
  c.D21 = InMillimetres(txtD21);
  c.SingleEdge = SingleEdge();
  c.ToolType = optType(0).value() ? 0 : 1;
  c.zn = 1;
}

void frmBoringFine::ShowBoringResults(const Rennick::TurningComponent& c) {
  ShowCommonResults(c, {.metric = "0.0", .inch = "0.00"});
  FillEmptyFeeds(c, 1, "0.0000");
  if (gbShowTooltip) ShowResultTips(c, 1);
}

// Back to the top whenever the component was reached, whatever it answered.
void frmBoringFine::AfterCalculation(Outcome outcome) {
  if (outcome != Outcome::Failed) scrWindow.setValue(scrWindow.min());
}
