// SPDX-License-Identifier: MIT
// Creation of classes by programmatic identifier ("Library.Class") from component libraries
// lib<Library>.so in the program folder.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/automation/AutomationError.h"
#include "platform/automation/Object.h"

namespace automation {

// Loads lib<Library>.so from the program folder only (never a search path or the working directory),
// keeps it loaded, and asks its factory for the class. Raises 429 when the library or the class is
// missing or cannot be created.
std::shared_ptr<Object> createObject(std::string_view progId);

// createObject, then the object's typed interface I; 429 when the object does not offer it.
template <class I>
std::shared_ptr<I> createTyped(std::string_view progId) {
  auto object = std::dynamic_pointer_cast<I>(createObject(progId));
  if (!object) throw AutomationError(err::CannotCreateObject, std::string(progId));
  return object;
}

// The folder of the running executable.
std::filesystem::path programFolder();

// Tests point creation at another folder; an empty path restores the executable's folder.
void setProgramFolderForTests(const std::filesystem::path& folder);

}  // namespace automation
