// SPDX-License-Identifier: MIT
#include "tests/app/calculators/support/CalculatorTest.h"

#include <sqlite3.h>

#include <ctime>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "app/core/Language.h"
#include "app/core/WindowRegistry.h"
#include "app/core/windows/frmPrint.h"
#include "platform/automation/CreateObject.h"
#include "platform/dao/Database.h"

namespace calculatortest {

namespace {

// Builds the surroundings a calculator window needs and takes them down again. The constructor
// links the program's files into a folder of the test's own, then resets and fills the module
// variables; a material database is added by a separate call before a window loads. Choice windows
// are registered through factories that the destructor removes. The remaining helpers drive a
// window or read back its settings, prints and messages, while runSql creates the database file
// and reports an SQL error as an exception.
void runSql(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK)
    throw std::runtime_error("cannot create " + file.string());
  char* message = nullptr;
  const int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
  // Copied before the message is freed, and thrown only after the database is closed.
  const std::string text = message ? message : "";
  sqlite3_free(message);
  sqlite3_close(db);
  if (code != SQLITE_OK) throw std::runtime_error(text);
}

std::string fileText(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

CalculatorTest::CalculatorTest(const std::string& area) {
  // The settings file is left out, because writing through a link would change the one that all
  // tests share.
  for (const auto& entry : fs::directory_iterator(PROGRAM_FOLDER_FOR_TESTS))
    if (entry.path().filename() != settingsFilePath(PROGRAM_FOLDER_FOR_TESTS).filename())
      fs::create_symlink(entry.path(), program_.path() / entry.path().filename());
  automation::setProgramFolderForTests(program_.path());
  app.setVersion({1, 6, 5});
  // Comes before the assignments below, which a later reset would wipe out.
  modQuorix::ResetModuleState();
  modQuorix::gIni.CreateIni(folder());
  modQuorix::gdbLang = dao::openDatabase(fs::path(PROGRAM_FOLDER_FOR_TESTS) / "Lang.db");
  modQuorix::gsLanguage = "ENG";
  modQuorix::gsArea = area;
  modQuorix::gsInfoIcon = (folder() / "Info.gif").string();
  // The length is given because the bytes contain zeros; without it the string would end at the
  // first one.
  std::ofstream(folder() / "Info.gif", std::ios::binary)
      << std::string("GIF89a\x10\x00\x10\x00\x80\x00\x00", 13);
}

CalculatorTest::~CalculatorTest() {
  // The registry outlives the fixture and its factories hold `this`, so they have to go before the
  // object does.
  for (const std::string& name : registered_) modQuorix::RegisterWindow(name, nullptr);
  modQuorix::ResetModuleState();
  automation::setProgramFolderForTests({});
}

void CalculatorTest::useDatabase(const std::string& contentSql) {
  const fs::path file = folder() / "Calculate.db";
  // The schema comes first, since the rows need its tables. runSql closes the file again before it
  // is opened as gdbData.
  runSql(file, fileText(fs::path(TEST_DATA_FOLDER) / "../../data/material/schema.sql") + contentSql);
  modQuorix::gsDataDB = file.string();
  modQuorix::gdbData = dao::openDatabase(file);
}

void CalculatorTest::useProgramDatabase() {
  modQuorix::gsDataDB = (fs::path(PROGRAM_FOLDER_FOR_TESTS) / "Calculate.db").string();
  modQuorix::gdbData = dao::openDatabase(modQuorix::gsDataDB);
}

void CalculatorTest::registerChoiceWindow(const std::string& name, HeaderTokens tokens) {
  registered_.push_back(name);
  modQuorix::RegisterWindow(name, [this, name, tokens] {
    choiceWindow = app.create<testsupport::ChoiceWindowStandIn>(name);
    choiceWindow->tokens = tokens;
    return choiceWindow;
  });
}

std::shared_ptr<testsupport::ChoiceWindowStandIn> CalculatorTest::installChoiceWindow(
    const std::string& name, std::shared_ptr<forms::Form>& reference, HeaderTokens tokens) {
  registerChoiceWindow(name, std::move(tokens));
  // Runs the factory registered just above, which also fills choiceWindow for the return value.
  reference = modQuorix::CreateWindow(name);
  return choiceWindow;
}

void CalculatorTest::dismiss(forms::Form& window) {
  // Cleared before the unload, which would otherwise act on flags left by the window's activation.
  modQuorix::gbQuitOnUnload = false;
  modQuorix::gbBackToMenu = false;
  window.unload();
}

void CalculatorTest::writeSetting(const std::string& section, const std::string& key,
                                  const std::string& value) const {
  modQuorix::gIni.WriteFile(section, key, value);
}

std::string CalculatorTest::setting(const std::string& section, const std::string& key) const {
  return modQuorix::gIni.GetFile(section, key, "");
}

sheet::SheetDocument CalculatorTest::printPreview(CalculatorForm& window) {
  sheet::SheetDocument shown;
  // The sheet is copied while the preview is still loaded, and the unload lets the click return.
  // If no preview opens, the result is an empty sheet.
  services.onModal("frmPrint", [&](forms::Form& form) {
    shown = dynamic_cast<frmPrint&>(form).sprDocument;
    form.unload();
  });
  window.mnuFilePrintPreview.click();
  return shown;
}

std::vector<std::string> CalculatorTest::lines(const std::string& text) {
  std::vector<std::string> all;
  std::size_t start = 0;
  // Each search starts behind the two characters of the last break, so two breaks in a row give an
  // empty line.
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    all.push_back(text.substr(start, end - start));
  // The rest is added even when empty: "a\r\n" gives "a" and "", and an empty text gives one empty
  // line.
  all.push_back(text.substr(start));
  return all;
}

std::string CalculatorTest::today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Room for the 10 characters of the date and the closing zero.
  char date[16];
  std::strftime(date, sizeof date, "%Y-%m-%d", &local);
  return date;
}

std::vector<std::string> CalculatorTest::prompts() const {
  std::vector<std::string> all;
  for (const auto& message : services.messages()) all.push_back(message.prompt);
  return all;
}

std::string CalculatorTest::text(int id) const {
  // The id is narrowed to 16 bits, so it must not exceed 32767.
  return modQuorix::GetText(static_cast<int16_t>(id));
}

}  // namespace calculatortest
