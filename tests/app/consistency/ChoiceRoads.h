// SPDX-License-Identifier: MIT
// The program as its user meets it, for tests that reach one calculation by two roads: every real
// window registered by name, the program's databases, pictures and components, the example values on,
// and a settings file that each road starts from as the test began.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/calculators/skeleton/CalculatorForm.h"
#include "app/core/WindowRegistry.h"
#include "tests/app/calculators/support/CalculatorTest.h"
#include "tests/app/consistency/ShownTexts.h"

namespace consistency {

// What a calculator shows as it opened and after Calculate.
struct CalculatorShown {
  ShownTexts opened;
  ShownTexts calculated;
};

// Boxes typed and lists chosen in a calculator: control name, text.
using Typed = std::vector<std::pair<std::string, std::string>>;

class ChoiceRoadsTest : public calculatortest::CalculatorTest {
 protected:
  ChoiceRoadsTest();
  ~ChoiceRoadsTest() override;

  // The choice window `name` created into `reference`, loaded and shown as the main window opens it,
  // with the settings as the test began.
  template <class Window>
  Window& openChoice(std::shared_ptr<forms::Form>& reference, const char* name) {
    startRoad();
    reference = modQuorix::CreateWindow(name);
    reference->load();
    reference->show(forms::ShowMode::Modeless);
    return dynamic_cast<Window&>(*reference);
  }

  // The calculator window a choice window opened last (the one loaded calculator); the test fails
  // without one.
  CalculatorForm& openedCalculator() const;
  // The group chosen by its name, then the boxes typed and the lists chosen (control name, text), the
  // first grade of the list unless one was chosen, then Calculate: what the calculator shows before
  // and after, every text.
  CalculatorShown calculate(CalculatorForm& calculator, const std::string& group, const Typed& typed = {});
  // Every window unloaded without ending the program or showing another.
  void closeAll();

 private:
  void startRoad();
  std::optional<std::string> settings_;  // the settings file as the test began (none: no file)
};

}  // namespace consistency
