// SPDX-License-Identifier: MIT
#include "platform/automation/CreateObject.h"

#include <dlfcn.h>

#include <map>
#include <mutex>
#include <string>

#include "platform/automation/AutomationError.h"
#include "platform/automation/ComponentLibrary.h"

namespace automation {
namespace {

using FactoryFunction = int (*)(const char*, std::shared_ptr<Object>*);

// Returned by reference: setProgramFolderForTests writes through it, and programFolder reads it.
std::filesystem::path& folderOverride() {
  static std::filesystem::path folder;
  return folder;
}

// Libraries stay loaded for the life of the process: objects they created may outlive any caller.
FactoryFunction factoryOf(const std::filesystem::path& library) {
  static std::map<std::string, FactoryFunction> loaded;
  static std::mutex guard;
  // Held through lookup, load and insertion, so two threads cannot both load a library that is new
  // to the map.
  std::lock_guard lock(guard);
  auto it = loaded.find(library.string());
  if (it != loaded.end()) return it->second;
  if (!std::filesystem::exists(library)) return nullptr;
  // RTLD_LOCAL keeps the libraries' equally named entry points apart; RTLD_NOW makes an unresolved
  // function fail here, not at a later call.
  void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) return nullptr;
  auto factory = reinterpret_cast<FactoryFunction>(dlsym(handle, AUTOMATION_FACTORY_SYMBOL));
  // Only a found factory is remembered, so a failed attempt is made afresh next time.
  if (factory) loaded.emplace(library.string(), factory);
  return factory;
}

}  // namespace

std::filesystem::path programFolder() {
  // Tested on each call, ahead of the cached folder, so setting or clearing the override works at
  // any time.
  if (!folderOverride().empty()) return folderOverride();
  // The executable does not move while it runs: found once, not at every object created.
  static const std::filesystem::path folder = [] {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : exe.parent_path();
  }();
  return folder;
}

void setProgramFolderForTests(const std::filesystem::path& folder) { folderOverride() = folder; }

std::shared_ptr<Object> createObject(std::string_view progId) {
  std::string id(progId);
  size_t dot = id.find('.');
  // Split at the first dot: "A.B.C" means class "B.C" in libA.so. Slashes are refused because the
  // library name becomes part of a path.
  if (dot == std::string::npos || dot == 0 || dot + 1 == id.size() ||
      id.find_first_of("/\\") != std::string::npos)
    raise(err::CannotCreateObject, id);
  std::string library = "lib" + id.substr(0, dot) + ".so";
  FactoryFunction factory = factoryOf(programFolder() / library);
  std::shared_ptr<Object> object;
  // The order matters: a null factory must not be called, and object is filled only by that call.
  if (!factory || factory(id.substr(dot + 1).c_str(), &object) != 0 || !object) raise(err::CannotCreateObject, id);
  return object;
}

}  // namespace automation
