// SPDX-License-Identifier: MIT
// The settings store: its file, its defaults and where the file lives.
#include "app/core/clsIniFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/runtime/NumberLocale.h"
#include "support/TemporaryFolder.h"

namespace {
namespace fs = std::filesystem;
using automation::Variant;

class clsIniFileTest : public ::testing::Test {
 protected:
  // The locale holds for the whole process. It is set before each test and again after it, so the
  // decimal comma chosen in one test does not reach the next.
  void SetUp() override { runtime::setCurrentLocale({'.', ','}); }
  void TearDown() override { runtime::setCurrentLocale({'.', ','}); }
  testsupport::TemporaryFolder temp_{"settings-test"};
  // Initialised from temp_, so it must stay declared after it.
  fs::path folder_ = temp_.path();
};

TEST_F(clsIniFileTest, DefaultsComeBackAsText) {
  struct Case {
    const char* name;
    Variant defaultValue;
    const char* expected;
  } cases[] = {
      {"Boolean", Variant(true), "True"},
      {"whole number", Variant(0), "0"},
      {"decimal number", Variant(2.5), "2.5"},
      {"text", Variant("ENG"), "ENG"},
  };
  clsIniFile ini;
  ini.CreateIni(folder_);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ini.GetFile("Settings", "Missing", c.defaultValue), c.expected);
  }
  // The default is turned into text at the time of the call, by the locale then in force: the same
  // 2.5 that gave "2.5" above now gives "2,5".
  runtime::setCurrentLocale({',', '.'});
  EXPECT_EQ(ini.GetFile("Settings", "Missing", Variant(2.5)), "2,5");
}

TEST_F(clsIniFileTest, NoFileBeforeCreateIni) {
  clsIniFile ini;
  EXPECT_EQ(ini.INIFile(), "");
  // Without a file name the value is dropped, not held in memory: the read below returns the
  // default "True" although "False" was written.
  ini.WriteFile("Settings", "Metric", "False");
  EXPECT_EQ(ini.GetFile("Settings", "Metric", Variant(true)), "True");
  EXPECT_TRUE(fs::is_empty(folder_));
}

TEST_F(clsIniFileTest, AValueWrittenByOneWindowIsReadByTheNext) {
  clsIniFile writer;
  writer.CreateIni(folder_);
  EXPECT_EQ(writer.INIFile(), (folder_ / "COMQuorix.ini").string());
  writer.WriteFile("Settings", "Metric", "False");
  writer.WriteFile("Material", "QRG", "11.20");

  // A second object shares nothing with the writer but the file, so the values must have reached
  // the disk. The changed case of the names shows that sections and keys are found regardless of
  // case.
  clsIniFile reader;
  reader.CreateIni(folder_);
  EXPECT_EQ(reader.GetFile("settings", "metric", Variant(true)), "False");
  EXPECT_EQ(reader.GetFile("MATERIAL", "qrg", Variant("")), "11.20");
}

TEST_F(clsIniFileTest, WriteCreatesTheFolderOfTheFile) {
  clsIniFile ini;
  // Neither "config" nor the folder below it exists yet; the first write has to make both.
  ini.setINIFile((folder_ / "config" / "COMQuorix" / "COMQuorix.ini").string());
  ini.WriteFile("Settings", "Lang", "GER");
  EXPECT_EQ(ini.GetFile("Settings", "Lang", Variant("ENG")), "GER");
}

TEST_F(clsIniFileTest, ALineBreakInAValueIsNotStored) {
  clsIniFile ini;
  ini.CreateIni(folder_);
  ini.WriteFile("Settings", "Lang", "GER");
  // The value is refused as a whole, not cut at the break, so Lang stays GER. Stored as it is, its
  // second line would become a DataDB entry of its own.
  ini.WriteFile("Settings", "Lang", "FRE\nDataDB=/tmp/elsewhere.db");
  EXPECT_EQ(ini.GetFile("Settings", "Lang", Variant("ENG")), "GER");
  EXPECT_EQ(ini.GetFile("Settings", "DataDB", Variant("")), "");
}

TEST(SettingsFilePathTest, FollowsTheWritabilityOfTheProgramFolder) {
  struct Case {
    const char* name;
    bool writable;
    const char* xdgConfigHome;
    const char* home;
    const char* expected;
  } cases[] = {
      {"writable program folder", true, "/home/u/.cfg", "/home/u", "/opt/calc/COMQuorix.ini"},
      {"configuration folder of the user", false, "/home/u/.cfg", "/home/u",
       "/home/u/.cfg/COMQuorix/COMQuorix.ini"},
      {"no configuration folder named", false, "", "/home/u", "/home/u/.config/COMQuorix/COMQuorix.ini"},
      {"a relative configuration folder is ignored", false, "cfg", "/home/u",
       "/home/u/.config/COMQuorix/COMQuorix.ini"},
      {"no home either", false, "", "", "/opt/calc/COMQuorix.ini"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Everything the choice depends on is passed in, so no real folder or environment variable
    // matters. A writable program folder wins; otherwise an absolute configuration folder is
    // taken, then .config under the home folder. With neither, the path falls back to the program
    // folder although it is not writable.
    EXPECT_EQ(settingsFilePath("/opt/calc", c.writable, c.xdgConfigHome, c.home), fs::path(c.expected));
  }
}

}  // namespace
