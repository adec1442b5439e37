// SPDX-License-Identifier: MIT
// The Postrel program started with a command file, as a calling script starts it: without a display, so
// that its messages go to standard error.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <cstdlib>

#include "PostrelTest.h"

namespace {

using namespace postreltest;
using namespace std::chrono_literals;

struct ProgramRun {
  // Stays -1 unless the command ended by an exit, so it cannot be taken for the 0 or 1 that the
  // tests expect.
  int status = -1;
  std::string errors;
  std::chrono::steady_clock::duration took{};
};

// Here Postrel runs as a process of its own. It finds the fake through the PATH it inherits from
// the test, and the test reads the fake's records once the program has ended.
class PostrelProgramTest : public ::testing::Test, protected PostrelFolder {
 protected:
  // Runs Postrel with these arguments and the current PATH, without DISPLAY and WAYLAND_DISPLAY, and
  // with a mail program's wait of half a second.
  ProgramRun postrel(const std::vector<std::string>& arguments) {
    std::string command = "/usr/bin/env -u DISPLAY -u WAYLAND_DISPLAY POSTREL_MAIL_WAIT_MS=500 " +
                          quoted(PROGRAM_FOLDER_FOR_TESTS "/Postrel");
    // The command line goes through a shell, so each argument is quoted to arrive as one, blanks
    // included.
    for (const std::string& argument : arguments) command += " " + quoted(argument);
    const fs::path errors = folder / "errors.txt";
    // The redirection empties the file first, so the errors read below belong to this run alone.
    command += " 2>" + quoted(errors.string());
    ProgramRun run;
    const auto start = std::chrono::steady_clock::now();
    const int status = std::system(command.c_str());
    run.took = std::chrono::steady_clock::now() - start;
    // std::system returns a wait status and not the exit code: on Linux an exit with 1 comes back
    // as 256, which WEXITSTATUS turns into 1 again.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(errors);
    run.errors.assign(std::istreambuf_iterator<char>(in), {});
    return run;
  }

  // Within single quotes the shell takes blanks, "$" and quotation marks literally. The text
  // itself must hold no "'", which would end the quoting.
  static std::string quoted(const std::string& text) { return "'" + text + "'"; }
};

TEST_F(PostrelProgramTest, EndsWithZeroWhenTheMailIsOpened) {
  const ProgramRun run = postrel({write("cmd.txt", commandFile()).string()});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(fake.lastArguments(), (std::vector<std::string>{"--utf8", CommandFileUri}));
}

TEST_F(PostrelProgramTest, EndsWithOneWhenNoMailIsOpened) {
  const std::string file = write("cmd.txt", commandFile()).string();
  // Matters to the first case alone; the other two stop at the path, before xdg-email is started.
  fake.write({4, "xdg-email: the mail program failed", 0});
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::string errors;
  } cases[] = {
      {"the mail program failed", {file}, "Postrel: Error: 4 xdg-email: the mail program failed\n"},
      // Fault mended: these two ended silently.
      {"a missing file",
       {(folder / "missing.txt").string()},
       "Postrel: File not found: " + (folder / "missing.txt").string() + "\n"},
      {"a quoted path", {"\"" + file + "\""}, "Postrel: File not found: \"" + file + "\"\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramRun run = postrel(c.arguments);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, c.errors);
  }
}

TEST_F(PostrelProgramTest, WithoutXdgEmailTheMailProgramIsNotInstalled) {
  const std::string file = write("cmd.txt", commandFile()).string();
  fs::create_directories(folder / "empty");
  // The run still works with this PATH, because env is named by its full path and std::system uses
  // /bin/sh.
  mail::testing::ScopedPath path((folder / "empty").string());
  const ProgramRun run = postrel({file});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.errors, "Postrel: No mail program is set up on this desktop!\n");
}

TEST_F(PostrelProgramTest, NeverHangsOnAMailProgramThatKeepsXdgEmailWaiting) {
  fake.write({0, "", 600});
  const ProgramRun run = postrel({write("cmd.txt", commandFile()).string()});
  // The wait ran out with no failure known, which counts as opened and gives 0.
  EXPECT_EQ(run.status, 0);
  EXPECT_LT(run.took, 5s) << "the test's wait of half a second, not the program's 10 s";
  EXPECT_TRUE(fake.running());
  fake.endLast();
}

TEST_F(PostrelProgramTest, TheWindowNeedsADisplay) {
  // Without arguments Postrel would show its window, and the helper has removed both display
  // variables.
  const ProgramRun run = postrel({});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.errors.find("needs a display"), std::string::npos) << run.errors;
  EXPECT_EQ(fake.calls(), 0);
}

}  // namespace
