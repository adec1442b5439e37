// SPDX-License-Identifier: MIT
#include "app/core/HandOver.h"

#include "app/core/modQuorix.h"
#include "platform/automation/AutomationError.h"
#include "platform/automation/Variant.h"
#include "platform/forms/Form.h"

namespace modQuorix {

namespace {

// Turns a window or a box pointer into a checked reference and carries out an opener's writes
// through it. A failed cast or a missing box ends in MemberNotSupported with the window's name, so
// callers need no null test of their own. The box writes here end in presetBox, which lets the
// calculator remember the text as the host's.
[[noreturn]] void raiseNot(const forms::Form& window, const std::string& what) {
  automation::raise(automation::err::MemberNotSupported, window.name(),
                    "The window " + window.name() + " is no " + what + ".");
}

forms::TextBox& existing(CalculatorHandOver& calculator, forms::TextBox* box) {
  if (!box)
    automation::raise(automation::err::MemberNotSupported, calculator.window().name(),
                      "The window " + calculator.window().name() + " has no box for this host value.");
  return *box;
}

}  // namespace

CalculatorHandOver& HandOverOf(forms::Form& window) {
  if (auto* calculator = dynamic_cast<CalculatorHandOver*>(&window)) return *calculator;
  raiseNot(window, "calculator window");
}

ChoiceWindow& ChoiceWindowOf(forms::Form& window) {
  if (auto* choice = dynamic_cast<ChoiceWindow*>(&window)) return *choice;
  raiseNot(window, "choice window");
}

void RaiseNoFamilyPart(CalculatorHandOver& calculator, const std::string& family) {
  raiseNot(calculator.window(), "calculator of the " + family + " family");
}

void WriteHostValue(CalculatorHandOver& calculator, forms::TextBox* box, const automation::Variant& value) {
  // The test for above 0 comes before the box check, so a null box passes without an error when
  // the value is 0 or negative.
  if (value.toDouble() > 0) WriteHostValueAlways(calculator, box, value);
}

void ClearHostBox(CalculatorHandOver& calculator, forms::TextBox* box) {
  calculator.presetBox(existing(calculator, box), "");
}

void WriteHostValueAlways(CalculatorHandOver& calculator, forms::TextBox* box,
                          const automation::Variant& value) {
  calculator.presetBox(existing(calculator, box), value.toString());
}

void UnloadAfterFailedHandOver(const std::shared_ptr<forms::Form>& window) {
  if (!window) return;
  gbQuitOnUnload = false;
  gbBackToMenu = false;
  try {
    if (window->isLoaded()) window->unload();
  } catch (const std::exception&) {
  }
  // Only a reference to this very window is emptied; one that holds another window keeps it. The
  // loop also runs after an unload that threw a std::exception.
  for (auto* reference : {&gfrmMain, &gfrmMain2, &gfrmMainDr, &gfrmMainTr, &gfrmDrilling, &gfrmBoringRough,
                          &gfrmBoringFine, &gfrmTurningFamily})
    if (*reference == window) reference->reset();
}

}  // namespace modQuorix
