// SPDX-License-Identifier: MIT
#include "platform/forms/Timer.h"

#include <algorithm>

#include "platform/automation/AutomationError.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"

namespace forms {

// Raises Tick when told that an interval has passed; it measures no time itself. Changes to the
// interval, the enabled state or the form's loading lead to updateRunning, which reports to the
// services only when the timer starts or stops.
Timer::Timer(Form& form, std::string name, ArraySlot slot)
    : Designed(form, std::move(name), ControlKind::Timer, slot) {
  setTabStop(false);
}

int Timer::interval() const {
  return read(s_.interval);
}

void Timer::setInterval(int milliseconds) {
  if (milliseconds < 0) automation::raise(automation::err::InvalidPropertyValue, displayName());
  assign(s_.interval, milliseconds, Property::Value);
  updateRunning();
}

bool Timer::running() const {
  return form().isLoaded() && !app().ended() && enabled() && s_.interval > 0;
}

void Timer::elapse() {
  // Checked again here, so a call that comes after the timer stopped raises nothing.
  if (!running() || designing()) return;
  if (Tick)
    app().raise([this] { Tick(); });
  else if (arrayEvents() && arrayEvents()->Tick)
    app().raise([this] { arrayEvents()->Tick(index()); });
}

void Timer::changed(Property property) {
  if (property == Property::Enabled) updateRunning();
}

void Timer::updateRunning() {
  bool now = !designing() && running();
  if (now == wasRunning_) return;
  // Stored before the call, so a nested update compares with the new state.
  wasRunning_ = now;
  app().services().timerChanged(*this);
}

void Timer::formLoaded() {
  updateRunning();
}
void Timer::formUnloaded() {
  updateRunning();
}

}  // namespace forms
