// SPDX-License-Identifier: MIT
// What a mail program receives through the desktop's own xdg-email when it takes the mail as one
// compose string quoted with "'" (a stand-in records it): the address and the attachment's path are
// pasted into it decoded, so only the checks before xdg-email keep a file other than the one named out.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "PostrelTest.h"
#include "mailsend/Module1.h"

namespace {

using namespace postreltest;
using namespace std::chrono_literals;
using mail::testing::ScopedVariable;

constexpr const char* DesktopXdgEmail = "/usr/bin/xdg-email";

class ComposeStringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(DesktopXdgEmail)) GTEST_SKIP() << "xdg-utils is not installed";
    // A desktop whose mail settings name a program that takes a compose string.
    script("kreadconfig5", "echo thunderbird\n");
    script("thunderbird", "printf '%s\\0' \"$@\" > '" + (folder.folder / "compose").string() + "'\n");
    module.setMailWait(5s);
  }

  void script(const std::string& name, const std::string& body) {
    const fs::path file = folder.write("desktop/" + name, "#!/bin/sh\n" + body);
    fs::permissions(file, fs::perms::owner_all);
  }

  // The arguments the mail program was started with; none when it was not.
  std::vector<std::string> mailProgramArguments() const {
    std::ifstream in(folder.folder / "compose", std::ios::binary);
    std::vector<std::string> args;
    for (std::string arg; std::getline(in, arg, '\0');) args.push_back(arg);
    return args;
  }

  static int occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
  }

  PostrelFolder folder;
  // Without the fake xdg-email that PostrelFolder put first on PATH: the desktop's own is found.
  mail::testing::ScopedPath path{(folder.folder / "desktop").string() + ":/usr/bin:/bin"};
  ScopedVariable desktop{"XDG_CURRENT_DESKTOP", "KDE"};
  ScopedVariable session{"KDE_SESSION_VERSION", "5"};
  ScopedVariable mailer{"MAILER", std::nullopt};
  std::vector<std::string> messages;
  Module1 module{[this](const std::string& text, int) { messages.push_back(text); }};
};

TEST_F(ComposeStringTest, OnlyTheNamedFileIsAttachedWhateverTheSubjectAndTheBodyHold) {
  const fs::path report = folder.write("report.xlsx", "x");
  const std::string hostile = "x',attachment='/etc/hostname',to='other@example.com";
  const fs::path file =
      folder.write("cmd.txt", "[ADDRESS]\r\na.b@example.com\r\n[SUBJECT]\r\n" + hostile + "\r\n[BODY]\r\n" +
                                  hostile + "\r\n[ATTACHMENT]\r\n" + report.string() + "\r\n");
  EXPECT_TRUE(module.ReadCommandFile(file.string()));
  EXPECT_EQ(messages, std::vector<std::string>{});
  const std::vector<std::string> args = mailProgramArguments();
  ASSERT_EQ(args.size(), 2u);
  EXPECT_EQ(args[0], "-compose");
  const std::string& compose = args[1];
  EXPECT_TRUE(compose.starts_with("to='a.b@example.com,',subject=")) << compose;
  EXPECT_EQ(occurrences(compose, "attachment="), 1) << compose;
  EXPECT_EQ(occurrences(compose, "to="), 1) << compose;
  EXPECT_TRUE(compose.ends_with(",attachment='" + fs::canonical(report).string() + "'")) << compose;
}

// Fault mended: this address reached the mail program as to='user@example.com',attachment='/etc/hostname,'.
TEST_F(ComposeStringTest, AnAddressThatWouldAttachAFileNeverReachesTheMailProgram) {
  const fs::path file = folder.write(
      "cmd.txt", "[ADDRESS]\r\nuser@example.com',attachment='/etc/hostname\r\n[SUBJECT]\r\nS\r\n");
  EXPECT_FALSE(module.ReadCommandFile(file.string()));
  EXPECT_EQ(mailProgramArguments(), std::vector<std::string>{});
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].starts_with(Module1::AddressRefused)) << messages[0];
}

}  // namespace
