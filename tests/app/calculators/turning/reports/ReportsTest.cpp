// SPDX-License-Identifier: MIT
#include "ReportsTest.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <stdexcept>

namespace turningtest {

namespace {

// The table is emptied first, so the three rows are all it holds and the tests can count on N1 and
// on Finnish having no description. The values follow the table's column order, as no columns are
// named.
constexpr const char* Descriptions = R"SQL(
DELETE FROM rwkl_tblMaterial_Description;
INSERT INTO rwkl_tblMaterial_Description VALUES
  (1, 'ENG', 'Unalloyed steel'), (1, 'CZE', 'Nelegovaná ocel {C ≤ 0,25 %}'), (2, 'ENG', 'Steel {C 0.45}');
)SQL";

void addDescriptions(const fs::path& database) {
  sqlite3* db = nullptr;
  if (sqlite3_open(database.c_str(), &db) != SQLITE_OK) throw std::runtime_error("cannot open fixture");
  const int code = sqlite3_exec(db, Descriptions, nullptr, nullptr, nullptr);
  // Closing before the result is looked at releases the connection when the statements fail, too.
  sqlite3_close(db);
  if (code != SQLITE_OK) throw std::runtime_error("cannot add descriptions");
}

}  // namespace

ReportsTest::ReportsTest() {
  // The database has to be in place first: SQLite would otherwise create an empty file, and the
  // DELETE would fail.
  useFixtureDatabase();
  addDescriptions(folder() / "Calculate.db");
}

std::shared_ptr<ReportWindow> ReportsTest::open(int iFormel, bool inch) {
  auto window = app.create<ReportWindow>();
  window->load();
  window->iFormel = iFormel;
  window->bInch = inch;
  // Codes 21 to 29 count as round inserts; 20 and 30 do not.
  window->bRound = iFormel > 20 && iFormel < 30;
  window->show();
  return window;
}

std::shared_ptr<ReportWindow> ReportsTest::calculated(int iFormel, bool inch, bool viaMaterial,
                                                      const char* group) {
  auto w = open(iFormel, inch);
  // With viaMaterial the group argument is unused.
  if (viaMaterial) {
    w->cboMtrlstnd.choose("EN");
    w->cboMaterial.choose("C22");
  } else {
    w->cboQRG.choose(group);
  }
  w->cboGrade.choose("TC10");
  // The same field takes a diameter for round inserts and an angle for other codes below 40; from
  // 40 on it is left alone.
  if (w->bRound)
    w->txtKriC.setText(inch ? "0.500" : "12.7");
  else if (iFormel < 40)
    w->txtKriC.setText(inch ? "-5" : "95");
  w->txtre.setText(inch ? "0.031" : "0.8");
  w->txtfn.setText(inch ? "0.008" : "0.2");
  w->txtap.setText(inch ? "0.100" : "2.5");
  w->txtd(0).setText(inch ? "4" : "100");
  w->txtd(1).setText(inch ? "2" : "50");
  w->txtlz.setText(inch ? "1" : "20");
  // Set before the click, this stands in for the calculation and gives metric figures even for an
  // inch window.
  w->results = [](Rennick::TurningComponent& c) {
    c.VcRound = 250, c.vc = 251.37, c.VcMax = 262.4, c.VcMin = 131.2, c.nMax = 1670.6, c.nMin = 835.3;
    c.n_max = 10000, c.nap = 2.5, c.q = 300.4, c.Pc = 4.2, c.Tc = 1.234, c.Rt = 12.34, c.Ra = 1.6;
    c.RMS = 1.8, c.fn = 0.2, c.hex = 0.19, c.hm = 0.17, c.t = 15;
    return true;
  };
  w->cmdCalc.click();
  return w;
}

sheet::SheetDocument ReportsTest::preview(ReportWindow& window) {
  return printPreview(window);
}

}  // namespace turningtest
