// SPDX-License-Identifier: MIT
#include "support/GeneratedMaterials.h"

#include <sqlite3.h>

#include <stdexcept>

namespace testsupport {

namespace {

// Materials "Generated 00001" ... in turn over every group with turning data, hardness 150 to 349.
constexpr const char* InsertMaterials = R"(
WITH RECURSIVE
  n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1),
  g(QRG_ID, k) AS (SELECT QRG_ID, row_number() OVER (ORDER BY QRG_ID) - 1 FROM
                     (SELECT DISTINCT QRG_ID FROM rwkl_tblCutting_Speed WHERE Area IN ('VN', 'VH'))),
  c(m) AS (SELECT count(*) FROM g)
INSERT INTO rwkl_tblMaterial (QRG_ID, Material_Name, HB, Mtrlstnd)
  SELECT g.QRG_ID, printf('Generated %05d', n.i), 150 + n.i % 200, ?2 FROM n, c JOIN g ON g.k = n.i % c.m)";

}  // namespace

// The copy is filled by one INSERT, so a failure in it leaves no partial set of generated rows.
// Material i goes to group i modulo the group count and gets hardness 150 + i % 200: with 3
// groups, material 4 lands in group 1 with 154, and material 200 in group 2 with 150.
std::filesystem::path writeMaterialDatabase(const std::filesystem::path& programDatabase,
                                            const std::filesystem::path& folder, int materials) {
  const std::filesystem::path file = folder / "Calculate.db";
  std::filesystem::copy_file(programDatabase, file, std::filesystem::copy_options::overwrite_existing);
  // The copy can inherit a read-only mode from its source, and the INSERT would then fail.
  std::filesystem::permissions(file, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
  sqlite3* db = nullptr;
  sqlite3_stmt* insert = nullptr;
  // The chain stops at the first failing step. An INSERT returns no rows, so one step runs it to
  // SQLITE_DONE.
  bool done = sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
              sqlite3_prepare_v2(db, InsertMaterials, -1, &insert, nullptr) == SQLITE_OK &&
              sqlite3_bind_int(insert, 1, materials) == SQLITE_OK &&
              sqlite3_bind_text(insert, 2, GeneratedStandard, -1, SQLITE_STATIC) == SQLITE_OK &&
              sqlite3_step(insert) == SQLITE_DONE;
  // The message belongs to the connection, so it is copied before the close.
  const std::string error = done ? "" : sqlite3_errmsg(db);
  sqlite3_finalize(insert);
  sqlite3_close(db);
  if (!done) throw std::runtime_error("cannot write the generated material database: " + error);
  return file;
}

}  // namespace testsupport
