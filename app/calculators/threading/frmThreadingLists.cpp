// SPDX-License-Identifier: MIT
// The threading window's part of the material and grade lists: its queries, the number of insert
// points of the chosen group and thread, and what the chosen points entry's infeed row gives (the
// proposed infeeds, the total infeed, the thread standard and the profile code). Calculate is enabled
// only by a points entry whose infeed row was read while a grade is chosen.
#include <algorithm>

#include "app/calculators/skeleton/UnitConversions.h"
#include "app/calculators/threading/frmThreading.h"
#include "app/core/BoundQuery.h"
#include "app/core/SharedHelpers.h"
#include "app/core/modQuorix.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"

using namespace modQuorix;

namespace {

#define MATERIAL_COLUMNS                                                                              \
  "SELECT DISTINCTROW rwkl_tblMaterial.QRG_ID, rwkl_tblMaterial.Material_Name, rwkl_tblMaterial.HB, " \
  "rwkl_tblMaterial_Data.QRG_Name, rwkl_tblMaterial_Data.Kc, rwkl_tblMaterial_Data.avc, "             \
  "rwkl_tblMaterial_Data.bvc, rwkl_tblMaterial_Data.Alfas, rwkl_tblMaterial_Data.Unit, "              \
  "rwkl_tblMaterial_Data.Properties  FROM (rwkl_tblMaterial INNER JOIN rwkl_tblMaterial_Data ON "     \
  "rwkl_tblMaterial.QRG_ID = rwkl_tblMaterial_Data.QRG_ID) INNER JOIN rwkl_tblCutting_Speed ON "      \
  "rwkl_tblMaterial.QRG_ID = rwkl_tblCutting_Speed.QRG_ID WHERE rwkl_tblMaterial.Mtrlstnd = :standard "
#define GROUP_COLUMNS                                                                                  \
  "Select DISTINCTROW rwkl_tblMaterial_Data.QRG_ID, QRG_Name, HBnom, Kc, Avc, Bvc, Kcm, Alfas, Unit, " \
  "Properties  "
#define INFEEDS_JOIN                                                                        \
  "FROM rwkl_vRec_Infeeds INNER JOIN rwkl_tblMaterial_QRGM ON rwkl_vRec_Infeeds.QRGM_ID = " \
  "rwkl_tblMaterial_QRGM.QRGM_ID "
#define POINTS_OF_THREAD                                                                    \
  "rwkl_vRec_Infeeds.Thread_Points, rwkl_vRec_Infeeds.standard " INFEEDS_JOIN               \
  "WHERE rwkl_vRec_Infeeds.Thread_Profile_ID = ? AND rwkl_tblMaterial_QRGM.QRG_ID = ? AND " \
  "rwkl_vRec_Infeeds.PPTH = ? AND rwkl_vRec_Infeeds.Int_Ext_threading = ?"

// A group lists each points value once; a material once per infeed row of its group.
constexpr const char* PointsOfGroup = "SELECT DISTINCT " POINTS_OF_THREAD;
constexpr const char* PointsOfMaterial = "SELECT " POINTS_OF_THREAD;
constexpr const char* InfeedRowQuery =
    "SELECT rwkl_vRec_Infeeds.infeeds, rwkl_vRec_Infeeds.stock " INFEEDS_JOIN
    "WHERE rwkl_vRec_Infeeds.Thread_Profile_ID = ? AND rwkl_vRec_Infeeds.Thread_Points = ? AND "
    "rwkl_vRec_Infeeds.PPTH = ? AND rwkl_tblMaterial_QRGM.QRG_ID = ? AND rwkl_vRec_Infeeds.Int_Ext_threading "
    "= ?";

#undef POINTS_OF_THREAD
#undef INFEEDS_JOIN

}  // namespace

ListQueries frmThreading::Queries() const {
  return {
      .standards = StandardsOfAreas,
      .standardsHost = StandardsOfAreasAndGrade,
      .groups = GROUP_COLUMNS
      "From (rwkl_tblMaterial_Data INNER JOIN rwkl_tblCutting_Speed ON rwkl_tblMaterial_Data.QRG_ID = "
      "rwkl_tblCutting_Speed.QRG_ID) WHERE rwkl_tblCutting_Speed.Area In ({areas}) Order by QRG_Name",
      .groupsHost = GROUP_COLUMNS
      "From rwkl_tblMaterial_Data INNER JOIN rwkl_tblCutting_Speed ON rwkl_tblMaterial_Data.QRG_ID = "
      "rwkl_tblCutting_Speed.QRG_ID WHERE rwkl_tblCutting_Speed.Area In ({areas}) AND "
      "rwkl_tblCutting_Speed.Grade_ID = :grade Order by QRG_Name",
      .materials =
          MATERIAL_COLUMNS "AND rwkl_tblCutting_Speed.Area = {areas}ORDER BY rwkl_tblMaterial.Material_Name",
      .materialsHost = MATERIAL_COLUMNS
      "AND rwkl_tblCutting_Speed.Area In ({areas}) AND rwkl_tblCutting_Speed.Grade_ID = :grade "
      "ORDER BY rwkl_tblMaterial.Material_Name",
      .grades =
          "Select Distinct Grade_ID, VCC_dry, VCC_wet, HMAX From rwkl_tblCutting_Speed Where QRG_ID = :group "
          "And Area = {areas} Order by Grade_ID",
  };
}

#undef MATERIAL_COLUMNS
#undef GROUP_COLUMNS

// A standard or group choice: no points entry any more, and none to choose until a grade is chosen.
void frmThreading::ResetGradeExtras() {
  if (cboPoints.listIndex() >= 0) cboPoints.setListIndex(-1);
  cboPoints.setEnabled(false);
}

// The points of the previous group go before a host's grade is chosen, so that its preset finds none
// of them.
void frmThreading::GradesListed(ListPath) {
  if (cboPoints.listIndex() >= 0) cboPoints.setListIndex(-1);
  cboPoints.clear();
  cboPoints.setEnabled(false);
}

// The points of the chosen thread in the chosen group, whether a grade was chosen or not; Calculate
// waits for a points entry (a host's is chosen for the user).
void frmThreading::AfterGradeStep(ListPath path) {
  ListPoints(path);
  cmdCalc.setEnabled(false);
  if (!gbFromHost) return;
  if (path == ListPath::Material || cboGrade.listIndex() >= 0) ApplyPointsPreset();
}

// A new grade needs its points entry chosen again: the infeeds proposed depend on its largest infeed.
void frmThreading::GradeChosen() {
  cmdCalc.setEnabled(false);
  if (cboPoints.listIndex() >= 0) cboPoints.setListIndex(-1);
  if (gbFromHost) ApplyPointsPreset();
  cboPoints.setEnabled(true);
}

void frmThreading::ListPoints(ListPath path) {
  cboPoints.clear();
  const forms::ComboBox& chosen = path == ListPath::Group ? cboQRG : cboMaterial;
  const int32_t group = chosen.itemData(chosen.listIndex());
  dao::Recordset rows = BoundRows(path == ListPath::Group ? PointsOfGroup : PointsOfMaterial,
                                  {automation::Variant(sThreadType), automation::Variant(group),
                                   automation::Variant(dPitch), automation::Variant(bInternal ? "I" : "E")});
  if (!rows.eof()) sStandard = rows.fields("standard").toString();
  for (; !rows.eof(); rows.moveNext()) cboPoints.addItem(rows.fields("Thread_Points").toString());
  rows.close();
}

// A host's number of points, when the list has it; Calculate follows what the points entry gives.
void frmThreading::ApplyPointsPreset() {
  if (lNoOfPoints <= 0) return;
  for (int i = 0; i < cboPoints.listCount(); ++i) {
    if (ValueOfText(cboPoints.list(i)) != lNoOfPoints) continue;
    cboPoints.setListIndex(i);
    return;
  }
}

std::optional<frmThreading::InfeedRow> frmThreading::ReadInfeedRow(const std::string& points) const {
  dao::Recordset rows =
      BoundRows(InfeedRowQuery,
                {automation::Variant(sThreadType), automation::Variant(points), automation::Variant(dPitch),
                 rsQRG.fields("QRG_ID"), automation::Variant(bInternal ? "I" : "E")});
  if (rows.eof()) return std::nullopt;
  return InfeedRow{rows.fields("infeeds").toDouble(), rows.fields("stock").toDouble()};
}

// Without a chosen grade (a host's grade the list lacks) there is none: the grade rows were read to
// their end.
std::optional<double> frmThreading::LargestInfeed() const {
  if (cboGrade.listIndex() < 0) return std::nullopt;
  const automation::Variant hmax = rsGrade.fields("HMAX");
  if (hmax.isNull() || hmax.toDouble() <= 0) return std::nullopt;
  return hmax.toDouble();
}

int32_t frmThreading::MinimumPasses(double ap) const {
  const std::optional<double> largest = LargestInfeed();
  if (!largest) return 0;
  const double passes = ap / *largest + 0.5;
  return passes > PassesCeiling ? PassesCeiling + 1 : runtime::toLong(passes);
}

// Points "1" is a single-point insert: its number of infeeds and starts are the user's.
void frmThreading::SelectPoints() {
  Hourglass hourglass;
  try {
    if (bClear) ClearResults();
    cmdCalc.setEnabled(false);
    const std::string points = cboPoints.text();
    const bool onePoint = points == "1";
    txtnap.setEnabled(onePoint);
    txtStarts.setEnabled(onePoint);
    if (!onePoint) txtStarts.setText("1");
    if (const std::optional<InfeedRow> row = ReadInfeedRow(points)) {
      const int32_t minimum = MinimumPasses(row->stock);
      const bool proposed = onePoint && minimum > row->infeeds && minimum <= PassesCeiling;
      txtnap.setText(proposed ? std::to_string(minimum)
                                                        : runtime::numberToText(row->infeeds));
      dStock = runtime::roundAwayFromZero(row->stock, 2);
      stockShown_ = row->stock;
      lblap.setCaption(bInch ? runtime::formatNumber(units::MmToInch(row->stock), "0.000")
                             : runtime::numberToText(row->stock));
      if (cboGrade.listIndex() >= 0) cmdCalc.setEnabled(true);
    } else {
      txtnap.setText("");
      lblap.setCaption("");
    }
    lblCode.setCaption(ProfileCode());
  } catch (const std::exception& e) {
    ShowError(e);
  }
}

// The profile id, the points text and the pitch in hundredths of a millimetre (tenths of a thread per
// inch) in three digits: "MM1-150", "TR1-080", "UN1-180".
std::string frmThreading::ProfileCode() const {
  const std::string code = runtime::formatNumber(dPitch * (sStandard == "M" ? 100 : 10), "0");
  return sThreadType + cboPoints.text() + "-" + std::string(code.size() < 3 ? 3 - code.size() : 0, '0') +
         code;
}
