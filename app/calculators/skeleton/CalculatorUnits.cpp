// SPDX-License-Identifier: MIT
// The switch between metric and inch units: every box and shown result is rewritten in place from the
// text it shows, so the user keeps the inputs and the last results without a new calculation.
#include "app/calculators/skeleton/CalculatorForm.h"
#include "app/calculators/skeleton/UnitConversions.h"

using units::RangeSeparator;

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

void CalculatorForm::ConvertBox(forms::TextBox& box, units::Conversion convert, units::NumberFormat format,
                                EmptyBox empty) {
  if (empty == EmptyBox::Stays && box.text().empty()) return;
  box.setText(units::ShownNumber(convert(ValueOf(box)), format));
}

void CalculatorForm::ConvertResult(forms::Label& label, units::Conversion convert, units::NumberFormat format,
                                   bool clearTip) {
  const std::string shown = label.caption();
  if (shown.empty()) return;
  auto converted = [&](const std::string& part) {
    return units::ShownNumber(convert(ValueOfText(part)), format);
  };
  const std::size_t separator = shown.find(RangeSeparator);
  if (separator == std::string::npos)
    label.setCaption(converted(shown));
  else
    label.setCaption(converted(shown.substr(0, separator)) + std::string(RangeSeparator) +
                     converted(shown.substr(separator + RangeSeparator.size())));
  if (clearTip) label.setToolTipText("");
}
