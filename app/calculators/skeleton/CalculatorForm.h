// SPDX-License-Identifier: MIT
// The base of the seven calculator windows: what every one of them has and does, with the parts that
// differ from window to window (queries, defaults, help file, results) left to the window as overrides.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Orvalis/IUtil.h"
#include "Rennick/clsTurning.h"
#include "app/calculators/skeleton/BoxHandlers.h"
#include "app/calculators/skeleton/ListQueries.h"
#include "app/core/windows/CalculatorWindow.h"
#include "platform/dao/QueryDef.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Form.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/TextBox.h"

// The auxiliary windows reach their caller through CalculatorWindow, which also holds bNoDefault.
class CalculatorForm : public forms::Form, public CalculatorWindow {
 public:
  // ---- Public variables: set by the openers, the auxiliary windows (bNoDefault) and the window ----
  bool bInch = false;       // the window works in inch units
  int32_t iFormel = 0;      // application code of the window's calculation
  std::string sHeaderText;  // header with "¤<id>" markers, rendered by SetHeaderCaption
  bool bClear = false;      // while True a changed input box clears the results
  int32_t lHB = 0;          // the hardness as passed to the last calculation

  // ---- Controls of every calculator window (each window places them) ----
  forms::Image Image1{*this, "Image1"};  // banner; its picture comes from the opener
  forms::Label lblHeader{*this, "lblHeader"};
  // (1) group, (2) hardness property, (3) material, (4) standard, (5) hardness unit
  forms::ControlArray<forms::Label> lblLabel{*this, "lblLabel", 1, 5};
  forms::Image imgHelpQRG{*this, "imgHelpQRG"};
  forms::Image imgHelpHB{*this, "imgHelpHB"};
  forms::ComboBox cboMtrlstnd{*this, "cboMtrlstnd"};
  forms::ComboBox cboQRG{*this, "cboQRG"};            // item data: QRG_ID
  forms::ComboBox cboMaterial{*this, "cboMaterial"};  // item data: QRG_ID of the material's group
  forms::TextBox txtHB{*this, "txtHB"};
  forms::ComboBox cboGrade{*this, "cboGrade"};
  forms::CommandButton cmdCalc{*this, "cmdCalc"};
  forms::CommandButton cmdBack{*this, "cmdBack"};
  forms::StatusBar sbStatusBar{*this, "sbStatusBar"};  // panel 1 messages, panel 2 version
  forms::CommonDialog dlgCommonDialog{*this, "dlgCommonDialog"};

  // ---- Menus (design captions are text ids) ----
  forms::Menu mnuFile{*this, "mnuFile"};
  forms::Menu mnuFileSaveAs{mnuFile, "mnuFileSaveAs"};
  forms::Menu mnuFileSep1{mnuFile, "mnuFileSep1"};
  forms::Menu mnuFilePageSetup{mnuFile, "mnuFilePageSetup"};
  forms::Menu mnuFilePrintPreview{mnuFile, "mnuFilePrintPreview"};
  forms::Menu mnuFilePrint{mnuFile, "mnuFilePrint"};
  forms::Menu mnuFileSep2{mnuFile, "mnuFileSep2"};
  forms::Menu mnuFileExit{mnuFile, "mnuFileExit"};  // back to the choice menu
  forms::Menu mnuFileSep3{mnuFile, "mnuFileSep3"};
  forms::Menu mnuExit{mnuFile, "mnuExit"};  // ends the program
  forms::Menu mnuOptions{*this, "mnuOptions"};
  forms::Menu mnuMetric{mnuOptions, "mnuMetric"};
  forms::Menu mnuInch{mnuOptions, "mnuInch"};
  forms::Menu mnuHelp{*this, "mnuHelp"};
  forms::Menu mnuHelpContents{mnuHelp, "mnuHelpContents"};
  forms::Menu mnuHelpSearchForHelpOn{mnuHelp, "mnuHelpSearchForHelpOn"};
  forms::Menu mnuHelpSep1{mnuHelp, "mnuHelpSep1"};
  forms::Menu mnuHelpAbout{mnuHelp, "mnuHelpAbout"};
  forms::Menu mnuPopUp{*this, "mnuPopUp"};  // hidden: the right-button menu
  forms::Menu mnuPopUpPreview{mnuPopUp, "mnuPopUpPreview"};
  forms::Menu mnuPopUpClose{mnuPopUp, "mnuPopUpClose"};
  forms::Menu mnuPopUpExit{mnuPopUp, "mnuPopUpExit"};
  forms::Menu mnuLang{*this, "mnuLang"};  // hidden: the language menu; literal captions
  forms::Menu mnuENG{mnuLang, "mnuENG"};
  forms::Menu mnuFRE{mnuLang, "mnuFRE"};
  forms::Menu mnuSWE{mnuLang, "mnuSWE"};
  forms::Menu mnuGER{mnuLang, "mnuGER"};
  forms::Menu mnuPOR{mnuLang, "mnuPOR"};
  forms::Menu mnuDAN{mnuLang, "mnuDAN"};
  forms::Menu mnuDUT{mnuLang, "mnuDUT"};
  forms::Menu mnuSPA{mnuLang, "mnuSPA"};
  forms::Menu mnuPOL{mnuLang, "mnuPOL"};
  forms::Menu mnuITA{mnuLang, "mnuITA"};
  forms::Menu mnuCZE{mnuLang, "mnuCZE"};
  forms::Menu mnuFIN{mnuLang, "mnuFIN"};

  // ---- What the auxiliary windows reach ----
  forms::Form& calculatorForm() override { return *this; }
  forms::ComboBox& groupList() override { return cboQRG; }
  forms::TextBox& hardnessBox() override { return txtHB; }
  forms::Label& hardnessCaption() override { return lblLabel(2); }
  forms::Label& hardnessUnit() override { return lblLabel(5); }
  forms::CommonDialog& commonDialog() override { return dlgCommonDialog; }

 protected:
  explicit CalculatorForm(std::string name);

  void Form_Load() override { LoadCalculator(); }
  void Form_Activate() override { ActivateCalculator(); }
  void Form_Unload(bool& cancel) override;

  // ---- Life ----
  void LoadCalculator();
  void ActivateCalculator();
  bool SetHeaderFromMenu();
  void UnloadCalculator();

  // ---- What each window fills in ----
  virtual std::string HelpFile() const = 0;  // the program's help file while the window is loaded
  // The help icons beside the parameter rows, which LoadCalculator gives the info icon.
  virtual std::vector<forms::Image*> HelpIcons() = 0;
  // The defaults of the first activation (after the host header): captions, example values, units.
  virtual void ApplyDefaults() = 0;
  // Empties the window's result labels.
  virtual void ClearResults() = 0;
  // Ctrl+F9 switched the unrounded tool tips off; most windows leave theirs until the next clearing.
  virtual void ClearHiddenValueTips() {}
  // The window's choice menu: its module reference, created when empty; released; made the target of
  // Back; and the header a host-opened window takes from it.
  virtual forms::Form& ChoiceMenu() = 0;
  virtual void ReleaseChoiceMenu() = 0;
  virtual void ShowChoiceMenu() = 0;
  virtual void HeaderFromMenu(forms::Form& menu) = 0;

  // ---- Material and grade lists ----
  virtual ListQueries Queries() const = 0;
  void FillLists(const std::string& rememberedGroup, const std::string& rememberedStandard);
  void SelectStandard();
  void SelectGroup();
  void SelectMaterial();
  void SelectGrade();
  // The window's own steps inside the cascade (the turning window's wiper list, tool life, presets).
  virtual void LoadExtraLists() {}
  virtual void ResetGradeExtras() {}         // a standard or group choice
  virtual void MaterialGradesListed() {}     // the grades of a chosen material are listed
  virtual void ApplyHostPresets(int32_t) {}  // a host opened the window; the chosen group key
  virtual void GradeChosen() {}              // rsGrade stands on the chosen grade
  bool HostGradeMode() const;                // a host opened the window with a grade
  // The report items that a calculation enables and every list choice disables.
  void DisableReportItems();
  void EnableReportItems();
  // A fresh query of the window's: the area list and the named values bound.
  dao::Recordset OpenList(dao::QueryDef& query, const std::string& sql, const QueryValues& values) const;

  // ---- Input boxes ----
  void WireBox(forms::TextBox& box, BoxHandlers handlers);
  void ChangeClearsResults();
  void ChangeAlwaysClearsResults();
  void SelectAllOnFocus(forms::TextBox& box);
  void SelectFeedBoxOnFocus(forms::TextBox& box, int feedCode);
  void ValidateNumberBox(forms::TextBox& box, bool& cancel);
  void LeaveRecalcFeed();
  void LeaveFeedBox(forms::TextBox& box);
  // The three feed boxes in feed-code order (1, 2, 3) and their completion from the one entered last.
  virtual std::array<forms::TextBox*, 3> FeedBoxes() { return {nullptr, nullptr, nullptr}; }
  virtual void CalcFeedFields() {}
  // A box's number as the user typed it (decimal comma or point; empty or unreadable: 0).
  double ValueOf(const forms::TextBox& box) const;

  // ---- A calculation with a clsTurning component (the windows that calculate with another class
  // leave these alone) ----
  // True when the calculation ran to its end, refused or not; False after a reported error, a failed
  // input step, or when the component is missing (the program then ends).
  bool RunCalculation();
  // The window's input step; false after it reported an error (the calculation is then abandoned).
  virtual bool SetComponentInputs(Rennick::TurningComponent&) { return true; }
  // The window's calculation method of the component.
  virtual bool CallComponent(Rennick::TurningComponent&) { return false; }
  virtual void ShowComponentResults(Rennick::TurningComponent&) {}
  // The component refused the inputs: the window's steps before the results are cleared, and after
  // the component's message was shown.
  virtual void BeforeRefusalShown(Rennick::TurningComponent&) {}
  virtual void AfterRefusalShown(Rennick::TurningComponent&) {}
  // A class of Rennick or Orvalis cannot be created: the critical message, then the program ends.
  void ComponentMissing(int32_t number, std::string_view progId);

  // ---- State of the window ----
  std::shared_ptr<Orvalis::IUtil> oUtil;
  dao::QueryDef qdQRG, qdMaterial, qdGrade;
  dao::Recordset rsQRG, rsMaterial, rsGrade;
  int32_t iFeedInput = 1;  // the feed box that gained the focus last: 1, 2 or 3

 private:
  void designMenus();
  void designCommonControls();
  void wireCommonEvents();
  void GiveInfoIcons();
  void FillGrades(int32_t qrgId);
  void ShowGroupHardness(const dao::Recordset& groupRow);
};
