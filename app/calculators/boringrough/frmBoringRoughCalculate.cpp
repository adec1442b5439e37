// SPDX-License-Identifier: MIT
// The rough boring calculation: the checks of the Calculate button, the inputs written to clsTurning
// (always metric), the results with the cutting depth of every step.
#include "app/calculators/boringrough/frmBoringRough.h"
#include "app/calculators/skeleton/UnitConversions.h"
#include "app/core/Language.h"
#include "app/core/SharedHelpers.h"
#include "app/core/modQuorix.h"
#include "platform/runtime/Format.h"

using namespace modQuorix;

// The checks in their order; the first that fails shows its message and takes the focus to its box.
bool frmBoringRough::CheckCalculationInputs() {
  if (!CheckFeedInput()) return false;
  const std::string diameters = lblParam(14).caption();
  if (lstDc.listCount() == 0) return RefuseInput(diameters + " " + GetText(1253), txtDc);
  if (LargestDiameter() - SmallestDiameter() == 0) {
    txtDc.setText("");
    return RefuseInput(GetText(1215) + " " + diameters, txtDc);
  }
  if (ValueOf(txtfz) > ValueOf(txtre) * 0.75) return RefuseInput("fz <= re * 0.75", txtfz);
  // The feed per revolution and the shown feed per edge divide by the edges.
  if (!(ValueOf(txtzn) > 0)) return RefuseInput(lblParam(12).caption() + " " + GetText(1253), txtzn);
  return true;
}

std::vector<inputs::InputRule> frmBoringRough::InputRules() {
  std::vector<inputs::InputRule> rules = SharedRules(lblParam, {.angle = 8, .radius = 10, .firstFeed = 0, .length = 16, .speedLimit = 18});
  rules.push_back(inputs::AboveZero(txtzn, inputs::CaptionName(lblParam(12).caption())));
  return rules;
}

// The diameters in mm: the largest is the last entry, the smallest the first.
void frmBoringRough::SetBoringInputs(Rennick::TurningComponent& c) {
  const double length = bInch ? units::MmPerInch : 1;
  c.dMax = LargestDiameter() * length;
  c.dMin = SmallestDiameter() * length;
  c.zn = ValueOf(txtzn);
}

void frmBoringRough::ShowBoringResults(const Rennick::TurningComponent& c) {
  ShowCommonResults(c, {.metric = units::Whole, .inch = "0.0"});
  const double edges = ValueOf(txtzn);
  FillEmptyFeeds(c, edges, "0.000");
  ShowStepDepths();
  if (gbShowTooltip) ShowResultTips(c, edges);
}

void frmBoringRough::ShowStepDepths() {
  const char* pattern = bInch ? "0.000" : "0.0";
  cboap.clear();
  double total = 0;
  for (int i = 1; i < lstDc.listCount(); ++i) {
    const double step = (DiameterValue(i) - DiameterValue(i - 1)) / 2;
    cboap.addItem(runtime::formatNumber(step, pattern));
    total += step;
  }
  cboap.addItem(runtime::formatNumber(total, pattern));
  cboap.setListIndex(cboap.listCount() - 1);
}

void frmBoringRough::cboap_Click() {
  const int chosen = cboap.listIndex();
  if (chosen < 0) return;
  cboap.setToolTipText(chosen == cboap.listCount() - 1 ? "Total ap" : std::to_string(chosen + 1) + " ap");
}
