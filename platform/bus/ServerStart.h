// SPDX-License-Identifier: MIT
// What every host client does when the bus cannot start a server by its name: start the program
// itself and watch it until it owns the name. Each failure raises 429 with its reason.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/bus/StartOptions.h"

namespace bus {

// The bus itself cannot be reached.
[[noreturn]] void raiseBusUnreachable(const std::string& service, const std::string& busError);

// The bus cannot start the server and no program folder is given.
[[noreturn]] void raiseNoActivation(const std::string& service, const std::string& activationError);

// A started server program on its way to the bus.
class ServerStart {
 public:
  // Starts programFolder/programName (absolute path, no shell, no search path) in its own session,
  // working in its folder.
  ServerStart(const std::string& service, const StartOptions& options, const std::string& activationError);

  // Raises when the program has ended (or is left as a zombie) or the time limit has passed.
  void checkStillComing() const;

 private:
  std::string service_;
  std::filesystem::path program_;
  std::chrono::milliseconds timeLimit_;
  std::chrono::steady_clock::time_point deadline_;
  pid_t pid_ = 0;
};

}  // namespace bus
