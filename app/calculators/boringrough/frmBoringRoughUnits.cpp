// SPDX-License-Identifier: MIT
// The rough boring window's part of the unit switch: its boxes, the diameter list, a diameter not yet
// added, and the results with the ap list, converted from the texts they show; empty boxes stay empty.
#include "app/calculators/boringrough/frmBoringRough.h"
#include "app/calculators/skeleton/UnitConversions.h"

using namespace units;

void frmBoringRough::ConvertUnits(bool toInch) {
  const Conversion length = toInch ? MmToInch : InchToMm;
  const NumberFormat diameter = toInch ? NumberFormat("0.000") : Whole;
  ConvertCommonBoxes(toInch);
  ConvertDiameters(toInch);
  ConvertBox(txtDc, length, diameter);
  ConvertCommonResults(toInch, Whole);
  ConvertStepDepths(toInch);
}

std::vector<std::string> frmBoringRough::Entries(const forms::ListControl& list) const {
  std::vector<std::string> entries;
  for (int i = 0; i < list.listCount(); ++i) entries.push_back(list.list(i));
  return entries;
}

// Entries keep their places, so the list stays in order and keeps its selection.
void frmBoringRough::ConvertDiameters(bool toInch) {
  const Conversion length = toInch ? MmToInch : InchToMm;
  const NumberFormat diameter = toInch ? NumberFormat("0.000") : Whole;
  const std::vector<std::string> now = Entries(lstDc);
  const bool back = !diameterSwitch_.switched.empty() && now == diameterSwitch_.switched;
  std::map<std::string, double> values;
  std::size_t i = 0;
  lstDc.rewrite([&](const std::string& entry) {
    if (back) {
      const std::string& before = diameterSwitch_.before[i++];
      if (auto v = diameterSwitch_.valuesBefore.find(before); v != diameterSwitch_.valuesBefore.end())
        values[before] = v->second;
      return before;
    }
    const double exact = length(DiameterValue(entry));
    const std::string text = ShownNumber(exact, diameter);
    values[text] = exact;
    return text;
  });
  diameterSwitch_ = {now, Entries(lstDc), switchedDiameters_};
  switchedDiameters_ = std::move(values);
}

void frmBoringRough::ConvertStepDepths(bool toInch) {
  const Conversion length = toInch ? MmToInch : InchToMm;
  const std::vector<std::string> now = Entries(cboap);
  const bool back = !stepDepthSwitch_.switched.empty() && now == stepDepthSwitch_.switched;
  for (int i = 0; i < cboap.listCount(); ++i)
    cboap.setList(i, back ? stepDepthSwitch_.before[static_cast<std::size_t>(i)]
                          : ShownNumber(length(ValueOfText(cboap.list(i))), toInch ? "0.000" : "0.0"));
  stepDepthSwitch_ = {now, Entries(cboap), {}};
}
