// SPDX-License-Identifier: MIT
// The print sheet of a calculator window: the preview that shows it, Page Setup, and the steps of the
// sheet that every window shares (head and material section); each window lays out its own rows.
#include "app/calculators/skeleton/CalculatorForm.h"
#include "app/calculators/skeleton/PrintSheet.h"
#include "app/calculators/skeleton/ReportValues.h"
#include "app/core/Language.h"
#include "app/core/SharedHelpers.h"
#include "app/core/modQuorix.h"
#include "app/core/windows/frmPrint.h"

using namespace modQuorix;

void CalculatorForm::PrintPreview() {
  frmPrint::Open(*this, [this](frmPrint& preview) { FillPrintSheet(preview); });
}

void CalculatorForm::PopUpPreview() {
  PrintPreview();
}

// The File menu's Print item is never enabled: printing is the preview's.
void CalculatorForm::PrintReport() {}

void CalculatorForm::PageSetup() {
  try {
    dlgCommonDialog.setDialogTitle(PageSetupTitle());
    dlgCommonDialog.setCancelError(true);
    dlgCommonDialog.showPrinter();
  } catch (const std::exception&) {
    // Cancel included: the printer settings simply stay as they were.
  }
}

// The preview is shown also after an error: with the rows written until then and no row count.
void CalculatorForm::FillPrintSheet(frmPrint& preview) {
  try {
    PrintSheet sheet(preview.sprDocument);
    sheet.document().setColWidth(PrintSheet::LabelColumn, PrintSheet::LabelColumnWidth);
    LayOutPrintSheet(sheet);
    sheet.end();
  } catch (const std::exception& e) {
    ShowError(e);
  }
}

void CalculatorForm::WriteSheetHead(PrintSheet& sheet, int16_t titleId, SheetHeadRows rows) {
  WriteSheetHead(sheet, UpperCase(GetText(titleId)), rows);
}

void CalculatorForm::WriteSheetHead(PrintSheet& sheet, const std::string& title, SheetHeadRows rows) {
  sheet.document().setText(PrintSheet::DateColumn, PrintSheet::DateRow, TodayText());
  sheet.moveTo(rows.title);
  sheet.item(title);
  sheet.allowOverflow();
  sheet.look({.bold = true, .size = 14});
  sheet.moveTo(rows.header);
  sheet.item(lblHeader.caption());
  sheet.look({.size = 12});
  if (gbFromHost) {
    // The comma stands also when the host named one product only.
    sheet.moveTo(rows.hostLineOrFirstHeading);
    sheet.item(gsProduct1 + ", " + gsProduct2);
    sheet.look({.size = 12}, true);
  } else {
    // The first heading takes the row, with its empty row above it.
    sheet.moveTo(rows.hostLineOrFirstHeading - 1);
  }
}

void CalculatorForm::WriteSheetMaterial(PrintSheet& sheet, const forms::Label& heading,
                                        const std::optional<std::string>& groupDescription) {
  const std::string description = groupDescription.value_or("");
  sheet.allowOverflow();
  sheet.heading(UpperCase(heading.caption()), {.bold = true, .size = 12});
  if (cboMtrlstnd.listIndex() >= 0) {
    sheet.item(lblLabel(4).caption(), cboMtrlstnd.text());
    sheet.item(lblLabel(3).caption(), cboMaterial.text());
    sheet.item(cboMaterial.toolTipText(), description);
  } else {
    sheet.item(lblLabel(1).caption() + " " + cboQRG.text(), description);
  }
  sheet.allowOverflow();
  sheet.item(lblLabel(2).caption(), WithUnit(txtHB.text(), lblLabel(5)));
}
