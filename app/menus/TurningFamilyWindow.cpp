// SPDX-License-Identifier: MIT
// The registry of the turning family's calculator windows.
#include "app/menus/TurningFamilyWindow.h"

#include <map>

#include "platform/automation/AutomationError.h"

namespace {

// Keeps one factory per calculator in a map built on first use, so even a registration made during
// static initialization finds it ready; creation looks the factory up and calls it.
std::map<TurningCalculator, TurningFamilyFactory>& factories() {
  static std::map<TurningCalculator, TurningFamilyFactory> registered;
  return registered;
}

const char* windowClassName(TurningCalculator calculator) {
  switch (calculator) {
    case TurningCalculator::Turning:
      return "frmTurning";
    case TurningCalculator::PartGroov:
      return "frmPartGroov";
    case TurningCalculator::Threading:
      return "frmThreading";
  }
  return "?";
}

}  // namespace

void registerTurningFamilyWindow(TurningCalculator calculator, TurningFamilyFactory factory) {
  // Registering the same calculator again replaces its earlier factory.
  factories()[calculator] = std::move(factory);
}

std::shared_ptr<TurningFamilyWindow> createTurningFamilyWindow(TurningCalculator calculator) {
  auto it = factories().find(calculator);
  // An empty factory counts as unregistered, since calling it would throw std::bad_function_call
  // instead of the automation error.
  if (it == factories().end() || !it->second)
    automation::raise(
        automation::err::CannotCreateObject, "COMQuorix",
        std::string("The calculator window ") + windowClassName(calculator) + " is not part of this program");
  return it->second();
}
