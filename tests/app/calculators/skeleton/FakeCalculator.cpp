// SPDX-License-Identifier: MIT
#include "FakeCalculator.h"

#include "app/core/modQuorix.h"
#include "platform/automation/Object.h"

namespace skeletontest {

namespace {

// A class that no component library has.
class AbsentComponent : public automation::Object {
 public:
  static constexpr const char* ProgId = "Rennick.clsAbsent";
};

// Indexed by the numeric value of Outcome in AfterCalculation, so the order must follow that
// enumeration; the tests compare these names as text.
constexpr const char* Outcomes[] = {"Calculated", "Refused", "Failed"};

}  // namespace

FakeCalculator::FakeCalculator() : ComponentCalculator("frmFake") {
  setCaption("Fake calculator");
  lblResult.setContainer(fraResult);
  WirePopUpMenu(fraResult);
  WirePopUpMenu(lblResult);
  for (forms::TextBox* feed : {&txtfz, &txtHex, &txthm}) {
    // These codes are what feedInput() reports once the box is left with a value; BoxesTest
    // expects the same 1, 2 and 3.
    const int code = feed == &txtfz ? 1 : feed == &txtHex ? 2 : 3;
    WireBox(*feed, {.feedCode = code, .leave = OnLeave::FeedBoxOnly});
  }
  WireBox(txtt, {.validateNumber = false});
  // The general number check is switched off for this box, and the tool-life check takes its
  // place. With a tool life of 15 it accepts 5 to 45, and an empty box passes.
  txtt.Validate = [this](bool& cancel) { ValidateToolLife(txtt, cancel); };
  WireBox(txtnap, {});
}

void FakeCalculator::CreateOwnComponents() {
  // Recorded before the creation is tried, so the call is listed even when the creation fails.
  calls.push_back("CreateOwnComponents");
  if (ownComponentMissing) CreateComponent<AbsentComponent>();
}

void FakeCalculator::ApplyDefaults() {
  calls.push_back("ApplyDefaults");
  if (onApplyDefaults) onApplyDefaults();
}

void FakeCalculator::ClearResults() {
  // Leaves no entry in calls, so the call lists the tests expect do not show when the results were
  // cleared.
  lblResult.setCaption("");
}

FakeCalculator::ChoiceMenuRef FakeCalculator::OwnChoiceMenu() const {
  return {"frmFakeChoice", modQuorix::gfrmMain2};
}

// The turning window's texts, with a grade row that has no tool life (TLIFE -1) read as Null.
ListQueries FakeCalculator::Queries() const {
  // Ends after the WHERE condition with a space, so that either the ordering or a further AND for
  // the host's grade can follow. The join keeps only groups that have a cutting speed row in the
  // areas.
  const std::string groups =
      "Select DISTINCTROW rwkl_tblMaterial_Data.QRG_ID, QRG_Name, HBnom, Kc, Avc, Bvc, Alfas, Unit, "
      "Properties "
      "From rwkl_tblMaterial_Data INNER JOIN rwkl_tblCutting_Speed ON "
      "rwkl_tblMaterial_Data.QRG_ID = rwkl_tblCutting_Speed.QRG_ID WHERE rwkl_tblCutting_Speed.Area In "
      "({areas}) ";
  const std::string materials =
      "SELECT DISTINCTROW rwkl_tblMaterial.QRG_ID, rwkl_tblMaterial.Material_Name, rwkl_tblMaterial.HB, "
      "rwkl_tblMaterial_Data.QRG_Name, rwkl_tblMaterial_Data.Unit, rwkl_tblMaterial_Data.Properties "
      "FROM (rwkl_tblMaterial INNER JOIN rwkl_tblMaterial_Data ON rwkl_tblMaterial.QRG_ID = "
      "rwkl_tblMaterial_Data.QRG_ID) INNER JOIN rwkl_tblCutting_Speed ON rwkl_tblMaterial.QRG_ID = "
      "rwkl_tblCutting_Speed.QRG_ID WHERE rwkl_tblMaterial.Mtrlstnd = :standard AND "
      "rwkl_tblCutting_Speed.Area IN ({areas}) ";
  // Designated initializers must keep the order in which ListQueries declares its members. In the
  // grades query Distinct covers all four columns, so a grade with two different rows is listed
  // twice: TC20 appears with tool life 15 and with 20. Ordering by Grade_ID alone does not settle
  // which of the two comes first.
  return {
      .standards = "Select Distinct Mtrlstnd From rwkl_tblMaterial Order by Mtrlstnd",
      .standardsHost =
          "SELECT DISTINCT rwkl_tblMaterial.Mtrlstnd FROM rwkl_tblMaterial INNER JOIN "
          "rwkl_tblCutting_Speed ON rwkl_tblMaterial.QRG_ID = rwkl_tblCutting_Speed.QRG_ID "
          "WHERE rwkl_tblCutting_Speed.Area In ({areas}) AND rwkl_tblCutting_Speed.Grade_ID = :grade "
          "ORDER BY rwkl_tblMaterial.Mtrlstnd",
      .groups = groups + "Order by QRG_Name",
      .groupsHost = groups + "AND rwkl_tblCutting_Speed.Grade_ID = :grade Order by QRG_Name",
      .materials = materials + "ORDER BY rwkl_tblMaterial.Material_Name",
      .materialsHost =
          materials + "AND rwkl_tblCutting_Speed.Grade_ID = :grade ORDER BY rwkl_tblMaterial.Material_Name",
      .grades =
          "Select Distinct Grade_ID, VCC_dry, NULLIF(TLIFE, -1) AS TLIFE, ALPHA "
          "From rwkl_tblCutting_Speed Where QRG_ID = :group And Area In ({areas})Order by Grade_ID",
  };
}

void FakeCalculator::ListGrades(int32_t qrgId) {
  calls.push_back("ListGrades");
  // The qualified call runs the skeleton's own listing; without it the grade list would not be
  // filled, and an unqualified call would recurse.
  CalculatorForm::ListGrades(qrgId);
}

// The grade's own row: its speed coefficient and tool life.
void FakeCalculator::GradeChosen() {
  // The coefficient is read from rsGrade and not from the list, so the entry, such as "GradeChosen
  // TX 2.1", shows which row is loaded.
  calls.push_back("GradeChosen " + cboGrade.text() + " " + rsGrade.fields("VCC_dry").toString());
  ShowGradeToolLife(txtt, &txtnap, GradeToolLife());
  // Runs last, so that what a test's script sets is not overwritten by the tool-life step above.
  if (onGradeChosen) onGradeChosen();
}

std::shared_ptr<FakeComponent> FakeCalculator::CalculationComponent() {
  calls.push_back("component");
  return std::make_shared<FakeComponent>();
}

bool FakeCalculator::SetComponentInputs(FakeComponent& component) {
  // The panel text is captured before the script runs, so the entry exists even when the script
  // returns false or throws.
  calls.push_back("inputs, panel: " + sbStatusBar.panelText(1));
  return inputs ? inputs(component) : true;
}

bool FakeCalculator::CallComponent(FakeComponent& component) {
  calls.push_back("method");
  if (method) return method(component);
  component.result = 42;
  return true;
}

void FakeCalculator::ShowComponentResults(FakeComponent& component) {
  // The cast drops any fraction and gives "42"; std::to_string on the double itself would give
  // "42.000000".
  lblResult.setCaption(std::to_string(static_cast<int>(component.result)));
}

void FakeCalculator::AfterCalculation(Outcome outcome) {
  calls.push_back(std::string("AfterCalculation ") + Outcomes[static_cast<int>(outcome)]);
}

void FakeCalculator::PreparePopUpMenu(forms::Control* source) {
  // Without a source control the entry carries the window's own name.
  calls.push_back("pop-up over " + (source ? source->displayName() : name()));
}

void FakeCalculator::LayOutPrintSheet(PrintSheet& sheet) {
  // The head is written first, so the rows a test scripts come after it on the sheet.
  WriteSheetHead(sheet, 1093, headRows);
  if (sheetRows) sheetRows(sheet);
}

void FakeCalculator::WriteReportLines(ReportText& text) {
  if (reportLines) reportLines(text);
}

void FakeCalculator::ConvertUnits(bool toInch) {
  // Inches get three decimals and millimetres two, since an inch is 25.4 times as large: 25.4 mm
  // shows as "1.000".
  ConvertBox(txtfz, toInch ? units::MmToInch : units::InchToMm, toInch ? "0.000" : "0.00");
  ConvertResult(lblResult, toInch ? units::KwToHp : units::HpToKw, units::NumberFormat::DisplayRule());
}

}  // namespace skeletontest
