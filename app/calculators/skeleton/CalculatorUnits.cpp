// SPDX-License-Identifier: MIT
// The switch between metric and inch units: every box and shown result is rewritten in place from the
// text it shows, so the user keeps the inputs and the last results without a new calculation.
#include "app/calculators/skeleton/CalculatorForm.h"
#include "app/calculators/skeleton/UnitConversions.h"

void CalculatorForm::SwitchToInch() {
  SwitchUnits(true);
}

void CalculatorForm::SwitchToMetric() {
  SwitchUnits(false);
}

void CalculatorForm::SwitchUnits(bool toInch) {
  forms::Menu& chosen = toInch ? mnuInch : mnuMetric;
  if (chosen.checked()) return;
  chosen.setChecked(true);
  (toInch ? mnuMetric : mnuInch).setChecked(false);
  // The boxes rewritten below keep the results; the window is in the new system from the captions on,
  // also when a conversion fails half way.
  struct Finish {
    CalculatorForm& window;
    bool inch;
    bool clear;
    ~Finish() {
      window.bInch = inch;
      window.bClear = clear;
    }
  } finish{*this, toInch, bClear};
  bClear = false;
  if (toInch)
    SetInch();
  else
    SetMetric();
  ConvertUnits(toInch);
}

double CalculatorForm::ValueOfText(std::string text) const {
  return oUtil->StringToDouble(text);
}

namespace {

// What a switch writes: the value converted and its text in `format`.
ShownValues::Shown ConvertedNumber(const ShownValues::Shown& now, units::Conversion convert,
                                   units::NumberFormat format) {
  const double value = convert(now.value);
  if (!now.second) return {units::ShownNumber(value, format), value, std::nullopt};
  const double second = convert(*now.second);
  return {units::ShownRange(value, second, format), value, second};
}

}  // namespace

void CalculatorForm::ConvertBox(forms::TextBox& box, units::Conversion convert, units::NumberFormat format) {
  const std::string text = box.text();
  if (text.empty()) return;
  ConvertBox(box, ShownIn(box, text), convert, format);
}

void CalculatorForm::ConvertBox(forms::TextBox& box, const ShownValues::Shown& before, units::Conversion convert,
                                units::NumberFormat format) {
  if (before.text.empty()) return;
  const ShownValues::Shown next = shownValues_.switched(
      box, before, [&](const ShownValues::Shown& now) { return ConvertedNumber(now, convert, format); });
  box.setText(next.text);
}

void CalculatorForm::ConvertResult(forms::Label& label, units::Conversion convert, units::NumberFormat format,
                                   bool clearTip) {
  const std::string shown = label.caption();
  if (shown.empty()) return;
  const ShownValues::Shown next = shownValues_.switched(
      label, ShownIn(label, shown),
      [&](const ShownValues::Shown& now) { return ConvertedNumber(now, convert, format); });
  label.setCaption(next.text);
  if (clearTip) label.setToolTipText("");
}
