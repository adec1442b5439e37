// SPDX-License-Identifier: MIT
#include "app/core/ProgramLifetime.h"

#include "platform/forms/Application.h"

namespace modQuorix {

// Ends the process in two steps once no window is loaded and no held count is above zero.
// endWhenIdle gives the names up and passes endUnlessBusyAgain to afterArrivedCalls; that second
// check either ends the process for good or takes the names back.
ProgramLifetime::ProgramLifetime(forms::Application& app, Ending ending)
    : app_(app), ending_(std::move(ending)) {
  app_.whenNoFormLoaded = [this] { endWhenIdle(); };
}

ProgramLifetime::ProgramLifetime(forms::Application& app, std::function<void()> endProcess)
    : ProgramLifetime(app, Ending{.releaseNames = [] {},
                                  .afterArrivedCalls = [](const std::function<void()>& then) { then(); },
                                  .takeNamesBack = [] {},
                                  .endProcess = std::move(endProcess)}) {}

ProgramLifetime::~ProgramLifetime() {
  app_.whenNoFormLoaded = nullptr;
}

void ProgramLifetime::setHeldInstances(const std::string& progId, int count) {
  held_[progId] = count;
  endWhenIdle();
}

bool ProgramLifetime::idle() const {
  if (!app_.forms().empty()) return false;
  // A count that fell to zero stays in the map, so the values are tested, not the map's size.
  for (const auto& [progId, count] : held_)
    if (count > 0) return false;
  return true;
}

void ProgramLifetime::endWhenIdle() {
  // While the names are away, the calls that arrived before decide: see endUnlessBusyAgain.
  if (ended_ || namesReleased_ || !idle()) return;
  // Set before the callbacks: afterArrivedCalls may run its function at once, and a flag set after
  // that would stay true and block every later ending.
  namesReleased_ = true;
  ending_.releaseNames();
  ending_.afterArrivedCalls([this] { endUnlessBusyAgain(); });
}

void ProgramLifetime::endUnlessBusyAgain() {
  namesReleased_ = false;
  if (idle()) {
    ended_ = true;
    ending_.endProcess();
  } else {
    ending_.takeNamesBack();
  }
}

}  // namespace modQuorix
