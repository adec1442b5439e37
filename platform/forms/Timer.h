// SPDX-License-Identifier: MIT
// A timer: while its form is loaded, it is enabled and its interval is above 0, it raises its Timer
// event (the slot Tick) each interval.
#pragma once

#include "platform/forms/Control.h"

namespace forms {

struct TimerState {
  int interval = 0;
};

class Timer : public Designed<Control, TimerState> {
 public:
  Timer(Form& form, std::string name, ArraySlot slot = {});

  std::function<void()> Tick;  // the Timer event

  int interval() const;  // milliseconds; 0 stops the timer
  void setInterval(int milliseconds);
  bool running() const;
  // One interval has passed: raises Tick when the timer runs (the view's clock and tests call it).
  void elapse();

 protected:
  void formLoaded() override;
  void formUnloaded() override;

 private:
  void changed(Property property) override;
  void updateRunning();
  bool wasRunning_ = false;
};

}  // namespace forms
