// SPDX-License-Identifier: MIT
// The steps an opener takes on a calculator it created, shared by the choice windows and the host
// entries: the checked casts to the hand-over interfaces, the host value writer and the unload after a
// failed hand-over.
#pragma once

#include <memory>
#include <string>

#include "app/core/CalculatorHandOver.h"
#include "app/core/ChoiceWindow.h"

namespace automation {
class Variant;
}
namespace forms {
class Form;
}

namespace modQuorix {

// The window's hand-over interface; 438 naming the window when it is no calculator.
CalculatorHandOver& HandOverOf(forms::Form& window);
// The window's choice-window interface; 438 naming the window when it is none.
ChoiceWindow& ChoiceWindowOf(forms::Form& window);

[[noreturn]] void RaiseNoFamilyPart(CalculatorHandOver& calculator, const std::string& family);
// The family's part of a calculator (TurningHandOver, ...); 438 naming the window when it has none.
template <class Part>
Part& FamilyPart(CalculatorHandOver& calculator, const std::string& family) {
  if (auto* part = dynamic_cast<Part*>(&calculator)) return *part;
  RaiseNoFamilyPart(calculator, family);
}

// A host value into a box of the calculator, only when it is above 0, as the runtime writes a number
// as text (the user's decimal separator). A box the window lacks (nullptr) raises 438.
void WriteHostValue(CalculatorHandOver& calculator, forms::TextBox* box, const automation::Variant& value);
// The box emptied as a host value; 438 for a box the window lacks.
void ClearHostBox(CalculatorHandOver& calculator, forms::TextBox* box);
// A host value into the box whatever its sign (as text, like WriteHostValue); 438 for a box the window
// lacks. For the openers that write a value without the test for > 0.
void WriteHostValueAlways(CalculatorHandOver& calculator, forms::TextBox* box,
                          const automation::Variant& value);

// A window that a failed hand-over or host entry created goes again: both navigation flags cleared
// first, so that its unload neither ends the program nor shows another window; unloaded (its own
// errors are passed over, the hand-over's error is the one to report); every module reference to it
// emptied.
void UnloadAfterFailedHandOver(const std::shared_ptr<forms::Form>& window);

}  // namespace modQuorix
