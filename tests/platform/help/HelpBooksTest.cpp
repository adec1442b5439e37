// SPDX-License-Identifier: MIT
// Where the compiled book of a help file name lies, and its translation.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/help/HelpBooks.h"
#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;

// Checks the step from a help file name to its compiled book and from there to a translated copy.
// The first mapping works on the name alone, since none of the /opt/calc files is created here;
// the second depends on which files exist on disk.
TEST(HelpBooks, AnOldHelpFileNameStandsForTheBookOfItsStem) {
  const struct Case {
    const char* name;
    const char* helpFile;
    const char* book;
  } cases[] = {
      {"turning", "/opt/calc/QuorixT.HLP", "/opt/calc/QuorixT.qch"},
      {"threading", "/opt/calc/QuorixTH.HLP", "/opt/calc/QuorixTH.qch"},
      {"extension in small letters", "/opt/calc/QuorixM.hlp", "/opt/calc/QuorixM.qch"},
      {"mixed case", "/opt/calc/QuorixD.Hlp", "/opt/calc/QuorixD.qch"},
      {"a book named directly", "/opt/calc/QuorixB.qch", "/opt/calc/QuorixB.qch"},
      {"another kind of file", "/opt/calc/manual.pdf", "/opt/calc/manual.pdf"},
      {"no extension", "/opt/calc/HLP", "/opt/calc/HLP"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(help::compiledBook(c.helpFile), fs::path(c.book));
  }
}

TEST(HelpBooks, ATranslatedBookIsTakenWhereItExists) {
  testsupport::TemporaryFolder folder("help-books-test");
  const fs::path book = folder / "QuorixT.qch";
  std::ofstream(book) << "book";
  // The language code goes between stem and extension: QuorixT.qch and GER give QuorixT.GER.qch.
  std::ofstream(folder / "QuorixT.GER.qch") << "Buch";
  // A code without a matching file, or one with dots or a slash in it, falls back to the given
  // book rather than raising an error.
  const struct Case {
    const char* name;
    const char* language;
    fs::path expected;
  } cases[] = {
      {"translated", "GER", folder / "QuorixT.GER.qch"},
      {"no translation: English", "FRE", book},
      {"no language", "", book},
      {"a code that is no plain name", "../x", book},
      {"a code with a dot", "GER.x", book},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(help::bookInLanguage(book, c.language), c.expected);
  }
}

}  // namespace
