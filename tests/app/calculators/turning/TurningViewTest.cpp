// SPDX-License-Identifier: MIT
// The turning window shown through the Qt view (offscreen): what the view costs as the window is used.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QMenu>
#include <algorithm>
#include <chrono>

#include "app/calculators/turning/frmTurning.h"
#include "app/core/Language.h"
#include "app/core/modQuorix.h"
#include "platform/forms/testing/FormsTest.h"
#include "platform/qtview/FormWindow.h"
#include "platform/qtview/QtView.h"
#include "support/GeneratedMaterials.h"
#include "support/ProgramSetup.h"
#include "support/QtEnvironment.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const fs::path ProgramFolder = PROGRAM_FOLDER_FOR_TESTS;

const auto* const qtEnvironment = ::testing::AddGlobalTestEnvironment(new testsupport::QtEnvironment);

// Lets the view do what the event loop does after an input: draw, and delete what it let go.
void settle() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class TurningViewTest : public forms::testing::FormsTest {
 protected:
  void open(const fs::path& materialDatabase = {}) {
    setup = std::make_unique<testsupport::ProgramSetup>(ProgramFolder, materialDatabase);
    modQuorix::gsArea = "'VN', 'VH'";
    window = app.create<frmTurning>();
    window->load();
    window->iFormel = 13;
    window->show();
    shown = view.windowOf(*window);
    ASSERT_NE(shown, nullptr);
    settle();
  }
  void TearDown() override {
    if (window) {
      modQuorix::gbQuitOnUnload = false;
      modQuorix::gbBackToMenu = false;
      window->unload();
    }
    settle();
  }

  qtview::QtView view{app, 96};
  std::unique_ptr<testsupport::ProgramSetup> setup;
  std::shared_ptr<frmTurning> window;
  qtview::FormWindow* shown = nullptr;
};

TEST_F(TurningViewTest, UnitSwitchesLeaveTheViewsMenusAsTheyWere) {
  open();
  window->cboQRG.choose("11.20");
  window->cboGrade.choose(0);
  window->cmdCalc.click();
  settle();
  const auto menus = shown->findChildren<QMenu*>().size();
  for (int i = 0; i < 200; ++i) {
    (i % 2 == 0 ? window->mnuInch : window->mnuMetric).click();
    settle();
  }
  EXPECT_EQ(shown->findChildren<QMenu*>().size(), menus);
  EXPECT_FALSE(window->bInch);
}

// The seconds of one run.
template <class Run>
double secondsOf(Run&& run) {
  const auto start = Clock::now();
  run();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The rows a plain read of the window's material query gives: what SQLite alone takes.
size_t readMaterialsWithSqlite(const fs::path& database) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* query = nullptr;
  sqlite3_prepare_v2(
      db,
      "SELECT DISTINCT m.QRG_ID, m.Material_Name, m.HB, d.QRG_Name, d.Kc, d.Avc, d.Bvc, d.Alfas, "
      "d.Unit, d.Properties FROM (rwkl_tblMaterial m INNER JOIN rwkl_tblMaterial_Data d ON "
      "m.QRG_ID = d.QRG_ID) INNER JOIN rwkl_tblCutting_Speed s ON m.QRG_ID = s.QRG_ID "
      "WHERE m.Mtrlstnd = ?1 AND s.Area IN ('VN', 'VH') ORDER BY m.Material_Name",
      -1, &query, nullptr);
  sqlite3_bind_text(query, 1, testsupport::GeneratedStandard, -1, SQLITE_STATIC);
  std::vector<std::string> names;
  while (sqlite3_step(query) == SQLITE_ROW)
    names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(query, 1)));
  sqlite3_finalize(query);
  sqlite3_close(db);
  return names.size();
}

TEST_F(TurningViewTest, TenThousandMaterialsAreListedInAFewTimesTheirPlainRead) {
  constexpr int Materials = 10000;
  testsupport::TemporaryFolder folder("turning-view");
  const fs::path database =
      testsupport::writeMaterialDatabase(ProgramFolder / "Calculate.db", folder.path(), Materials);
  open(database);
  size_t rows = 0;
  // Both measured in turns and the best of each kept, so that a busy moment of a shared machine
  // weighs on both alike.
  double plainRead = 1e9;
  double listed = 1e9;
  for (int round = 0; round < 5; ++round) {
    plainRead = std::min(plainRead, secondsOf([&] { rows = readMaterialsWithSqlite(database); }));
    listed = std::min(listed, secondsOf([&] {
                        window->cboMtrlstnd.choose(testsupport::GeneratedStandard);
                        settle();
                      }));
  }
  ASSERT_EQ(rows, static_cast<size_t>(Materials));
  EXPECT_EQ(window->cboMaterial.listCount(), Materials);
  // Generous for a debug build on a busy machine; an entry-by-entry rebuild of the list takes hundreds
  // of times the read.
  EXPECT_LT(listed, 20 * plainRead) << "listed in " << listed << " s, read in " << plainRead << " s";
}

}  // namespace
