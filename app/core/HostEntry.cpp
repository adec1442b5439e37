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

// What a host sees of a server that went away during its call: the remote procedure call failed.
constexpr int32_t CallFailed = static_cast<int32_t>(0x800706BEu);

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
  // A window that ended the program inside the call (a host grade without any group): the process is
  // going, so the host's call fails rather than answering as if the program lived on.
  if (forms::Application::current().ended())
    automation::raise(CallFailed, "COMQuorix", "The calculator ended during the call.");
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

void HostEntry::HostGrade(const std::string& grade) {
  gsGrade = TrimmedBlanks(grade);
}

void HostEntry::ProductNames(forms::Form& window, const std::string& product1, const std::string& product2) {
  gsProduct1 = TrimmedBlanks(product1);
  gsProduct2.clear();
  if (gsProduct1.empty()) return;
  std::string caption = window.caption() + "  " + product1;
  gsProduct2 = TrimmedBlanks(product2);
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
