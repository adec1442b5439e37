// SPDX-License-Identifier: MIT
// The material-group pick list: the groups of the current application areas, sorted and coloured by
// ISO material class; a pick writes the group code into the calling calculator's group list.
#include "app/core/windows/frmQRG.h"

#include <strings.h>
#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

#include "app/core/Language.h"
#include "app/core/SharedHelpers.h"
#include "app/core/modQuorix.h"
#include "app/core/windows/FieldText.h"
#include "app/core/windows/WindowDesign.h"
#include "platform/automation/AutomationError.h"
#include "platform/dao/Database.h"
#include "platform/forms/Application.h"
#include "platform/forms/ComboBox.h"
#include "platform/runtime/Conversions.h"

using namespace modQuorix;

namespace {

// The rank is kept as text because rankByIsoClass writes it into a sheet cell, from which the sort
// reads it back as a number.
struct IsoClass {
  const char* letter;
  const char* rank;
  forms::Color color;
};

// The order in which the classes are listed (P, M, S, K, H, N) and their colours (0x00BBGGRR).
constexpr std::array<IsoClass, 6> IsoClasses{{
    {"P", "1", 0xFF8080},  // light blue
    {"M", "2", 0x00FFFF},  // yellow
    {"S", "3", 0x80C0FF},  // light orange
    {"K", "4", 0x0000FF},  // red
    {"H", "5", 0xC0C0C0},  // light grey
    {"N", "6", 0x80FF80},  // light green
}};

// The match is exact and case-sensitive: "K" gives the entry with rank 4, while "k" or an empty
// cell gives nullptr. Callers leave such a row as it is.
const IsoClass* isoClassOf(const std::string& letter) {
  for (const IsoClass& iso : IsoClasses)
    if (letter == iso.letter) return &iso;
  return nullptr;
}

// The record source; the language is bound, the area list is the program's own text.
std::string recordSource() {
  // The fields must stay in the order of the Column enum, because queryGroups reads them by
  // position: field 0 becomes ColISO, field 5 ColQRG_ID. gsArea stands inside In (...), so it has
  // to be a list of quoted codes separated by commas.
  return "SELECT DISTINCTROW rwkl_tblMaterial_Data.ISO_Area AS ISO, rwkl_tblMaterial_Data.QRG_Name AS "
         "QRG_No, "
         "rwkl_tblMaterial_Data.HBnom, rwkl_tblMaterial_Data.Unit AS Unit, rwkl_vOlmara_QRGdescription.Text "
         "AS "
         "Material, rwkl_tblMaterial_Data.QRG_ID "
         "FROM (rwkl_tblMaterial_Data INNER JOIN rwkl_vOlmara_QRGdescription ON rwkl_tblMaterial_Data.QRG_ID "
         "= "
         "rwkl_vOlmara_QRGdescription.QRG_ID) INNER JOIN rwkl_tblCutting_Speed ON "
         "rwkl_tblMaterial_Data.QRG_ID = "
         "rwkl_tblCutting_Speed.QRG_ID "
         "WHERE (((rwkl_vOlmara_QRGdescription.LangID)=?) AND ((rwkl_tblCutting_Speed.Area) In (" +
         gsArea + "))) ORDER BY rwkl_tblMaterial_Data.ISO_Area";
}

// Copies the result into plain text rows, so the database can be closed before the sheet is
// filled.
std::vector<std::vector<std::string>> queryGroups(const std::string& language) {
  dao::Database db = dao::openDatabase(gsDataDB);
  dao::QueryDef qd = db.createQueryDef(recordSource());
  qd.setParameter(0, automation::Variant(language));
  dao::Recordset rs = qd.openRecordset();
  std::vector<std::vector<std::string>> rows;
  for (; !rs.eof(); rs.moveNext()) {
    std::vector<std::string> row;
    for (int field = 0; field < frmQRG::ColumnCount; ++field) row.push_back(fieldText(rs.fields(field)));
    rows.push_back(std::move(row));
  }
  db.close();
  return rows;
}

// The separators are fixed here, so the sort order does not change with the user's number format.
std::optional<double> numberIn(const std::string& text) {
  return runtime::parseNumber(text, runtime::NumberLocale{'.', ','});
}

// The first sort key holds numbers (class ranks or group keys), the second group codes as text.
bool rankBefore(const std::string& a, const std::string& b) {
  // Two numbers compare by value, so 9 comes before 10; as text "10" would come first. If either
  // text is no number, both are compared as text, ignoring case.
  const auto x = numberIn(a), y = numberIn(b);
  if (x && y) return *x < *y;
  return ::strcasecmp(a.c_str(), b.c_str()) < 0;
}

bool codeBefore(const std::string& a, const std::string& b) {
  return ::strcasecmp(a.c_str(), b.c_str()) < 0;
}

}  // namespace

frmQRG::frmQRG() : Form("frmQRG") {
  designWindow();
  designSheet();
  // The button has no column of its own to pass; ImportGroup ignores that argument and uses the
  // sheet's current row.
  cmdImport.Click = [this] { ImportGroup(1, sprQRG.row()); };
  cmdClose.Click = [this] { unload(); };
  sprQRG.DblClick = [this] { ImportGroup(sprQRG.col(), sprQRG.row()); };
}

void frmQRG::designWindow() {
  setCaption("QRG Groups");
  designAuxWindow(*this, 10995, 7530, forms::FormBorderStyle::FixedSingle,
                  forms::StartUpPosition::WindowsDefault, true);
  designButton(cmdImport, "Import", "1082", {9720, 120, 1095, 495});
  cmdImport.setDefault(true);
  designButton(cmdClose, "Close", "1014", {9720, 840, 1095, 495});
  cmdClose.setCancel(true);
}

void frmQRG::designSheet() {
  sprQRG.move(120, 0, 9555, 7440);
  // One column more than the data needs: column 0 holds the row numbers, so the data columns run
  // from 1 to 6 and match the Column enum. Row 0 holds the headings.
  sprQRG.setCols(ColumnCount + 1);
  sprQRG.setRows(1);
  sprQRG.setFixedRows(1);
  sprQRG.setFixedCols(1);
  sprQRG.setColWidth(0, 600);
  const std::array<const char*, ColumnCount> headings{"ISO", "QRG_No", "HBnom", "Unit", "Material", "QRG_ID"};
  for (int col = ColISO; col <= ColQRG_ID; ++col) sprQRG.setTextMatrix(0, col, headings[col - 1]);
}

void frmQRG::Open(CalculatorWindow& caller) {
  forms::Form& owner = caller.calculatorForm();
  owner.app().setMousePointer(forms::MousePointer::Hourglass);
  auto pickList = owner.app().create<frmQRG>();
  // Loading runs the query and fills the sheet. The caller is set before the modal show, because
  // ImportGroup needs it while the window is open.
  pickList->load();
  pickList->fForm = owner;
  pickList->show(forms::ShowMode::Modal, &owner);
}

// The area codes of the cutting data, as an area list (codes of letters and digits only: the list is
// pasted into the pick list's query, as a calculator's own list is).
std::vector<DesignKind> frmQRG::Kinds() const {
  // Builds the list in the form recordSource expects: the codes A1 and B2 become 'A1', 'B2'. Empty
  // codes and codes with other characters, such as a quote, are left out. Without an open material
  // database the list stays empty.
  std::string areas;
  if (gdbData) {
    dao::QueryDef query =
        gdbData.createQueryDef("SELECT DISTINCT Area FROM rwkl_tblCutting_Speed ORDER BY Area");
    for (dao::Recordset rs = query.openRecordset(); !rs.eof(); rs.moveNext()) {
      const std::string code = rs.fields(0).toString();
      if (!code.empty() &&
          std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::isalnum(c); }))
        areas += (areas.empty() ? "'" : ", '") + code + "'";
    }
  }
  return {{"every area", 0, areas}};
}

void frmQRG::ShowKind(const DesignKind& kind, bool) {
  // Must come before the load, since Form_Load runs the query that reads gsArea.
  gsArea = kind.area;
  if (!isLoaded()) load();
  show(forms::ShowMode::Modeless);
}

void frmQRG::Form_Load() {
  LocalizeForm(*this);
  refreshData(gsLanguage);
  // The QRG_ID column is hidden because it serves as the sort key: rankByIsoClass overwrites it
  // with class ranks.
  sprQRG.setSheetColWidth(ColQRG_ID, 0);
}

void frmQRG::Form_Activate() {
  // With a single row the descriptions are read again in English.
  if (sprQRG.rows() - 1 == 1) refreshData("ENG");
  sprQRG.setSheetColWidth(ColISO, 5);
  for (int col = ColQRG_No; col <= ColUnit; ++col) sprQRG.setSheetColWidth(col, 7);
  sprQRG.setSheetColWidth(ColMaterial, 50);
  for (int col = ColISO; col <= ColUnit; ++col) sprQRG.setColAlignment(col, forms::Alignment::Center);
  // The order matters. The sort needs the ranks, and it moves only cell texts, so the colours must
  // be set once the rows are in place. A refill above puts the group keys back into the QRG_ID
  // column, so the ranking has to follow it. Repeating these steps on a later activation is
  // harmless, as the ranks come from the ISO column, which keeps its values.
  rankByIsoClass();
  sortByRankAndGroup();
  colourByIsoClass();
  // Ends the hourglass that Open switched on.
  app().setMousePointer(forms::MousePointer::Default);
}

void frmQRG::Form_Unload(bool&) {
  fForm.setNoDefault();
}

void frmQRG::refreshData(const std::string& language) {
  try {
    fillSheet(queryGroups(language));
  } catch (const automation::AutomationError& e) {
    // When the query fails, the sheet still holds its former rows; they are cleared down to the
    // heading before the error is shown.
    fillSheet({});
    ShowError(e);
  }
}

void frmQRG::fillSheet(const std::vector<std::vector<std::string>>& rows) {
  sprQRG.setRows(1 + static_cast<int>(rows.size()));
  for (int row = 1; row <= static_cast<int>(rows.size()); ++row) {
    // The number belongs to the position, not to the group: the sort leaves column 0 alone, so it
    // still reads 1, 2, 3 afterwards.
    sprQRG.setTextMatrix(row, 0, std::to_string(row));
    for (int col = ColISO; col <= ColQRG_ID; ++col)
      sprQRG.setTextMatrix(row, col, rows[static_cast<size_t>(row - 1)][static_cast<size_t>(col - 1)]);
  }
  // Puts the current cell on the first group, so that Import has a row to work on before the user
  // clicks one.
  if (!rows.empty()) {
    sprQRG.setRow(1);
    sprQRG.setCol(ColISO);
  }
}

// A row whose ISO letter is not in the table keeps its group key and is sorted by that number
// among the ranks: key 57 lands after the N rows, whose rank is 6.
void frmQRG::rankByIsoClass() {
  for (int row = 1; row < sprQRG.rows(); ++row)
    if (const IsoClass* iso = isoClassOf(sprQRG.textMatrix(row, ColISO)))
      sprQRG.setTextMatrix(row, ColQRG_ID, iso->rank);
}

void frmQRG::sortByRankAndGroup() {
  std::vector<std::vector<std::string>> rows;
  for (int row = 1; row < sprQRG.rows(); ++row) {
    std::vector<std::string> cells;
    for (int col = ColISO; col <= ColQRG_ID; ++col) cells.push_back(sprQRG.textMatrix(row, col));
    rows.push_back(std::move(cells));
  }
  // Neither rank before the other means they are equal, and then the group code decides. Codes
  // compare as text, so within one class "10" comes before "2". Rows equal in both keep their
  // order.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
    const std::string& rankA = a[ColQRG_ID - 1];
    const std::string& rankB = b[ColQRG_ID - 1];
    if (rankBefore(rankA, rankB)) return true;
    if (rankBefore(rankB, rankA)) return false;
    return codeBefore(a[ColQRG_No - 1], b[ColQRG_No - 1]);
  });
  for (int row = 1; row < sprQRG.rows(); ++row)
    for (int col = ColISO; col <= ColQRG_ID; ++col)
      sprQRG.setTextMatrix(row, col, rows[static_cast<size_t>(row - 1)][static_cast<size_t>(col - 1)]);
}

void frmQRG::colourByIsoClass() {
  for (int row = 1; row < sprQRG.rows(); ++row)
    if (const IsoClass* iso = isoClassOf(sprQRG.textMatrix(row, ColISO)))
      sprQRG.setRowBackColor(row, iso->color);
}

void frmQRG::ImportGroup(int /*col*/, int row) {
  // Row 0 is the heading. In an empty sheet rows() is 1, so no row passes.
  if (row < 1 || row >= sprQRG.rows()) return;
  const std::string code = sprQRG.textMatrix(row, ColQRG_No);
  // Without a calling calculator nothing is written and the window just closes.
  if (CalculatorWindow* caller = fForm.calculator()) {
    forms::ComboBox& groups = caller->groupList();
    if (groups.findItem(code) < 0) {
      app().beep();
      return;
    }
    groups.setText(code);
  }
  unload();
}
