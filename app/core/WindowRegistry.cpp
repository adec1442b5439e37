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
  // std::tolower is undefined for negative values, which a plain char can hold, hence the unsigned
  // char.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

struct Registration {
  std::string name;  // as registered
  WindowFactory factory;
};

// Built at the first call, so a registration during another source file's static initialisation
// finds the map ready.
std::map<std::string, Registration>& factories() {
  static std::map<std::string, Registration> registered;
  return registered;
}

}  // namespace

// Names differing only in case share one entry; the later registration replaces factory and
// spelling.
void RegisterWindow(std::string name, WindowFactory factory) {
  if (factory)
    factories()[key(name)] = {name, std::move(factory)};
  else
    factories().erase(key(name));
}

// find adds nothing for an unknown name, where operator[] would leave an entry with an empty
// factory.
std::shared_ptr<forms::Form> CreateWindow(std::string_view name) {
  auto it = factories().find(key(name));
  if (it == factories().end())
    automation::raise(automation::err::CannotCreateObject, "COMQuorix",
                      "The calculator window " + std::string(name) + " is not part of this program");
  return it->second.factory();
}

std::vector<std::string> RegisteredWindows() {
  std::vector<std::string> names;
  // The map iterates by lower-case key, which gives the alphabetical order.
  for (const auto& [key, registration] : factories()) names.push_back(registration.name);
  return names;
}

}  // namespace modQuorix
