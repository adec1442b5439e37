// SPDX-License-Identifier: MIT
// Reading a mail command file: line ends, code pages, exact headers and how each section gathers.
#include "mailsend/CommandFile.h"

#include <gtest/gtest.h>

namespace {

using postrel::MailValues;

// Checks the two steps that turn a mail command file into mail values: decodeCommandFile makes
// UTF-8 text of the raw bytes, and parseCommandFile then splits that text into sections. A header
// line selects the section for the lines after it. Address, subject and attachment hold a single
// line, where a later one replaces an earlier one, while the body collects its lines. Most tests
// feed one of the steps alone, and the last one chains them in the order they need.
TEST(CommandFileTest, GathersTheMailFromTheSections) {
  struct Case {
    const char* name;
    std::string file;
    // Filled in the order address, subject, body, attachment. Each body line ends in CR whatever
    // the file used, even a last line without an end. In the row with mixed ends, the lone CR
    // after "L2\r\n" is an empty line of its own, hence "L1\rL2\r\r".
    MailValues mail;
  } cases[] = {
      {"CR LF",
       "[ADDRESS]\r\na@b.c\r\n[SUBJECT]\r\nS\r\n[BODY]\r\nL1\r\nL2\r\n[ATTACHMENT]\r\n/tmp/r.pdf\r\n",
       {"a@b.c", "S", "L1\rL2\r", "/tmp/r.pdf"}},
      {"CR alone", "[ADDRESS]\ra@b.c\r[BODY]\rL1\rL2", {"a@b.c", "", "L1\rL2\r", ""}},
      {"LF alone, as made on Linux", "[ADDRESS]\na@b.c\n[BODY]\nL1\nL2\n", {"a@b.c", "", "L1\rL2\r", ""}},
      {"mixed line ends",
       "[SUBJECT]\r\nS\n[BODY]\rL1\nL2\r\n\r[ADDRESS]\na@b.c",
       {"a@b.c", "S", "L1\rL2\r\r", ""}},
      {"[Body] is content", "[BODY]\nL1\n[Body]\n", {"", "", "L1\r[Body]\r", ""}},
      {"a blank behind the header makes it content", "[SUBJECT]\nS\n[BODY] \nmore", {"", "more", "", ""}},
      {"a blank before it too", "[ADDRESS]\n a@b.c\n [BODY]", {" [BODY]", "", "", ""}},
      {"blanks stay part of the values", "[ADDRESS]\n a@b.c \n", {" a@b.c ", "", "", ""}},
      {"two address lines: the last non-empty one", "[ADDRESS]\na@b.c\nd@e.f\n\n", {"d@e.f", "", "", ""}},
      {"two [ADDRESS] sections",
       "[ADDRESS]\na@b.c\n[SUBJECT]\nS\n[ADDRESS]\nd@e.f\n",
       {"d@e.f", "S", "", ""}},
      {"empty body lines stay", "[BODY]\n\nL1\n\n\nL2\n\n", {"", "", "\rL1\r\r\rL2\r\r", ""}},
      {"a repeated [BODY] goes on appending",
       "[BODY]\nL1\n[SUBJECT]\nS\n[BODY]\nL2\n",
       {"", "S", "L1\rL2\r", ""}},
      {"lines before the first header are ignored", "a@b.c\nHello\n\n[SUBJECT]\nS", {"", "S", "", ""}},
      {"no header at all: an empty mail", "a@b.c\nHello\n", {}},
      {"an empty file: an empty mail", "", {}},
      {"a header alone gives an empty section", "[BODY]", {}},
      {"the last attachment line wins", "[ATTACHMENT]\n/a\n/b\n", {"", "", "", "/b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MailValues mail = postrel::parseCommandFile(c.file);
    EXPECT_EQ(mail.address, c.mail.address);
    EXPECT_EQ(mail.subject, c.mail.subject);
    EXPECT_EQ(mail.body, c.mail.body);
    EXPECT_EQ(mail.attachment, c.mail.attachment);
  }
}

// A refusal names the line the refused value came from: the last non-empty one of its section.
TEST(CommandFileTest, KnowsTheLinesOfTheAddressAndTheAttachment) {
  const MailValues mail = postrel::parseCommandFile(
      "[ADDRESS]\r\na@b.c\r\n\r\n[BODY]\r\nL1\rL2\n[ATTACHMENT]\n/a\n/b\n\n[ADDRESS]\nd@e.f\n");
  EXPECT_EQ(mail.addressLine, 12);
  EXPECT_EQ(mail.attachmentLine, 9);
  // With counting from 1, 0 is free to mean that no address was found.
  EXPECT_EQ(postrel::parseCommandFile("[SUBJECT]\nS\n").addressLine, 0);
}

TEST(CommandFileTest, ReadsUtf8AndWindows1252) {
  // The literals are split before the "e" because it is a hex digit and would otherwise be read as
  // part of the escape. A byte-order mark is dropped but does not settle the encoding: the last
  // row has one and is still read as Windows-1252. Byte 0x81 has no Windows-1252 character and
  // becomes U+0081.
  struct Case {
    const char* name;
    std::string bytes;
    std::string text;
  } cases[] = {
      {"UTF-8",
       "Gr\xC3\xBC\xC3\x9F"
       "e",
       "Grüße"},
      {"UTF-8 with a byte-order mark",
       "\xEF\xBB\xBF[SUBJECT]\nGr\xC3\xBC\xC3\x9F"
       "e",
       "[SUBJECT]\nGrüße"},
      {"Windows-1252",
       "Gr\xFC\xDF"
       "e",
       "Grüße"},
      {"Windows-1252 beyond Latin-1", "\x80 \x93x\x94 \x9C \x81", "€ “x” œ \xC2\x81"},
      {"ASCII", "[ADDRESS]\r\na@b.c", "[ADDRESS]\r\na@b.c"},
      {"a byte-order mark and Windows-1252 after it",
       "\xEF\xBB\xBFGr\xFC\xDF"
       "e",
       "Grüße"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The ASCII row keeps its CR LF, so line ends are left for the parser to handle.
    EXPECT_EQ(postrel::decodeCommandFile(c.bytes), c.text);
  }
}

TEST(CommandFileTest, AnAccentedSubjectSurvivesEitherCodePage) {
  for (const std::string& bytes : {std::string("[SUBJECT]\r\nGr\xFC\xDF"
                                               "e\r\n"),
                                   std::string("[SUBJECT]\nGrüße\n")}) {
    // Decoding comes first, since the parser hands on the bytes of a value as it finds them.
    EXPECT_EQ(postrel::parseCommandFile(postrel::decodeCommandFile(bytes)).subject, "Grüße");
  }
}

}  // namespace
