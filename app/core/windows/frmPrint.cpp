// SPDX-License-Identifier: MIT
// The print preview: the calculator's report as a sheet document, shown as it prints, with Print,
// Save as (an Excel workbook) and Close.
#include "app/core/windows/frmPrint.h"

#include <algorithm>

#include "app/core/Language.h"
#include "app/core/SharedHelpers.h"
#include "app/core/modQuorix.h"
#include "app/core/windows/ReportFileDialog.h"
#include "app/core/windows/WindowDesign.h"
#include "platform/automation/AutomationError.h"
#include "platform/forms/Application.h"
#include "platform/sheet/XlsxExport.h"

using namespace modQuorix;

namespace {

// The buttons stand this far from the inner right edge; the preview leaves this much room for them.
// Wide enough for "Tallenna nimellä ...".
constexpr int InnerWidth = 8595;
constexpr int ButtonWidth = 1440;
constexpr int ButtonsFromRight = ButtonWidth + 60;
constexpr int PreviewRoomForButtons = ButtonsFromRight + 105;

// The preview fits the page to its width. It opens wide enough for the wider of A4 and Letter
// (8.5 in, 12240 twips) at about 100 percent with the preview's margins and scroll bar, and a page
// tall; the view keeps it inside a smaller screen, and the page then fits the narrower preview.
constexpr int PageWidthInPreview = 12240 + 720;
constexpr int OpenInnerWidth = PageWidthInPreview + PreviewRoomForButtons;
constexpr int OpenInnerHeight = 15840;

}  // namespace

frmPrint::frmPrint() : Form("frmPrint") {
  designWindow();
  cmdPrint.Click = [this] { cmdPrint_Click(); };
  cmdSaveAs.Click = [this] { cmdSaveAs_Click(); };
  cmdClose.Click = [this] { unload(); };
}

void frmPrint::designWindow() {
  setCaption("Print Preview");
  setTag("1003");
  designAuxWindow(*this, InnerWidth, 8970, forms::FormBorderStyle::Sizable,
                  forms::StartUpPosition::CenterOwner, true);
  setMaxButton(true);
  sprPrint.move(0, 0, InnerWidth - PreviewRoomForButtons, 8895);
  const int left = InnerWidth - ButtonsFromRight;
  designButton(cmdPrint, "Print", "1004", {left, 120, ButtonWidth, 495});
  designButton(cmdSaveAs, "Save as ...", "1001", {left, 840, ButtonWidth, 495});
  designButton(cmdClose, "Close", "1014", {left, 1800, ButtonWidth, 495});
  cmdClose.setCancel(true);
}

void frmPrint::Open(CalculatorWindow& caller, const std::function<void(frmPrint&)>& fillPrintSheet) {
  forms::Form& calculator = caller.calculatorForm();
  auto preview = calculator.app().create<frmPrint>();
  preview->load();
  preview->ParentForm = calculator;
  try {
    fillPrintSheet(*preview);
  } catch (const std::exception&) {
    // A hidden preview left loaded could never be closed.
    preview->unload();
    throw;
  }
  preview->sprPrint.refresh();
  preview->show(forms::ShowMode::Modal);
}

void frmPrint::Form_Load() {
  LocalizeForm(*this);
  resizeInner(OpenInnerWidth, OpenInnerHeight);
}

void frmPrint::Form_Resize() {
  const int left = std::max(0, scaleWidth() - ButtonsFromRight);
  for (forms::CommandButton* button : {&cmdPrint, &cmdSaveAs, &cmdClose}) button->setLeft(left);
  sprPrint.setWidth(std::max(0, scaleWidth() - PreviewRoomForButtons));
  sprPrint.setHeight(scaleHeight());
}

void frmPrint::Form_Unload(bool&) {
  ParentForm.setNoDefault();
}

void frmPrint::cmdPrint_Click() {
  try {
    try {
      sheetpreview::printSheet(sprDocument, {});
    } catch (const automation::AutomationError& e) {
      CalculatorWindow* caller = ParentForm.calculator();
      if (e.number() != sheetpreview::PrinterError || !caller) throw;
      const std::string pdfFile = askForPdfFile(*caller);
      sheetpreview::printSheet(sprDocument, pdfFile);
    }
  } catch (const automation::AutomationError& e) {
    if (e.number() != automation::err::DialogCancelled) ShowError(e);
  }
}

std::string frmPrint::askForPdfFile(CalculatorWindow& caller) {
  // The dialog's title says why a print asks for a file.
  return askForReportFile(caller.commonDialog(), GetText(1320), "PDF (*.pdf)|*.pdf", "pdf");
}

void frmPrint::cmdSaveAs_Click() {
  try {
    CalculatorWindow* caller = ParentForm.calculator();
    if (!caller) return;
    const std::string caption = caller->calculatorForm().caption();
    const std::string file = askForReportFile(caller->commonDialog(), GetText(1001), "Excel (*.xlsx)|*.xlsx",
                                              "xlsx", sheet::excelSheetName(caption));
    sheet::exportToExcel(sprDocument, file, caption);
  } catch (const automation::AutomationError& e) {
    if (e.number() != automation::err::DialogCancelled) ShowError(e);
  }
}
