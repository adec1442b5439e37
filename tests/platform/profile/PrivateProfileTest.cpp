// SPDX-License-Identifier: MIT
// The private-profile functions on real files: defaults, whole values, refused line breaks, the write
// through a temporary file, and what stands in the file's place (a folder, a pipe, a read-only file, a
// link, a full disk).
#include "platform/profile/PrivateProfile.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/TemporaryFolder.h"

namespace profile {
namespace {
namespace fs = std::filesystem;
using Status = WriteResult::Status;

// Reads and writes single settings in real files and checks both the result and what is left on
// disk. Each test prepares what stands at file_, calls the profile functions on it, then compares
// the raw text, the permissions or the list of names in the folder. That list is how leftover
// temporary files show up. The later tests put obstacles in the way of the write, and the last two
// cover the removal of old temporary files.
class PrivateProfileTest : public ::testing::Test {
 protected:
  // Only the path is set; the file does not exist until a test makes it.
  void SetUp() override { file_ = folder_ / "COMQuorix.ini"; }

  // Truncates an existing file, and closes it at the end of the statement so that the next call
  // sees the whole text. Binary mode keeps line ends as given.
  void writeText(const std::string& text) { std::ofstream(file_, std::ios::binary) << text; }
  // The names in the folder, sorted.
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    // The iterator also returns names that start with a dot, so hidden temporary files are listed.
    // It does not go into subfolders, and its order is unspecified, hence the sort.
    for (const auto& entry : fs::directory_iterator(folder_))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  std::string readText() const {
    std::ifstream in(file_, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  testsupport::TemporaryFolder temp_{"profile-test"};
  // Members are initialised in the order of their declaration, so temp_ has to stand before this
  // one.
  fs::path folder_ = temp_.path();
  fs::path file_;
};

TEST_F(PrivateProfileTest, MissingFileGivesTheDefault) {
  EXPECT_EQ(getPrivateProfileString(file_, "Settings", "ShowIntro", "True"), "True");
  EXPECT_EQ(getPrivateProfileString("", "Settings", "ShowIntro", "True"), "True");
  // Reading a missing setting must not create the file.
  EXPECT_FALSE(fs::exists(file_));
}

TEST_F(PrivateProfileTest, WriteCreatesTheFileAndReadFindsIt) {
  ASSERT_EQ(writePrivateProfileString(file_, "Settings", "Metric", "False").status, Status::Written);
  ASSERT_EQ(writePrivateProfileString(file_, "Material", "QRG", "11.20").status, Status::Written);
  EXPECT_EQ(getPrivateProfileString(file_, "settings", "METRIC", "True"), "False");
  EXPECT_EQ(getPrivateProfileString(file_, "Material", "QRG", ""), "11.20");
  // The second write adds its section after a blank line and leaves the first section as it was.
  EXPECT_EQ(readText(), "[Settings]\nMetric=False\n\n[Material]\nQRG=11.20\n");
}

TEST_F(PrivateProfileTest, LongValuesRoundTripWhole) {
  // 5 + 250 + 13 = 268 characters, so a value cut at 255 would show.
  std::string path = "/srv/" + std::string(250, 'x') + "/Calculate.db";
  ASSERT_EQ(writePrivateProfileString(file_, "Settings", "DataDB", path).status, Status::Written);
  EXPECT_EQ(getPrivateProfileString(file_, "Settings", "DataDB", ""), path);
}

TEST_F(PrivateProfileTest, RefusedWritesLeaveTheFileAsItWas) {
  struct Case {
    const char* name;
    const char* section;
    const char* key;
    // Written as it stands, "ENG\nDataDB=/tmp/other.db" would become two lines and set a second
    // key, so a value with a line break has to be refused, not shortened.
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
    EXPECT_EQ(writePrivateProfileString(file_, c.section, c.key, c.value).status, Status::Refused);
    // Checked after each row, because the rows share one file and each needs it unchanged.
    EXPECT_EQ(readText(), before);
  }
  // An empty path names no file whose text could be compared, so it stands outside the table.
  EXPECT_EQ(writePrivateProfileString("", "Settings", "Lang", "ENG").status, Status::Refused);
}

TEST_F(PrivateProfileTest, WriteReplacesTheFileWholeThroughARename) {
  writeText("[Settings]\nLang=GER\n");
  // An open descriptor stays with the old file even after a rename has given its name to a new
  // one.
  int old = ::open(file_.c_str(), O_RDONLY);
  ASSERT_GE(old, 0);
  ASSERT_EQ(writePrivateProfileString(file_, "Settings", "Lang", "FRE").status, Status::Written);

  // The old file was never rewritten in place: whoever still holds it reads its whole old text.
  char buffer[64] = {};
  // Reads from offset 0 and leaves the last byte of the buffer as NUL.
  ssize_t length = ::pread(old, buffer, sizeof buffer - 1, 0);
  ::close(old);
  // pread returns -1 on failure; the test for a positive length turns that into an empty string
  // instead of a huge size.
  EXPECT_EQ(std::string(buffer, length > 0 ? static_cast<size_t>(length) : 0), "[Settings]\nLang=GER\n");
  EXPECT_EQ(readText(), "[Settings]\nLang=FRE\n");
  // No temporary file is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(PrivateProfileTest, WriteKeepsThePermissionsOfTheFile) {
  writeText("[Settings]\n");
  // Mode 0640. The file put in place by a rename brings its own mode, so the old one has to be
  // carried over to it.
  fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_EQ(writePrivateProfileString(file_, "Settings", "Lang", "FRE").status, Status::Written);
  EXPECT_EQ(fs::status(file_).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(PrivateProfileTest, WhatStandsInTheFilesPlaceIsNeitherReadNorReplaced) {
  struct Case {
    const char* name;
    // A plain function pointer is enough, since the lambdas capture nothing.
    void (*make)(const fs::path&);
    const char* reason;
  } cases[] = {
      {"a folder", [](const fs::path& f) { fs::create_directory(f); }, "Is a directory"},
      // Opening a named pipe would block until someone writes into it.
      {"a named pipe", [](const fs::path& f) { ::mkfifo(f.c_str(), 0600); }, "Not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the previous row made; remove_all accepts a missing path as well.
    fs::remove_all(file_);
    c.make(file_);
    // symlink_status looks at the entry itself and does not open it, so it cannot block on the
    // pipe.
    const fs::file_type type = fs::symlink_status(file_).type();
    EXPECT_EQ(getPrivateProfileString(file_, "Settings", "Lang", "ENG"), "ENG");
    const WriteResult result = writePrivateProfileString(file_, "Settings", "Lang", "FRE");
    EXPECT_EQ(result.status, Status::Failed);
    EXPECT_EQ(result.reason, c.reason);
    EXPECT_EQ(fs::symlink_status(file_).type(), type);
    // One name means that the entry is still there and that the failed write left no temporary
    // file.
    EXPECT_EQ(entries(), std::vector<std::string>{"COMQuorix.ini"});
  }
}

TEST_F(PrivateProfileTest, AReadOnlyFileIsKeptAsItIsAndStillRead) {
  writeText("[Settings]\nLang=GER\n");
  fs::permissions(file_, fs::perms::owner_read | fs::perms::group_read);
  // A rename needs write permission on the folder, not on the file, so it could replace a
  // read-only file. The refusal therefore has to come from the file's own mode, and it has a
  // status apart from Failed.
  EXPECT_EQ(writePrivateProfileString(file_, "Settings", "Lang", "FRE").status, Status::ReadOnly);
  EXPECT_EQ(readText(), "[Settings]\nLang=GER\n");
  EXPECT_EQ(getPrivateProfileString(file_, "Settings", "Lang", "ENG"), "GER");
  EXPECT_EQ(fs::status(file_).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::group_read);
  EXPECT_EQ(entries(), std::vector<std::string>{"COMQuorix.ini"});
}

TEST_F(PrivateProfileTest, ASymbolicLinkIsWrittenThroughToItsTarget) {
  struct Case {
    const char* name;
    fs::path link;    // what COMQuorix.ini points to
    fs::path target;  // the file that holds the settings in the end
    // False where the write itself has to create the target, so there is no earlier mode to
    // compare.
    bool targetExists;
  } cases[] = {
      {"relative link", "config/quorix.ini", "config/quorix.ini", true},
      {"absolute link", folder_ / "config/quorix.ini", "config/quorix.ini", true},
      {"link to a link", "config/latest.ini", "config/quorix.ini", true},
      {"link to a file not yet written", "config/new.ini", "config/new.ini", false},
  };
  fs::create_directory(folder_ / "config");
  // A relative link is read from the folder it lies in, so "quorix.ini" means config/quorix.ini.
  fs::create_symlink("quorix.ini", folder_ / "config/latest.ini");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the link and not its target; in the first row there is nothing to remove, which is
    // no error.
    fs::remove(file_);
    // Sets the language back to GER, or the FRE left by the previous row would make the checks
    // below pass without a write.
    std::ofstream(folder_ / "config/quorix.ini") << "; the user's own file\n[Settings]\nLang=GER\n";
    fs::permissions(folder_ / "config/quorix.ini", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(c.link, file_);

    ASSERT_EQ(writePrivateProfileString(file_, "Settings", "Lang", "FRE").status, Status::Written);
    EXPECT_TRUE(fs::is_symlink(file_)) << "the link stays a link";
    // The text of the link is compared, so a relative link must not come back as an absolute one.
    EXPECT_EQ(fs::read_symlink(file_), c.link);
    // Read from the target directly, then through the link: both have to show the new value.
    EXPECT_EQ(getPrivateProfileString(folder_ / c.target, "Settings", "Lang", "ENG"), "FRE");
    EXPECT_EQ(getPrivateProfileString(file_, "Settings", "Lang", "ENG"), "FRE");
    if (c.targetExists) {
      EXPECT_EQ(fs::status(folder_ / c.target).permissions() & fs::perms::all,
                fs::perms::owner_read | fs::perms::owner_write);
      EXPECT_EQ(getPrivateProfileString(folder_ / "config/quorix.ini", "Settings", "Lang", "ENG"), "FRE");
    }
    EXPECT_EQ(entries(), (std::vector<std::string>{"COMQuorix.ini", "config"}));
    // The last row needs this file to be missing before its write, and the others do not create
    // it.
    fs::remove(folder_ / "config/new.ini");
  }
}

// A disk that fills up during the write: the process may write no file beyond a few bytes.
TEST_F(PrivateProfileTest, AWriteThatRunsOutOfSpaceLeavesTheOldFileWhole) {
  // The text is 4019 bytes long, well over the limit of 1000 set below, so the new file cannot be
  // written whole.
  const std::string before = "[Settings]\nDataDB=" + std::string(4000, 'd') + "\n";
  writeText(before);
  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // The default action of SIGXFSZ ends the process. Ignored, it lets the write return an error
  // that the code can report.
  auto* previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  // Only the soft limit is lowered. An unprivileged process may raise it again up to the hard
  // limit, which the restore relies on.
  small.rlim_cur = 1000;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // The limit holds for the whole process, so it is lifted right after this call, before the
  // checks read files and print.
  const WriteResult result = writePrivateProfileString(file_, "Settings", "Lang", "FRE");
  ::setrlimit(RLIMIT_FSIZE, &saved);
  // Restored after the limit, so no write can meet the small limit with the default action in
  // force.
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_EQ(result.status, Status::Failed);
  EXPECT_EQ(result.reason, "File too large");
  // The old text is longer than the limit, so it would be lost if the write had truncated the file
  // first.
  EXPECT_EQ(readText(), before);
  EXPECT_EQ(entries(), std::vector<std::string>{"COMQuorix.ini"}) << "no temporary file stays";
}

TEST_F(PrivateProfileTest, StaleTemporaryFilesAreRemovedAtStart) {
  auto make = [&](const std::string& name, std::chrono::seconds age) {
    std::ofstream(folder_ / name) << "half a settings file";
    // Set after the stream has closed, since writing would move the time forward again.
    fs::last_write_time(folder_ / name, fs::file_time_type::clock::now() - age);
  };
  // The cutoff lies one minute back: files aged an hour or more fall before it, the one aged 0
  // after it.
  const auto start = fs::file_time_type::clock::now() - std::chrono::seconds(60);
  // Older than the cutoff too, yet kept: age alone does not make a file a leftover.
  make("COMQuorix.ini", std::chrono::hours(1));
  make(".COMQuorix.ini.saving", std::chrono::hours(1));
  make(".COMQuorix.ini.Ab12xY", std::chrono::hours(2));
  make(".COMQuorix.ini.k7QmZ0", std::chrono::seconds(0));  // a write of another process, still going on
  // Kept for its ending of seven characters; the two that are removed, "saving" and "Ab12xY", end
  // in six letters or digits. The next name has six characters but one is a dash, and the one
  // after belongs to another file.
  make(".COMQuorix.ini.backup1", std::chrono::hours(1));
  make(".COMQuorix.ini.ab-12x", std::chrono::hours(1));
  make(".other.ini.Ab12xY", std::chrono::hours(1));
  fs::create_directory(folder_ / ".COMQuorix.ini.folder");
  removeStaleTemporaryFiles(file_, start);
  EXPECT_EQ(entries(), (std::vector<std::string>{".COMQuorix.ini.ab-12x", ".COMQuorix.ini.backup1",
                                                 ".COMQuorix.ini.folder", ".COMQuorix.ini.k7QmZ0",
                                                 ".other.ini.Ab12xY", "COMQuorix.ini"}));
}

TEST_F(PrivateProfileTest, StaleTemporaryFilesBesideALinksTargetAreRemovedToo) {
  fs::create_directory(folder_ / "config");
  std::ofstream(folder_ / "config/quorix.ini") << "[Settings]\n";
  fs::create_symlink("config/quorix.ini", file_);
  // Named after the target and lying beside it, while the next one is named after the link and
  // lies beside the link. Both places have to be searched.
  std::ofstream(folder_ / "config/.quorix.ini.saving") << "[Sett";
  std::ofstream(folder_ / ".COMQuorix.ini.x1Y2z3") << "[Sett";
  // A cutoff ten seconds ahead makes files written just now count as old, without changing their
  // times.
  removeStaleTemporaryFiles(file_, fs::file_time_type::clock::now() + std::chrono::seconds(10));
  EXPECT_EQ(entries(), (std::vector<std::string>{"COMQuorix.ini", "config"}));
  // The settings file is also older than the cutoff, so it is its name that keeps it.
  EXPECT_TRUE(fs::exists(folder_ / "config/quorix.ini"));
  EXPECT_FALSE(fs::exists(folder_ / "config/.quorix.ini.saving"));
}

}  // namespace
}  // namespace profile
