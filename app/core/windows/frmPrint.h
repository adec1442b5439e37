// SPDX-License-Identifier: MIT
// The print preview: the calculator's report as a sheet document, shown as it prints, with Print,
// Save as (an Excel workbook) and Close.
#pragma once

#include <functional>
#include <string>

#include "app/core/windows/CallerRef.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/sheet/SheetDocument.h"
#include "platform/sheetpreview/SheetPreview.h"

class frmPrint : public forms::Form {
 public:
  frmPrint();

  // Opens a new preview for the calculator: loads it, lets the calculator fill the document
  // (FillPrintSheet) and shows it modal, without an owner. A fill that raises unloads the preview and
  // passes the error on.
  static void Open(CalculatorWindow& caller, const std::function<void(frmPrint&)>& fillPrintSheet);

  CallerRef ParentForm;

  // The report document; the calculator fills it before the preview is shown.
  sheet::SheetDocument sprDocument;

  sheetpreview::SheetPreview sprPrint{*this, "sprPrint", sprDocument};
  forms::CommandButton cmdPrint{*this, "cmdPrint"};
  forms::CommandButton cmdSaveAs{*this, "cmdSaveAs"};
  forms::CommandButton cmdClose{*this, "cmdClose"};

 protected:
  void Form_Load() override;
  void Form_Resize() override;
  void Form_Unload(bool& cancel) override;

 private:
  void designWindow();
  void cmdPrint_Click();
  void cmdSaveAs_Click();
  // Where there is no printer: the PDF file the user names in the caller's dialog (cancel raises 32755).
  std::string askForPdfFile(CalculatorWindow& caller);
};
