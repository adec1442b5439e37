// SPDX-License-Identifier: MIT
// How a host client makes sure an automation server runs.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace bus {

struct StartOptions {
  // Where the server program lies when the bus cannot start it by name; empty: activation only.
  std::filesystem::path programFolder;
  std::string programName;
  // How long the server may take to appear on the bus.
  std::chrono::milliseconds timeLimit{30000};
};

}  // namespace bus
