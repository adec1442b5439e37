// SPDX-License-Identifier: MIT
// A temporary folder per test and the output of helper programs, for the report tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/automation/AutomationError.h"
#include "support/FullDisk.h"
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

// Every file of the folder with its content.
inline std::map<std::string, std::string> filesIn(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

// The disk fills up after `bytes` of each file while `write` writes `file` (alone in its folder), once
// over an existing file and once as a new one: the old file stays as it was, no partial file is left,
// and the error is 75 with a description that names the file and holds `cause`.
inline void expectAFullDiskToKeepTheOldFile(const std::filesystem::path& file, rlim_t bytes,
                                            const std::string& cause, const std::function<void()>& write) {
  const std::map<std::string, std::string> old = {{file.filename().string(), std::string(2200, 'o')}};
  for (const bool existing : {true, false}) {
    SCOPED_TRACE(existing ? "replacing a file" : "a new file");
    std::filesystem::remove(file);
    if (existing) std::ofstream(file, std::ios::binary) << old.begin()->second;
    std::optional<automation::AutomationError> error;
    {
      testsupport::FullDisk full(bytes);
      try {
        write();
      } catch (const automation::AutomationError& e) {
        error = e;
      }
    }
    ASSERT_TRUE(error) << "no error raised";
    EXPECT_EQ(error->number(), automation::err::PathFileAccess);
    for (const std::string& part : {file.string(), cause})
      EXPECT_NE(error->description().find(part), std::string::npos) << error->description();
    using Files = std::map<std::string, std::string>;
    EXPECT_EQ(filesIn(file.parent_path()), existing ? old : Files());
  }
}

}  // namespace sheettest
