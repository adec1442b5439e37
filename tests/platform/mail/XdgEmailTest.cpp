// SPDX-License-Identifier: MIT
// Starting xdg-email: the argument vector, what its exit statuses mean, and no long wait on a mail
// program that keeps it running. A fake xdg-email first on PATH stands in for the real one.
#include "platform/mail/XdgEmail.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "platform/mail/testing/FakeXdgEmail.h"
#include "support/TemporaryFolder.h"

namespace {

using mail::MailOutcome;
using mail::testing::FakeBehaviour;
using mail::testing::FakeXdgEmail;
using Strings = std::vector<std::string>;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Runs mail::openMail against a fake xdg-email and checks the arguments it receives, the outcome
// read from its exit status, and the return while it is still running. Each test sets up its files
// in the fixture's folder, and most put the fake in its bin subfolder before opening a mail. The
// fake records its arguments, calls and process id, which the tests compare with the MailLaunch
// they get back. Two tests go without a working fake: one finds no program at all, the other finds
// a file that cannot be run.
class XdgEmailTest : public ::testing::Test {
 protected:
  testsupport::TemporaryFolder folder{"mail-test"};
};

TEST_F(XdgEmailTest, PassesTheUriAndTheAttachmentAsSeparateArguments) {
  FakeXdgEmail fake(folder / "bin");
  // The blanks in the name show that the path travels as one argument and is not split by a shell.
  const fs::path report = folder / "report with blanks.xlsx";
  // The unnamed stream closes at the end of the statement, so the file is complete before it is
  // resolved.
  std::ofstream(report) << "x";
  // std::get throws if resolve returned its other alternative, which ends the test here.
  const auto attachment = std::get<mail::Attachment>(mail::Attachment::resolve(report));
  struct Case {
    const char* name;
    mail::MailRequest request;
    Strings arguments;
  } cases[] = {
      {"no attachment",
       {*mail::parseRecipients("a@b.c"), "x", "", std::nullopt},
       {"--utf8", "mailto:a@b.c?subject=x"}},
      {"an attachment",
       {{}, "", "", attachment},
       {"--utf8", "--attach", fs::canonical(report).string(), "mailto:"}},
      {"several recipients",
       {*mail::parseRecipients("a@b.c; d@e.f"), "", "", std::nullopt},
       {"--utf8", "mailto:a@b.c,d@e.f"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(mail::xdgEmailArguments(c.request), c.arguments);
    EXPECT_EQ(mail::openMail(c.request).outcome, MailOutcome::Opened);
    // The line before the launch checks the list as built; this one checks what arrived in the
    // started process.
    EXPECT_EQ(fake.lastArguments(), c.arguments);
  }
  // Building the argument list starts nothing, so three rows make three calls.
  EXPECT_EQ(fake.calls(), 3);
}

TEST_F(XdgEmailTest, ARelativeAttachmentIsPassedAbsolute) {
  std::ofstream(folder / "-r.txt") << "x";
  const fs::path saved = fs::current_path();
  // The relative name is resolved against the current folder, which belongs to the whole process.
  // It is set back before the first ASSERT, because a failing ASSERT leaves the test at once.
  fs::current_path(folder.path());
  const auto resolved = mail::Attachment::resolve("-r.txt");
  fs::current_path(saved);
  ASSERT_TRUE(std::holds_alternative<mail::Attachment>(resolved));
  const Strings arguments = mail::xdgEmailArguments({{}, "", "", std::get<mail::Attachment>(resolved)});
  // The four are --utf8, --attach, the path and the URI; the check guards the index below.
  ASSERT_EQ(arguments.size(), 4u);
  // An absolute path starts with a slash, so a file named "-r.txt" cannot be taken for an option.
  EXPECT_EQ(arguments[2], fs::canonical(folder / "-r.txt").string());
}

TEST_F(XdgEmailTest, TellsWhatTheExitStatusMeans) {
  struct Case {
    const char* name;
    // The first value is the exit status and the second the text the fake prints. The third is 0
    // in these rows, and the launch is expected to see the fake end.
    FakeBehaviour fake;
    MailOutcome outcome;
    int status;
    // A failure takes the first line of the fake's text, or a sentence chosen by the status if
    // there is none. With status 3 it stays empty even though the fake printed something.
    const char* description;
  } cases[] = {
      {"opened", {0, "", 0}, MailOutcome::Opened, 0, ""},
      {"no method for mailto:",
       {3, "xdg-email: no method available for opening mailto:", 0},
       MailOutcome::NoMailProgram,
       3,
       ""},
      {"failed, with its own words",
       {4, "xdg-email: the mail program failed\nsecond line", 0},
       MailOutcome::Failed,
       4,
       "xdg-email: the mail program failed"},
      {"failed, silent", {4, "", 0}, MailOutcome::Failed, 4, "The mail program could not open the mail."},
      {"a file it cannot read",
       {5, "", 0},
       MailOutcome::Failed,
       5,
       "No permission to read a file passed to xdg-email."},
      {"a status it does not document", {9, "", 0}, MailOutcome::Failed, 9, "xdg-email ended with status 9."},
  };
  FakeXdgEmail fake(folder / "bin");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake.write(c.fake);
    const mail::MailLaunch launch = mail::openMail({});
    EXPECT_EQ(launch.outcome, c.outcome);
    EXPECT_EQ(launch.status, c.status);
    EXPECT_EQ(launch.description, c.description);
    EXPECT_FALSE(launch.stillRunning);
  }
}

TEST_F(XdgEmailTest, WithoutXdgEmailOnPathThereIsNoMailProgram) {
  fs::create_directories(folder / "empty");
  // With an empty folder as PATH, an xdg-email installed on the machine is not found either.
  mail::testing::ScopedPath path((folder / "empty").string());
  const mail::MailLaunch launch = mail::openMail({});
  EXPECT_EQ(launch.outcome, MailOutcome::NoMailProgram);
}

TEST_F(XdgEmailTest, AnXdgEmailThatCannotRunIsAFailure) {
  FakeXdgEmail fake(folder / "bin");
  // Not the permissions (they do not stop root): a file that is no program fails for everyone.
  std::ofstream(folder / "bin" / "xdg-email", std::ios::trunc) << "\x7f"
                                                                  "ELF not a program";
  // The execute permission is set so that the start fails on the content of the file, not on its
  // mode.
  fs::permissions(folder / "bin" / "xdg-email", fs::perms::owner_all);
  const mail::MailLaunch launch = mail::openMail({});
  EXPECT_EQ(launch.outcome, MailOutcome::Failed);
  EXPECT_NE(launch.description.find("cannot start xdg-email"), std::string::npos) << launch.description;
}

TEST_F(XdgEmailTest, AMailProgramThatKeepsXdgEmailWaitingIsLeftRunning) {
  FakeXdgEmail fake(folder / "bin", {0, "", 600});
  const auto start = std::chrono::steady_clock::now();
  // The limit of 500 ms is far below the 600 given to the fake, so the launch has to return before
  // the fake ends.
  const mail::MailLaunch launch = mail::openMail({}, 500ms);
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(launch.outcome, MailOutcome::Opened);
  ASSERT_TRUE(launch.stillRunning);
  EXPECT_GE(waited, 500ms);
  // The lower bound shows that the whole limit was waited; the upper one leaves room for a slow
  // machine.
  EXPECT_LT(waited, 5s);
  EXPECT_EQ(*launch.stillRunning, fake.lastPid());
  EXPECT_TRUE(fake.running());
  // In a session of its own: it outlives this program's terminal.
  EXPECT_EQ(::getsid(*launch.stillRunning), *launch.stillRunning);
  // The launch left this process running, so the test has to end it itself.
  fake.endLast();
  EXPECT_FALSE(fake.running());
}

}  // namespace
