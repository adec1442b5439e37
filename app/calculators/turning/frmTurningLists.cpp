// SPDX-License-Identifier: MIT
// The turning window's part of the material and grade lists: its queries, the wiper list, the tool
// life of the chosen grade and the presets a host program stored.
#include "app/calculators/turning/frmTurning.h"

#include "app/calculators/skeleton/ListQueries.h"
#include "app/core/Language.h"
#include "app/core/modQuorix.h"
#include "platform/runtime/Conversions.h"

using namespace modQuorix;

namespace {

constexpr const char* MaterialColumns =
    "SELECT DISTINCTROW rwkl_tblMaterial.QRG_ID, rwkl_tblMaterial.Material_Name, rwkl_tblMaterial.HB, "
    "rwkl_tblMaterial_Data.QRG_Name, rwkl_tblMaterial_Data.Kc, rwkl_tblMaterial_Data.avc, "
    "rwkl_tblMaterial_Data.bvc, rwkl_tblMaterial_Data.Alfas, rwkl_tblMaterial_Data.Unit, "
    "rwkl_tblMaterial_Data.Properties "
    "FROM (rwkl_tblMaterial INNER JOIN rwkl_tblMaterial_Data ON rwkl_tblMaterial.QRG_ID = "
    "rwkl_tblMaterial_Data.QRG_ID) INNER JOIN rwkl_tblCutting_Speed ON rwkl_tblMaterial.QRG_ID = "
    "rwkl_tblCutting_Speed.QRG_ID "
    "WHERE rwkl_tblMaterial.Mtrlstnd = :standard AND rwkl_tblCutting_Speed.Area IN ({areas}) ";

constexpr const char* MainGroupMembers =
    "SELECT rwkl_tblMaterial_QRGM.QRG_ID From rwkl_tblMaterial_QRGM "
    "WHERE (((rwkl_tblMaterial_QRGM.QRGM_ID)=:group))";

// The presets run every step even when one fails: a failed step is passed over.
template <class Step>
void passOver(Step&& step) {
  try {
    step();
  } catch (const std::exception&) {
  }
}

}  // namespace

ListQueries frmTurning::Queries() const {
  return {
      .standards = "Select Distinct Mtrlstnd From rwkl_tblMaterial Order by Mtrlstnd",
      .standardsHost = StandardsOfAreasAndGrade,
      .groups =
          "Select DISTINCTROW rwkl_tblMaterial_Data.QRG_ID, QRG_Name, HBnom, Kc, Avc, Bvc, Kc, Alfas, Unit, "
          "Properties From (rwkl_tblMaterial_Data INNER JOIN rwkl_tblCutting_Speed ON "
          "rwkl_tblMaterial_Data.QRG_ID = rwkl_tblCutting_Speed.QRG_ID) "
          "WHERE rwkl_tblCutting_Speed.Area In ({areas}) Order by QRG_Name",
      .groupsHost =
          "Select DISTINCTROW rwkl_tblMaterial_Data.QRG_ID, QRG_Name, HBnom, Avc, Bvc, Kc, Alfas, Unit, "
          "Properties From rwkl_tblMaterial_Data INNER JOIN rwkl_tblCutting_Speed ON "
          "rwkl_tblMaterial_Data.QRG_ID = rwkl_tblCutting_Speed.QRG_ID "
          "WHERE rwkl_tblCutting_Speed.Area In ({areas}) AND rwkl_tblCutting_Speed.Grade_ID = :grade "
          "Order by QRG_Name",
      .materials = std::string(MaterialColumns) + "ORDER BY rwkl_tblMaterial.Material_Name",
      .materialsHost = std::string(MaterialColumns) +
                       "AND rwkl_tblCutting_Speed.Grade_ID = :grade ORDER BY rwkl_tblMaterial.Material_Name",
      .grades =
          "Select Distinct Grade_ID, VCA_dry, VCB_dry, VCC_dry, VCA_wet, VCB_wet, VCC_wet, TLIFE, ALPHA "
          "From rwkl_tblCutting_Speed Where QRG_ID = :group And Area In ({areas}) Order by Grade_ID",
  };
}

void frmTurning::LoadExtraLists() {
  cboWiper.addItem("Conventional");
  cboWiper.addItem("Wiper");
}

void frmTurning::ResetGradeExtras() {
  cboWiper.setEnabled(false);
  cboWiper.setListIndex(-1);
}

// The wiper list opens with the grades of a material; a group's grades leave it closed.
void frmTurning::GradesListed(ListPath path) {
  if (path == ListPath::Material) cboWiper.setEnabled(true);
}

// The tool life of the grade: without one (TLIFE 0) the tool-life and passes boxes go away and the
// calculation takes the passes from nothing; the box accepts a third to three times the grade's life.
void frmTurning::GradeChosen() {
  const double tlife = GradeToolLife();
  const bool hasToolLife = tlife != 0;
  for (forms::Control* c : std::initializer_list<forms::Control*>{&lblParam(6), &txtt, &lblParam(7),
                                                                  &lblParam(19), &txtnap, &Line2, &Line3})
    c->setVisible(hasToolLife);
  // The tool life's change empties the passes box: a grade choice starts without passes, unless a
  // host preset them.
  ShowGradeToolLife(txtt, &txtnap, tlife);
  if (!hasToolLife) sbStatusBar.setPanelText(1, GetText(1178));
  if (cboWiper.visible()) {
    cboWiper.setListIndex(0);
    cboWiper.setEnabled(true);
  }
}

// The last preset whose main group holds the chosen group gives chip thickness and cutting depth;
// without one, the last preset of main group 7, which serves every group. A box no preset fills gets
// the host's own value back (else it is emptied); without presets both keep what they hold, since an
// emptied depth would refuse the next calculation of the host's values.
void frmTurning::ApplyHostPresets(int32_t qrgId) {
  if (gPresets.empty()) return;
  txtap.setText(HostPreset(txtap).value_or(""));
  std::string hex = HostPreset(txtHex).value_or("");
  for (const QrgmPreset& preset : gPresets) {
    if (preset.QRGM_ID != 7) continue;
    hex = runtime::numberToText(preset.hex);
    passOver([&] { txtap.setText(runtime::numberToText(preset.ap)); });
  }
  passOver([&] { txtHex.setText(hex); });
  for (const QrgmPreset& preset : gPresets) {
    passOver([&] {
      dao::QueryDef query =
          PrepareListQuery(gdbData, MainGroupMembers, LoadedArea(), {.group = preset.QRGM_ID});
      dao::Recordset members = query.openRecordset();
      for (; !members.eof(); members.moveNext()) {
        if (members.fields("QRG_ID").toLong() != qrgId) continue;
        passOver([&] { txtHex.setText(runtime::numberToText(preset.hex)); });
        passOver([&] { txtap.setText(runtime::numberToText(preset.ap)); });
        break;
      }
      members.close();
      query.close();
    });
  }
}
