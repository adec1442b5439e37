// SPDX-License-Identifier: MIT
#include "app/core/ProgramLifetime.h"

#include "platform/forms/Application.h"

namespace modQuorix {

ProgramLifetime::ProgramLifetime(forms::Application& app, std::function<void()> endProcess)
    : app_(app), endProcess_(std::move(endProcess)) {
  app_.whenNoFormLoaded = [this] { endWhenIdle(); };
}

ProgramLifetime::~ProgramLifetime() {
  app_.whenNoFormLoaded = nullptr;
}

void ProgramLifetime::setHeldInstances(const std::string& progId, int count) {
  held_[progId] = count;
  endWhenIdle();
}

bool ProgramLifetime::idle() const {
  if (!app_.forms().empty()) return false;
  for (const auto& [progId, count] : held_)
    if (count > 0) return false;
  return true;
}

void ProgramLifetime::endWhenIdle() {
  if (ended_ || !idle()) return;
  ended_ = true;
  endProcess_();
}

}  // namespace modQuorix
