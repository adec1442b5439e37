// SPDX-License-Identifier: MIT
// The list queries of a calculator window and how they are opened: every value from outside the query
// text (host grade, standard, group key, area codes) is bound, never pasted in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dao/Database.h"
#include "platform/dao/QueryDef.h"

// Texts in the database's dialect. "{areas}" stands for the window's area list; ":grade" (the host
// grade), ":standard" (a standard's name) and ":group" (a QRG_ID) for the values of QueryValues.
struct ListQueries {
  std::string standards;      // every standard
  std::string standardsHost;  // the standards with data for the host grade
  std::string groups;
  std::string groupsHost;
  std::string materials;  // of :standard
  std::string materialsHost;
  std::string grades;  // of :group
};

// The standards of the window's areas (with data for the host grade): the same text in several windows.
inline constexpr const char* StandardsOfAreas =
    "SELECT DISTINCT rwkl_tblMaterial.Mtrlstnd FROM rwkl_tblMaterial INNER JOIN rwkl_tblCutting_Speed ON "
    "rwkl_tblMaterial.QRG_ID = rwkl_tblCutting_Speed.QRG_ID WHERE rwkl_tblCutting_Speed.Area In ({areas}) "
    "ORDER BY rwkl_tblMaterial.Mtrlstnd";
inline constexpr const char* StandardsOfAreasAndGrade =
    "SELECT DISTINCT rwkl_tblMaterial.Mtrlstnd FROM rwkl_tblMaterial INNER JOIN rwkl_tblCutting_Speed ON "
    "rwkl_tblMaterial.QRG_ID = rwkl_tblCutting_Speed.QRG_ID WHERE rwkl_tblCutting_Speed.Area In ({areas}) "
    "AND rwkl_tblCutting_Speed.Grade_ID = :grade ORDER BY rwkl_tblMaterial.Mtrlstnd";

struct QueryValues {
  std::optional<std::string> grade = {};
  std::optional<std::string> standard = {};
  std::optional<int32_t> group = {};
};

// The codes of an area list as the program keeps it ("'VN', 'VH'" gives VN and VH).
std::vector<std::string> AreaCodes(std::string_view areaList);

// A query definition on `db` from `sql`, with "{areas}" made one placeholder per area code and the
// codes and the values that the text names bound.
dao::QueryDef PrepareListQuery(const dao::Database& db, const std::string& sql, std::string_view areaList,
                               const QueryValues& values);
