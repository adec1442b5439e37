// SPDX-License-Identifier: MIT
// The handler families of the numeric input boxes: select on focus, check on leaving, clear the results
// on change, the coupling of the feed boxes, the hardness box and the tool-life box.
#include <cstdlib>
#include <optional>
#include <string>

#include "app/calculators/skeleton/CalculatorForm.h"
#include "app/core/SharedHelpers.h"
#include "app/core/modQuorix.h"
#include "platform/automation/Variant.h"
#include "platform/forms/Application.h"
#include "platform/runtime/Conversions.h"

using namespace modQuorix;

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// The number of a text typed with either decimal separator (blanks around, a sign, digits, at most one
// separator with digits before it); nullopt for any other text, the empty one included.
std::optional<double> typedNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  std::string number;
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
  const size_t digits = i;
  while (i < text.size() && isDigit(text[i])) number += text[i++];
  if (i == digits) return std::nullopt;
  if (i < text.size() && (text[i] == ',' || text[i] == '.')) {
    number += '.';
    for (++i; i < text.size() && isDigit(text[i]);) number += text[i++];
  }
  if (i != text.size()) return std::nullopt;
  return std::strtod(number.c_str(), nullptr);  // beyond a double: infinity, which overflows below
}

}  // namespace

void CalculatorForm::WireBox(forms::TextBox& box, BoxHandlers handlers) {
  switch (handlers.change) {
    case OnChange::Nothing:
      break;
    case OnChange::ClearsResults:
      box.Change = [this] { ChangeClearsResults(); };
      break;
    case OnChange::AlwaysClearsResults:
      box.Change = [this] { ChangeAlwaysClearsResults(); };
      break;
  }
  if (handlers.feedCode > 0)
    box.GotFocus = [this, &box, code = handlers.feedCode] { SelectFeedBoxOnFocus(box, code); };
  else
    box.GotFocus = [this, &box] { SelectAllOnFocus(box); };
  switch (handlers.leave) {
    case OnLeave::Nothing:
      break;
    case OnLeave::RecalcFeed:
      box.LostFocus = [this] { LeaveRecalcFeed(); };
      break;
    case OnLeave::FeedBox:
      box.LostFocus = [this, &box] { LeaveFeedBox(box); };
      break;
    case OnLeave::FeedBoxOnly:
      box.LostFocus = [this, &box] { LeaveFeedBoxOnly(box); };
      break;
  }
  if (handlers.validateNumber) box.Validate = [this, &box](bool& cancel) { ValidateNumberBox(box, cancel); };
}

void CalculatorForm::ChangeClearsResults() {
  if (bClear) ClearResults();
}

void CalculatorForm::ChangeAlwaysClearsResults() {
  ClearResults();
}

void CalculatorForm::SelectAllOnFocus(forms::TextBox& box) {
  SelectAllText(box);
}

void CalculatorForm::SelectFeedBoxOnFocus(forms::TextBox& box, int feedCode) {
  SelectAllText(box);
  iFeedInput = feedCode;
}

// A box left with a text that is no number keeps the focus; a box the calculation reads also says so
// by its name, since the status bar alone does not tell which box it means.
void CalculatorForm::ValidateNumberBox(forms::TextBox& box, bool& cancel) {
  ValidateNumber(box, cancel, &sbStatusBar);
  if (cancel) NameNumberRefused(box);
}

void CalculatorForm::NameNumberRefused(const forms::TextBox& box) {
  for (const inputs::InputRule& rule : JudgedRules())
    if (rule.box == &box)
      app().msgBox(inputs::RefusalText(rule, inputs::Verdict::NotANumber), forms::msgbox::Information);
}

void CalculatorForm::LeaveRecalcFeed() {
  CalcFeedFields();
}

// Tab then reaches only the feed box filled last; the other two hold computed values.
void CalculatorForm::LeaveFeedBox(forms::TextBox& box) {
  if (box.text().empty()) return;
  CalcFeedFields();
  for (forms::TextBox* feedBox : FeedBoxes())
    if (feedBox) feedBox->setTabStop(feedBox == &box);
}

// Only one feed value survives the leaving; the calculation derives the other two.
void CalculatorForm::LeaveFeedBoxOnly(forms::TextBox& box) {
  if (box.text().empty()) return;
  box.setTabStop(true);
  const std::array<forms::TextBox*, 3> feeds = FeedBoxes();
  // The others from the last feed box backwards for the first, else from the first on.
  const bool first = feeds[0] == &box;
  for (int i = 0; i < 3; ++i) {
    forms::TextBox* other = feeds[first ? 2 - i : i];
    if (!other || other == &box) continue;
    other->setText("");
    other->setTabStop(false);
  }
}

void CalculatorForm::KeepFeedTypedLast() {
  if (iFeedInput < 1 || iFeedInput > 3) return;
  const std::array<forms::TextBox*, 3> feeds = FeedBoxes();
  forms::TextBox* last = feeds[iFeedInput - 1];
  if (!last || !(ValueOf(*last) > 0)) return;
  for (forms::TextBox* feed : feeds)
    if (feed && feed != last) feed->setText("");
}

double CalculatorForm::ValueOf(const forms::TextBox& box) const {
  return ShownIn(box, box.text()).value;
}

double CalculatorForm::ResultValue(const forms::Label& label) const {
  return ShownIn(label, label.caption()).value;
}

ShownValues::Shown CalculatorForm::ShownIn(const forms::Control& control, const std::string& text) const {
  if (const ShownValues::Shown* kept = shownValues_.behind(control, text)) return *kept;
  const std::size_t separator = text.find(units::RangeSeparator);
  if (separator == std::string::npos) return {text, ValueOfText(text), std::nullopt};
  return {text, ValueOfText(text.substr(0, separator)),
          ValueOfText(text.substr(separator + units::RangeSeparator.size()))};
}

// The value is kept before the text is written: the Change handlers the write fires read it.
void CalculatorForm::ShowInBox(forms::TextBox& box, double value, units::NumberFormat format) {
  ShowInBox(box, units::ShownNumber(value, format), value);
}

void CalculatorForm::ShowInBox(forms::TextBox& box, const std::string& text, double value) {
  shownValues_.keep(box, {text, value, std::nullopt});
  box.setText(text);
}

void CalculatorForm::ShowResult(forms::Label& label, double value, units::NumberFormat format) {
  ShowResult(label, units::ShownNumber(value, format), value);
}

void CalculatorForm::ShowResult(forms::Label& label, const std::string& text, double value) {
  shownValues_.keep(label, {text, value, std::nullopt});
  label.setCaption(text);
}

void CalculatorForm::ShowResultRange(forms::Label& label, double first, double second, units::NumberFormat format) {
  const std::string text = units::ShownRange(first, second, format);
  shownValues_.keep(label, {text, first, second});
  label.setCaption(text);
}

// Read as every box is read, whichever separator was typed: "250,5" and "250.5" are 250 in any locale.
int32_t CalculatorForm::HardnessValue() const {
  const std::optional<double> hardness = typedNumber(txtHB.text());
  if (!hardness) automation::raise(automation::err::TypeMismatch, name());
  return runtime::toLong(*hardness);
}

// Whole minutes (halves to the even one), compared as a number, so that no tool life overflows; both
// limits are accepted. The box keeps its text.
void CalculatorForm::ValidateToolLife(forms::TextBox& toolLife, bool& cancel) {
  ValidateNumber(toolLife, cancel, &sbStatusBar);
  if (cancel) NameNumberRefused(toolLife);
  if (cancel || toolLife.text().empty()) return;
  const double minutes = runtime::roundHalfEven(ValueOf(toolLife));
  if (minutes < lTLifeMin) {
    app().msgBox("You can't enter a value lower than " + std::to_string(lTLifeMin),
                 forms::msgbox::Exclamation);
    cancel = true;
  } else if (minutes > lTLifeMax) {
    app().msgBox("You can't enter a value higher than " + std::to_string(lTLifeMax),
                 forms::msgbox::Exclamation);
    cancel = true;
  }
}

double CalculatorForm::GradeToolLife() const {
  const automation::Variant tlife = rsGrade.fields("TLIFE");
  return tlife.isNull() ? 0 : tlife.toDouble();
}

double CalculatorForm::GradeCoefficient(const std::string& name) const {
  const automation::Variant wet = rsGrade.fields(name + "_wet");
  return (wet.isNull() ? rsGrade.fields(name + "_dry") : wet).toDouble();
}

// A host's tool life (or, in its place, a host's number of passes) written before any grade was chosen
// would otherwise be lost to the grade's own tool life at the first grade choice.
void CalculatorForm::ShowGradeToolLife(forms::TextBox& toolLife, forms::TextBox* passes, double tlife) {
  lTLifeMin = runtime::toLong(tlife / 3);
  lTLifeMax = runtime::toLong(3 * tlife);
  const std::string gradeText = automation::Variant(tlife).toString();
  if (tlife == 0) {
    toolLife.setText(gradeText);
    return;
  }
  const std::optional<std::string> hostToolLife = HostPreset(toolLife);
  if (hostToolLife && !hostToolLife->empty()) {
    const double minutes = runtime::roundHalfEven(ValueOfText(*hostToolLife));
    toolLife.setText(minutes >= lTLifeMin && minutes <= lTLifeMax ? *hostToolLife : gradeText);
    return;
  }
  const std::optional<std::string> hostPasses = passes ? HostPreset(*passes) : std::nullopt;
  if (hostPasses && !hostPasses->empty()) {
    toolLife.setText("");
    passes->setText(*hostPasses);
    return;
  }
  toolLife.setText(gradeText);
}
