// SPDX-License-Identifier: MIT
// The parting and grooving window's part of the material and grade lists: its queries (every list
// only with what has cutting data in the window's areas) and the tool life of the chosen grade.
#include "app/calculators/partgroov/frmPartGroov.h"
#include "app/calculators/skeleton/ListQueries.h"

namespace {

constexpr const char* StandardColumns =
    "SELECT DISTINCT rwkl_tblMaterial.Mtrlstnd FROM rwkl_tblMaterial INNER JOIN rwkl_tblCutting_Speed ON "
    "rwkl_tblMaterial.QRG_ID = rwkl_tblCutting_Speed.QRG_ID WHERE rwkl_tblCutting_Speed.Area In ({areas}) ";

constexpr const char* GroupJoin =
    "From rwkl_tblMaterial_Data INNER JOIN rwkl_tblCutting_Speed ON rwkl_tblMaterial_Data.QRG_ID = "
    "rwkl_tblCutting_Speed.QRG_ID WHERE rwkl_tblCutting_Speed.Area In ({areas}) ";

constexpr const char* MaterialColumns =
    "SELECT DISTINCTROW rwkl_tblMaterial.QRG_ID, rwkl_tblMaterial.Material_Name, rwkl_tblMaterial.HB, "
    "rwkl_tblMaterial_Data.QRG_Name, rwkl_tblMaterial_Data.Kc, rwkl_tblMaterial_Data.avc, "
    "rwkl_tblMaterial_Data.bvc, rwkl_tblMaterial_Data.Alfas, rwkl_tblMaterial_Data.Unit, "
    "rwkl_tblMaterial_Data.Properties  "
    "FROM (rwkl_tblMaterial INNER JOIN rwkl_tblMaterial_Data ON rwkl_tblMaterial.QRG_ID = "
    "rwkl_tblMaterial_Data.QRG_ID) INNER JOIN rwkl_tblCutting_Speed ON rwkl_tblMaterial.QRG_ID = "
    "rwkl_tblCutting_Speed.QRG_ID "
    "WHERE rwkl_tblMaterial.Mtrlstnd = :standard AND rwkl_tblCutting_Speed.Area IN ({areas}) ";

constexpr const char* HostGrade = "AND rwkl_tblCutting_Speed.Grade_ID = :grade ";

}  // namespace

ListQueries frmPartGroov::Queries() const {
  const std::string standards = StandardColumns, groups = GroupJoin, materials = MaterialColumns;
  return {
      .standards = standards + "ORDER BY rwkl_tblMaterial.Mtrlstnd",
      .standardsHost = standards + HostGrade + "ORDER BY rwkl_tblMaterial.Mtrlstnd",
      .groups =
          "Select DISTINCTROW rwkl_tblMaterial_Data.QRG_ID, QRG_Name, HBnom, Kc, Avc, Bvc, Kcm, Alfas, "
          "Unit, Properties " +
          groups + "Order by QRG_Name",
      // The host's form of the group list has a column list of its own.
      .groupsHost =
          "Select DISTINCTROW rwkl_tblMaterial_Data.QRG_ID, QRG_Name, HBnom, Avc, Bvc, Kc, Alfas, "
          "Unit, Properties " +
          groups + HostGrade + "Order by QRG_Name",
      .materials = materials + "ORDER BY rwkl_tblMaterial.Material_Name",
      .materialsHost = materials + HostGrade + "ORDER BY rwkl_tblMaterial.Material_Name",
      .grades =
          "Select Distinct Grade_ID, VCA_dry, VCB_dry, VCC_dry, VCA_wet, VCB_wet, VCC_wet, TLIFE, ALPHA "
          "From rwkl_tblCutting_Speed Where QRG_ID = :group And Area In ({areas}) Order by Grade_ID",
  };
}

// A grade without a tool life (TLIFE 0, or none) hides the tool-life row and keeps the limits of the
// grade before; any other brings its range, a third to three times its tool life.
void frmPartGroov::GradeChosen() {
  const double tlife = GradeToolLife();
  const bool hasToolLife = tlife != 0;
  for (forms::Control* c : std::initializer_list<forms::Control*>{&lblParam(6), &txtt, &lblParam(7)})
    c->setVisible(hasToolLife);
  if (hasToolLife)
    ShowGradeToolLife(txtt, nullptr, tlife);
  else
    txtt.setText("0");
}
