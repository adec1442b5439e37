// SPDX-License-Identifier: MIT
// The milling calculator window: general milling and circular interpolation (internal, external) with
// straight inserts, round inserts or a ball-nose cutter, nine applications on one set of boxes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Rennick/clsMilling.h"
#include "app/calculators/skeleton/ComponentCalculator.h"
#include "app/core/MillingHandOver.h"
#include "app/core/windows/EngagementCaller.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Line.h"

class frmValues;

// The milling choice menu and the host entry open it as the milling family's calculator.
class frmMilling : public ComponentCalculator<Rennick::MillingComponent>,
                   public MillingHandOver,
                   public EngagementCaller {
 public:
  frmMilling();

  // Makes the window the program's milling calculator, "frmMilling" by name, and its calculation-formulas
  // window "frmCalculations".
  static void Register();

  // The exact inch values behind the rounded inch texts of txtd, txtKriCD3 (round and ball-nose),
  // txtap, txtaeDm and txtaeiDw; the calculation in inch units takes 25.4 x the value when it is above 0.
  double inch_Dc = 0;
  double inch_iC = 0;
  double inch_ap = 0;
  double inch_ae = 0;
  double inch_aei = 0;
  // Dap and Kc of the last calculation (metric), for the hidden values; 0 before a calculation.
  double gdDap = 0;
  double gdKc = 0;

  // ---- Frames: (0) result, (1) material, (2) parameters, (3) insert grade ----
  forms::ControlArray<forms::Frame> fraFrame{*this, "fraFrame", 0, 3};
  // Frame titles: (0) material, (1) parameters, (2) result, (3) insert grade, (4) "(choose)".
  forms::ControlArray<forms::Label> Label1{*this, "Label1", 0, 4};
  forms::ControlArray<forms::Line> Line1{*this, "Line1", 0, 2};  // bracket of standard and material

  // ---- Inputs ----
  // Help icons: (0) fz, (1) hex, (2) Dc, (3) Kr/iC/D3, (4) ap, (5) ae/Dm, (6) aei/Dw.
  forms::ControlArray<forms::Image> imgHelp{*this, "imgHelp", 0, 6};
  forms::Image Image3{*this, "Image3"};  // entering-angle or lead-angle symbol of straight inserts
  forms::ControlArray<forms::Label> lblParam{*this, "lblParam", 0, 17};
  forms::TextBox txtfz{*this, "txtfz"};
  forms::TextBox txtHex{*this, "txtHex"};
  forms::TextBox txthm{*this, "txthm"};
  forms::TextBox txtd{*this, "txtd"};            // Dc; hidden and "0" for ball-nose cutters
  forms::TextBox txtKriCD3{*this, "txtKriCD3"};  // Kr (inch: lead angle), iC or D3
  forms::TextBox txtz{*this, "txtz"};
  forms::TextBox txtap{*this, "txtap"};
  forms::TextBox txtaeDm{*this, "txtaeDm"};    // ae (general milling) or Dm (circular interpolation)
  forms::TextBox txtaeiDw{*this, "txtaeiDw"};  // aei (general milling) or Dw (circular interpolation)

  // ---- Results ----
  forms::ControlArray<forms::Label> lblRes{*this, "lblRes", 0, 13};  // captions and units
  forms::Label lblVc{*this, "lblVc"};
  forms::Label lbln{*this, "lbln"};
  forms::Label lblVf{*this, "lblVf"};
  forms::Label lblVfm{*this, "lblVfm"};
  forms::Label lblPc{*this, "lblPc"};
  forms::Label lblQ{*this, "lblQ"};
  forms::Label lblTorque{*this, "lblTorque"};

  // ---- Menus of the milling window ----
  forms::Menu mnuCalculationformulas{*this, "mnuCalculationformulas"};  // a command on the menu bar
  forms::Menu mnuPopUpValues{mnuPopUp, "mnuPopUpValues"};

  // The unit captions of the current system (the unit switch and the language items run them too).
  void SetInch() override;
  void SetMetric() override;

  // ---- The milling family's part of the hand-over (frmMilling.cpp) ----
  forms::TextBox& inputBox(MillingBox box) override;
  forms::ComboBox& materialGroups() override { return cboQRG; }

  // ---- What the engagement picture chooser reaches (frmMillingCommands.cpp) ----
  int32_t applicationCode() const override { return iFormel; }
  bool inchUnits() const override { return bInch; }
  ExactInch exactInchLengths() const override { return {inch_ap, inch_Dc, inch_iC, inch_ae}; }
  void setExactInchAei(double inches) override { inch_aei = inches; }
  forms::TextBox& engagementBox(Box box) override;

  // ---- Its looks: each of the nine applications shows other rows, captions and units ----
  std::vector<DesignKind> Kinds() const override;

 protected:
  // ---- Life and defaults (frmMilling.cpp) ----
  void Form_Unload(bool& cancel) override;
  std::string HelpFile() const override { return "QuorixM.HLP"; }
  std::vector<forms::Image*> HelpIcons() override;
  void CreateOwnComponents() override;
  void BeforeLists() override;
  int32_t StartFeedInput() const override { return 2; }
  bool SelectsLoneHostGroup() const override { return true; }
  void ApplyDefaults() override;
  void ClearResults() override;
  void ClearHiddenValueTips() override;
  ChoiceMenuRef OwnChoiceMenu() const override;
  void HeaderFromMenu(ChoiceWindow& menu) override;
  void ReleaseMenusOnExit() override;

  // ---- Lists (frmMillingLists.cpp) ----
  ListQueries Queries() const override;
  void ApplyHostPresets(int32_t qrgId) override { SetHostHexPreset(qrgId); }
  bool SetHostHexPreset(int32_t qrgId);

  // ---- Boxes (frmMillingBoxes.cpp) ----
  std::array<forms::TextBox*, 3> FeedBoxes() override { return {&txtfz, &txtHex, &txthm}; }

  // ---- Calculation (frmMillingCalculate.cpp) ----
  bool CheckCalculationInputs() override;
  std::vector<inputs::InputRule> InputRules() override;
  Outcome Calculate() override;
  std::shared_ptr<Rennick::MillingComponent> CalculationComponent() override { return oMilling; }
  bool SetComponentInputs(Rennick::MillingComponent& component) override;
  bool CallComponent(Rennick::MillingComponent& component) override;
  void ShowComponentResults(Rennick::MillingComponent& component) override;
  Outcome ComponentRefused(Rennick::MillingComponent& component) override;
  void CalculatedItems() override;

  // ---- Commands (frmMillingCommands.cpp) ----
  std::string HelpPicture(int index) const override;
  void PreparePopUpMenu(forms::Control* source) override;
  void ShowHiddenValues();
  void OpenCalculationFormulas();
  void ChooseEngagement();
  // Kc1 and mc: of the chosen material's row, else of the group's.
  std::pair<double, double> CuttingForceCoefficients() const;
  void RefreshTexts() override { SetTypeLabels(); }

  // ---- Units and reports ----
  void ConvertUnits(bool toInch) override;            // frmMillingUnits.cpp
  void LayOutPrintSheet(PrintSheet& sheet) override;  // frmMillingPrintSheet.cpp
  void WriteReportLines(ReportText& text) override;   // frmMillingReport.cpp
  std::vector<RunStyle> ReportRuns() const override;  // frmMillingReport.cpp

  // The window's one milling component, from its load to its unload.
  std::shared_ptr<Rennick::MillingComponent> oMilling;
  // The hidden-values window opened last.
  std::shared_ptr<frmValues> fValues;

 private:
  // Design steps of the constructor (frmMillingDesign.cpp).
  void designWindow();
  void designFrames();
  void designMaterialFrame();
  void designParameterFrame();
  void designResultFrame();
  void designMenus();
  void wireEvents();
  void wireCommandEvents();

  // The milling type (tens digit of iFormel: 1 general, 2 internal, 3 external) and the insert type
  // (last digit: 1 straight, 2 round, 3 ball nose).
  int MillingType() const { return iFormel / 10; }
  int InsertType() const { return iFormel % 10; }
  bool StraightInsert() const { return iFormel == 11 || iFormel == 21 || iFormel == 31; }
  bool KnownCode() const;

  // frmMilling.cpp
  void SetTypeLabels();
  void ShowUnitCaptions(bool inch);
  void PlaceAngleIcon();
  void ShowAngleIcon(bool inch);
  void HideVfmRow();
  void ShapeWindow();
  void WriteExampleValues();
  void ConvertExamplesToInch();

  // frmMillingBoxes.cpp
  void DcChanged();
  void KriCD3Changed();
  void apChanged();
  void aeDmChanged();
  void aeiDwChanged();

  // frmMillingCalculate.cpp
  bool CheckDiameters();
  void SetGeneralStraightInputs(Rennick::MillingComponent& c);
  void SetCircularStraightInputs(Rennick::MillingComponent& c);
  void SetCircularRoundInputs(Rennick::MillingComponent& c);
  void SetGeneralRoundInputs(Rennick::MillingComponent& c);
  enum class Engagement { General, CircularStraight, Circular };
  void SetGeometryInputs(Rennick::MillingComponent& c, Engagement engagement, bool roundInsert);
  void SetCommonInputs(Rennick::MillingComponent& c);
  double Length(const forms::TextBox& box, double exactInch) const;
  void ShowMillingResults(Rennick::MillingComponent& c);
};
