// SPDX-License-Identifier: MIT
#include "app/core/HostEntry.h"

#include "app/core/CalculatorHandOver.h"
#include "app/core/HandOver.h"
#include "app/core/ProgramLife.h"
#include "app/core/SharedHelpers.h"
#include "app/core/WindowRegistry.h"
#include "app/core/modQuorix.h"
#include "platform/automation/AutomationError.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/Image.h"

namespace modQuorix {

namespace {

std::string trimmedBlanks(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

bool HostEntry::Run(const Body& body, int32_t silentError) {
  bool result = false;
  forms::Application::current().invoke([&] {
    Hourglass hourglass;
    const bool wasFromHost = gbFromHost;
    HostEntry entry;
    try {
      if (!InitSettings()) return;
      gbFromHost = true;
      body(entry);
      result = true;
    } catch (const std::exception& error) {
      auto* automationError = dynamic_cast<const automation::AutomationError*>(&error);
      if (!(automationError && silentError != 0 && automationError->number() == silentError))
        ShowError(error);
      entry.UnloadCreated();
      gbFromHost = wasFromHost;
    }
  });
  return result;
}

void HostEntry::Step(const std::function<void()>& step) {
  try {
    step();
  } catch (const automation::AutomationError& error) {
    if (error.number() != automation::err::PropertyReadOnly) throw;
  }
}

forms::Form& HostEntry::Create(std::string_view name, std::shared_ptr<forms::Form>& reference) {
  reference = CreateWindow(name);
  created_.push_back(reference);
  return *reference;
}

void HostEntry::ProductNames(forms::Form& window, const std::string& product1, const std::string& product2) {
  gsProduct1 = trimmedBlanks(product1);
  gsProduct2.clear();
  if (gsProduct1.empty()) return;
  std::string caption = window.caption() + "  " + product1;
  gsProduct2 = trimmedBlanks(product2);
  if (!gsProduct2.empty()) caption += ", " + product2;
  window.setCaption(caption);
}

void HostEntry::Banner(CalculatorHandOver& calculator, std::string_view choiceName,
                       std::shared_ptr<forms::Form>& reference) {
  forms::Form& menu = Create(choiceName, reference);
  menu.load();
  calculator.bannerImage().setPicture(ChoiceWindowOf(menu).bannerImage().picture());
  gbBackToMenu = false;
  gbQuitOnUnload = false;
  menu.unload();
  reference.reset();
}

void HostEntry::WithoutClear(CalculatorHandOver& calculator, const std::function<void()>& presets) {
  struct ClearAgain {
    CalculatorHandOver& calculator;
    ~ClearAgain() { calculator.setClear(true); }
  } clearAgain{calculator};
  calculator.setClear(false);
  presets();
}

// The windows go from the last created on: a calculator before the choice window it came with.
void HostEntry::UnloadCreated() {
  for (auto it = created_.rbegin(); it != created_.rend(); ++it) UnloadAfterFailedHandOver(*it);
  created_.clear();
}

}  // namespace modQuorix
