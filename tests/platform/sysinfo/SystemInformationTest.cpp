// SPDX-License-Identifier: MIT
// Finding and starting a system-information program from the fixed list, in folders of the test's own.
#include "platform/sysinfo/SystemInformation.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Checks which program the search picks and whether starting it works, with small shell scripts in
// place of real programs. SetUp points the search at two empty folders, first and second, and a
// test fills them through writeProgram. A started script runs detached, so it reports back through
// a marker file under root, which waitForMarker polls. TearDown clears the search folders, a
// setting that outlives the fixture, and removes the files.
class SystemInformationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("sysinfo-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root / "first");
    fs::create_directories(root / "second");
    sysinfo::setSearchFoldersForTests({root / "first", root / "second"});
  }
  void TearDown() override {
    sysinfo::setSearchFoldersForTests({});
    fs::remove_all(root);
  }

  // A program that leaves a marker file holding its path and its number of arguments, when started.
  fs::path writeProgram(const fs::path& folder, const std::string& name, bool executable = true) {
    const fs::path file = folder / name;
    // The temporary stream closes at the end of this statement; Linux refuses to execute a file
    // that is still open for writing.
    std::ofstream(file) << "#!/bin/sh\necho \"$0 $#\" > '" << (root / "started").string() << "'\n";
    fs::permissions(file, executable ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
    return file;
  }

  std::string waitForMarker() {
    // The shell creates the marker empty before echo fills it, so existence alone is not enough.
    // Gives up after 2000 waits of 10 ms, about 20 seconds, and then returns an empty line that
    // fails the comparison.
    for (int i = 0; i < 2000 && !(fs::exists(root / "started") && fs::file_size(root / "started") > 0); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::string line;
    std::ifstream marker(root / "started");
    std::getline(marker, line);
    return line;
  }

  fs::path root;
};

TEST_F(SystemInformationTest, NothingFoundInEmptyFolders) {
  EXPECT_FALSE(sysinfo::findSystemInformationProgram());
  EXPECT_FALSE(sysinfo::startSystemInformation());
}

TEST_F(SystemInformationTest, TheListOrderDecidesBeforeTheFolderOrder) {
  const auto& programs = sysinfo::knownPrograms();
  ASSERT_GE(programs.size(), 2u);
  // The less preferred program sits in the earlier folder, so a search going folder by folder
  // would return this one.
  writeProgram(root / "first", programs[1]);
  const fs::path preferred = writeProgram(root / "second", programs[0]);
  EXPECT_EQ(sysinfo::findSystemInformationProgram(), preferred);
}

TEST_F(SystemInformationTest, FilesThatCannotRunAreSkipped) {
  const auto& programs = sysinfo::knownPrograms();
  writeProgram(root / "first", programs[0], false);
  // A directory normally has execute permission too, so a check of the permission bits alone would
  // accept it.
  fs::create_directories(root / "first" / programs[1]);
  const fs::path runnable = writeProgram(root / "second", programs[2]);
  EXPECT_EQ(sysinfo::findSystemInformationProgram(), runnable);
}

TEST_F(SystemInformationTest, StartsTheProgramWithoutArguments) {
  const fs::path program = writeProgram(root / "second", sysinfo::knownPrograms()[0]);
  ASSERT_TRUE(sysinfo::startSystemInformation());
  EXPECT_EQ(waitForMarker(), program.string() + " 0");
}

TEST_F(SystemInformationTest, AProgramThatCannotBeExecutedIsAFailure) {
  const fs::path broken = root / "first" / "broken";
  // Execute permission without a program's content: the failure shows up when the system tries to
  // run it.
  std::ofstream(broken) << "not a program";
  fs::permissions(broken, fs::perms::owner_all);
  EXPECT_FALSE(sysinfo::startDetached(broken));
  EXPECT_FALSE(sysinfo::startDetached(root / "missing"));
}

}  // namespace
