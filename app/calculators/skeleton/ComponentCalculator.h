// SPDX-License-Identifier: MIT
// The steps of a calculation on a component of Rennick, generic over its class: a window derives from
// ComponentCalculator<its component's interface> and fills in the steps.
#pragma once

#include <memory>

#include "app/calculators/skeleton/CalculatorForm.h"
#include "platform/forms/Application.h"

template <class Component>
class ComponentCalculator : public CalculatorForm {
 protected:
  using CalculatorForm::CalculatorForm;

  // The component of one calculation: a fresh one by its identifier (the turning family, boring,
  // drilling); a window that keeps one for its life returns it (milling).
  virtual std::shared_ptr<Component> CalculationComponent() { return CreateComponent<Component>(); }
  // The window's inputs; false after it reported an error (the calculation then fails).
  virtual bool SetComponentInputs(Component&) = 0;
  // The component's method: its True or False.
  virtual bool CallComponent(Component&) = 0;
  virtual void ShowComponentResults(Component&) = 0;
  // The component answered False: the results cleared and its message shown, between the window's
  // own steps. A window whose component answers False only after a run-time error reports it as a
  // failure instead.
  virtual Outcome ComponentRefused(Component& component) {
    BeforeRefusalShown(component);
    ClearResults();
    app().msgBox(component.ErrMsg, forms::msgbox::Information);
    AfterRefusalShown(component);
    return Outcome::Refused;
  }
  virtual void BeforeRefusalShown(Component&) {}
  virtual void AfterRefusalShown(Component&) {}

  Outcome Calculate() override {
    std::shared_ptr<Component> component = CalculationComponent();
    if (!SetComponentInputs(*component)) return Outcome::Failed;
    if (!CallComponent(*component)) return ComponentRefused(*component);
    ShowComponentResults(*component);
    return Outcome::Calculated;
  }
};
