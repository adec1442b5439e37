// SPDX-License-Identifier: MIT
// What the tests of Postrel share: a folder of their own, a fake xdg-email first on PATH, and command
// files written into the folder.
#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/mail/testing/FakeXdgEmail.h"
#include "support/TemporaryFolder.h"

namespace postreltest {

namespace fs = std::filesystem;

// A command file for a.b@example.com with a subject, two body lines and, when given, an attachment.
inline std::string commandFile(const std::string& attachment = {}) {
  std::string text =
      "[ADDRESS]\r\na.b@example.com\r\n[SUBJECT]\r\nCutting data\r\n[BODY]\r\nHello,\r\nsee below.\r\n";
  if (!attachment.empty()) text += "[ATTACHMENT]\r\n" + attachment + "\r\n";
  return text;
}

inline constexpr const char* CommandFileUri =
    "mailto:a.b@example.com?subject=Cutting%20data&body=Hello%2C%0D%0Asee%20below.%0D%0A";

class PostrelFolder {
 public:
  // Writes a file (folders created) and returns its path.
  fs::path write(const fs::path& name, const std::string& content) {
    const fs::path file = folder / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
  }

  testsupport::TemporaryFolder folder{"postrel-test"};
  mail::testing::FakeXdgEmail fake{folder / "bin"};
};

}  // namespace postreltest
