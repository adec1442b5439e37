// SPDX-License-Identifier: MIT
// Choosing a standard of 10,000 materials in the shown turning window, until its material list is
// painted, against SQLite reading the same rows with the window's statement (its DISTINCTROW read as
// the DISTINCT that gives the same rows here).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <string>
#include <vector>

#include "bench/support/BenchMain.h"
#include "bench/support/Calculator.h"
#include "support/GeneratedMaterials.h"

namespace {

int materials() {
  return bench::smoke() ? 1000 : 10000;
}

// The turning window's material query for the areas 'VN' and 'VH'.
constexpr const char* MaterialsOfAStandard =
    "SELECT DISTINCT rwkl_tblMaterial.QRG_ID, rwkl_tblMaterial.Material_Name, rwkl_tblMaterial.HB, "
    "rwkl_tblMaterial_Data.QRG_Name, rwkl_tblMaterial_Data.Kc, rwkl_tblMaterial_Data.avc, "
    "rwkl_tblMaterial_Data.bvc, rwkl_tblMaterial_Data.Alfas, rwkl_tblMaterial_Data.Unit, "
    "rwkl_tblMaterial_Data.Properties "
    "FROM (rwkl_tblMaterial INNER JOIN rwkl_tblMaterial_Data ON rwkl_tblMaterial.QRG_ID = "
    "rwkl_tblMaterial_Data.QRG_ID) INNER JOIN rwkl_tblCutting_Speed ON rwkl_tblMaterial.QRG_ID = "
    "rwkl_tblCutting_Speed.QRG_ID "
    "WHERE rwkl_tblMaterial.Mtrlstnd = ?1 AND rwkl_tblCutting_Speed.Area IN ('VN', 'VH') "
    "ORDER BY rwkl_tblMaterial.Material_Name";

void BM_ChooseStandardInWindow(benchmark::State& state) {
  testsupport::TemporaryFolder folder("quorix-bench-db");
  bench::ShownTurningWindow shown(testsupport::writeMaterialDatabase(bench::programFolder() / "Calculate.db",
                                                                     folder.path(), materials()));
  frmTurning& window = shown.window();
  for (auto _ : state) {
    window.cboMtrlstnd.choose(testsupport::GeneratedStandard);
    shown.paint();
  }
  if (window.cboMaterial.listCount() != materials()) state.SkipWithError("the list lacks materials");
  state.counters["entries"] = window.cboMaterial.listCount();
}
BENCHMARK(BM_ChooseStandardInWindow)->Unit(benchmark::kMillisecond);

void BM_SqliteReadOfTheRows(benchmark::State& state) {
  testsupport::TemporaryFolder folder("quorix-bench-db");
  const auto file =
      testsupport::writeMaterialDatabase(bench::programFolder() / "Calculate.db", folder.path(), materials());
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  size_t rows = 0;
  for (auto _ : state) {
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db, MaterialsOfAStandard, -1, &query, nullptr);
    sqlite3_bind_text(query, 1, testsupport::GeneratedStandard, -1, SQLITE_STATIC);
    std::vector<std::string> names;
    while (sqlite3_step(query) == SQLITE_ROW) {
      for (int column = 0; column < sqlite3_column_count(query); ++column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(query, column));
        if (column == 1) names.emplace_back(text ? text : "");
      }
    }
    sqlite3_finalize(query);
    rows = names.size();
    benchmark::DoNotOptimize(names.data());
  }
  sqlite3_close(db);
  state.counters["entries"] = static_cast<double>(rows);
}
BENCHMARK(BM_SqliteReadOfTheRows)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // On the display when there is one (Xvfb), as a user sees it.
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");  // a window paints at once, not 5 ms after a change
  QApplication qt(argc, argv);
  return bench::runWithRatios(argc, argv,
                              {{"a standard of 10,000 materials, listed / SQLite read",
                                "BM_ChooseStandardInWindow", "BM_SqliteReadOfTheRows", 2}});
}
