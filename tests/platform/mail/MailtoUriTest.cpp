// SPDX-License-Identifier: MIT
// The mailto: URI: every text of the mail encoded so that it stays inside its own field.
#include "platform/mail/MailtoUri.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>

namespace {

// Compares the URI that mail::mailtoUri builds from an address, a subject and a body with a fully
// written-out text, then checks mail::percentEncode byte by byte. In the table a part that is
// empty adds nothing, so three empty parts give just "mailto:", and the first field present
// follows a question mark whichever field it is. The rows pair each separator of the URI with a
// text that holds it, so a lost escape shows as a changed URI.
TEST(MailtoUriTest, EncodesEachPartInsideItsField) {
  struct Case {
    const char* name;
    const char* address;
    const char* subject;
    // A lone CR, a lone LF and a CR LF pair each count as one line end, so "3\r\n\r4" holds two
    // and gives 3%0D%0A%0D%0A4.
    const char* body;
    const char* uri;
  } cases[] = {
      {"everything empty", "", "", "", "mailto:"},
      {"an address alone", "tool.room@example.com", "", "", "mailto:tool.room@example.com"},
      {"letters, digits and -._~ stay", "a-b.c_d~9@x.org", "Az-09._~", "",
       "mailto:a-b.c_d~9@x.org?subject=Az-09._~"},
      {"a question mark cannot start the fields", "a?subject=x@y.z", "", "", "mailto:a%3Fsubject%3Dx@y.z"},
      {"an ampersand cannot add a field", "a@b.c&cc=evil@d.e", "", "", "mailto:a@b.c%26cc%3Devil@d.e"},
      {"a hash cannot end the URI", "a#b@c.d", "", "", "mailto:a%23b@c.d"},
      {"a percent stays a percent", "100%@c.d", "", "", "mailto:100%25@c.d"},
      {"several recipients, as written", "a@b.c, d@e.f; g@h.i", "", "", "mailto:a@b.c%2C%20d@e.f%3B%20g@h.i"},
      {"a leading dash is no option", "-attach@x.y", "", "", "mailto:-attach@x.y"},
      {"an address beyond ASCII", "jörg@bücher.de", "", "", "mailto:j%C3%B6rg@b%C3%BCcher.de"},
      {"a subject alone", "", "Cutting data", "", "mailto:?subject=Cutting%20data"},
      {"a body alone", "", "", "Hello\r", "mailto:?body=Hello%0D%0A"},
      {"the subject holds &body=", "a@b.c", "x&body=y", "z\r",
       "mailto:a@b.c?subject=x%26body%3Dy&body=z%0D%0A"},
      {"the body holds % and &subject=", "a@b.c", "", "50% &subject=x\r",
       "mailto:a@b.c?body=50%25%20%26subject%3Dx%0D%0A"},
      {"an @ in the subject is encoded", "", "a@b", "", "mailto:?subject=a%40b"},
      {"every line end of the body is CR LF", "", "", "1\r2\n3\r\n\r4",
       "mailto:?body=1%0D%0A2%0D%0A3%0D%0A%0D%0A4"},
      {"a line break in the subject is encoded", "", "a\r\nb", "", "mailto:?subject=a%0D%0Ab"},
      {"accents of the subject as UTF-8", "", "Grüße", "", "mailto:?subject=Gr%C3%BC%C3%9Fe"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(mail::mailtoUri(c.address, c.subject, c.body), c.uri);
  }
}

TEST(MailtoUriTest, EncodesEveryByteThatIsNotUnreserved) {
  std::string all;
  // The counter is an int because an unsigned char would wrap before reaching 256. Byte 0 is
  // appended like the others, as std::string keeps its length apart from its content.
  for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
  const std::string encoded = mail::percentEncode(all);
  std::string expected;
  for (int c = 0; c < 256; ++c) {
    const bool keep = std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
    // The limit of 128 keeps the expectation to ASCII even if the locale counts higher bytes as
    // letters.
    if (keep && c < 128) {
      expected += static_cast<char>(c);
    } else {
      // Room for the percent sign, two hex digits and the closing NUL: 10 becomes "%0A".
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      expected += hex;
    }
  }
  EXPECT_EQ(encoded, expected);
}

}  // namespace
