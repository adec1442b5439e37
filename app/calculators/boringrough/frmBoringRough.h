// SPDX-License-Identifier: MIT
// The rough boring calculator window: multi-edge step boring, its step diameters in a list.
#pragma once

#include <functional>
#include <map>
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
  std::vector<DesignKind> Kinds() const override { return {{"multi-edge rough boring", 33, "'VN'"}}; }

  // ---- Inputs of the window's own ----
  // Captions and units of the parameter rows (there is no 19).
  forms::ControlArray<forms::Label> lblParam{
      *this, "lblParam", {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20}};
  forms::ControlArray<forms::Image> imgHelp{*this, "imgHelp", 0, 3};
  forms::TextBox txtzn{*this, "txtzn"};  // number of cutting edges
  // A list box that keeps its diameters in ascending order of their value, whoever adds them (the
  // window, or a host's values through the hand-over); entries of one value keep the order they came
  // in, and the selected entry stays selected.
  class DiameterList : public forms::ListBox {
   public:
    DiameterList(forms::Form& form, std::string name, std::function<double(const std::string&)> value)
        : ListBox(form, std::move(name)), value_(std::move(value)) {}
    // Every entry rewritten in place, then the list put in order once.
    void rewrite(const std::function<std::string(const std::string&)>& convert);

   protected:
    void changed(forms::Property property) override;

   private:
    std::function<double(const std::string&)> value_;
    bool ordering_ = false;
  };
  DiameterList lstDc{*this, "lstDc", [this](const std::string& text) { return DiameterValue(text); }};
  forms::TextBox txtDc{*this, "txtDc"};   // a diameter being entered for the list
  forms::ComboBox cboap{*this, "cboap"};  // ap of each step, then their total

  // ---- The holemaking family's part of the hand-over (frmBoringRough.cpp) ----
  forms::TextBox* inputBox(HolemakingBox box) override;
  forms::ListBox* diameterList() override { return &lstDc; }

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
  std::vector<inputs::InputRule> InputRules() override;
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
  // The value of a diameter: the exact value behind an entry the unit switch wrote, else as typed; 0
  // while the window has no Util object.
  double DiameterValue(const std::string& text) const;
  // A list's entries before the last unit switch and after it, with the exact values behind the
  // diameters' texts: a switch back shows the entries as they were while the list still shows the
  // switched ones.
  struct SwitchedEntries {
    std::vector<std::string> before, switched;
    std::map<std::string, double> valuesBefore;
  };
  void ConvertDiameters(bool toInch);
  void ConvertStepDepths(bool toInch);
  std::vector<std::string> Entries(const forms::ListControl& list) const;
  std::map<std::string, double> switchedDiameters_;  // entry text -> the exact value behind it
  SwitchedEntries diameterSwitch_, stepDepthSwitch_;
  double DiameterValue(int entry) const { return DiameterValue(lstDc.list(entry)); }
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
