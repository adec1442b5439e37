// SPDX-License-Identifier: MIT
// The handler families of the numeric input boxes: select on focus, check on leaving, clear the results
// on change, and the coupling of the feed boxes.
#include "app/calculators/skeleton/CalculatorForm.h"

#include "app/core/SharedHelpers.h"
#include "app/core/modQuorix.h"

using namespace modQuorix;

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

void CalculatorForm::ValidateNumberBox(forms::TextBox& box, bool& cancel) {
  ValidateNumber(box, cancel, &sbStatusBar);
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

double CalculatorForm::ValueOf(const forms::TextBox& box) const {
  std::string text = box.text();
  return oUtil->StringToDouble(text);
}
