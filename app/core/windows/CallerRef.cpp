// SPDX-License-Identifier: MIT
// The calling window of an auxiliary window (its fForm, ParentForm or fFrm).
#include "app/core/windows/CallerRef.h"

#include "platform/forms/Form.h"

CallerRef& CallerRef::operator=(forms::Form& caller) {
  form_ = caller.weak_from_this();
  return *this;
}

CallerRef& CallerRef::operator=(std::nullptr_t) {
  form_.reset();
  return *this;
}

forms::Form* CallerRef::form() const {
  return form_.lock().get();
}

CalculatorWindow* CallerRef::calculator() const {
  return dynamic_cast<CalculatorWindow*>(form());
}

void CallerRef::setNoDefault() const {
  if (CalculatorWindow* caller = calculator()) caller->bNoDefault = true;
}
