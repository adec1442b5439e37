// SPDX-License-Identifier: MIT
// Every look of every window of the program, in each of the twelve languages, shows its texts whole:
// nothing cut at a control's edge, wrapped into lines its control has no room for, broken inside a word
// or unit, or drawn over a neighbour, measured in the fonts the Qt view draws with; and its controls
// whole: none cut by the window, its frame or the status bar (unless a scroll bar moves it into view),
// none over a frame's border, no caption crossed by one, no grid showing a part of a row. The windows
// and their kinds come from the program's registry and the windows themselves.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "ProgramLooks.h"
#include "TextFitCheck.h"
#include "app/core/Language.h"
#include "platform/qtview/Look.h"
#include "platform/sheetpreview/SheetPreviewView.h"
#include "support/QtEnvironment.h"
#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using looks::Look;
using looks::Misfit;

const auto* const qtEnvironment = ::testing::AddGlobalTestEnvironment(new testsupport::QtEnvironment);

class EveryWindow : public ::testing::TestWithParam<std::string_view> {
 protected:
  static void SetUpTestSuite() { sheetpreview::installSheetPreviewView(); }
};

TEST_P(EveryWindow, ShowsEveryTextAndControlWhole) {
  const std::vector<Look> all = looks::ProgramLooksAndStates();
  ASSERT_FALSE(all.empty());
  for (const Look& look : all)
    for (const Misfit& misfit : looks::CheckLook(look, GetParam())) ADD_FAILURE() << misfit.line();
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryWindow, ::testing::ValuesIn(modQuorix::LanguageCodes),
                         [](const auto& info) { return std::string(info.param); });

// The check measures in the fonts the program ships with: a narrower or wider stand-in would pass or
// fail what the user never sees.
TEST(WindowLooks, TextsAreMeasuredInTheFontsTheProgramShipsWith) {
  EXPECT_EQ(qtview::familyFor("MS Sans Serif").toStdString(), "DejaVu Sans Condensed")
      << "install fonts-dejavu-extra (scripts/install-deps.sh)";
}

TEST(WindowLooks, EveryRegisteredWindowInEachOfItsKindsUnitSystemsAndStates) {
  const std::vector<Look> all = looks::ProgramLooksAndStates();
  std::set<std::string> titles;
  for (const Look& look : all) EXPECT_TRUE(titles.insert(look.title()).second) << look.title() << " twice";
  for (const char* expected :
       {"frmMain", "frmAbout", "frmQRG (every area)", "frmTurning (round inserts, inch)",
        "frmTurning (profiling, metric)", "frmMainTr (threading, inch)",
        "frmDrilling (deep hole, first, metric)", "frmTurning (inserts C, D, S, T, V, W, metric, calculated)",
        "frmThreading (threading, metric, 8 passes)", "frmThreading (threading, inch, 8 passes)"})
    EXPECT_TRUE(titles.count(expected)) << expected;
  EXPECT_FALSE(titles.count("frmUtskr")) << "the report holder is never shown";
}

// The program's language database with one text of one language replaced: a fixture language.
class FixtureLanguage {
 public:
  FixtureLanguage(int textId, const char* language, const std::string& text) {
    fs::copy_file(looks::ProgramLanguageDatabase(), file());
    sqlite3* db = nullptr;
    sqlite3_open(file().c_str(), &db);
    const std::string sql =
        "UPDATE tblContentMatrix SET " + std::string(language) + " = ? WHERE ElementID = ?";
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, text.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(statement, 2, textId + 1500);
    EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
    EXPECT_EQ(sqlite3_changes(db), 1);
    sqlite3_finalize(statement);
    sqlite3_close(db);
  }
  fs::path file() const { return folder_ / "Lang.db"; }

 private:
  testsupport::TemporaryFolder folder_{"fixture-language"};
};

const Look* lookOf(const std::vector<Look>& all, const std::string& title) {
  auto it = std::find_if(all.begin(), all.end(), [&](const Look& l) { return l.title() == title; });
  return it == all.end() ? nullptr : &*it;
}

TEST(FixtureLanguageCheck, AnOverLongTextIsNamedWithWindowControlLanguageAndPixels) {
  sheetpreview::installSheetPreviewView();
  const std::vector<Look> all = looks::ProgramLooksAndStates();
  const Look* turning = lookOf(all, "frmTurning (inserts C, D, S, T, V, W, metric)");
  ASSERT_TRUE(turning);
  // "Max RPM:" over the highest-speed box, made a whole sentence long.
  const FixtureLanguage fixture(1202, "CZE", "Nejvyšší dovolené otáčky vřetena tohoto stroje:");
  ASSERT_TRUE(looks::CheckLook(*turning, "CZE").empty()) << "the shipped Czech text fits";
  const std::vector<Misfit> found = looks::CheckLook(*turning, "CZE", fixture.file());
  ASSERT_EQ(found.size(), 1u);
  const Misfit& m = found.front();
  EXPECT_EQ(m.look, "frmTurning (inserts C, D, S, T, V, W, metric)");
  EXPECT_EQ(m.language, "CZE");
  EXPECT_EQ(m.found.control, "lblParam(18)");
  EXPECT_GT(m.found.pixels, 100);
  EXPECT_NE(m.line().find("frmTurning"), std::string::npos);
  EXPECT_NE(m.line().find("lblParam(18)"), std::string::npos);
  EXPECT_NE(m.line().find(" CZE "), std::string::npos);
  EXPECT_NE(m.line().find(std::to_string(m.found.pixels) + " px"), std::string::npos) << m.line();
}

// The numbers of passes that the stored infeed tables propose.
std::vector<int> storedPassCounts() {
  std::vector<int> counts;
  sqlite3* db = nullptr;
  const fs::path file = looks::ProgramLanguageDatabase().parent_path() / "Calculate.db";
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, "SELECT DISTINCT infeeds FROM rwkl_vRec_Infeeds ORDER BY infeeds", -1, &statement,
                     nullptr);
  while (sqlite3_step(statement) == SQLITE_ROW) counts.push_back(sqlite3_column_int(statement, 0));
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return counts;
}

// However many passes a stored table proposes, the threading window's infeed table shows whole rows:
// all of them, or as many as it holds, scrolling by whole rows.
TEST(ThreadingLooks, TheInfeedTableShowsWholeRowsForEveryStoredPassCount) {
  sheetpreview::installSheetPreviewView();
  const std::vector<Look> all = looks::ProgramLooksAndStates();
  const Look* threading = lookOf(all, "frmThreading (threading, metric)");
  ASSERT_TRUE(threading);
  const std::vector<int> counts = storedPassCounts();
  ASSERT_GE(counts.size(), 10u);
  // A 1.5 mm thread takes five passes at least: the fewer fit the table the more easily.
  for (int passes : std::set<int>(counts.begin(), counts.end())) {
    if (passes < 5) continue;
    const looks::LookState state = looks::ThreadingPasses(passes);
    Look look = *threading;
    look.state = &state;
    for (const Misfit& misfit : looks::CheckLook(look, "ENG")) ADD_FAILURE() << misfit.line();
  }
}

}  // namespace
