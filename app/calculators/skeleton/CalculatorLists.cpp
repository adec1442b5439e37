// SPDX-License-Identifier: MIT
// The material and grade lists of a calculator window: the lists of the load and the cascade of the
// standard, group, material and grade choices. Selecting an entry from code runs the list's procedure
// at once, nested; each procedure first tests its selection and does nothing without one.
#include "app/calculators/skeleton/CalculatorForm.h"

#include "app/core/Language.h"
#include "app/core/SharedHelpers.h"
#include "app/core/modQuorix.h"
#include "platform/automation/AutomationError.h"
#include "platform/forms/Application.h"

using namespace modQuorix;

namespace {

// Closes a query definition that may have been closed already.
void closeQuietly(dao::QueryDef& query) {
  if (!query) return;
  try {
    query.close();
  } catch (const automation::AutomationError& e) {
    if (e.number() != automation::err::ObjectClosed) throw;
  }
}

// Adds one entry per row; the index of the last entry whose text equals `remembered` exactly, or -1.
int addEntries(forms::ComboBox& list, dao::Recordset& rows, std::string_view textField,
               std::string_view dataField, const std::string& remembered) {
  int noted = -1;
  for (; !rows.eof(); rows.moveNext()) {
    list.addItem(rows.fields(textField).toString());
    if (!dataField.empty()) list.setItemData(list.newIndex(), rows.fields(dataField).toLong());
    if (!remembered.empty() && list.list(list.newIndex()) == remembered) noted = list.newIndex();
  }
  return noted;
}

// The entry whose text equals `text` exactly (letter case counts), or -1.
int exactEntry(const forms::ComboBox& list, const std::string& text) {
  for (int i = 0; i < list.listCount(); ++i)
    if (list.list(i) == text) return i;
  return -1;
}

}  // namespace

bool CalculatorForm::HostGradeMode() const {
  return gbFromHost && !loadedGrade_.empty();
}

dao::Recordset CalculatorForm::OpenList(dao::QueryDef& query, const std::string& sql,
                                        const QueryValues& values) const {
  query = PrepareListQuery(gdbData, sql, loadedArea_, values);
  return query.openRecordset();
}

void CalculatorForm::FillLists(const std::string& rememberedGroup, const std::string& rememberedStandard) {
  const ListQueries queries = Queries();
  const bool host = HostGradeMode();
  const QueryValues hostGrade{.grade = loadedGrade_};

  dao::QueryDef qdStandards;
  dao::Recordset rsStandards = OpenList(qdStandards, host ? queries.standardsHost : queries.standards,
                                        host ? hostGrade : QueryValues{});
  const int standard = addEntries(cboMtrlstnd, rsStandards, "Mtrlstnd", {}, host ? "" : rememberedStandard);
  rsStandards.close();
  qdStandards.close();

  rsQRG = OpenList(qdQRG, host ? queries.groupsHost : queries.groups, host ? hostGrade : QueryValues{});
  if (host && rsQRG.eof()) {
    app().msgBox(GetText(1192) + " " + loadedGrade_, forms::msgbox::Critical);
    gbQuitOnUnload = true;
    unload();
    return;
  }
  const int group = addEntries(cboQRG, rsQRG, "QRG_Name", "QRG_ID", host ? "" : rememberedGroup);
  if (host) {
    if (SelectsLoneHostGroup() && cboQRG.listCount() == 1) cboQRG.setListIndex(0);
    return;
  }
  // At most one of the two is remembered: the standard is read only when no group is.
  if (standard >= 0) cboMtrlstnd.setListIndex(standard);
  if (group >= 0) cboQRG.setListIndex(group);
}

void CalculatorForm::DisableReportItems() {
  for (forms::Menu* item : {&mnuFilePrint, &mnuFilePrintPreview, &mnuPopUpPreview, &mnuFileSaveAs})
    item->setEnabled(false);
}

void CalculatorForm::EnableReportItems() {
  for (forms::Menu* item : {&mnuFilePrintPreview, &mnuPopUpPreview, &mnuFileSaveAs}) item->setEnabled(true);
}

// The hardness property above the hardness box: a numeric tag is translated again at each language
// change, the database's own property text is not.
void CalculatorForm::ShowGroupHardness(const dao::Recordset& groupRow) {
  lblLabel(5).setCaption(groupRow.fields("Unit").toString());
  const std::string property = groupRow.fields("Properties").toString();
  if (property == "Hardness") {
    lblLabel(2).setCaption(GetText(1070));
    lblLabel(2).setTag("1070");
  } else {
    lblLabel(2).setCaption(property);
    lblLabel(2).setTag("");
  }
}

void CalculatorForm::ListGrades(int32_t qrgId) {
  cboGrade.clear();
  closeQuietly(qdGrade);
  rsGrade = OpenList(qdGrade, Queries().grades, {.group = qrgId});
  addEntries(cboGrade, rsGrade, "Grade_ID", {}, "");
}

// The host's grade when the list holds it exactly (letter case counts), else none; the list stays
// closed to the user.
void CalculatorForm::SelectHostGrade() {
  cboGrade.setEnabled(false);
  if (int hostGrade = exactEntry(cboGrade, loadedGrade_); hostGrade >= 0) cboGrade.setListIndex(hostGrade);
}

void CalculatorForm::SelectStandard() {
  if (cboMtrlstnd.listIndex() < 0) return;
  Hourglass hourglass;
  try {
    const std::string remembered = gIni.GetFile("Material", "Material", "");
    cboQRG.setListIndex(-1);
    cboGrade.clear();
    cboGrade.setEnabled(false);
    cboMaterial.clear();
    cboMaterial.setToolTipText("");
    ResetGradeExtras();
    txtHB.setText("");
    cmdCalc.setEnabled(false);
    ClearResults();
    DisableReportItems();
    gIni.WriteFile("Material", "Mtrlstnd", cboMtrlstnd.text());
    gIni.WriteFile("Material", "Material", "");
    gIni.WriteFile("Material", "QRG", "");

    closeQuietly(qdMaterial);
    const ListQueries queries = Queries();
    const bool host = HostGradeMode();
    rsMaterial = OpenList(
        qdMaterial, host ? queries.materialsHost : queries.materials,
        {.grade = host ? std::optional(loadedGrade_) : std::nullopt, .standard = cboMtrlstnd.text()});
    const int material = addEntries(cboMaterial, rsMaterial, "Material_Name", "QRG_ID", remembered);
    if (material >= 0) cboMaterial.setListIndex(material);
    cboMaterial.setEnabled(true);
  } catch (const std::exception& e) {
    ShowError(e);
  }
}

// The results go before any grade is selected, so that a grade choice that calculates keeps its own.
void CalculatorForm::SelectGroup() {
  Hourglass hourglass;
  if (cboQRG.listIndex() < 0) return;
  try {
    cboMtrlstnd.setListIndex(-1);
    cboMaterial.clear();
    cboMaterial.setEnabled(false);
    cboMaterial.setToolTipText("");
    ResetGradeExtras();

    const int32_t qrgId = cboQRG.itemData(cboQRG.listIndex());
    rsQRG.moveFirst();
    rsQRG.findFirst("QRG_ID", qrgId);
    txtHB.setText(rsQRG.fields("HBnom").toString());
    ShowGroupHardness(rsQRG);
    gIni.WriteFile("Material", "QRG", cboQRG.text());
    gIni.WriteFile("Material", "Mtrlstnd", "");
    gIni.WriteFile("Material", "Material", "");

    ListGrades(qrgId);
    GradesListed(ListPath::Group);
    cmdCalc.setEnabled(false);
    ClearResults();
    DisableReportItems();
    if (HostGradeMode())
      SelectHostGrade();
    else
      cboGrade.setEnabled(true);
    AfterGradeStep(ListPath::Group);
    if (gbFromHost) ApplyHostPresets(qrgId);
  } catch (const std::exception& e) {
    ShowError(e);
  }
}

void CalculatorForm::SelectMaterial() {
  Hourglass hourglass;
  if (cboMaterial.listIndex() < 0) return;
  try {
    const int chosen = cboMaterial.listIndex();
    const int32_t qrgId = cboMaterial.itemData(chosen);
    rsQRG.moveFirst();
    rsQRG.findFirst("QRG_ID", qrgId);
    cboQRG.setListIndex(-1);
    // The material list holds one entry per row of rsMaterial, in its order: the chosen entry's row
    // is the chosen material's own, with its own hardness.
    rsMaterial.moveFirst();
    for (int row = 0; row < chosen; ++row) rsMaterial.moveNext();

    txtHB.setText(rsMaterial.fields("HB").toString());
    ShowGroupHardness(rsQRG);
    cboMaterial.setToolTipText("QRG = " + rsMaterial.fields("QRG_Name").toString());
    gIni.WriteFile("Material", "Material", cboMaterial.text());

    cboGrade.clear();
    cmdCalc.setEnabled(false);
    ClearResults();
    DisableReportItems();
    ListGrades(qrgId);
    GradesListed(ListPath::Material);
    cboGrade.setEnabled(true);
    if (gbFromHost) ApplyHostPresets(qrgId);
    if (HostGradeMode()) {
      // As on the group path: the host's grade when the list holds it exactly, else no grade and no
      // calculation. A failure here is passed over, as in the presets.
      try {
        SelectHostGrade();
      } catch (const std::exception&) {
      }
    }
    AfterGradeStep(ListPath::Material);
  } catch (const std::exception& e) {
    ShowError(e);
  }
}

// The grade list holds one entry per row of rsGrade, in its order, so the chosen entry's row is found
// by its index: a grade listed twice calculates with its own row.
void CalculatorForm::SelectGrade() {
  const int chosen = cboGrade.listIndex();
  if (chosen < 0) return;
  try {
    rsGrade.moveFirst();
    for (int row = 0; row < chosen; ++row) rsGrade.moveNext();
    cmdCalc.setEnabled(true);
    DisableReportItems();
    ClearResults();
    GradeChosen();
  } catch (const std::exception& e) {
    ShowError(e);
  }
}
