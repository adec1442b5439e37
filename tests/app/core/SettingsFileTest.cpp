// SPDX-License-Identifier: MIT
// The settings file as the program meets it: a write that fails is told once, a read-only file is kept,
// a linked file is written through, and a process killed while writing leaves the file whole.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <random>
#include <thread>

#include "CoreTest.h"
#include "app/core/modQuorix.h"
#include "platform/profile/IniDocument.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace modQuorix;
using coretest::CoreTest;
using forms::MsgResult;
namespace fs = std::filesystem;

// While it lives, no file of the process may grow beyond `bytes`: a disk that is full.
class FullDisk {
 public:
  // Keeps the limit and the signal handler as they were, so that the destructor can put both back.
  // Both belong to the whole process, so every thread is affected while the object lives.
  explicit FullDisk(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    // A write beyond the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write fails with EFBIG instead, and that gives the "File too large" the test
    // looks for.
    handler_ = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved_;
    // Only the soft limit is lowered. An unprivileged process cannot raise its hard limit again,
    // so lowering that too would keep the destructor from restoring the old state.
    small.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    // The handler comes back after the limit. The other way round, a write between the two calls
    // could still meet the small limit and end the process.
    std::signal(SIGXFSZ, handler_);
  }

 private:
  struct rlimit saved_ {};
  void (*handler_)(int) = nullptr;
};

class SettingsFileTest : public CoreTest {
 protected:
  // The base class is built first, so folder() can be used here. gIni is global, and pointing it
  // at this folder keeps the test body away from a path set earlier.
  SettingsFileTest() { gIni.CreateIni(folder()); }
};

TEST_F(SettingsFileTest, AFailedWriteIsToldOnceARun) {
  struct Case {
    const char* name;
    void (*spoil)(const fs::path& file);
    const char* reason;
  } cases[] = {
      {"a folder in the file's place", [](const fs::path& f) { fs::create_directory(f); }, "Is a directory"},
      {"a named pipe in the file's place", [](const fs::path& f) { ::mkfifo(f.c_str(), 0600); },
       "Not a regular file"},
      {"a full disk", [](const fs::path&) {}, "File too large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The message comes once a run, so each case must begin as a new run. CreateIni follows the
    // reset, so that gIni names the settings file again whatever the reset did to it.
    ResetModuleState();
    gIni.CreateIni(folder());
    fs::remove_all(settingsFile());
    // The line of semicolons brings the file to 2021 bytes, well above the 1000 bytes allowed
    // later, so writing the whole text anew cannot succeed. It must be written before the limit is
    // set.
    writeSettings("[Settings]\nLang=GER\n" + std::string(2000, ';') + "\n");
    // This case has an empty spoil function, because its fault is a limit that must hold during
    // the writes only, and the good file has to stay in place for the last check.
    const bool fullDisk = std::string(c.name) == "a full disk";
    if (!fullDisk) {
      fs::remove(settingsFile());
      c.spoil(settingsFile());
    }
    // The list of messages grows over the cases, so the check below compares with the count before
    // the writes.
    const size_t boxes = services.messages().size();
    services.answerMessageBox(MsgResult::OK);
    {
      // The limit ends with this block, before the checks run and the test framework writes any
      // output. Being optional, it is set in the full disk case alone.
      std::optional<FullDisk> disk;
      if (fullDisk) disk.emplace(1000);
      for (const char* key : {"Lang", "PicPath", "Metric"}) gIni.WriteFile("Settings", key, "x");
    }
    ASSERT_EQ(services.messages().size(), boxes + 1) << "one message for all writes";
    EXPECT_EQ(services.messages().back().prompt, "75\r\nThe settings cannot be saved in " +
                                                     settingsFile().string() + ": " + c.reason +
                                                     ". The program goes on; changed settings are not kept.");
    if (fullDisk) {
      // The first failed write was Lang=x. Reading GER shows that the file was neither cut short
      // nor partly overwritten.
      EXPECT_EQ(gIni.GetFile("Settings", "Lang", "ENG"), "GER") << "the old file is whole";
    }
  }
}

// Fault mended: a settings folder that could not be made was passed over, and the box told the missing
// folder that the write then met ("No such file or directory") instead of the cause.
TEST_F(SettingsFileTest, ASettingsFolderThatCannotBeMadeIsToldWithItsCause) {
  const fs::path settingsFolder = folder() / "config" / "COMQuorix";
  fs::create_directories(settingsFolder.parent_path());
  // The link points to a name that does not exist. Making the folder fails because the link
  // already holds the name (EEXIST), whereas opening a file through it would report a missing
  // folder (ENOENT). The test can thus tell which error reached the box.
  fs::create_symlink(settingsFolder.parent_path() / "gone", settingsFolder);
  gIni.setINIFile((settingsFolder / "COMQuorix.ini").string());
  services.answerMessageBox(MsgResult::OK);
  gIni.WriteFile("Settings", "Lang", "GER");
  ASSERT_EQ(services.messages().size(), 1u);
  EXPECT_EQ(services.messages().back().prompt, "75\r\nThe settings cannot be saved in " +
                                                   (settingsFolder / "COMQuorix.ini").string() + ": " +
                                                   std::make_error_code(std::errc::file_exists).message() +
                                                   ". The program goes on; changed settings are not kept.");
}

TEST_F(SettingsFileTest, AReadOnlyFileIsKeptWithoutAWord) {
  writeSettings("[Settings]\nLang=GER\n");
  // Replacing a file by renaming needs write permission on its folder only, so the mode of the
  // file would not stop such a write by itself. Hence the check on the exact text below.
  fs::permissions(settingsFile(), fs::perms::owner_read);
  gIni.WriteFile("Settings", "Lang", "FRE");
  gIni.WriteFile("Settings", "Metric", "False");
  EXPECT_EQ(gIni.GetFile("Settings", "Lang", "ENG"), "GER");
  EXPECT_EQ(settingsText(), "[Settings]\nLang=GER\n");
  EXPECT_TRUE(services.messages().empty());
}

TEST_F(SettingsFileTest, ALinkedFileKeepsReceivingTheSettings) {
  fs::create_directory(folder() / "dotfiles");
  std::ofstream(folder() / "dotfiles" / "quorix.ini") << "[Settings]\nLang=GER\n";
  // A relative link target is resolved from the folder that holds the link, not from the working
  // folder.
  fs::create_symlink("dotfiles/quorix.ini", settingsFile());
  gIni.WriteFile("Settings", "Lang", "FRE");
  gIni.WriteFile("Settings", "Metric", "False");
  // Both this and the text of the target are needed: a write that put a plain file in place of the
  // link would still read back well through gIni, but leave the target with the old text.
  EXPECT_TRUE(fs::is_symlink(settingsFile()));
  std::ifstream in(folder() / "dotfiles" / "quorix.ini");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "[Settings]\nLang=FRE\nMetric=False\n");
  EXPECT_TRUE(services.messages().empty());
}

// The calculator killed at random points while it writes its settings, again and again.
TEST(SettingsKillTest, AKilledWriteLeavesTheFileWholeAndOneTemporaryFileAtMost) {
  testsupport::TemporaryFolder folder("settings-kill");
  const fs::path file = folder / "COMQuorix.ini";
  const std::string writer = (fs::path(TEST_BINARY_FOLDER) / "settings_writer").string();
  // Large enough that a write takes a while, so that most kills land inside one.
  constexpr int Keys = 4000;
  const std::string value(100, 'v');
  {
    std::ofstream out(file);
    out << "[Settings]\n";
    // With 4000 keys of 100 characters each, the file comes to about 435,000 bytes.
    for (int i = 0; i < Keys; ++i) out << "Key" << i << "=" << value << "\n";
  }
  auto temporaryFiles = [&] {
    return std::count_if(
        fs::directory_iterator(folder.path()), fs::directory_iterator(),
        [](const auto& entry) { return entry.path().filename().string().starts_with(".COMQuorix.ini."); });
  };
  // Starts the writer as a process of its own and returns its id at once; the caller has to wait
  // for it. If exec fails, the child leaves by _exit, so that it does not run the exit handlers or
  // flush the buffers copied from the test process.
  auto run = [&](const char* mode) {
    pid_t child = ::fork();
    if (child == 0) {
      ::execl(writer.c_str(), writer.c_str(), folder.string().c_str(), mode, nullptr);
      ::_exit(127);
    }
    return child;
  };
  // The fixed seed repeats the same delays in each run; where a kill lands inside a write still
  // depends on the scheduler.
  std::mt19937 random(20240517);
  std::uniform_int_distribution<int> delay(1, 40);
  for (int kill = 0; kill < 60; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    const pid_t child = run("write");
    ASSERT_GT(child, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(delay(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A writer that ended before the kill would prove nothing about interrupted writes. The raw
    // status is printed: a failed exec, exit code 127, shows as 32512.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own: " << status;

    std::ifstream in(file);
    const profile::IniDocument document(std::string(std::istreambuf_iterator<char>(in), {}));
    // The step of 397 samples eleven keys, from Key0 to Key3970. The last key, Key3999, is checked
    // on its own because a file cut short loses its end first.
    for (int i = 0; i < Keys; i += 397)
      ASSERT_EQ(document.value("Settings", "Key" + std::to_string(i)), value);
    ASSERT_EQ(document.value("Settings", "Key" + std::to_string(Keys - 1)), value);
    // Checked after each kill, so leftovers of earlier writers may not pile up over the 60 rounds.
    ASSERT_LE(temporaryFiles(), 1);
  }
  // This process is not killed: it must end by itself with code 0 before the folder is counted.
  const pid_t start = run("start");
  int status = 0;
  ::waitpid(start, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(temporaryFiles(), 0) << "the next start removes what the killed writers left";
}

}  // namespace
