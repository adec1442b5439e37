// SPDX-License-Identifier: MIT
// The private-profile functions on real files: defaults, whole values, refused line breaks and the
// write through a temporary file.
#include "platform/profile/PrivateProfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TemporaryFolder.h"

namespace profile {
namespace {
namespace fs = std::filesystem;

class PrivateProfileTest : public ::testing::Test {
 protected:
  void SetUp() override { file_ = folder_ / "COMQuorix.ini"; }

  void writeText(const std::string& text) { std::ofstream(file_, std::ios::binary) << text; }
  std::string readText() const {
    std::ifstream in(file_, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  testsupport::TemporaryFolder temp_{"profile-test"};
  fs::path folder_ = temp_.path();
  fs::path file_;
};

TEST_F(PrivateProfileTest, MissingFileGivesTheDefault) {
  EXPECT_EQ(getPrivateProfileString(file_, "Settings", "ShowIntro", "True"), "True");
  EXPECT_EQ(getPrivateProfileString("", "Settings", "ShowIntro", "True"), "True");
  EXPECT_FALSE(fs::exists(file_));
}

TEST_F(PrivateProfileTest, WriteCreatesTheFileAndReadFindsIt) {
  ASSERT_TRUE(writePrivateProfileString(file_, "Settings", "Metric", "False"));
  ASSERT_TRUE(writePrivateProfileString(file_, "Material", "QRG", "11.20"));
  EXPECT_EQ(getPrivateProfileString(file_, "settings", "METRIC", "True"), "False");
  EXPECT_EQ(getPrivateProfileString(file_, "Material", "QRG", ""), "11.20");
  EXPECT_EQ(readText(), "[Settings]\nMetric=False\n\n[Material]\nQRG=11.20\n");
}

TEST_F(PrivateProfileTest, LongValuesRoundTripWhole) {
  std::string path = "/srv/" + std::string(250, 'x') + "/Calculate.db";
  ASSERT_TRUE(writePrivateProfileString(file_, "Settings", "DataDB", path));
  EXPECT_EQ(getPrivateProfileString(file_, "Settings", "DataDB", ""), path);
}

TEST_F(PrivateProfileTest, RefusedWritesLeaveTheFileAsItWas) {
  struct Case {
    const char* name;
    const char* section;
    const char* key;
    const char* value;
  } cases[] = {
      {"line break in the value", "Settings", "Lang", "ENG\nDataDB=/tmp/other.db"},
      {"carriage return in the value", "Settings", "Lang", "ENG\rDataDB=/tmp/other.db"},
      {"line break in the key", "Settings", "Lang\n[Other]", "ENG"},
      {"line break in the section", "Settings]\n[Other", "Lang", "ENG"},
      {"empty key", "Settings", "", "ENG"},
      {"empty section", "", "Lang", "ENG"},
  };
  const std::string before = "[Settings]\nLang=GER\n";
  writeText(before);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(writePrivateProfileString(file_, c.section, c.key, c.value));
    EXPECT_EQ(readText(), before);
  }
  EXPECT_FALSE(writePrivateProfileString("", "Settings", "Lang", "ENG"));
}

TEST_F(PrivateProfileTest, WriteReplacesTheFileWholeThroughARename) {
  writeText("[Settings]\nLang=GER\n");
  int old = ::open(file_.c_str(), O_RDONLY);
  ASSERT_GE(old, 0);
  ASSERT_TRUE(writePrivateProfileString(file_, "Settings", "Lang", "FRE"));

  // The old file was never rewritten in place: whoever still holds it reads its whole old text.
  char buffer[64] = {};
  ssize_t length = ::pread(old, buffer, sizeof buffer - 1, 0);
  ::close(old);
  EXPECT_EQ(std::string(buffer, length > 0 ? static_cast<size_t>(length) : 0), "[Settings]\nLang=GER\n");
  EXPECT_EQ(readText(), "[Settings]\nLang=FRE\n");
  // No temporary file is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(PrivateProfileTest, WriteKeepsThePermissionsOfTheFile) {
  writeText("[Settings]\n");
  fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(writePrivateProfileString(file_, "Settings", "Lang", "FRE"));
  EXPECT_EQ(fs::status(file_).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(PrivateProfileTest, AFolderInPlaceOfTheFileIsNeitherReadNorReplaced) {
  fs::create_directory(file_);
  EXPECT_EQ(getPrivateProfileString(file_, "Settings", "Lang", "ENG"), "ENG");
  EXPECT_FALSE(writePrivateProfileString(file_, "Settings", "Lang", "FRE"));
  EXPECT_TRUE(fs::is_directory(file_));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace profile
