// SPDX-License-Identifier: MIT
// What the tests of the start menus share: a temporary program folder with the program's language and
// material databases and the menus' pictures, the module state of a new process, the window runtime's
// doubles, and fake calculators of the turning family registered in place of the real ones.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FakeHolemakingCalculator.h"
#include "FakeTurningCalculator.h"
#include "app/menus/frmMain.h"
#include "app/menus/frmMainDr.h"
#include "app/menus/frmMainTr.h"
#include "platform/forms/testing/FormsTest.h"
#include "support/TemporaryFolder.h"

namespace menustest {

namespace fs = std::filesystem;

class MenusTest : public forms::testing::FormsTest {
 protected:
  MenusTest();
  ~MenusTest() override;

  fs::path folder() const { return folder_; }
  std::string settingsText() const;
  void writeSettings(const std::string& text) const;
  // The material database of the program folder made from the program's schema and `contentSql`
  // (before the main window opens it).
  void useDatabase(const std::string& contentSql) const;
  // The value of a key of section "Settings" in the file ("" when it is missing).
  std::string setting(const std::string& key) const;

  // The stand-alone start as ShowMainForm runs it; with `intro` False the settings turn the
  // introduction off first.
  frmMain& startMainWindow(bool intro = false);
  // The holemaking choice window, opened with the main window's holemaking button.
  frmMainDr& openHolemakingChoice();
  // The turning choice window, opened with the main window's turning button.
  frmMainTr& openTurningChoice();
  frmMainTr& turningChoice() const;
  // The calculator that the last hand-over created.
  FakeTurningCalculator& calculator() const;

  // The program has ended (End).
  bool programEnded() const { return services.ended(); }
  // The prompts of the message boxes shown so far.
  std::vector<std::string> prompts() const;
  // Every fake calculator created, in order.
  std::vector<std::shared_ptr<FakeTurningCalculator>> created;
  std::vector<std::shared_ptr<FakeHolemakingCalculator>> createdHolemaking;

 private:
  testsupport::TemporaryFolder temp_{"menus-test"};
  fs::path folder_ = temp_.path();
};

}  // namespace menustest
