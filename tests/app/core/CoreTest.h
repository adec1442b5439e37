// SPDX-License-Identifier: MIT
// What the tests of the application core share: a temporary program folder with its own settings
// file and database fixtures, the module state of a new process, and the window runtime's doubles.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/testing/FormsTest.h"
#include "support/TemporaryFolder.h"

namespace coretest {

namespace fs = std::filesystem;

// The two locales every number-dependent behaviour is tried in.
inline constexpr runtime::NumberLocale DecimalPoint{'.', ','};
inline constexpr runtime::NumberLocale DecimalComma{',', '.'};

// One row of the language fixture: a text id and its texts; a missing text is Null. The columns
// that a row does not name hold the English text followed by the code ("Milling SWE").
struct TextRow {
  int id = 0;
  std::optional<std::string> ENG;
  std::optional<std::string> GER;
  std::optional<std::string> FRE;
};

// The texts most tests use.
std::vector<TextRow> standardTexts();

// A language database with table tblContentMatrix (ElementID = id + 1500, one column per code).
void writeLanguageDatabase(const fs::path& file, const std::vector<TextRow>& rows);
// A material database with the tables the program requires, empty: enough to be opened.
void writeMaterialDatabase(const fs::path& file);

class CoreTest : public forms::testing::FormsTest {
 protected:
  CoreTest();
  ~CoreTest() override;

  fs::path folder() const { return folder_; }
  fs::path settingsFile() const { return folder_ / "COMQuorix.ini"; }
  std::string settingsText() const;
  void writeSettings(const std::string& text) const;
  // Both databases in the program folder, under the default names.
  void installDatabases(const std::vector<TextRow>& rows = standardTexts()) const;
  // The language database open in gdbLang, in the given language, without any settings.
  void openLanguage(const std::string& language, const std::vector<TextRow>& rows = standardTexts());
  // The message boxes shown so far, as their prompts.
  std::vector<std::string> prompts() const;

 private:
  testsupport::TemporaryFolder temp_{"app-core-test"};
  fs::path folder_ = temp_.path();
};

}  // namespace coretest
