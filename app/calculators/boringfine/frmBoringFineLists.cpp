// SPDX-License-Identifier: MIT
// The fine boring window's part of the material and grade lists: a group or material lists the insert
// geometries of its grades, and a geometry lists its grades.
#include "app/calculators/boringfine/frmBoringFine.h"
#include "app/core/SharedHelpers.h"
#include "app/core/modQuorix.h"

using namespace modQuorix;

namespace {

constexpr const char* GeometryColumns =
    "Select Distinct GeometryGrade.Geom "
    "FROM rwkl_tblCutting_Speed INNER JOIN GeometryGrade ON rwkl_tblCutting_Speed.Grade_ID = "
    "GeometryGrade.Grade ";

constexpr const char* GeometriesQuery =
    "Where (((rwkl_tblCutting_Speed.Area) = {areas}) And ((rwkl_tblCutting_Speed.QRG_ID) = :group)) "
    "ORDER BY GeometryGrade.Geom";

constexpr const char* HostGeometriesQuery =
    "Where (((rwkl_tblCutting_Speed.Area) = {areas}) And ((rwkl_tblCutting_Speed.QRG_ID) = :group) "
    "And ((rwkl_tblCutting_Speed.Grade_ID) = :grade)) ORDER BY GeometryGrade.Geom";

constexpr const char* GradesOfGeometry =
    "SELECT DISTINCT rwkl_tblCutting_Speed.Grade_ID, rwkl_tblCutting_Speed.VCA_dry, "
    "rwkl_tblCutting_Speed.VCB_dry, rwkl_tblCutting_Speed.VCC_dry, rwkl_tblCutting_Speed.VCA_wet, "
    "rwkl_tblCutting_Speed.VCB_wet, rwkl_tblCutting_Speed.VCC_wet, rwkl_tblCutting_Speed.TLIFE, "
    "rwkl_tblCutting_Speed.ALPHA "
    "FROM rwkl_tblCutting_Speed INNER JOIN GeometryGrade ON rwkl_tblCutting_Speed.Grade_ID = "
    "GeometryGrade.Grade "
    "WHERE (((rwkl_tblCutting_Speed.QRG_ID)=:group) AND ((rwkl_tblCutting_Speed.Area)={areas}) AND "
    "((GeometryGrade.Geom)=:geometry)) ORDER BY rwkl_tblCutting_Speed.Grade_ID";

}  // namespace

void frmBoringFine::ResetGradeExtras() {
  cboWiper.setListIndex(-1);
  cboWiper.setEnabled(false);
}

// The grade step of a group or material choice lists the geometries of the group's grades (in host
// mode those of the host's grade); the grades follow a geometry choice.
void frmBoringFine::ListGrades(int32_t qrgId) {
  cboGrade.clear();
  cboWiper.clear();
  const bool host = HostGradeMode();
  dao::QueryDef query;
  dao::Recordset rows =
      OpenList(query, std::string(GeometryColumns) + (host ? HostGeometriesQuery : GeometriesQuery),
               {.grade = host ? std::optional(LoadedGrade()) : std::nullopt, .group = qrgId});
  for (; !rows.eof(); rows.moveNext()) cboWiper.addItem(rows.fields("Geom").toString());
  rows.close();
  query.close();
}

void frmBoringFine::AfterGradeStep(ListPath) {
  cboGrade.setEnabled(false);
  cboWiper.setEnabled(true);
}

// A geometry's grades, one entry per row; in host mode the host's grade (the last entry equal to it)
// is selected and the list stays closed. The report items stay as they are.
void frmBoringFine::SelectGeometry() {
  if (cboWiper.listIndex() < 0) return;
  try {
    ClearResults();
    cboGrade.clear();
    cmdCalc.setEnabled(false);
    // The group whose geometries are listed: the chosen group, or the chosen material's.
    const int32_t qrgId = rsQRG.fields("QRG_ID").toLong();
    qdGrade = PrepareListQuery(gdbData, GradesOfGeometry, LoadedArea(), {.group = qrgId});
    qdGrade.setParameter("geometry", cboWiper.text());
    rsGrade = qdGrade.openRecordset();
    const bool host = HostGradeMode();
    int hostGrade = -1;
    for (; !rsGrade.eof(); rsGrade.moveNext()) {
      cboGrade.addItem(rsGrade.fields("Grade_ID").toString());
      if (host && cboGrade.list(cboGrade.newIndex()) == LoadedGrade()) hostGrade = cboGrade.newIndex();
    }
    if (host)
      cboGrade.setListIndex(hostGrade);
    else
      cboGrade.setEnabled(true);
  } catch (const std::exception& e) {
    ShowError(e);
  }
}
