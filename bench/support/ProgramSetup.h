// SPDX-License-Identifier: MIT
// What a benchmark needs of the calculator program: its module state on the program folder's
// databases (or on another material database) with its settings in a folder of its own, the turning
// window shown through the Qt view, and the resident memory of a process.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "app/calculators/turning/frmTurning.h"
#include "platform/forms/Application.h"
#include "platform/qtview/QtServices.h"
#include "platform/qtview/QtView.h"
#include "support/TemporaryFolder.h"

namespace bench {

namespace fs = std::filesystem;

// The program folder of this build: libraries, databases, pictures.
fs::path programFolder();

// Resident memory of a process (this one by default), in KiB; 0 when it cannot be read.
int64_t residentKiB(int pid = 0);

// Module state as the program sets it at start: settings, language and material databases, English.
class ProgramSetup {
 public:
  explicit ProgramSetup(const fs::path& materialDatabase = {});
  ~ProgramSetup();
  ProgramSetup(const ProgramSetup&) = delete;
  ProgramSetup& operator=(const ProgramSetup&) = delete;

  const fs::path& folder() const { return folder_.path(); }

 private:
  testsupport::TemporaryFolder folder_{"quorix-bench"};
};

// The turning window of general turning shown in the Qt view, as the turning choice window opens it;
// a QApplication must exist.
class ShownTurningWindow {
 public:
  explicit ShownTurningWindow(const fs::path& materialDatabase = {});
  ~ShownTurningWindow();

  frmTurning& window() { return *window_; }
  // Lets the view draw what the last action changed, as the event loop does after a user's input.
  void paint();

 private:
  forms::Application app_;
  qtview::QtView view_{app_};
  qtview::QtServices services_{view_};
  ProgramSetup setup_;
  std::shared_ptr<frmTurning> window_;
};

}  // namespace bench
