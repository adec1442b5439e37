// SPDX-License-Identifier: MIT
// Module1: a command file read and handed to xdg-email (a fake first on PATH), and what is reported.
#include "mailsend/Module1.h"

#include <gtest/gtest.h>

#include <chrono>
#include <system_error>

#include "PostrelTest.h"
#include "platform/forms/Types.h"

namespace {

using namespace postreltest;
using Strings = std::vector<std::string>;
using mail::testing::FakeBehaviour;
using namespace std::chrono_literals;

// The default comparison covers text and style, so whole lists of messages can be compared in one
// EXPECT_EQ.
struct Message {
  std::string text;
  int style;
  bool operator==(const Message&) const = default;
};

// These tests call Module1 directly, without a window. What it reports lands in messages, and what
// it hands to xdg-email is recorded by the fake.
class Module1Test : public ::testing::Test, protected PostrelFolder {
 protected:
  // Limits how long a call waits for xdg-email to end; the test of a waiting mail program shortens
  // it further.
  Module1Test() { module.setMailWait(2s); }

  // Declared before module, whose callback writes into it, so that it is built first and destroyed
  // last.
  std::vector<Message> messages;
  Module1 module{[this](const std::string& text, int style) { messages.push_back({text, style}); }};
};

// Expected both when xdg-email ends with status 3 and when there is no xdg-email on PATH.
const Message NotInstalled{"No mail program is set up on this desktop!", forms::msgbox::Critical};

TEST_F(Module1Test, HandsTheMailToXdgEmail) {
  const fs::path report = write("reports/turning.xlsx", "x");
  fs::create_symlink(report, folder / "link.xlsx");
  struct Case {
    const char* name;
    std::string attachment;
    Strings arguments;
  } cases[] = {
      {"no attachment", "", {"--utf8", CommandFileUri}},
      {"an attachment, canonical",
       (folder / "reports/../reports/turning.xlsx").string(),
       {"--utf8", "--attach", fs::canonical(report).string(), CommandFileUri}},
      {"a link to an attachment, resolved",
       (folder / "link.xlsx").string(),
       {"--utf8", "--attach", fs::canonical(report).string(), CommandFileUri}},
  };
  // Raised in the expectation itself, so each case must start xdg-email exactly once.
  int calls = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = write("cmd.txt", commandFile(c.attachment));
    EXPECT_TRUE(module.ReadCommandFile(file.string()));
    EXPECT_EQ(fake.calls(), ++calls);
    EXPECT_EQ(fake.lastArguments(), c.arguments);
  }
  EXPECT_EQ(messages, std::vector<Message>{});
}

// Fault mended: such an attachment was left out without a word, and the mail opened without it.
TEST_F(Module1Test, AnAttachmentThatCannotBeAttachedIsReportedAndNoMailOpens) {
  write("reports/turning.xlsx", "x");
  // The apostrophe is in the folder's name and not in the file's, which shows that the whole path
  // is checked.
  fs::create_directories(folder / "it's here");
  const std::string quoted = write("it's here/turning.xlsx", "x").string();
  struct Case {
    const char* name;
    std::string attachment;
    std::string_view message;
  } cases[] = {
      {"missing", (folder / "missing.xlsx").string(), Module1::AttachmentNotFound},
      {"a folder", (folder / "reports").string(), Module1::AttachmentIsFolder},
      {"a folder named with its slash", (folder / "reports/").string(), Module1::AttachmentIsFolder},
      {"hidden", write(".hidden.xlsx", "x").string(), Module1::AttachmentIsHidden},
      {"a device", "/dev/null", Module1::AttachmentIsNoFile},
      {"a path that would end the mail program's quotes", quoted, Module1::AttachmentRefused},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    messages.clear();
    EXPECT_FALSE(module.ReadCommandFile(write("cmd.txt", commandFile(c.attachment)).string()));
    EXPECT_EQ(messages,
              (std::vector<Message>{{Module1::LineOfCommandFile(9) + std::string(c.message) + c.attachment,
                                     forms::msgbox::Critical}}));
  }
  // One check after the loop is enough, since the fake's count adds up over the cases.
  EXPECT_EQ(fake.calls(), 0);
}

// Fault mended: xdg-email gives some mail programs the address inside a quoted compose string, where
// an address such as the first one attached a file of its own choice.
TEST_F(Module1Test, AnAddressThatCouldReachBeyondItselfIsRefused) {
  // Besides the quotes, the list holds control characters: a tab, DEL (0x7F) and U+0085, which is
  // the two bytes C2 85 in UTF-8. The last one would slip past a check that looks at ASCII alone.
  for (const std::string address :
       {"user@example.com',attachment='/etc/hostname", "\"Tool room\" <tool.room@example.com>",
        "a@b.c\tattach=/etc/hostname", "a@b.c\x7F", "a@b.c\xC2\x85"}) {
    SCOPED_TRACE(address);
    messages.clear();
    const fs::path file =
        write("cmd.txt", "[ADDRESS]\r\n" + address + "\r\n[ATTACHMENT]\r\n" + write("r.xlsx", "x").string());
    EXPECT_FALSE(module.ReadCommandFile(file.string()));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(
        messages[0].text.starts_with(Module1::LineOfCommandFile(2) + std::string(Module1::AddressRefused)))
        << messages[0].text;
    EXPECT_EQ(messages[0].style, forms::msgbox::Critical);
  }
  EXPECT_EQ(fake.calls(), 0);
  // The counterpart to U+0085 above: the bytes of "ö" and "ü" also lie beyond 0x7F but form
  // letters, so they must pass. The literal is split before "cher" because "c" is a hex digit and
  // would be read as part of the escape \xBC.
  EXPECT_TRUE(module.ReadCommandFile(write("cmd.txt",
                                           "[ADDRESS]\na@b.c, d@e.f; j\xC3\xB6rg@b\xC3\xBC"
                                           "cher.de\n")
                                         .string()))
      << "several recipients and letters beyond ASCII stay";
}

// A message quotes outside text on one line and at a length a box can show: a command file's line
// may be megabytes long.
TEST_F(Module1Test, AMessageQuotesAtMost200CharactersOnOneLine) {
  // The quotation mark gets the address refused, and "ä" takes two bytes, which tells a limit in
  // characters from one in bytes.
  const std::string address = "\xC3\xA4\"" + std::string(1'000'000, 'a');
  EXPECT_FALSE(module.ReadCommandFile(write("cmd.txt", "[ADDRESS]\n" + address + "\n").string()));
  ASSERT_EQ(messages.size(), 1u);
  // "ä", the quotation mark and 198 times "a" make 200 characters in 201 bytes; the ellipsis comes
  // on top of them.
  EXPECT_EQ(messages[0].text, Module1::LineOfCommandFile(2) + std::string(Module1::AddressRefused) +
                                  "\xC3\xA4\"" + std::string(198, 'a') + "\u2026");
  messages.clear();
  // This file is not created, yet the expected message is AttachmentRefused and not
  // AttachmentNotFound: the characters of the path are checked before the file is looked for.
  const std::string attachment = (folder / "a\tb\x1B[2J.xlsx").string();
  EXPECT_FALSE(module.SendWithOutlook("", attachment, "a@b.c", ""));
  ASSERT_EQ(messages.size(), 1u);
  // The call did not come from a command file, so no line number leads the message. Tab and escape
  // each become one U+FFFD, while the printable "[2J" after the escape stays.
  EXPECT_EQ(messages[0].text,
            std::string(Module1::AttachmentRefused) + (folder / "a\uFFFDb\uFFFD[2J.xlsx").string());
}

TEST_F(Module1Test, ARelativeAttachmentIsTakenFromTheWorkingFolder) {
  const fs::path report = write("turning.xlsx", "x");
  const fs::path saved = fs::current_path();
  // The working folder belongs to the whole process, so it is put back before the expectations and
  // later tests do not start in a temporary folder.
  fs::current_path(folder.path());
  const bool opened = module.ReadCommandFile(write("cmd.txt", commandFile("turning.xlsx")).string());
  fs::current_path(saved);
  EXPECT_TRUE(opened);
  EXPECT_EQ(fake.lastArguments(),
            (Strings{"--utf8", "--attach", fs::canonical(report).string(), CommandFileUri}));
}

TEST_F(Module1Test, DoesNothingForAPathThatNamesNoNormalFile) {
  write("dir/cmd.txt", commandFile());
  write(".cmd.txt", commandFile());
  // The last path names an existing file, but the quotation marks count as part of the name, so
  // nothing is found. Module1 returns false without a message in these cases and leaves the "File
  // not found" text to its caller.
  for (const std::string& path :
       {std::string(), (folder / "missing.txt").string(), (folder / "dir").string(),
        (folder / ".cmd.txt").string(), "\"" + (folder / "dir/cmd.txt").string() + "\""}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(module.ReadCommandFile(path));
  }
  EXPECT_EQ(fake.calls(), 0);
  EXPECT_EQ(messages, std::vector<Message>{});
}

// Status 3 gives the fixed text and drops xdg-email's own words. Another failure is reported as
// "Error: ", the status and those words; when there are none, as with status 1 here, Module1
// supplies a sentence for the status.
TEST_F(Module1Test, ReportsWhatKeptTheMailFromOpening) {
  struct Case {
    const char* name;
    FakeBehaviour behaviour;
    Message message;
  } cases[] = {
      {"no method for mailto:", {3, "xdg-email: no method available", 0}, NotInstalled},
      {"the mail program failed",
       {4, "xdg-email: mail program crashed", 0},
       {"Error: 4 xdg-email: mail program crashed", forms::msgbox::Critical}},
      {"a status without words",
       {1, "", 0},
       {"Error: 1 Error in the command line of xdg-email.", forms::msgbox::Critical}},
  };
  const std::string file = write("cmd.txt", commandFile()).string();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake.write(c.behaviour);
    messages.clear();
    EXPECT_FALSE(module.ReadCommandFile(file));
    EXPECT_EQ(messages, std::vector<Message>{c.message});
  }
}

TEST_F(Module1Test, WithoutXdgEmailTheMailProgramIsNotInstalled) {
  fs::create_directories(folder / "empty");
  // PATH now names an empty folder alone, which hides the fake as well as an installed xdg-email.
  mail::testing::ScopedPath path((folder / "empty").string());
  const std::string file = write("cmd.txt", commandFile()).string();
  EXPECT_FALSE(module.ReadCommandFile(file));
  // The second call shows that a missing xdg-email is reported again and not just the first time.
  EXPECT_FALSE(module.ReadCommandFile(file));
  EXPECT_EQ(messages, (std::vector<Message>{NotInstalled, NotInstalled}));
}

TEST_F(Module1Test, AFileThatCannotBeReadIsReportedAndSendsNothing) {
  // The file itself exists, so the call gets past the path check and reaches the reader. Throwing
  // here also works for a test run as root, whom a file's permission bits would not stop.
  module.setFileReader(
      [](const fs::path&) -> std::string { throw std::system_error(EACCES, std::generic_category()); });
  const fs::path file = write("cmd.txt", commandFile());
  EXPECT_FALSE(module.ReadCommandFile(file.string()));
  EXPECT_EQ(fake.calls(), 0);
  ASSERT_EQ(messages.size(), 1u);
  // Number and wording are taken from EACCES and its category, since the system's text for an
  // error can differ between platforms.
  EXPECT_EQ(messages[0].text, "Error: " + std::to_string(EACCES) + " The command file " + file.string() +
                                  " cannot be read: " + std::generic_category().message(EACCES));
  EXPECT_EQ(messages[0].style, forms::msgbox::Critical);
}

TEST_F(Module1Test, TheDefaultReaderTakesEveryByte) {
  std::string bytes = "[BODY]\r\n";
  // Covers NUL, CR and LF among the 256 values, so a reader that stops at a NUL or converts line
  // ends would return something other than these 264 bytes.
  for (int c = 0; c < 256; ++c) bytes += static_cast<char>(c);
  EXPECT_EQ(Module1::ReadWholeFile(write("all.bin", bytes)), bytes);
  // A failed read must arrive as std::system_error, the type whose number and text the test above
  // finds in the message.
  EXPECT_THROW(Module1::ReadWholeFile(folder / "missing"), std::system_error);
}

TEST_F(Module1Test, AMailProgramThatKeepsXdgEmailWaitingCountsAsOpened) {
  // The fake is still running when the 300 ms are over. With no failure status by then, the mail
  // counts as opened and nothing is reported.
  fake.write({0, "", 600});
  module.setMailWait(300ms);
  EXPECT_TRUE(module.ReadCommandFile(write("cmd.txt", commandFile()).string()));
  EXPECT_TRUE(fake.running());
  // The call returned without ending the fake, so the test has to.
  fake.endLast();
  EXPECT_EQ(messages, std::vector<Message>{});
}

// One blank goes between two arguments, which restores a path that the shell split at a single
// blank. Quotation marks that reach the program are kept and become part of the path.
TEST_F(Module1Test, TheArgumentsJoinedByBlanksAreThePath) {
  struct Case {
    const char* name;
    Strings arguments;
    const char* text;
  } cases[] = {
      {"none", {}, ""},
      {"one", {"/tmp/cmd.txt"}, "/tmp/cmd.txt"},
      {"split at blanks by the shell", {"/tmp/my", "mail.txt"}, "/tmp/my mail.txt"},
      {"quotes kept", {"\"/tmp/my mail.txt\""}, "\"/tmp/my mail.txt\""},
      {"an empty argument", {""}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Module1::ArgumentText(c.arguments), c.text);
  }
}

}  // namespace
