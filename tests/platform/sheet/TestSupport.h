// SPDX-License-Identifier: MIT
// A temporary folder per test and the output of helper programs, for the report tests.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "support/TemporaryFolder.h"

namespace sheettest {

// Created empty, removed with everything in it.
class TempFolder : public testsupport::TemporaryFolder {
 public:
  TempFolder() : TemporaryFolder("report-test") {}
};

// Standard output and error of a shell command line; throws when it does not end with status 0.
inline std::string commandOutput(const std::string& command) {
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot start " + command);
  std::string output;
  char buffer[4096];
  while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  if (pclose(pipe) != 0) throw std::runtime_error(command + " failed:\n" + output);
  return output;
}

}  // namespace sheettest
