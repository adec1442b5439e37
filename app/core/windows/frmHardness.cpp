// SPDX-License-Identifier: MIT
// The hardness conversion table; an import carries the value of the measure the calling calculator
// shows (Rockwell, tensile strength or Brinell) into its hardness box.
#include "app/core/windows/frmHardness.h"

#include <array>

#include "app/core/Language.h"
#include "app/core/SharedHelpers.h"
#include "app/core/modQuorix.h"
#include "app/core/windows/FieldText.h"
#include "app/core/windows/WindowDesign.h"
#include "platform/automation/AutomationError.h"
#include "platform/dao/Database.h"
#include "platform/forms/Application.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"

using namespace modQuorix;

namespace {

// Fills a grid with the hardness table from the database and copies one chosen cell back to the
// calculator that opened it. Open loads the window, which fills the grid, then stores the caller
// in fForm and shows the window modal. The Import button and a double-click on the grid both lead
// to ImportHardness, which takes the row from the grid and the column from the caller's labels.
// The widths below, the query's field order and the Column enum share one numbering, so they must
// change together.
constexpr std::array<int, 5> ColumnWidths{700, 1300, 800, 900, 700};
// Rows 0 and 1 hold the measure names and their units, so the first data row is row 2.
constexpr int HeadingRows = 2;

}  // namespace

frmHardness::frmHardness() : Form("frmHardness") {
  designWindow();
  cmdImport.Click = [this] { ImportHardness(); };
  fgHardness.DblClick = [this] { ImportHardness(); };
  cmdClose.Click = [this] { unload(); };
}

void frmHardness::designWindow() {
  setCaption("Hardness");
  setTag("1070");
  designAuxWindow(*this, 6360, 7635, forms::FormBorderStyle::FixedToolWindow);
  setBackColor(forms::colors::White);
  fgHardness.move(0, 120, 4935, 7455);
  fgHardness.setCols(5);
  // Starting from zero rows makes the two headings added on load land in rows 0 and 1.
  fgHardness.setRows(0);
  fgHardness.setFixedCols(0);
  designButton(cmdImport, "Import", "1082", {5040, 120, 1095, 495});
  cmdImport.setDefault(true);
  designButton(cmdClose, "Close", "1014", {5040, 840, 1095, 495});
  cmdClose.setCancel(true);
}

void frmHardness::Open(CalculatorWindow& caller) {
  forms::Form& owner = caller.calculatorForm();
  auto table = owner.app().create<frmHardness>();
  table->load();
  table->fForm = owner;
  table->show(forms::ShowMode::Modal, &owner);
}

void frmHardness::Form_Load() {
  Hourglass hourglass;
  try {
    LocalizeForm(*this);
    for (int col = ColBrinell; col <= ColShore; ++col) fgHardness.setColWidth(col, ColumnWidths[col]);
    fgHardness.addItem("Brinell\tTensile Strength\tVickers\tRockwell\tShore");
    fgHardness.addItem("HB\tN/mm2\tHV\tHRC\tC");
    fillTable();
    fgHardness.setFixedRows(HeadingRows);
    // Selects the first data row so that Import has a value at once; an empty table has only the
    // two headings and nothing to select.
    if (fgHardness.rows() > HeadingRows) fgHardness.setRow(HeadingRows);
  } catch (const automation::AutomationError& e) {
    ShowError(e);
  }
}

void frmHardness::fillTable() {
  dao::QueryDef qd =
      gdbData.createQueryDef("Select Brinell, Tensile, Vickers, Rockwell, Shore From Hardness");
  dao::Recordset rs = qd.openRecordset();
  for (; !rs.eof(); rs.moveNext()) {
    std::string row;
    for (int field = 0; field < 5; ++field) {
      // Tabs stand only between fields, so five fields give four tabs and fill columns 0 to 4.
      if (field > 0) row += '\t';
      row += fieldText(rs.fields(field));
    }
    fgHardness.addItem(row);
  }
  rs.close();
  qd.close();
}

void frmHardness::Form_Unload(bool&) {
  fForm.setNoDefault();
}

int frmHardness::chooseColumn(CalculatorWindow& caller) {
  // Comparing only the first three characters lets a unit such as "HRC:" match in spite of its
  // colon.
  if (caller.hardnessUnit().caption().compare(0, 3, "HRC") == 0) return ColRockwell;
  if (caller.hardnessCaption().caption().compare(0, 7, "Tensile") == 0) return ColTensile;
  // Neither measure matched, so the caller's labels are switched to Brinell before the value
  // arrives. Caption and tag use the same text number to stay in step.
  caller.hardnessCaption().setCaption(GetText(1070));
  caller.hardnessCaption().setTag("1070");
  caller.hardnessUnit().setCaption("HB:");
  return ColBrinell;
}

void frmHardness::ImportHardness() {
  try {
    CalculatorWindow* caller = fForm.calculator();
    if (!caller || fgHardness.row() < HeadingRows) return;
    const int col = chooseColumn(*caller);
    // The column must be set first, because text() reads the cell at the current row and column.
    fgHardness.setCol(col);
    caller->hardnessBox().setText(fgHardness.text());
    unload();
  } catch (const automation::AutomationError&) {
    // The window stays open and nothing more is written.
  }
}
