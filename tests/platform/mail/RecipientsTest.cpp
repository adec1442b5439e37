// SPDX-License-Identifier: MIT
// The recipients of an address text: plain addresses only, so that xdg-email, which decodes escapes and
// pastes the addresses between quotes for some mail programs, hands on exactly these.
#include "platform/mail/Recipients.h"

#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;

// Checks which address texts mail::parseRecipients accepts and which it refuses as a whole. The
// helper turns the parsed recipients into plain strings in their order and passes a refusal on as
// nullopt, so both tests can compare results directly. A refusal differs from an empty list: empty
// text is accepted and yields no recipients, while one bad address among good ones refuses the
// whole text.
std::optional<Strings> addresses(std::string_view text) {
  const auto recipients = mail::parseRecipients(text);
  if (!recipients) return std::nullopt;
  Strings out;
  for (const mail::Recipient& recipient : *recipients) out.push_back(recipient.address());
  return out;
}

TEST(RecipientsTest, SplitsPlainAddresses) {
  struct Case {
    const char* name;
    // The UTF-8 literals are split before "cher" because a hex escape takes in every hex digit
    // that follows, and the c would become part of \xBC.
    std::string text;
    Strings recipients;
  } cases[] = {
      {"an address", "tool.room@example.com", {"tool.room@example.com"}},
      {"several, blanks around dropped", " a@b.c, d@e.f;g@h.i ", {"a@b.c", "d@e.f", "g@h.i"}},
      {"empty pieces skipped", "a@b.c,,;d@e.f,", {"a@b.c", "d@e.f"}},
      {"nothing", "", {}},
      {"beyond ASCII",
       "j\xC3\xB6rg@b\xC3\xBC"
       "cher.de",
       {"j\xC3\xB6rg@b\xC3\xBC"
        "cher.de"}},
      {"the first character after C1", "a@b.c\xC2\xA0", {"a@b.c\xC2\xA0"}},
      {"plus, underscore and a leading dash in the name", "-a_b+c@x-y.z", {"-a_b+c@x-y.z"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(addresses(c.text), c.recipients);
  }
}

TEST(RecipientsTest, RefusesTextThatCouldBeReadAsMoreThanItsRecipients) {
  struct Case {
    const char* name;
    std::string text;
  } cases[] = {
      {"an apostrophe", "user@example.com',attachment='/etc/hostname"},
      {"a quotation mark", "\"user\"@example.com"},
      {"angle brackets", "User <user@example.com>"},
      {"a backslash escape", "a\\x27,to=\\x27x@example.invalid"},
      {"a percent escape", "a%27@b.c"},
      {"a field of its own", "a@b.c?cc=x@example.invalid"},
      {"an ampersand", "a@b.c&attach=/etc/hostname"},
      {"a blank inside", "tool room@example.com"},
      {"a line feed", "a@b.c\nattach=/etc/hostname"},
      {"a carriage return", "a@b.c\r"},
      {"a tab", "a@b.c\t"},
      {"a NUL", std::string("a@b.c\0x", 7)},
      {"DEL", "a@b.c\x7F"},
      {"a C1 control (NEL)", "a@b.c\xC2\x85"},
      {"the last C1 control", "a@b.c\xC2\x9F"},
      {"malformed UTF-8", "a@b\xC3"},
      {"no @", "tool.room"},
      {"two @", "a@b@c.d"},
      {"no name", "@b.c"},
      {"no domain", "a@"},
      {"one bad among good", "a@b.c, d'@e.f"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The C1 rows mark the upper edge of the refused range: C2 9F is refused here, while C2 A0,
    // the next character, is accepted in the test above.
    EXPECT_EQ(addresses(c.text), std::nullopt);
  }
}

}  // namespace
