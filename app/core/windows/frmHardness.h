// SPDX-License-Identifier: MIT
// The hardness conversion table; an import carries the value of the measure the calling calculator
// shows (Rockwell, tensile strength or Brinell) into its hardness box.
#pragma once

#include "app/core/windows/CallerRef.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"

class frmHardness : public forms::Form {
 public:
  frmHardness();

  // Opens a new hardness table for the calculator, modal and owned by it.
  static void Open(CalculatorWindow& caller);

  // The table's columns.
  enum Column { ColBrinell = 0, ColTensile = 1, ColVickers = 2, ColRockwell = 3, ColShore = 4 };

  CallerRef fForm;

  forms::Grid fgHardness{*this, "fgHardness"};
  forms::CommandButton cmdImport{*this, "cmdImport"};
  forms::CommandButton cmdClose{*this, "cmdClose"};

  // Writes the current row's value of the caller's measure into its hardness box and closes.
  void ImportHardness();

 protected:
  void Form_Load() override;
  void Form_Unload(bool& cancel) override;

 private:
  void designWindow();
  void fillTable();
  // The column of the caller's measure; Brinell puts the caller's labels back to the Brinell form.
  int chooseColumn(CalculatorWindow& caller);
};
