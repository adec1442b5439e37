// SPDX-License-Identifier: MIT
// The hidden report holder: a never-shown window with the rich-text box in which a calculator
// assembles its report, and the Save as that writes the report into an .rtf file.
#include "app/core/windows/frmUtskr.h"

#include <memory>

#include "app/core/Language.h"
#include "app/core/SharedHelpers.h"
#include "app/core/modQuorix.h"
#include "app/core/windows/ReportFileDialog.h"
#include "app/core/windows/WindowDesign.h"
#include "platform/automation/AutomationError.h"
#include "platform/files/FileReplacement.h"
#include "platform/forms/Application.h"

using namespace modQuorix;

namespace {

// Unloads the holder when the Save as ends, whichever way it ends.
class UnloadAtEnd {
 public:
  explicit UnloadAtEnd(forms::Form& form) : form_(form) {}
  UnloadAtEnd(const UnloadAtEnd&) = delete;
  UnloadAtEnd& operator=(const UnloadAtEnd&) = delete;
  ~UnloadAtEnd() {
    try {
      if (form_.isLoaded()) form_.unload();
    } catch (...) {
      // A failing unload must not hide the error that ended the Save as.
    }
  }

 private:
  forms::Form& form_;
};

}  // namespace

frmUtskr::frmUtskr() : Form("frmUtskr") {
  designWindow();
}

void frmUtskr::designWindow() {
  setCaption("Print");
  designAuxWindow(*this, 8535, 9225, forms::FormBorderStyle::Sizable);
}

void frmUtskr::Form_Load() {
  rtxtPrint = richtext::RichTextBox();
}

void frmUtskr::Form_Unload(bool&) {
  ParentForm.setNoDefault();
}

void frmUtskr::SaveReportAs(CalculatorWindow& caller, const std::function<void(frmUtskr&)>& writeReportText) {
  forms::Form& calculator = caller.calculatorForm();
  auto holder = calculator.app().create<frmUtskr>();
  UnloadAtEnd unloadAtEnd(*holder);
  try {
    holder->load();
    holder->ParentForm = calculator;
    writeReportText(*holder);
    holder->writeFile(
        askForReportFile(caller.commonDialog(), GetText(1001), "RichTextFormat (*.rtf)|*.rtf", "rtf"));
  } catch (const automation::AutomationError& e) {
    if (e.number() == automation::err::DialogCancelled) return;
    ShowError(e);
  }
}

void frmUtskr::writeFile(const std::string& fileName) const {
  std::string reason;
  if (!files::writeWholeFileText(fileName, rtxtPrint.textRTF() + "\r\n", reason))
    automation::raise(automation::err::PathFileAccess, "frmUtskr",
                      "The report could not be written to " + fileName + ": " + reason + ".");
}
