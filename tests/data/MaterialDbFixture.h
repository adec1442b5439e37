// SPDX-License-Identifier: MIT
// The built material database of the program folder, opened read-only once for a test suite.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/automation/Variant.h"
#include "platform/dao/Database.h"
#include "tests/data/WindowQueries.h"

namespace material_db {

using automation::Variant;

class MaterialDb : public ::testing::Test {
 protected:
  static std::filesystem::path file() {
    return std::filesystem::path(PROGRAM_FOLDER_FOR_TESTS) / "Calculate.db";
  }
  static void SetUpTestSuite() { db_ = dao::openDatabase(file()); }
  static void TearDownTestSuite() { db_ = dao::Database(); }

  // The query for the area list, its parameters bound in order.
  static dao::Recordset query(std::string_view sql, const std::vector<Variant>& parameters = {},
                              std::string_view areas = "''") {
    dao::QueryDef q = db_.createQueryDef(window_queries::forAreas(sql, areas));
    for (size_t i = 0; i < parameters.size(); ++i) q.setParameter(static_cast<int>(i), parameters[i]);
    return q.openRecordset();
  }

  // The values of one field over all rows, as text.
  static std::vector<std::string> texts(dao::Recordset rs, std::string_view field) {
    std::vector<std::string> values;
    for (; !rs.eof(); rs.moveNext()) values.push_back(rs.fields(field).toString());
    return values;
  }
  static std::set<std::string> textSet(dao::Recordset rs, std::string_view field) {
    std::vector<std::string> values = texts(rs, field);
    return {values.begin(), values.end()};
  }

  static dao::Database db_;
};

inline dao::Database MaterialDb::db_;

inline const char* const kLanguages[] = {"ENG", "FRE", "SWE", "GER", "POR", "DAN",
                                         "DUT", "SPA", "POL", "ITA", "CZE", "FIN"};

}  // namespace material_db
