// SPDX-License-Identifier: MIT
// The rough boring calculator window: multi-edge step boring, its step diameters in a list.
#pragma once

#include <string>
#include <vector>

#include "app/calculators/boring/BoringWindow.h"
#include "platform/forms/ListBox.h"

// The holemaking choice window and the host entry open it as application code 33.
class frmBoringRough : public BoringWindow {
 public:
  frmBoringRough();

  // Makes the window the program's rough boring calculator: "frmBoringRough" by name.
  static void Register();

  // ---- Inputs of the window's own ----
  // Captions and units of the parameter rows (there is no 19).
  forms::ControlArray<forms::Label> lblParam{
      *this, "lblParam", {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20}};
  forms::ControlArray<forms::Image> imgHelp{*this, "imgHelp", 0, 3};
  forms::TextBox txtzn{*this, "txtzn"};   // number of cutting edges
  forms::ListBox lstDc{*this, "lstDc"};   // the step diameters, smallest first
  forms::TextBox txtDc{*this, "txtDc"};   // a diameter being entered for the list
  forms::ComboBox cboap{*this, "cboap"};  // ap of each step, then their total

  // The unit captions of the current system (the unit switch and the language items run them too).
  void SetInch() override;
  void SetMetric() override;

  // A diameter into its place in the list (ascending by value); false, with a beep and the text
  // selected, for a text that is no diameter above 0. A text the list holds already is left out.
  bool AddDiameter();

 protected:
  // ---- Life and defaults (frmBoringRough.cpp) ----
  std::vector<forms::Image*> HelpIcons() override;
  void BeforeLists() override;
  void ApplyDefaults() override;
  void ClearOwnResults() override { cboap.clear(); }
  void RefreshTexts() override;

  // ---- Boxes (frmBoringRoughBoxes.cpp) ----
  void CalcFeedFields() override;

  // ---- Calculation (frmBoringRoughCalculate.cpp) ----
  bool CheckCalculationInputs() override;
  void SetBoringInputs(Rennick::TurningComponent& c) override;
  bool CallComponent(Rennick::TurningComponent& component) override { return component.BoringRough(); }
  void ShowBoringResults(const Rennick::TurningComponent& c) override;

  // ---- Commands, units and reports of the rough boring window ----
  std::string HelpPicture(int index) const override;  // frmBoringRoughCommands.cpp
  void ConvertUnits(bool toInch) override;            // frmBoringRoughUnits.cpp
  void LayOutPrintSheet(PrintSheet& sheet) override;  // frmBoringRoughPrintSheet.cpp
  void WriteReportLines(ReportText& text) override;   // frmBoringRoughReport.cpp

 private:
  // Design steps of the constructor (frmBoringRoughDesign.cpp).
  void designWindow();
  void designParameterFrame();
  void designDiameterRows();
  void wireEvents();
  void wireCommandEvents();

  // ---- The diameter entry (frmBoringRoughBoxes.cpp) ----
  void txtDc_KeyDown(int keyCode, int shift);
  void txtDc_Validate(bool& cancel);
  void txtDc_LostFocus();
  void lstDc_KeyDown(int keyCode, int shift);
  // The value of a diameter as typed.
  double DiameterValue(int entry) const;
  // The smallest and the largest diameter of the list, in the window's unit.
  double SmallestDiameter() const { return DiameterValue(0); }
  double LargestDiameter() const { return DiameterValue(lstDc.listCount() - 1); }

  // ---- Results (frmBoringRoughCalculate.cpp) ----
  // The ap of every step and their total, the total selected.
  void ShowStepDepths();
  void cboap_Click();
  // For the reports: the diameters in the list's order joined by ", ", and the last entry of the ap
  // list (the total of the steps; "" while the list is empty).
  std::string DiameterTexts() const;
  std::string TotalStepDepth() const;
};
