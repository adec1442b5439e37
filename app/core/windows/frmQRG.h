// SPDX-License-Identifier: MIT
// The material-group pick list: the groups of the current application areas, sorted and coloured by
// ISO material class; a pick writes the group code into the calling calculator's group list.
#pragma once

#include <string>
#include <vector>

#include "app/core/DesignKinds.h"
#include "app/core/windows/CallerRef.h"
#include "app/core/windows/SpreadSheet.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"

class frmQRG : public forms::Form, public DesignKinds {
 public:
  frmQRG();

  // Opens a new pick list for the calculator, modal and owned by it.
  static void Open(CalculatorWindow& caller);

  // The sheet's columns, counted like the spreadsheet's.
  enum Column { ColISO = 1, ColQRG_No, ColHBnom, ColUnit, ColMaterial, ColQRG_ID, ColumnCount = ColQRG_ID };

  CallerRef fForm;

  SpreadSheet sprQRG{*this, "sprQRG"};
  forms::CommandButton cmdImport{*this, "cmdImport"};
  forms::CommandButton cmdClose{*this, "cmdClose"};

  // Writes the group code of the row into the caller's group list and closes the window. A code that
  // the caller's list does not hold is not written: a beep, and the window stays open.
  void ImportGroup(int col, int row);

  // ---- Its look: the groups of every application area of the material database at once, as one
  // calculator or another lists a part of them ----
  std::vector<DesignKind> Kinds() const override;
  bool HasUnitSystems() const override { return false; }
  void ShowKind(const DesignKind& kind, bool inch) override;

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(bool& cancel) override;

 private:
  void designWindow();
  void designSheet();
  // Data1's record source in the given language; fills the sheet with its rows.
  void refreshData(const std::string& language);
  void fillSheet(const std::vector<std::vector<std::string>>& rows);
  void rankByIsoClass();
  void sortByRankAndGroup();
  void colourByIsoClass();
};
