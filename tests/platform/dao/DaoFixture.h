// SPDX-License-Identifier: MIT
// A small material database built for each test in its own folder, then opened read-only.
#pragma once

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/automation/AutomationError.h"
#include "platform/dao/Database.h"
#include "support/TemporaryFolder.h"

namespace dao::testing {

// Three groups; group 1 has three materials in two standards (two of them alike in the columns the
// list queries select) and cutting-speed rows in two areas; one grade carries a quote in its name.
inline const char* const kFixtureSql = R"sql(
PRAGMA synchronous = OFF;
BEGIN;
CREATE TABLE grp (QRG_ID INTEGER PRIMARY KEY, QRG_Name TEXT COLLATE NOCASE, HBnom REAL, Unit TEXT COLLATE NOCASE);
CREATE TABLE speed (QRG_ID INTEGER, Grade_ID TEXT COLLATE NOCASE, Area TEXT COLLATE NOCASE, VCA_wet REAL,
                    TLIFE INTEGER);
CREATE TABLE material (QRG_ID INTEGER, Material_Name TEXT COLLATE NOCASE, HB REAL, Mtrlstnd TEXT COLLATE NOCASE);
CREATE TABLE description (QRG_ID INTEGER, LangID TEXT COLLATE NOCASE, Text TEXT COLLATE NOCASE);
CREATE VIEW vdescription AS SELECT QRG_ID, LangID, Text FROM description;
INSERT INTO grp VALUES (1, '11.20', 180, 'HB'), (2, '21.10', 180, 'HB'), (3, '61.10', 50, 'HRC');
INSERT INTO speed VALUES (1, 'TC20', 'VN', 2.4, 15), (1, 'TC20', 'VH', NULL, 15), (1, 'tc10', 'VN', 2.5, 15),
                         (2, 'TP20', 'VN', 2.1, 0), (2, 'O''Neil', 'VN', 2.0, 15);
INSERT INTO material VALUES (1, 'C45', 190, 'EN'), (1, '1045', 190, 'AISI'), (1, 'C35', 170, 'EN'),
                            (2, 'X5CrNi18-10', 180, 'EN'), (3, '100Cr6', 62, 'EN');
INSERT INTO description VALUES (1, 'ENG', 'Unalloyed steel'), (1, 'GER', 'Unlegierter Stahl'),
                               (2, 'ENG', 'Austenitic stainless steel'), (3, 'ENG', 'Hardened steel');
COMMIT;
)sql";

class DaoFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    file_ = folder_ / "fixture.db";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    int code = sqlite3_exec(db, kFixtureSql, nullptr, nullptr, &message);
    std::string text = message ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    ASSERT_EQ(code, SQLITE_OK) << text;
    db_ = openDatabase(file_);
  }

  Recordset open(const std::string& sql) { return db_.createQueryDef(sql).openRecordset(); }

  testsupport::TemporaryFolder temp_{"dao-test"};
  std::filesystem::path folder_ = temp_.path();
  std::filesystem::path file_;
  Database db_;
};

// The number of the AutomationError that `action` raises; 0 when it raises none.
inline int32_t errorNumberOf(const std::function<void()>& action, std::string* description = nullptr) {
  try {
    action();
  } catch (const automation::AutomationError& e) {
    if (description) *description = e.description();
    return e.number();
  }
  return 0;
}

}  // namespace dao::testing
