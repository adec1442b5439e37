// SPDX-License-Identifier: MIT
// The calculator's module state as the program sets it at start, for tests and benchmarks that open its
// windows: settings in a folder of their own, the language and material databases of a program folder
// (or another material database), English.
#pragma once

#include <filesystem>

#include "support/TemporaryFolder.h"

namespace testsupport {

class ProgramSetup {
 public:
  explicit ProgramSetup(const std::filesystem::path& programFolder,
                        const std::filesystem::path& materialDatabase = {});
  ~ProgramSetup();  // the module state as a new process has it
  ProgramSetup(const ProgramSetup&) = delete;
  ProgramSetup& operator=(const ProgramSetup&) = delete;

  const std::filesystem::path& folder() const { return folder_.path(); }

 private:
  TemporaryFolder folder_{"quorix-program"};
};

}  // namespace testsupport
