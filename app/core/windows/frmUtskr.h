// SPDX-License-Identifier: MIT
// The hidden report holder: a never-shown window with the rich-text box in which a calculator
// assembles its report, and the Save as that writes the report into an .rtf file.
#pragma once

#include <functional>

#include "app/core/windows/CallerRef.h"
#include "platform/forms/Form.h"
#include "platform/richtext/RichTextBox.h"

class frmUtskr : public forms::Form {
 public:
  frmUtskr();

  // The calculator's Save as: a new holder is loaded, filled by the calculator (WriteReportText), a
  // file is asked for in the calculator's dialog and the rich text written into it. The holder is
  // unloaded on every path: after the save, after a cancel (silent) and after an error (ShowError).
  static void SaveReportAs(CalculatorWindow& caller, const std::function<void(frmUtskr&)>& writeReportText);

  CallerRef ParentForm;

  // The report text; the holder's scale mode is the box's (the reports set millimetres).
  richtext::RichTextBox rtxtPrint;
  void setScaleMode(richtext::ScaleMode mode) { rtxtPrint.setScaleMode(mode); }

 protected:
  void Form_Load() override;
  void Form_Unload(bool& cancel) override;

 private:
  void designWindow();
  // Writes the rich text and one line break into the file, replacing what it held; 75 on failure.
  void writeFile(const std::string& fileName) const;
};
