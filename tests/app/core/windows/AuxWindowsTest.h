// SPDX-License-Identifier: MIT
// What the tests of the auxiliary windows share: the core's temporary program folder and module state,
// the language database of the program, a material database built from the program's schema with the
// rows a test gives, and a calculator window that opened the auxiliary window.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "FakeCalculator.h"
#include "tests/app/core/CoreTest.h"

namespace auxtest {

namespace fs = std::filesystem;

class AuxWindowsTest : public coretest::CoreTest {
 protected:
  AuxWindowsTest();

  // Calculate.db in the program folder: the program's schema and then `content` (SQL statements);
  // gsDataDB names it and gdbData holds it open.
  void materialDatabase(const std::string& content);
  // The shown calculator window that opens the auxiliary windows; its group list holds `groups`.
  FakeCalculator& openCalculator(const std::vector<std::string>& groups = {});
  // A picture file of the given size in pixels (only what a picture's size is read from).
  void writePicture(const fs::path& file, int widthPixels, int heightPixels) const;
  std::string fileText(const fs::path& file) const;

  std::shared_ptr<FakeCalculator> calculator;
};

}  // namespace auxtest
