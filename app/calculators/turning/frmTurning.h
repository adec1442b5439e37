// SPDX-License-Identifier: MIT
// The turning calculator window: general turning with C, D, S, T, V, W inserts, turning with round
// inserts, and profiling with parting-and-grooving inserts.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/calculators/skeleton/CalculatorForm.h"
#include "app/menus/TurningFamilyWindow.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Line.h"

// The turning choice menu and the host entry open it as a calculator of the turning family.
class frmTurning : public CalculatorForm, public TurningFamilyWindow {
 public:
  frmTurning();

  // Makes the window the program's turning calculator (createTurningFamilyWindow).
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
  void SetInch();
  void SetMetric();

  // ---- What an opener sets ----
  forms::Form& window() override { return *this; }
  void setInch(bool inch) override { bInch = inch; }
  void setFormel(int32_t formel) override { iFormel = formel; }
  void setHeaderText(std::string headerText) override { sHeaderText = std::move(headerText); }
  void setClear(bool clear) override { bClear = clear; }
  void setRound(bool round) override { bRound = round; }
  forms::Image& bannerImage() override { return Image1; }
  forms::Label& headerLabel() override { return lblHeader; }
  forms::CommandButton& backButton() override { return cmdBack; }
  forms::Menu& fileExitItem() override { return mnuFileExit; }
  forms::Menu& popUpCloseItem() override { return mnuPopUpClose; }
  forms::TextBox* inputBox(TurningBox box) override;

 protected:
  std::string HelpFile() const override { return "QuorixT.HLP"; }
  std::vector<forms::Image*> HelpIcons() override;
  void ApplyDefaults() override;
  void ClearResults() override;
  forms::Form& ChoiceMenu() override;
  void ReleaseChoiceMenu() override;
  void ShowChoiceMenu() override;
  void HeaderFromMenu(forms::Form& menu) override;

  ListQueries Queries() const override;
  void LoadExtraLists() override;
  void ResetGradeExtras() override;
  void MaterialGradesListed() override;
  void ApplyHostPresets(int32_t qrgId) override;
  void GradeChosen() override;

  std::array<forms::TextBox*, 3> FeedBoxes() override { return {&txtfn, &txtHex, &txthm}; }
  void CalcFeedFields() override;

  bool SetComponentInputs(Rennick::TurningComponent& component) override;
  bool CallComponent(Rennick::TurningComponent& component) override { return component.GeneralTurning(); }
  void ShowComponentResults(Rennick::TurningComponent& component) override;
  void BeforeRefusalShown(Rennick::TurningComponent& component) override;
  void AfterRefusalShown(Rennick::TurningComponent& component) override;

  int32_t lTLifeMin = 0;  // the tool-life range the tool-life box accepts, from the grade
  int32_t lTLifeMax = 0;

 private:
  // Design steps of the constructor.
  void designWindow();
  void designFrames();
  void designMaterialFrame();
  void designGradeFrame();
  void designParameterFrame();
  void designParameterRows();
  void designResultFrames();
  void designButtons();
  void wireEvents();

  // The insert shape, the tens digit of iFormel: 1 Kr and re, 2 round, 4 profiling.
  int Shape() const { return (iFormel - iFormel % 10) / 10; }
  void ApplyShapeDefaults(int shape, int machiningClass);
  void ApplyExampleValues(int shape, int machiningClass);
  void ShowUnitCaptions(bool inch);
  // The box's value in inches, "0.000".
  std::string InchText(const forms::TextBox& box) const;

  void cmdCalc_Click();
  // A missing input: the message, the focus to the box concerned.
  void RefuseInput(const std::string& message, forms::TextBox& box);
  void ValidateToolLife(bool& cancel);
  void ExclusiveWithOther(forms::TextBox& other);
  void ShowTurningResults(Rennick::TurningComponent& c);
  void ShowResultTips(const Rennick::TurningComponent& c, double power);
};
