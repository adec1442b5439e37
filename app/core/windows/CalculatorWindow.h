// SPDX-License-Identifier: MIT
// What the auxiliary windows use of the calculator window that opened them.
#pragma once

namespace forms {
class ComboBox;
class CommonDialog;
class Form;
class Label;
class TextBox;
}  // namespace forms

// Every calculator window implements this interface; the pick list, the hardness table, the print
// preview, the report holder and the picture, value and about windows reach their caller through it.
// A window that does not implement it (a menu) has no bNoDefault, and the auxiliary windows leave it
// alone.
class CalculatorWindow {
 public:
  // Set by every auxiliary window when it closes, so that the calculator's next activation keeps its
  // inputs instead of applying its defaults.
  bool bNoDefault = false;

  // The calculator itself: its Caption names the sheet of an exported workbook.
  virtual forms::Form& calculatorForm() = 0;
  // cboQRG: the drop-down list of material-group codes that the pick list writes into.
  virtual forms::ComboBox& groupList() = 0;
  // txtHB: the hardness box that the hardness table writes into.
  virtual forms::TextBox& hardnessBox() = 0;
  // lblLabel(2): the caption over the hardness box (text 1070 with Tag "1070", or the group's property).
  virtual forms::Label& hardnessCaption() = 0;
  // lblLabel(5): the hardness unit beside the box ("HB:", "HRC", "N/mm2", ...).
  virtual forms::Label& hardnessUnit() = 0;
  // dlgCommonDialog: the save dialog of the print preview and of Save as.
  virtual forms::CommonDialog& commonDialog() = 0;

 protected:
  CalculatorWindow() = default;
  CalculatorWindow(const CalculatorWindow&) = default;
  CalculatorWindow& operator=(const CalculatorWindow&) = default;
  ~CalculatorWindow() = default;
};
