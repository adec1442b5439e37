// SPDX-License-Identifier: MIT
// The holemaking window's part of the material and grade lists: its queries (one area per drill type,
// the indexable insert drill's left-out groups, six grades left out unless a host opened the window),
// the group's only grade, the material's group in place of the group list, and the grade choice with
// its start speed, speed range and diameter range.
#include "app/calculators/holemaking/frmDrilling.h"

#include "app/calculators/holemaking/LinkedWrite.h"
#include "app/calculators/skeleton/UnitConversions.h"
#include "app/core/Language.h"
#include "app/core/modQuorix.h"
#include "platform/automation/Variant.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"

using namespace modQuorix;

namespace {

// The indexable insert drill's area, compared with the whole area list, quotes included.
constexpr const char* IndexableInsertDrillArea = "'QXE'";
constexpr const char* DegreeSign = "\u00B0";

constexpr const char* GroupColumns =
    "Select DISTINCTROW rwkl_tblMaterial_Data.QRG_ID, QRG_Name, HBnom, Kc, Avc, Bvc, Kcm, Alfas, Unit, "
    "Properties From rwkl_tblMaterial_Data INNER JOIN rwkl_tblCutting_Speed ON rwkl_tblMaterial_Data.QRG_ID "
    "= "
    "rwkl_tblCutting_Speed.QRG_ID WHERE rwkl_tblCutting_Speed.Area In ({areas}) ";
constexpr const char* MaterialColumns =
    "SELECT DISTINCTROW rwkl_tblMaterial.QRG_ID, rwkl_tblMaterial.Material_Name, rwkl_tblMaterial.HB, "
    "rwkl_tblMaterial_Data.QRG_Name, rwkl_tblMaterial_Data.Kc, rwkl_tblMaterial_Data.Kcm, "
    "rwkl_tblMaterial_Data.Alfas FROM (rwkl_tblMaterial INNER JOIN rwkl_tblMaterial_Data ON "
    "rwkl_tblMaterial.QRG_ID = rwkl_tblMaterial_Data.QRG_ID) INNER JOIN rwkl_tblCutting_Speed ON "
    "rwkl_tblMaterial.QRG_ID = rwkl_tblCutting_Speed.QRG_ID WHERE rwkl_tblMaterial.Mtrlstnd = :standard AND "
    "rwkl_tblCutting_Speed.Area In ({areas}) ";
constexpr const char* HostGrade = "AND rwkl_tblCutting_Speed.Grade_ID = :grade ";
// The groups of the indexable insert drill's area without data for it, left out of both lists by
// their group code.
constexpr const char* LeftOutGroups = "AND rwkl_tblMaterial_Data.QRG_Name not in('41.72','41.86','57.19') ";
constexpr const char* Grades =
    "Select Grade_ID, VCA_dry, VCB_dry, VCC_dry, VCA_wet, VCB_wet, VCC_wet, Area, VCIN, VCAX From "
    "rwkl_tblCutting_Speed Where QRG_ID = :group And Area In ({areas})";
// Grades of the drill types that only a host program offers.
constexpr const char* HostOnlyGradesLeftOut =
    " And Grade_ID <> 'W64E' And Grade_ID <> '6829' And Grade_ID <> '6837' And Grade_ID <> '6843' And "
    "Grade_ID <> '692' And Grade_ID <> '6858'";

// A whole number as text, halves to the even one.
std::string whole(double value) {
  return std::to_string(runtime::toLong(value));
}

// The statement runs; a slider that refuses a value keeps what it had.
template <class Step>
void unlessRefused(Step&& step) {
  try {
    step();
  } catch (const std::exception&) {
  }
}

}  // namespace

ListQueries frmDrilling::Queries() const {
  const bool host = HostGradeMode();
  const std::string leftOut = LoadedArea() == IndexableInsertDrillArea ? LeftOutGroups : "";
  return {
      .standards = "Select Distinct Mtrlstnd From rwkl_tblMaterial Order by Mtrlstnd",
      .standardsHost =
          "SELECT DISTINCT rwkl_tblMaterial.Mtrlstnd FROM (rwkl_tblMaterial INNER JOIN rwkl_tblMaterial_Data "
          "ON rwkl_tblMaterial.QRG_ID = rwkl_tblMaterial_Data.QRG_ID) INNER JOIN rwkl_tblCutting_Speed ON "
          "rwkl_tblMaterial.QRG_ID = rwkl_tblCutting_Speed.QRG_ID WHERE rwkl_tblCutting_Speed.Area In "
          "({areas}) AND rwkl_tblCutting_Speed.Grade_ID = :grade ORDER BY rwkl_tblMaterial.Mtrlstnd",
      .groups = GroupColumns + leftOut + "Order by QRG_Name",
      .groupsHost = GroupColumns + std::string(HostGrade) + leftOut + "Order by QRG_Name",
      .materials = MaterialColumns + leftOut + "ORDER BY rwkl_tblMaterial.Material_Name",
      .materialsHost =
          MaterialColumns + std::string(HostGrade) + leftOut + "ORDER BY rwkl_tblMaterial.Material_Name",
      .grades = std::string(Grades) + (host ? "" : HostOnlyGradesLeftOut) + " Order by Grade_ID",
  };
}

void frmDrilling::BeforeLists() {
  sGeometry = "YH";
  speedLimits_ = feedLimits_ = {};
}

// "…40 C" reads "…40° C".
void frmDrilling::LoadExtraLists() {
  const std::string advice = lblMsg.caption();
  if (advice.size() >= 4 && advice.compare(advice.size() - 4, 4, "40 C") == 0)
    lblMsg.setCaption(advice.substr(0, advice.size() - 2) + DegreeSign + " C");
}

// A standard or group choice: no geometry, and the group list back in place of a material's group.
void frmDrilling::ResetGradeExtras() {
  cboWiper.setEnabled(false);
  cboWiper.setListIndex(-1);
  lblQRG.setVisible(false);
  cboQRG.setVisible(true);
}

void frmDrilling::GradesListed(ListPath path) {
  if (path != ListPath::Material) return;
  lblQRG.setCaption(rsMaterial.fields("QRG_Name").toString());
  lblQRG.setVisible(true);
  cboQRG.setVisible(false);
}

// A group's only grade is chosen at once, after the results were cleared, so that the calculation it
// may run stays on the screen; a material's is left to the user. A group the load restores waits for
// the first activation, which knows the drill type and the units (ChooseOnlyGrade). Once a grade is
// chosen its geometries decide whether the geometry list shows, whichever was chosen first.
void frmDrilling::AfterGradeStep(ListPath path) {
  if (path == ListPath::Group) {
    if (drillTypeKnown_) ChooseOnlyGrade();
    if (iFormel == 13 && cboGrade.listIndex() < 0) UpdateGeometryVisibility(cboQRG.text());
  } else {
    cboWiper.setEnabled(true);
    if (iFormel == 13 && cboGrade.listIndex() < 0)
      UpdateGeometryVisibility(rsMaterial.fields("QRG_Name").toString());
  }
}

void frmDrilling::ChooseOnlyGrade() {
  if (cboQRG.listIndex() >= 0 && cboGrade.listCount() == 1 && cboGrade.listIndex() < 0)
    cboGrade.setListIndex(0);
}

// The grade's start speed in the middle of its recommended range, corrected for the hardness (an empty
// hardness box: no correction), the speed slider over that range, the diameter range, and, with a
// diameter, the start feed and a calculation.
void frmDrilling::GradeChosen() {
  sGrade = cboGrade.text();
  Label1(2).setTag("1031");
  Label1(2).setCaption(GetText(1031));
  Label1(2).setForeColor(forms::colors::White);
  if (iFormel == 13) FillGeometryList(sGrade);
  cboWiper.setEnabled(true);
  ProposeStartSpeed(txtHB.text().empty() ? 0 : HardnessValue());
  ShowDiameterRange();
  if (!txtd.text().empty()) DiameterStep();
}

void frmDrilling::ProposeStartSpeed(double hardness) {
  std::shared_ptr<Rennick::DrillingComponent> c = NewDrilling();
  const automation::Variant vcin = rsGrade.fields("VCIN"), vcax = rsGrade.fields("VCAX");
  if (!vcin.isNull()) c->VcMin = vcin.toDouble();
  if (!vcax.isNull()) c->VcMax = vcax.toDouble();
  c->HB = hardness;
  c->Avc = rsQRG.fields("Avc").toDouble();
  c->Bvc = rsQRG.fields("Bvc").toDouble();
  if (c->Calc_Vc()) {
    if (ValueOf(txtd) > 0) {
      // n and vf follow the new speed; in inch units from its three decimals.
      LinkedWrite link(bLinkVc);
      txtVc.setText(bInch ? runtime::formatNumber(c->vc * units::FeetPerMetre, "0.000") : whole(c->vc));
    } else {
      txtVc.setText(whole(c->vc));
    }
  }
  SetSpeedSlider(*c);
  lblPr(0).setCaption("100%");
}

// A maximum below the slider's minimum is refused: the minimum goes first then.
void frmDrilling::SetSpeedSlider(const Rennick::DrillingComponent& c) {
  const double k = bInch ? units::FeetPerMetre : 1;
  try {
    slVc.setMax(runtime::toLong(c.VcMax * k));
  } catch (const std::exception&) {
    unlessRefused([&] { slVc.setMin(runtime::toLong(c.VcMin * k)); });
    unlessRefused([&] { slVc.setMax(runtime::toLong(c.VcMax * k)); });
  }
  unlessRefused([&] { slVc.setMin(runtime::toLong(c.VcMin * k)); });
  unlessRefused([&] { slVc.setValue(runtime::toLong(c.vc * k)); });
  SpreadTicks(slVc);
  if (bInch) txtVc.setText(std::to_string(slVc.value()));
}
