// SPDX-License-Identifier: MIT
// The material and grade lists of the boring windows: the standards, groups and materials of their
// area, and the grades of a group (the fine boring window lists its grades through a geometry).
#include "app/calculators/boring/BoringWindow.h"

namespace {

constexpr const char* GroupColumns =
    "Select DISTINCTROW rwkl_tblMaterial_Data.QRG_ID, QRG_Name, HBnom, Kc, Avc, Bvc, Kcm, Alfas, Unit, "
    "Properties From rwkl_tblMaterial_Data INNER JOIN rwkl_tblCutting_Speed ON "
    "rwkl_tblMaterial_Data.QRG_ID = rwkl_tblCutting_Speed.QRG_ID ";

constexpr const char* MaterialColumns =
    "SELECT DISTINCTROW rwkl_tblMaterial.QRG_ID, rwkl_tblMaterial.Material_Name, rwkl_tblMaterial.HB, "
    "rwkl_tblMaterial_Data.QRG_Name, rwkl_tblMaterial_Data.Kc, rwkl_tblMaterial_Data.avc, "
    "rwkl_tblMaterial_Data.bvc, rwkl_tblMaterial_Data.Alfas "
    "FROM (rwkl_tblMaterial INNER JOIN rwkl_tblMaterial_Data ON rwkl_tblMaterial.QRG_ID = "
    "rwkl_tblMaterial_Data.QRG_ID) INNER JOIN rwkl_tblCutting_Speed ON rwkl_tblMaterial.QRG_ID = "
    "rwkl_tblCutting_Speed.QRG_ID "
    "WHERE rwkl_tblMaterial.Mtrlstnd = :standard AND rwkl_tblCutting_Speed.Area = {areas} ";

}  // namespace

// The group query has no blank between the area and "Order by"; bound, the area stays apart from it.
ListQueries BoringWindow::Queries() const {
  return {
      .standards = "Select Distinct Mtrlstnd From rwkl_tblMaterial Order by Mtrlstnd",
      .standardsHost =
          "SELECT DISTINCT rwkl_tblMaterial.Mtrlstnd FROM (rwkl_tblMaterial INNER JOIN rwkl_tblMaterial_Data "
          "ON rwkl_tblMaterial.QRG_ID = rwkl_tblMaterial_Data.QRG_ID) INNER JOIN rwkl_tblCutting_Speed ON "
          "rwkl_tblMaterial.QRG_ID = rwkl_tblCutting_Speed.QRG_ID WHERE rwkl_tblCutting_Speed.Area In "
          "({areas}) AND rwkl_tblCutting_Speed.Grade_ID = :grade ORDER BY rwkl_tblMaterial.Mtrlstnd",
      .groups = std::string(GroupColumns) + "WHERE rwkl_tblCutting_Speed.Area = {areas}Order by QRG_Name",
      .groupsHost =
          std::string(GroupColumns) +
          "WHERE rwkl_tblCutting_Speed.Area In ({areas}) AND rwkl_tblCutting_Speed.Grade_ID = :grade "
          "Order by QRG_Name",
      .materials = std::string(MaterialColumns) + "ORDER BY rwkl_tblMaterial.Material_Name",
      .materialsHost = std::string(MaterialColumns) +
                       "AND rwkl_tblCutting_Speed.Grade_ID = :grade ORDER BY rwkl_tblMaterial.Material_Name",
      .grades =
          "Select Distinct Grade_ID, VCA_dry, VCB_dry, VCC_dry, VCA_wet, VCB_wet, VCC_wet, TLIFE, ALPHA "
          "From rwkl_tblCutting_Speed Where QRG_ID = :group And Area = {areas} Order by Grade_ID",
  };
}
