// SPDX-License-Identifier: MIT
// The attachment: a regular, visible file, links resolved, under a path that xdg-email hands on unchanged.
#include "platform/mail/Attachment.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using Problem = mail::Attachment::Problem;

// Checks which files may be attached to a mail and under which path. resolve gives either an
// attachment or the one problem that rules the file out, and the tests look at the alternative
// held before they read it. Files and links are made in a temporary folder, and links are judged
// by what they lead to.
class AttachmentTest : public ::testing::Test {
 protected:
  fs::path write(const std::string& name) {
    const fs::path file = folder / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "x";
    return file;
  }
  // The target need not exist, which is how the dangling link is made.
  fs::path link(const std::string& name, const fs::path& target) {
    fs::create_symlink(target, folder / name);
    return folder / name;
  }

  testsupport::TemporaryFolder folder{"attachment-test"};
};

TEST_F(AttachmentTest, TakesARegularVisibleFileUnderItsResolvedPath) {
  // The literal is split because a hex escape takes in all hex digits that follow, and the b of
  // "bersicht" is one.
  const fs::path report = write(
      "cutting data/Schnittdaten \xC3\x9C"
      "bersicht (2)+v~1@x.xlsx");
  struct Case {
    const char* name;
    fs::path given;
  } cases[] = {
      {"blanks, brackets and letters beyond ASCII", report},
      {"through . and ..", folder / "cutting data/../cutting data/." / report.filename()},
      {"a link", link("link.xlsx", report)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto resolved = mail::Attachment::resolve(c.given);
    ASSERT_TRUE(std::holds_alternative<mail::Attachment>(resolved));
    // canonical also resolves links in the temporary folder's own path, so the comparison does not
    // depend on where that folder lies.
    EXPECT_EQ(std::get<mail::Attachment>(resolved).path(), fs::canonical(report));
  }
}

TEST_F(AttachmentTest, RefusesWhatCouldBeReadAsAnotherFile) {
  fs::create_directories(folder / "reports");
  // A link has the problem of its target: visible.xlsx is refused as hidden because it leads to
  // .secret, and plain.xlsx because of the line break in the name behind it.
  struct Case {
    const char* name;
    fs::path given;
    Problem problem;
  } cases[] = {
      {"missing", folder / "missing.xlsx", Problem::Missing},
      {"a link that leads nowhere", link("dangling.xlsx", folder / "gone.xlsx"), Problem::Missing},
      {"a folder", folder / "reports", Problem::Folder},
      {"hidden", write(".hidden.xlsx"), Problem::Hidden},
      {"a link to a hidden file", link("visible.xlsx", write(".secret")), Problem::Hidden},
      {"a device", "/dev/null", Problem::NoFile},
      {"a backslash escape", write("r\\x27,to=\\x27x@example.invalid"), Problem::Unsafe},
      {"a comma", write("a,b.xlsx"), Problem::Unsafe},
      {"a percent", write("r%27.xlsx"), Problem::Unsafe},
      {"a quote", write("it's.xlsx"), Problem::Unsafe},
      {"a quotation mark", write("say \"x\".xlsx"), Problem::Unsafe},
      {"a control character", write("a\tb.xlsx"), Problem::Unsafe},
      {"in a folder's name", write("a'b/r.xlsx"), Problem::Unsafe},
      {"in a link's target", link("plain.xlsx", write("a\nattachment=b.xlsx")), Problem::Unsafe},
      {"malformed UTF-8", write("r\xC3.xlsx"), Problem::Unsafe},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto resolved = mail::Attachment::resolve(c.given);
    ASSERT_TRUE(std::holds_alternative<Problem>(resolved));
    EXPECT_EQ(std::get<Problem>(resolved), c.problem);
  }
}

}  // namespace
