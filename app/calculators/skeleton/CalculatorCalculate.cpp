// SPDX-License-Identifier: MIT
// The frame of a calculation, the same in every calculator window: the checks, the hardness, the
// window's steps on its component, and what each outcome leaves on the screen.
#include "app/calculators/skeleton/CalculatorForm.h"
#include "app/core/SharedHelpers.h"
#include "app/core/modQuorix.h"
#include "platform/forms/Application.h"

using namespace modQuorix;

namespace {

constexpr const char* Calculating = "Calculating...";

// Panel 1 loses "Calculating..." however the calculation ends, a message the calculation wrote stays.
class CalculatingShown {
 public:
  explicit CalculatingShown(forms::StatusBar& bar) : bar_(bar) { bar_.setPanelText(1, Calculating); }
  ~CalculatingShown() {
    try {
      if (bar_.panelText(1) == Calculating) bar_.setPanelText(1, "");
    } catch (const std::exception&) {
      // The window is going away.
    }
  }
  CalculatingShown(const CalculatingShown&) = delete;
  CalculatingShown& operator=(const CalculatingShown&) = delete;

 private:
  forms::StatusBar& bar_;
};

}  // namespace

void CalculatorForm::cmdCalc_Click() {
  try {
    sbStatusBar.setPanelText(1, "");
    // Enter presses Calculate while a box keeps the focus: that box gets its number check first, and
    // the calculation goes on whatever it says.
    if (auto* box = dynamic_cast<forms::TextBox*>(activeControl()); box && box->hasFocus()) {
      bool ignored = false;
      ValidateNumber(*box, ignored, &sbStatusBar);
    }
    if (!CheckCalculationInputs() || !CheckInputRules()) return;

    Hourglass hourglass;
    CalculatingShown calculating(sbStatusBar);
    try {
      lHB = HardnessValue();
    } catch (const std::exception& e) {
      // Nothing was calculated: the results on the screen stay.
      ShowError(e);
      return;
    }
    const Outcome outcome = RunCalculation();
    switch (outcome) {
      case Outcome::Calculated:
        EnableReportItems();
        CalculatedItems();
        break;
      case Outcome::Refused:
        EnableReportItems();
        break;
      case Outcome::Failed:
        // Nothing is shown from partial inputs or a half-done calculation.
        ClearResults();
        DisableReportItems();
        break;
    }
    AfterCalculation(outcome);
  } catch (const std::exception& e) {
    ShowError(e);
  }
}

bool CalculatorForm::RefuseInput(const std::string& message, forms::TextBox& box) {
  app().msgBox(message, forms::msgbox::Information);
  // The window may have gone while its box waited (Back pressed by an assistive tool): touching its
  // box would load it again, unseen.
  if (isLoaded()) box.setFocus();
  return false;
}

// Nothing on the screen may stem from a value the formulas cannot take: what an earlier calculation
// showed goes with the refusal, as a refused calculation's results go.
bool CalculatorForm::CheckInputRules() {
  for (const inputs::InputRule& rule : JudgedRules()) {
    const inputs::Verdict verdict = inputs::Judge(rule, rule.box->text(), ValueOf(*rule.box));
    if (verdict == inputs::Verdict::Accepted) continue;
    ClearResults();
    DisableReportItems();
    app().msgBox(inputs::RefusalText(rule, verdict), forms::msgbox::Information);
    if (rule.box->canTakeFocus()) rule.box->setFocus();
    return false;
  }
  return true;
}

bool CalculatorForm::BoxAccepted(const forms::TextBox& box) {
  for (const inputs::InputRule& rule : JudgedRules()) {
    if (rule.box != &box) continue;
    const inputs::Verdict verdict = inputs::Judge(rule, box.text(), ValueOf(box));
    if (verdict == inputs::Verdict::Accepted) return true;
    app().msgBox(inputs::RefusalText(rule, verdict), forms::msgbox::Information);
    return false;
  }
  return true;
}

std::vector<inputs::InputRule> CalculatorForm::JudgedRules() {
  std::vector<inputs::InputRule> rules = InputRules();
  // Every speed law corrects by the hardness, a power of it.
  rules.push_back(inputs::AboveZero(txtHB, inputs::CaptionName(hardnessCaption().caption())));
  return rules;
}

// A component that cannot be created ends the program; any other error is reported and the
// calculation fails.
CalculatorForm::Outcome CalculatorForm::RunCalculation() {
  try {
    return Calculate();
  } catch (const std::exception& e) {
    ReportError(e);
  }
  return Outcome::Failed;
}
