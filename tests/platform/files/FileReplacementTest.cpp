// SPDX-License-Identifier: MIT
// Writing a whole file through a temporary file: a write that fails, whichever way, leaves the old file
// as it was and nothing else behind; the reason names the cause.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "platform/files/FileReplacement.h"
#include "support/FullDisk.h"
#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;

// Writes files through writeWholeFile and writeWholeFileText in a temporary folder, then looks at
// the result, the reason, the file's text and the names left in the folder. writeWholeFile calls a
// writer with the path of a temporary file; the writer returns an empty string for success or the
// reason for its failure. The failures are a writer that reports one, a writer that throws, a disk
// limit, a folder in the file's place and a read-only file. fileText and namesIn read the state
// that the tests compare.
std::string fileText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A set, because a directory iterator gives entries in no fixed order. Comparing the whole set
// also reveals a temporary file left behind, whatever its name.
std::set<std::string> namesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// Writes half of the content by the temporary file's name, then fails as a full disk would.
std::string failingHalfWay(const fs::path& temporary) {
  // The unnamed stream closes at the end of this statement, so the 1000 bytes are written before
  // the failure is reported.
  std::ofstream(temporary, std::ios::binary) << std::string(1000, 'n');
  return "No space left on device";
}

// Old content is all 'o' and new content in the failing writers all 'n', and the lengths differ,
// so a partly overwritten file cannot pass for the old one.
const std::string OldContent = std::string(2200, 'o');

class FileReplacementTest : public ::testing::Test {
 protected:
  // The framework builds a new fixture for each test, so a test starts with its own folder and can
  // compare exact sets of names.
  testsupport::TemporaryFolder folder_{"file-replacement-test"};
};

TEST_F(FileReplacementTest, AFailedWriteLeavesTheOldFileAndNothingElse) {
  struct Case {
    const char* name;
    std::function<bool(const fs::path& file, std::string& reason)> write;
    std::string reason;  // a part of it
  } cases[] = {
      {"a writer that fails half-way",
       [](const fs::path& file, std::string& reason) {
         return files::writeWholeFile(file, failingHalfWay, reason);
       },
       "No space left"},
      {"a writer that raises half-way",
       [](const fs::path& file, std::string& reason) {
         // The exception has to come out of writeWholeFile. Catching it here turns it into the
         // false and the reason that the loop expects of the other cases; if it were swallowed
         // inside, "raised" would be missing.
         try {
           return files::writeWholeFile(
               file,
               [](const fs::path& temporary) -> std::string {
                 // The returned reason is ignored; the call is there to leave a half-written file
                 // behind before the throw, so that the cleanup has something to remove.
                 failingHalfWay(temporary);
                 throw std::runtime_error("content it cannot hold");
               },
               reason);
         } catch (const std::runtime_error&) {
           reason = "raised";
           return false;
         }
       },
       "raised"},
      {"a full disk",
       [](const fs::path& file, std::string& reason) {
         // The limit must be in place before the write and last through it, so the object is a
         // local of this lambda and ends with it.
         testsupport::FullDisk full(100);
         return files::writeWholeFileText(file, std::string(5000, 'n'), reason);
       },
       "File too large"},
  };
  for (const Case& c : cases) {
    // Without an old file, a failed write must not create one either.
    for (const bool existing : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (existing ? ", replacing a file" : ", a new file"));
      const fs::path file = folder_ / "report.xlsx";
      // Clears what an earlier round left; removing a file that does not exist is no error.
      fs::remove(file);
      if (existing) std::ofstream(file, std::ios::binary) << OldContent;
      // Taken once the old file is in place, so equal sets mean both that the old name is still
      // there and that no temporary file is.
      const auto before = namesIn(folder_.path());
      std::string reason;
      EXPECT_FALSE(c.write(file, reason));
      EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
      EXPECT_EQ(namesIn(folder_.path()), before);
      if (existing) {
        EXPECT_EQ(fileText(file), OldContent);
      }
    }
  }
}

// Root too cannot put a file in a folder's place: a failed rename that runs anywhere.
TEST_F(FileReplacementTest, AFolderInTheFilesPlaceStaysAndTheWriteFails) {
  const fs::path file = folder_ / "report.rtf";
  fs::create_directory(file);
  // With a file inside, the test can tell a folder left alone from one emptied or made anew.
  std::ofstream(file / "inside.txt") << "kept";
  std::string reason;
  EXPECT_FALSE(files::writeWholeFileText(file, "new", reason));
  EXPECT_EQ(reason, "Is a directory");
  // The new text could be written here and only putting it in place failed; the temporary file has
  // to go in that case too.
  EXPECT_EQ(namesIn(folder_.path()), std::set<std::string>{"report.rtf"});
  EXPECT_EQ(fileText(file / "inside.txt"), "kept");
}

TEST_F(FileReplacementTest, AWrittenFileTakesTheOldOnesPlaceWithItsPermissions) {
  const fs::path file = folder_ / "report.pdf";
  std::ofstream(file) << OldContent;
  // A newly created file gets its permissions from the process's umask. Setting them explicitly
  // here shows whether they are carried over to the replacement.
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  std::string reason;
  ASSERT_TRUE(files::writeWholeFile(
      file,
      [](const fs::path& temporary) {
        std::ofstream(temporary, std::ios::binary) << "new";
        return std::string();
      },
      reason))
      << reason;
  EXPECT_EQ(fileText(file), "new");
  // The mask keeps the read, write and execute bits and drops the set-id and sticky bits.
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(namesIn(folder_.path()), std::set<std::string>{"report.pdf"});
}

// A file the user keeps read-only is not replaced behind its protection.
TEST_F(FileReplacementTest, AReadOnlyFileIsNotReplaced) {
  const fs::path file = folder_ / "report.rtf";
  std::ofstream(file) << OldContent;
  // Renaming over a file needs write permission on the folder, not on the file, so the rename
  // alone would go through. The refusal needs a look at the old file's own permissions.
  fs::permissions(file, fs::perms::owner_read);
  std::string reason;
  EXPECT_FALSE(files::writeWholeFileText(file, "new", reason));
  EXPECT_EQ(reason, "Permission denied");
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fileText(file), OldContent);
}

}  // namespace
