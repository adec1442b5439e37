// SPDX-License-Identifier: MIT
#include "app/core/WindowRegistry.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "platform/automation/AutomationError.h"

namespace modQuorix {

namespace {

// Window names, as every name of the runtime, without regard to case.
std::string key(std::string_view name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

std::map<std::string, WindowFactory>& factories() {
  static std::map<std::string, WindowFactory> registered;
  return registered;
}

}  // namespace

void RegisterWindow(std::string name, WindowFactory factory) {
  if (factory)
    factories()[key(name)] = std::move(factory);
  else
    factories().erase(key(name));
}

std::shared_ptr<forms::Form> CreateWindow(std::string_view name) {
  auto it = factories().find(key(name));
  if (it == factories().end())
    automation::raise(automation::err::CannotCreateObject, "COMQuorix",
                      "The calculator window " + std::string(name) + " is not part of this program");
  return it->second();
}

}  // namespace modQuorix
