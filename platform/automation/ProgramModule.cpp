// SPDX-License-Identifier: MIT
#include "platform/automation/ProgramModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <map>
#include <mutex>

#include "platform/automation/AutomationError.h"

namespace automation {
namespace {

// The folder of this library: the program folder of an installed program, and the build's program
// folder for tests and tools that run from folders of their own.
std::filesystem::path librariesFolder() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&programModuleEntry), &info) == 0 || !info.dli_fname) return {};
  return std::filesystem::path(info.dli_fname).parent_path();
}

[[noreturn]] void raiseNotLoaded(const std::string& what) {
  raise(err::DllLoadError, "programModuleEntry", "Error in loading a library of the program: " + what);
}

}  // namespace

void* programModuleEntry(const std::string& module, const char* symbol) {
  static std::map<std::string, void*> loaded;
  static std::mutex guard;
  std::lock_guard lock(guard);
  auto it = loaded.find(module);
  void* handle = it != loaded.end() ? it->second : nullptr;
  if (!handle) {
    static const std::filesystem::path folder = librariesFolder();
    const std::filesystem::path file = folder / ("lib" + module + ".so");
    handle = folder.is_absolute() ? dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL) : nullptr;
    if (!handle) {
      const char* why = dlerror();
      raiseNotLoaded(why ? why : file.string());
    }
    loaded.emplace(module, handle);
  }
  void* entry = dlsym(handle, symbol);
  if (!entry) raiseNotLoaded(module + " has no " + symbol);
  return entry;
}

}  // namespace automation
