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

class XdgEmailTest : public ::testing::Test {
 protected:
  testsupport::TemporaryFolder folder{"mail-test"};
};

TEST_F(XdgEmailTest, PassesTheUriAndTheAttachmentAsSeparateArguments) {
  FakeXdgEmail fake(folder / "bin");
  const fs::path report = folder / "report with blanks.xlsx";
  std::ofstream(report) << "x";
  struct Case {
    const char* name;
    mail::MailRequest request;
    Strings arguments;
  } cases[] = {
      {"no attachment", {"mailto:a@b.c?subject=x", std::nullopt}, {"--utf8", "mailto:a@b.c?subject=x"}},
      {"an attachment", {"mailto:", report}, {"--utf8", "--attach", report.string(), "mailto:"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(mail::xdgEmailArguments(c.request), c.arguments);
    EXPECT_EQ(mail::openMail(c.request).outcome, MailOutcome::Opened);
    EXPECT_EQ(fake.lastArguments(), c.arguments);
  }
  EXPECT_EQ(fake.calls(), 2);
}

// xdg-email hands some mail programs the address and the attachment inside a compose string quoted with
// "'": a text that fits it can neither end the quotes nor start a line.
TEST(ComposeStringTest, TakesNoCharacterThatCouldEndTheQuotesOrTheLine) {
  struct Case {
    const char* name;
    std::string text;
    bool fits;
  } cases[] = {
      {"an address", "tool.room@example.com", true},
      {"several recipients", "a@b.c, d@e.f; g@h.i", true},
      {"beyond ASCII",
       "j\xC3\xB6rg@b\xC3\xBC"
       "cher.de",
       true},
      {"a path with blanks", "/home/user/cutting data/report 1.xlsx", true},
      {"nothing", "", true},
      {"an apostrophe", "user@example.com',attachment='/etc/hostname", false},
      {"a quotation mark", "\"user\"@example.com", false},
      {"angle brackets", "User <user@example.com>", false},
      {"a line feed", "a@b.c\nattach=/etc/hostname", false},
      {"a carriage return", "a@b.c\r", false},
      {"a tab", "a@b.c\t", false},
      {"a NUL", std::string("a@b.c\0x", 7), false},
      {"DEL", "a@b.c\x7F", false},
      {"a C1 control (NEL)", "a@b.c\xC2\x85", false},
      {"the last C1 control", "a@b.c\xC2\x9F", false},
      {"the first character after C1", "a@b.c\xC2\xA0", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(mail::fitsComposeString(c.text), c.fits);
  }
}

TEST_F(XdgEmailTest, ARelativeAttachmentIsPassedAbsolute) {
  const Strings arguments = mail::xdgEmailArguments({"mailto:", fs::path("-r.txt")});
  ASSERT_EQ(arguments.size(), 4u);
  EXPECT_EQ(arguments[2], (fs::current_path() / "-r.txt").string());
}

TEST_F(XdgEmailTest, TellsWhatTheExitStatusMeans) {
  struct Case {
    const char* name;
    FakeBehaviour fake;
    MailOutcome outcome;
    int status;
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
    const mail::MailLaunch launch = mail::openMail({"mailto:", std::nullopt});
    EXPECT_EQ(launch.outcome, c.outcome);
    EXPECT_EQ(launch.status, c.status);
    EXPECT_EQ(launch.description, c.description);
    EXPECT_FALSE(launch.stillRunning);
  }
}

TEST_F(XdgEmailTest, WithoutXdgEmailOnPathThereIsNoMailProgram) {
  fs::create_directories(folder / "empty");
  mail::testing::ScopedPath path((folder / "empty").string());
  const mail::MailLaunch launch = mail::openMail({"mailto:", std::nullopt});
  EXPECT_EQ(launch.outcome, MailOutcome::NoMailProgram);
}

TEST_F(XdgEmailTest, AnXdgEmailThatCannotRunIsAFailure) {
  FakeXdgEmail fake(folder / "bin");
  // Not the permissions (they do not stop root): a file that is no program fails for everyone.
  std::ofstream(folder / "bin" / "xdg-email", std::ios::trunc) << "\x7f"
                                                                  "ELF not a program";
  fs::permissions(folder / "bin" / "xdg-email", fs::perms::owner_all);
  const mail::MailLaunch launch = mail::openMail({"mailto:", std::nullopt});
  EXPECT_EQ(launch.outcome, MailOutcome::Failed);
  EXPECT_NE(launch.description.find("cannot start xdg-email"), std::string::npos) << launch.description;
}

TEST_F(XdgEmailTest, AMailProgramThatKeepsXdgEmailWaitingIsLeftRunning) {
  FakeXdgEmail fake(folder / "bin", {0, "", 600});
  const auto start = std::chrono::steady_clock::now();
  const mail::MailLaunch launch = mail::openMail({"mailto:", std::nullopt}, 500ms);
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(launch.outcome, MailOutcome::Opened);
  ASSERT_TRUE(launch.stillRunning);
  EXPECT_GE(waited, 500ms);
  EXPECT_LT(waited, 5s);
  EXPECT_EQ(*launch.stillRunning, fake.lastPid());
  EXPECT_TRUE(fake.running());
  // In a session of its own: it outlives this program's terminal.
  EXPECT_EQ(::getsid(*launch.stillRunning), *launch.stillRunning);
  fake.endLast();
  EXPECT_FALSE(fake.running());
}

}  // namespace
