// SPDX-License-Identifier: MIT
#include "app/core/ThreadingHandOver.h"

#include "app/core/ChoiceWindow.h"
#include "platform/automation/AutomationError.h"
#include "platform/forms/Form.h"

namespace modQuorix {

// Finds the thread choice by casting the window to ThreadChoice. If that fails, a second cast to
// Form supplies the name for the error, with a general wording when there is no Form.
ThreadChoice& ThreadChoiceOf(ChoiceWindow& menu) {
  if (auto* choice = dynamic_cast<ThreadChoice*>(&menu)) return *choice;
  auto* window = dynamic_cast<forms::Form*>(&menu);
  const std::string name = window ? window->name() : "choice window";
  automation::raise(automation::err::MemberNotSupported, name,
                    "The window " + name + " has no thread choice.");
}

}  // namespace modQuorix
