// SPDX-License-Identifier: MIT
#include "MenusTest.h"

#include <sqlite3.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "app/core/ProgramLife.h"
#include "app/core/WindowRegistry.h"
#include "app/core/modQuorix.h"
#include "app/menus/StartMenus.h"
#include "platform/automation/CreateObject.h"
#include "platform/forms/Application.h"

namespace menustest {

// Sets up a private program folder of copies and points the program at it, so that settings and
// databases changed by a test stay out of the real folder. The module state is reset first because
// earlier tests in the same process share those globals. The registered factories then hand out
// fakes and also keep them in created or createdHolemaking, where a test can inspect them.
MenusTest::MenusTest() {
  const fs::path program = PROGRAM_FOLDER_FOR_TESTS;
  fs::copy_file(program / "Lang.db", folder_ / "Lang.db");
  fs::copy_file(program / "Calculate.db", folder_ / "Calculate.db");
  fs::copy(program / "menus", folder_ / "menus");
  fs::copy_file(program / "InfoIcon.ico", folder_ / "InfoIcon.ico");
  modQuorix::ResetModuleState();
  automation::setProgramFolderForTests(folder_);
  app.setTitle(modQuorix::ProgramTitle);
  InstallStartMenus();
  for (TurningCalculator kind : {TurningCalculator::Turning, TurningCalculator::PartGroov}) {
    modQuorix::RegisterWindow(windowName(kind), [this, kind] {
      auto window = forms::Application::current().create<FakeTurningCalculator>(kind);
      created.push_back(window);
      return window;
    });
  }
  for (HolemakingWindow kind :
       {HolemakingWindow::Drilling, HolemakingWindow::BoringFine, HolemakingWindow::BoringRough}) {
    modQuorix::RegisterWindow(HolemakingWindowName(kind), [this, kind] {
      auto window = forms::Application::current().create<FakeHolemakingCalculator>(kind);
      createdHolemaking.push_back(window);
      return window;
    });
  }
  modQuorix::RegisterWindow(windowName(TurningCalculator::Threading), [this] {
    auto window = forms::Application::current().create<FakeThreadingCalculator>();
    created.push_back(window);
    return window;
  });
}

MenusTest::~MenusTest() {
  // The factories capture this fixture, so they must be removed before it is gone; a later window
  // request would otherwise call into a destroyed object.
  for (const char* name : {"frmTurning", "frmPartGroov", "frmThreading", "frmMainTr", "frmMainDr", "frmDrilling",
                           "frmBoringFine", "frmBoringRough"})
    modQuorix::RegisterWindow(name, nullptr);
  modQuorix::SetMainFormFactory(nullptr);
  modQuorix::ResetModuleState();
  automation::setProgramFolderForTests({});
}

std::string MenusTest::settingsText() const {
  // When the file does not exist yet, the stream reads nothing and the result is an empty string,
  // not an error.
  std::ifstream in(folder_ / "COMQuorix.ini");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void MenusTest::writeSettings(const std::string& text) const {
  // Replaces the whole file. The temporary stream closes at the end of the statement, so the text
  // is on disk before the program reads it.
  std::ofstream(folder_ / "COMQuorix.ini") << text;
}

void MenusTest::useDatabase(const std::string& contentSql) const {
  const fs::path file = folder_ / "Calculate.db";
  // The copied database has to go first, or the schema would run on top of its existing tables.
  fs::remove(file);
  std::ifstream schemaFile(fs::path(TEST_DATA_FOLDER) / "../../data/material/schema.sql");
  std::stringstream sql;
  sql << schemaFile.rdbuf() << contentSql;
  sqlite3* db = nullptr;
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK)
    throw std::runtime_error("cannot create " + file.string());
  char* message = nullptr;
  const int code = sqlite3_exec(db, sql.str().c_str(), nullptr, nullptr, &message);
  // The message is copied before it is freed, and the database is closed before the throw below,
  // so a failing script leaves no open handle.
  const std::string text = message ? message : "";
  sqlite3_free(message);
  sqlite3_close(db);
  if (code != SQLITE_OK) throw std::runtime_error(text);
}

std::string MenusTest::setting(const std::string& key) const {
  std::istringstream lines(settingsText());
  // Only a match at the start of the line counts, and the "=" keeps a key from matching a longer
  // one. "Lang" finds "Lang=GER" and returns the text from position 5, "GER". The section is not
  // checked, and the first match wins.
  for (std::string line; std::getline(lines, line);)
    if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
  return {};
}

frmMain& MenusTest::startMainWindow(bool intro) {
  // An existing file is left alone, so a test that writes its own settings must include
  // ShowIntro=False.
  if (!intro && !fs::exists(folder_ / "COMQuorix.ini")) writeSettings("[Settings]\nShowIntro=False\n");
  modQuorix::gbQuitOnUnload = true;
  modQuorix::StartMainMenu();
  return dynamic_cast<frmMain&>(*modQuorix::gfrmMain);
}

frmMainDr& MenusTest::openHolemakingChoice() {
  // Needs a started main window, since gfrmMain is dereferenced; a window of another type would
  // throw std::bad_cast.
  dynamic_cast<frmMain&>(*modQuorix::gfrmMain).cmdDrilling.click();
  return dynamic_cast<frmMainDr&>(*modQuorix::gfrmMainDr);
}

frmMainTr& MenusTest::openTurningChoice() {
  dynamic_cast<frmMain&>(*modQuorix::gfrmMain).cmdTurning.click();
  return turningChoice();
}

frmMainTr& MenusTest::turningChoice() const {
  return dynamic_cast<frmMainTr&>(*modQuorix::gfrmMainTr);
}

FakeTurningCalculator& MenusTest::calculator() const {
  // Usable only after a hand-over has set gfrmTurningFamily.
  return dynamic_cast<FakeTurningCalculator&>(*modQuorix::gfrmTurningFamily);
}

std::vector<std::string> MenusTest::prompts() const {
  std::vector<std::string> out;
  for (const auto& message : services.messages()) out.push_back(message.prompt);
  return out;
}

}  // namespace menustest
