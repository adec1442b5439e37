// SPDX-License-Identifier: MIT
// The frame of a calculation with a fresh clsTurning component: inputs, the window's method, then its
// results or the component's refusal.
#include "app/calculators/skeleton/CalculatorForm.h"

#include "app/core/SharedHelpers.h"
#include "platform/automation/CreateObject.h"
#include "platform/forms/Application.h"

using namespace modQuorix;

namespace {
constexpr std::string_view kTurningComponent = "Rennick.clsTurning";
}

bool CalculatorForm::RunCalculation() {
  try {
    auto component = automation::createTyped<Rennick::TurningComponent>(kTurningComponent);
    if (!SetComponentInputs(*component)) {
      // The input step reported its error: nothing is calculated from partial inputs.
      ClearResults();
      DisableReportItems();
      sbStatusBar.setPanelText(1, "");
      app().setMousePointer(forms::MousePointer::Default);
      return false;
    }
    component->Inch = bInch;
    if (CallComponent(*component)) {
      ShowComponentResults(*component);
    } else {
      BeforeRefusalShown(*component);
      ClearResults();
      app().msgBox(component->ErrMsg, forms::msgbox::Information);
      AfterRefusalShown(*component);
    }
    return true;
  } catch (const automation::AutomationError& e) {
    if (e.number() == automation::err::CannotCreateObject) {
      ComponentMissing(e.number(), kTurningComponent);
      return false;
    }
    ShowError(e);
  } catch (const std::exception& e) {
    ShowError(e);
  }
  app().setMousePointer(forms::MousePointer::Default);
  return false;
}
