// SPDX-License-Identifier: MIT
// The turning calculator window: general turning with C, D, S, T, V, W inserts, turning with round
// inserts, and profiling with parting-and-grooving inserts.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Rennick/clsTurning.h"
#include "app/calculators/skeleton/ComponentCalculator.h"
#include "app/core/TurningHandOver.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Line.h"

// The turning choice menu and the host entry open it as a calculator of the turning family.
class frmTurning : public ComponentCalculator<Rennick::TurningComponent>, public TurningHandOver {
 public:
  frmTurning();

  // Makes the window the program's turning calculator: "frmTurning" by name.
  static void Register();

  bool bRound = false;  // round inserts: txtKriC holds the insert diameter iC

  // ---- Frames: (0) result, (1) material, (2) parameters, (3) insert grade, (4) estimated result ----
  forms::ControlArray<forms::Frame> fraFrame{*this, "fraFrame", 0, 4};
  forms::ControlArray<forms::Label> Label1{*this, "Label1", 0, 5};  // frame titles
  forms::ControlArray<forms::Line> Line1{*this, "Line1", 0, 2};     // bracket of standard and material

  // ---- Inputs ----
  forms::ComboBox cboWiper{*this, "cboWiper"};
  forms::ControlArray<forms::Image> imgHelp{*this, "imgHelp", 0, 7};
  forms::Image Image3{*this, "Image3"};  // entering-angle or lead-angle symbol
  forms::ControlArray<forms::Label> lblParam{*this, "lblParam", 0, 20};
  forms::TextBox txtKriC{*this, "txtKriC"};  // Kr (metric), lead angle 90 - Kr (inch), or iC
  forms::TextBox txtre{*this, "txtre"};
  forms::TextBox txtfn{*this, "txtfn"};
  forms::TextBox txtHex{*this, "txtHex"};
  forms::TextBox txthm{*this, "txthm"};
  forms::TextBox txtap{*this, "txtap"};
  forms::ControlArray<forms::TextBox> txtd{*this, "txtd", 0, 1};  // Dm1 (start), Dm2 (end)
  forms::TextBox txtlz{*this, "txtlz"};
  forms::TextBox txtMaxn{*this, "txtMaxn"};
  forms::TextBox txtt{*this, "txtt"};
  forms::TextBox txtnap{*this, "txtnap"};
  forms::Line Line2{*this, "Line2"};
  forms::Line Line3{*this, "Line3"};

  // ---- Results ----
  forms::ControlArray<forms::Label> lblRes{*this, "lblRes", 0, 17};  // captions and units
  forms::Label lblVc{*this, "lblVc"};
  forms::Label lblVcStartStop{*this, "lblVcStartStop"};
  forms::Label lbln{*this, "lbln"};
  forms::Label lblQ{*this, "lblQ"};
  forms::Label lblTc{*this, "lblTc"};
  forms::Label lblPc{*this, "lblPc"};
  forms::Label lblRt{*this, "lblRt"};
  forms::Label lblRa{*this, "lblRa"};
  forms::Label lblRMS{*this, "lblRMS"};

  // The unit captions of the current system (the unit switch and the language items run them too).
  void SetInch() override;
  void SetMetric() override;

  // ---- The turning family's part of the hand-over (frmTurning.cpp) ----
  forms::TextBox* inputBox(TurningBox box) override;
  void setRound(bool round) override { bRound = round; }

  // ---- Its looks: one per insert shape (frmTurning.cpp) ----
  std::vector<DesignKind> Kinds() const override;
  void ShowKind(const DesignKind& kind, bool inch) override;

 protected:
  // ---- Life and defaults (frmTurning.cpp) ----
  std::string HelpFile() const override { return "QuorixT.HLP"; }
  std::vector<forms::Image*> HelpIcons() override;
  void ApplyDefaults() override;
  void ClearResults() override;
  ChoiceMenuRef OwnChoiceMenu() const override;

  // ---- Lists (frmTurningLists.cpp) ----
  ListQueries Queries() const override;
  void LoadExtraLists() override;
  void ResetGradeExtras() override;
  void GradesListed(ListPath path) override;
  void ApplyHostPresets(int32_t qrgId) override;
  void GradeChosen() override;

  // ---- Boxes (frmTurningBoxes.cpp) ----
  std::array<forms::TextBox*, 3> FeedBoxes() override { return {&txtfn, &txtHex, &txthm}; }
  void CalcFeedFields() override;

  // ---- Calculation (frmTurningCalculate.cpp) ----
  bool CheckCalculationInputs() override;
  std::vector<inputs::InputRule> InputRules() override;
  bool SetComponentInputs(Rennick::TurningComponent& component) override;
  bool CallComponent(Rennick::TurningComponent& component) override { return component.GeneralTurning(); }
  void ShowComponentResults(Rennick::TurningComponent& component) override;
  void BeforeRefusalShown(Rennick::TurningComponent& component) override;
  void AfterRefusalShown(Rennick::TurningComponent& component) override;

  // ---- Commands, units and reports of the turning window ----
  std::string HelpPicture(int index) const override;  // frmTurningCommands.cpp
  void ConvertUnits(bool toInch) override;            // frmTurningUnits.cpp
  void LayOutPrintSheet(PrintSheet& sheet) override;  // frmTurningPrintSheet.cpp
  void WriteReportLines(ReportText& text) override;   // frmTurningReport.cpp

 private:
  // Design steps of the constructor (frmTurningDesign.cpp).
  void designWindow();
  void designFrames();
  void designMaterialFrame();
  void designGradeFrame();
  void designParameterFrame();
  void designParameterRows();
  void designResultFrames();
  void designButtons();
  void wireEvents();
  void wireCommandEvents();

  // The insert shape, the tens digit of iFormel: 1 Kr and re, 2 round, 4 profiling.
  int Shape() const { return (iFormel - iFormel % 10) / 10; }
  void ApplyShapeDefaults(int shape, int machiningClass);
  void ApplyExampleValues(int shape, int machiningClass);
  void ShowUnitCaptions(bool inch);
  // The box's value in inches, "0.000".
  std::string InchText(const forms::TextBox& box) const;

  void ExclusiveWithOther(forms::TextBox& other);
  void ShowTurningResults(Rennick::TurningComponent& c);
  void ShowResultTips(const Rennick::TurningComponent& c, double power);
};
