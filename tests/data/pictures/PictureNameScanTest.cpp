// SPDX-License-Identifier: MIT
// The scan finds picture names however a window writes its literal, and only in literals.
#include <gtest/gtest.h>

#include "tests/data/pictures/PictureNameScan.h"

namespace {

using picture_names::helpPicturesInSource;
using picture_names::iconsInSource;

// Runs the name finders on short source snippets and compares the whole set of names, so a missed
// name fails a row just as a name taken from a comment does. Most snippets are raw literals, which
// keep the doubled backslashes that a window's source holds, while the expected names have the
// single backslash left after decoding.
TEST(PictureNameScan, FindsTheNamesThatLiteralsHold) {
  struct Case {
    const char* name;
    const char* source;
    std::set<std::string> pictures;
  } cases[] = {
      {"escaped backslash", R"(ShowPicture(this, "Turning\\t1_Kr.gif");)", {"Turning\\t1_Kr.gif"}},
      {"forward slash", R"(f("Milling/round.gif"))", {"Milling/round.gif"}},
      {"raw literal", "x = R\"(Drilling\\dhd_sts.gif)\";", {"Drilling\\dhd_sts.gif"}},
      {"table of rows",
       R"({"", "Turning\\t2_d.gif", "Turning\\t1_Kr.gif"},)",
       {"Turning\\t2_d.gif", "Turning\\t1_Kr.gif"}},
      {"line comment", R"(// shows "Turning\\t1_re.gif")", {}},
      {"block comment", R"(/* "Boring\\t1_fz.gif" */ int x;)", {}},
      {"a tab, not a folder", R"(const char* c = "Turning\t1_Kr.gif";)", {}},
      {"a folder alone", R"(path = "Threading\\" + image;)", {}},
      {"a quote in a character literal",
       R"(if (c == '"') g("Boring\\Brasmoor.gif");)",
       {"Boring\\Brasmoor.gif"}},
      {"another file kind", R"(open("Turning\\notes.txt"))", {}},
  };
  // The trace names the row, and a failed comparison does not stop the rows after it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(helpPicturesInSource(c.source), c.pictures);
  }
}

TEST(PictureNameScan, FindsIconNames) {
  EXPECT_EQ(iconsInSource(R"(loadPicture(folder / (inch ? "Yr.ico" : "KappaR.ico")); // "Old.ico")"),
            (std::set<std::string>{"KappaR.ico", "Yr.ico"}));
  // The whole literal must be an icon's file name, so one with a folder in front is no match.
  EXPECT_TRUE(iconsInSource(R"(f("Turning\\x.ico"))").empty());
}

}  // namespace
