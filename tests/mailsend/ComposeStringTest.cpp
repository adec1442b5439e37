// SPDX-License-Identifier: MIT
// What a mail program receives through the desktop's own xdg-email when it takes the mail as one
// compose string quoted with "'" (a stand-in records it): the address and the attachment's path are
// pasted into it decoded, so only the checks before xdg-email keep a file other than the one named out.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <map>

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

  // The fields of a compose string as the mail program reads them: key=value pairs separated by commas,
  // a value quoted with ' keeping its commas, and the recipients and the attachments of a field split
  // at its commas.
  static std::map<std::string, std::vector<std::string>> composeFields(const std::string& compose) {
    std::map<std::string, std::vector<std::string>> fields;
    std::vector<std::string> pieces{""};
    bool quoted = false;
    for (char c : compose) {
      if (c == '\'') quoted = !quoted;
      if (c == ',' && !quoted)
        pieces.emplace_back();
      else
        pieces.back() += c;
    }
    for (const std::string& piece : pieces) {
      const std::size_t equals = piece.find('=');
      std::string key = piece.substr(0, equals);
      std::string value = equals == std::string::npos ? "" : piece.substr(equals + 1);
      if (value.size() >= 2 && value.front() == '\'' && value.back() == '\'')
        value = value.substr(1, value.size() - 2);
      std::vector<std::string>& items = fields[key];
      std::string item;
      for (char c : value + ',') {
        if (c != ',') {
          item += c;
        } else if (!item.empty()) {
          items.push_back(item);
          item.clear();
        }
      }
    }
    return fields;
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
  EXPECT_TRUE(messages[0].starts_with(Module1::LineOfCommandFile(2) + std::string(Module1::AddressRefused)))
      << messages[0];
}

// Whatever bytes an address or a path holds, the mail program receives exactly the recipients and the file
// that the command file names, or no mail is prepared and a message names the line at fault.
// Faults mended: "\x27" in a path reached the mail program as a quote that ended the attachment and added
// a recipient or another file; a comma split the attachment in two; a link to a hidden file was attached.
TEST_F(ComposeStringTest, HostileNamesNeverAddRecipientsOrFiles) {
  const std::string safeAddress = "a.b@example.com";
  fs::create_directories(folder.folder / "r\\x27,attachment=\\x27/etc");
  const fs::path system = folder.write("r\\x27,attachment=\\x27/etc/hostname", "x");
  const fs::path plain = folder.write("plain.xlsx", "x");
  struct Case {
    const char* name;
    std::string address;
    std::string attachment;  // the [ATTACHMENT] line; empty: none
    std::string linkTo;      // when not empty, the attachment is a link to this file, written first
    bool prepared;           // false: refused with a message naming the line at fault
    std::vector<std::string> recipients;
  } cases[] = {
      {"an escaped quote adding a recipient",
       safeAddress,
       "r\\x27,to=\\x27attacker@example.invalid",
       "",
       false,
       {}},
      {"an escaped quote attaching a system file", safeAddress, system.string(), "", false, {}},
      {"a comma splitting the attachment", safeAddress, "a,b.xlsx", "", false, {}},
      {"a quote", safeAddress, "it's.xlsx", "", false, {}},
      {"a quotation mark", safeAddress, "say \"x\".xlsx", "", false, {}},
      {"a percent escape", safeAddress, "r%27,to=%27attacker@example.invalid", "", false, {}},
      {"a backslash", safeAddress, "a\\b.xlsx", "", false, {}},
      {"a tab", safeAddress, "a\tb.xlsx", "", false, {}},
      {"a shell expansion", safeAddress, "r$(id)`id`.xlsx", "", false, {}},
      {"a link to a name with a line feed", safeAddress, "lf.xlsx", "a\nattachment=b.xlsx", false, {}},
      {"a link to a hidden file", safeAddress, "hidden.xlsx", ".secret", false, {}},
      {"a leading dash", safeAddress, "-r.xlsx", "", true, {safeAddress}},
      {"blanks, brackets and letters beyond ASCII",
       safeAddress,
       "Schnittdaten \xC3\x9C"
       "bersicht (2).xlsx",
       "",
       true,
       {safeAddress}},
      {"a link to a plain file", safeAddress, "link.xlsx", "plain.xlsx", true, {safeAddress}},
      {"an address ending the quotes", "user@example.com',attachment='/etc/hostname", "", "", false, {}},
      {"an escaped quote in an address", "a\\x27,to=\\x27attacker@example.invalid", "", "", false, {}},
      {"a percent escape in an address", "a%27,to=%27attacker@example.invalid", "", "", false, {}},
      {"an address with a field of its own", "a@b.c?cc=attacker@example.invalid", "", "", false, {}},
      {"an address with an ampersand", "a@b.c&attach=/etc/hostname", "", "", false, {}},
      {"a display name", "\"Tool room\" <tool.room@example.com>", "", "", false, {}},
      {"a blank inside an address", "tool room@example.com", "", "", false, {}},
      {"several recipients",
       "a@b.c, d@e.f;j\xC3\xB6rg@b\xC3\xBC"
       "cher.de",
       "",
       "",
       true,
       {"a@b.c", "d@e.f",
        "j\xC3\xB6rg@b\xC3\xBC"
        "cher.de"}},
      {"an address with a leading dash", "-a@b.c", "", "", true, {"-a@b.c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    messages.clear();
    fs::remove(folder.folder / "compose");
    std::string attachment = c.attachment;
    if (!attachment.empty() && !attachment.starts_with('/'))
      attachment = (folder.folder / attachment).string();
    if (!c.linkTo.empty()) {
      folder.write(c.linkTo, "x");
      fs::remove(attachment);
      fs::create_symlink(folder.folder / c.linkTo, attachment);
    } else if (!attachment.empty() && !fs::exists(attachment)) {
      std::ofstream(attachment) << "x";
    }
    std::string text = "[ADDRESS]\r\n" + c.address + "\r\n[SUBJECT]\r\nS\r\n";
    if (!attachment.empty()) text += "[ATTACHMENT]\r\n" + attachment + "\r\n";
    const bool opened = module.ReadCommandFile(folder.write("cmd.txt", text).string());
    const std::vector<std::string> args = mailProgramArguments();
    if (!args.empty()) {
      // Whatever was prepared holds exactly what the command file names.
      EXPECT_EQ(args.size(), 2u);
      auto fields = composeFields(args.back());
      const std::vector<std::string> to = c.address == safeAddress ? std::vector{safeAddress} : c.recipients;
      EXPECT_EQ(fields["to"], to) << args.back();
      const std::vector<std::string> files =
          attachment.empty() ? std::vector<std::string>{}
                             : std::vector<std::string>{fs::canonical(attachment).string()};
      EXPECT_EQ(fields["attachment"], files) << args.back();
      for (const auto& [key, values] : fields)
        EXPECT_TRUE(key == "to" || key == "subject" || key == "attachment") << key << " in " << args.back();
    }
    EXPECT_EQ(opened, c.prepared);
    EXPECT_EQ(!args.empty(), c.prepared);
    if (c.prepared) {
      EXPECT_EQ(messages, std::vector<std::string>{});
    } else {
      const std::string line = c.address != safeAddress ? "Line 2" : "Line 6";
      EXPECT_EQ(messages.size(), 1u);
      for (const std::string& message : messages)
        EXPECT_TRUE(message.starts_with(line + " of the command file: ")) << message;
    }
  }
}

}  // namespace
