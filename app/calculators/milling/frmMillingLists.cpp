// SPDX-License-Identifier: MIT
// The milling window's part of the material and grade lists: its queries for the milling area 'ZQ'
// and the chip thickness that a host program stored for the chosen group.
#include <optional>

#include "app/calculators/milling/frmMilling.h"
#include "app/calculators/skeleton/ListQueries.h"
#include "app/core/SharedHelpers.h"
#include "app/core/modQuorix.h"
#include "platform/runtime/Conversions.h"

using namespace modQuorix;

namespace {

constexpr const char* GroupColumns =
    "Select DISTINCTROW rwkl_tblMaterial_Data.QRG_ID, QRG_Name, HBnom, Avc, Bvc, Aks, Bks, Kcm, Alfas, Unit, "
    "Properties From rwkl_tblMaterial_Data INNER JOIN rwkl_tblCutting_Speed ON rwkl_tblMaterial_Data.QRG_ID "
    "= "
    "rwkl_tblCutting_Speed.QRG_ID WHERE rwkl_tblCutting_Speed.Area = 'ZQ' ";

constexpr const char* MaterialColumns =
    "SELECT DISTINCTROW rwkl_tblMaterial.QRG_ID, rwkl_tblMaterial.Material_Name, rwkl_tblMaterial.HB, "
    "rwkl_tblMaterial_Data.QRG_Name, rwkl_tblMaterial_Data.Kc, rwkl_tblMaterial_Data.Kcm, "
    "rwkl_tblMaterial_Data.Alfas "
    "FROM (rwkl_tblMaterial INNER JOIN rwkl_tblMaterial_Data ON rwkl_tblMaterial.QRG_ID = "
    "rwkl_tblMaterial_Data.QRG_ID) INNER JOIN rwkl_tblCutting_Speed ON rwkl_tblMaterial.QRG_ID = "
    "rwkl_tblCutting_Speed.QRG_ID "
    "WHERE rwkl_tblMaterial.Mtrlstnd = :standard AND rwkl_tblCutting_Speed.Area = 'ZQ' ";

constexpr const char* MainGroupOfGroup =
    "SELECT rwkl_tblMaterial_QRGM.QRGM_ID From rwkl_tblMaterial_QRGM "
    "WHERE (((rwkl_tblMaterial_QRGM.QRG_ID)=:group))";

// The main group that serves every group, and the grade that stands for every grade.
constexpr int32_t EveryGroup = 7;
constexpr const char* EveryGrade = "Allgrades";

}  // namespace

ListQueries frmMilling::Queries() const {
  return {
      .standards = "Select Distinct Mtrlstnd From rwkl_tblMaterial Order by Mtrlstnd",
      .standardsHost =
          "SELECT DISTINCT rwkl_tblMaterial.Mtrlstnd FROM (rwkl_tblMaterial INNER JOIN rwkl_tblMaterial_Data "
          "ON rwkl_tblMaterial.QRG_ID = rwkl_tblMaterial_Data.QRG_ID) INNER JOIN rwkl_tblCutting_Speed ON "
          "rwkl_tblMaterial.QRG_ID = rwkl_tblCutting_Speed.QRG_ID WHERE rwkl_tblCutting_Speed.Area = 'ZQ' "
          "AND rwkl_tblCutting_Speed.Grade_ID = :grade ORDER BY rwkl_tblMaterial.Mtrlstnd",
      .groups = std::string(GroupColumns) + "Order by QRG_Name",
      .groupsHost =
          std::string(GroupColumns) + "AND rwkl_tblCutting_Speed.Grade_ID = :grade Order by QRG_Name",
      .materials = std::string(MaterialColumns) + "ORDER BY rwkl_tblMaterial.Material_Name",
      .materialsHost = std::string(MaterialColumns) +
                       "AND rwkl_tblCutting_Speed.Grade_ID = :grade ORDER BY rwkl_tblMaterial.Material_Name",
      // A grade without the speed law's base value cannot calculate milling: it is not offered.
      .grades =
          "Select Grade_ID, VCA_Dry, VCB_dry From rwkl_tblCutting_Speed Where QRG_ID = :group And "
          "Area = 'ZQ' And VCA_Dry Is Not Null Order by Grade_ID",
  };
}

// The host's chip thickness for the group: the first preset of the group's main group and the host's
// grade, else the first of main group 7 and the host's grade, else the first for "Allgrades" of main
// group 7 or the group's own main group. Written as stored, in whatever units the window shows.
bool frmMilling::SetHostHexPreset(int32_t qrgId) {
  if (gPresets.empty()) return true;
  try {
    txtHex.setText("");
    dao::QueryDef query = PrepareListQuery(gdbData, MainGroupOfGroup, LoadedArea(), {.group = qrgId});
    dao::Recordset rows = query.openRecordset();
    std::optional<int32_t> mainGroup;
    if (!rows.eof()) mainGroup = rows.fields("QRGM_ID").toLong();
    const std::string& grade = LoadedGrade();
    const QrgmPreset* winner = nullptr;
    auto firstWhere = [&](auto&& matches) {
      for (const QrgmPreset& preset : gPresets)
        if (matches(preset)) return &preset;
      return static_cast<const QrgmPreset*>(nullptr);
    };
    winner = firstWhere(
        [&](const QrgmPreset& p) { return mainGroup && p.QRGM_ID == *mainGroup && p.Grade == grade; });
    if (!winner)
      winner = firstWhere([&](const QrgmPreset& p) { return p.QRGM_ID == EveryGroup && p.Grade == grade; });
    if (!winner)
      winner = firstWhere([&](const QrgmPreset& p) {
        return p.Grade == EveryGrade && (p.QRGM_ID == EveryGroup || (mainGroup && p.QRGM_ID == *mainGroup));
      });
    if (winner) txtHex.setText(runtime::numberToText(winner->hex));
    rows.close();
    query.close();
    return true;
  } catch (const std::exception& e) {
    ShowError(e);
    return false;
  }
}
