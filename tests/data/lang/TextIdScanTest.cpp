// SPDX-License-Identifier: MIT
// The scan that collects the text ids the program's sources use.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "tests/data/lang/TextIdScan.h"

namespace {

using langdb::scanTextIds;
using langdb::textIdsInSource;

// Checks the scan at two levels: a table of short source texts goes through textIdsInSource, and
// small files written to a temporary folder go through scanTextIds. The fixture gives each folder
// test its own root and deletes it afterwards. An expected set must match exactly, so an id too
// many fails just as a missing one does.
struct Case {
  const char* name;
  const char* source;
  std::set<int> ids;
};

TEST(TextIdScan, FindsCallsTagsAndHeaderMarkers) {
  // The marker strings are broken off after \xA4 because a hex escape takes in every hex digit
  // that follows, so the digits of 1022 would become part of it.
  const Case cases[] = {
      {"call", "lbl.setCaption(GetText(1032));", {1032}},
      {"call in other case and with blanks", "status = getText( 1058 );", {1058}},
      {"call beyond the usual range", "GetText(2001)", {2001}},
      {"tag literal", R"(opt.setTag("1045");)", {1045}},
      {"header markers",
       "sHeaderText = \"\xC2\xA4"
       "1022 \xC2\xA4"
       "1025\";",
       {1022, 1025}},
      {"markers with literal text",
       "\"\xC2\xA4"
       "1077  \xC2\xA4"
       "1221 \" + name + \", P=1.5 mm/\xC2\xA4"
       "1250\"",
       {1077, 1221, 1250}},
      {"bare number is no id", "txt.setText(1046); int w = 1200;", {}},
      {"literal with more than an id", R"(txtMaxn.setText("10000"); s = "1032 mm";)", {}},
      {"literal outside 1000 to 1999", R"(a = "2000"; b = "0999";)", {}},
      {"no GetText prefix match", "ForgetText(1032)", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(textIdsInSource(c.source), c.ids);
  }
}

class TextIdScanFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name keeps the folder tests apart; the seed can repeat between runs, so leftovers
    // are removed first.
    root_ = std::filesystem::temp_directory_path() /
            ("text_id_scan_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "menus");
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  void write(const std::filesystem::path& relative, const std::string& text) {
    // The unnamed stream closes at the end of the statement, so the file is complete before the
    // scan reads it.
    std::ofstream(root_ / relative, std::ios::binary) << text;
  }

  std::filesystem::path root_;
};

TEST_F(TextIdScanFolder, ReadsEveryCppSourceAndHeaderBelowTheRoot) {
  write("core.cpp", "auto s = GetText(1058);");
  write("menus/frmMain.h", R"(Tag tag{"1018"};)");
  write("menus/frmMain.cc", "GetText(1149)");
  // 1999 must stay out of the result because .txt is not a source extension.
  write("menus/notes.txt", "GetText(1999)");
  EXPECT_EQ(scanTextIds(root_), (std::set<int>{1018, 1058, 1149}));
}

TEST_F(TextIdScanFolder, AMissingFolderGivesNoIds) {
  EXPECT_TRUE(scanTextIds(root_ / "not-there").empty());
}

}  // namespace
