// SPDX-License-Identifier: MIT
// The calling window of an auxiliary window (its fForm, ParentForm or fFrm).
#pragma once

#include <memory>

#include "app/core/windows/CalculatorWindow.h"

namespace forms {
class Form;
}

// Held weakly: a modeless window may outlive the calculator that opened it, and a caller that is gone
// is then simply left alone.
class CallerRef {
 public:
  CallerRef() = default;
  CallerRef& operator=(forms::Form& caller);
  CallerRef& operator=(std::nullptr_t);

  forms::Form* form() const;
  // The caller as a calculator window; nullptr when there is none or it is no calculator (a menu).
  CalculatorWindow* calculator() const;
  explicit operator bool() const { return form() != nullptr; }

  // The closing step every auxiliary window shares: the caller's bNoDefault := True; a caller without
  // it is left unchanged.
  void setNoDefault() const;

 private:
  std::weak_ptr<forms::Form> form_;
};
