// SPDX-License-Identifier: MIT
// What a component library exports: one factory that creates its classes by class name.
//
//   AUTOMATION_COMPONENT_LIBRARY({"Util", [] { return std::make_shared<Util>(); }}, ...)
#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/automation/Object.h"

namespace automation {

using ClassFactory = std::shared_ptr<Object> (*)();

struct CreatableClass {
  std::string_view name;
  ClassFactory create;
};

inline std::shared_ptr<Object> createFrom(const std::vector<CreatableClass>& classes, std::string_view name) {
  for (const auto& c : classes)
    if (equalsNoCase(c.name, name)) return c.create();
  return nullptr;
}

}  // namespace automation

// The entry point createObject looks for; returns 0 and fills *out when the class exists.
#define AUTOMATION_FACTORY_SYMBOL "automation_create_object"

#define AUTOMATION_COMPONENT_LIBRARY(...)                                                          \
  extern "C" __attribute__((visibility("default"))) int automation_create_object(                 \
      const char* className, std::shared_ptr<automation::Object>* out) {                          \
    static const std::vector<automation::CreatableClass> classes = {__VA_ARGS__};                  \
    *out = automation::createFrom(classes, className);                                             \
    return *out ? 0 : 1;                                                                           \
  }
