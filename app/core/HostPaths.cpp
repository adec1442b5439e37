// SPDX-License-Identifier: MIT
// What the host entries' paths share: the start of a menu path and the set-up of a direct path's
// calculator.
#include <memory>

#include "app/core/CalculatorHandOver.h"
#include "app/core/HostEntry.h"
#include "app/core/clsPropertys.h"
#include "app/core/clsQuorix.h"
#include "app/core/modQuorix.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Menu.h"

using namespace modQuorix;

std::shared_ptr<clsPropertys> clsQuorix::NewHostBag() {
  gIni.WriteFile("Settings", "Metric", Metric ? "True" : "False");
  auto bag = std::make_shared<clsPropertys>();
  // gProps and the caller share this one bag, so values the caller writes after the return are
  // seen through gProps too.
  gProps = bag;
  HostEntry::HostGrade(Grade);
  return bag;
}

void clsQuorix::HostCalculator(HostEntry& entry, CalculatorHandOver& calculator, forms::Form& window,
                               std::string_view choiceName, std::shared_ptr<forms::Form>& choiceReference) {
  entry.Step([&] { calculator.setInch(!Metric); });
  // Banner runs outside a Step, so any error in it ends the entry, whereas a 383 in the steps
  // around it is skipped.
  entry.Banner(calculator, choiceName, choiceReference);
  entry.Step([&] { calculator.setFormel(Formula); });
  entry.ProductNames(window, Product1, Product2);
  // Three separate steps: a 383 from one item still lets the following ones be disabled.
  entry.Step([&] { calculator.backButton().setEnabled(false); });
  entry.Step([&] { calculator.popUpCloseItem().setEnabled(false); });
  entry.Step([&] { calculator.fileExitItem().setEnabled(false); });
}
