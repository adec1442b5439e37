// SPDX-License-Identifier: MIT
// The parting and grooving calculator window: a two-corner insert plunging from a start to a stop
// diameter, with the grade's tool life limiting the tool life the user may ask for.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Rennick/clsTurning.h"
#include "app/calculators/skeleton/ComponentCalculator.h"
#include "app/core/TurningHandOver.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Line.h"

// The turning choice menu and the host entry open it as a calculator of the turning family.
class frmPartGroov : public ComponentCalculator<Rennick::TurningComponent>, public TurningHandOver {
 public:
  frmPartGroov();

  // Makes the window the program's parting and grooving calculator: "frmPartGroov" by name.
  static void Register();

  bool bRound = false;  // declared as in the turning window; nothing reads it here

  // ---- Frames: (0) result, (1) material, (2) parameters, (3) insert grade, (4) result by diameter ----
  forms::ControlArray<forms::Frame> fraFrame{*this, "fraFrame", 0, 4};
  forms::ControlArray<forms::Label> Label1{*this, "Label1", 0, 5};  // frame titles
  forms::ControlArray<forms::Line> Line1{*this, "Line1", 0, 2};     // bracket of standard and material

  // ---- Inputs ----
  // (0) a, (1) re and re2, (2) la, (3) fn, (4) hex, (5) hm, (6) Dm1 and Dm2
  forms::ControlArray<forms::Image> imgHelp{*this, "imgHelp", 0, 6};
  // Captions and units of the parameter rows; (9) is the degree sign of a.
  forms::ControlArray<forms::Label> lblParam{*this, "lblParam", 0, 17};
  forms::TextBox txta{*this, "txta"};                               // side angle a, degrees
  forms::ControlArray<forms::TextBox> txtre{*this, "txtre", 0, 1};  // re, re2
  forms::TextBox txtla{*this, "txtla"};                             // insert width
  forms::TextBox txtfn{*this, "txtfn"};
  forms::TextBox txtHex{*this, "txtHex"};
  forms::TextBox txthm{*this, "txthm"};
  forms::ControlArray<forms::TextBox> txtd{*this, "txtd", 0, 1};  // Dm1 (start), Dm2 (stop)
  forms::TextBox txtn_max{*this, "txtn_max"};
  forms::TextBox txtt{*this, "txtt"};  // tool life, shown for grades that have one

  // ---- Results ----
  forms::ControlArray<forms::Label> lblRes{*this, "lblRes", 0, 11};  // captions and units
  forms::Label lblVc{*this, "lblVc"};
  forms::Label lblVcStartStop{*this, "lblVcStartStop"};
  forms::Label lbln{*this, "lbln"};
  forms::Label lblPc{*this, "lblPc"};
  forms::Label lblQ{*this, "lblQ"};
  forms::Label lblTc{*this, "lblTc"};

  // The unit captions of the current system (the unit switch and the language items run them too).
  void SetInch() override;
  void SetMetric() override;

  // ---- The turning family's part of the hand-over (frmPartGroov.cpp) ----
  forms::TextBox* inputBox(TurningBox box) override;
  void setRound(bool round) override { bRound = round; }

  // Its one look, as the turning choice window opens it.
  std::vector<DesignKind> Kinds() const override { return {{"parting and grooving", 30, "'VG'"}}; }

 protected:
  // ---- Life and defaults (frmPartGroov.cpp) ----
  std::string HelpFile() const override { return "QuorixT.HLP"; }
  std::vector<forms::Image*> HelpIcons() override;
  void ApplyDefaults() override;
  void ClearResults() override;
  ChoiceMenuRef OwnChoiceMenu() const override;
  void HeaderFromMenu(ChoiceWindow& menu) override;

  // ---- Lists (frmPartGroovLists.cpp) ----
  ListQueries Queries() const override;
  void GradeChosen() override;

  // ---- Boxes: the feed boxes only move the tab stops, nothing completes them while typing ----
  std::array<forms::TextBox*, 3> FeedBoxes() override { return {&txtfn, &txtHex, &txthm}; }

  // ---- Calculation (frmPartGroovCalculate.cpp) ----
  bool CheckCalculationInputs() override;
  std::vector<inputs::InputRule> InputRules() override;
  bool SetComponentInputs(Rennick::TurningComponent& component) override;
  bool CallComponent(Rennick::TurningComponent& component) override { return component.PartingGrooving(); }
  void ShowComponentResults(Rennick::TurningComponent& component) override;

  // ---- Commands, units and reports of the parting and grooving window ----
  std::string HelpPicture(int index) const override;  // frmPartGroovCommands.cpp
  void ConvertUnits(bool toInch) override;            // frmPartGroovUnits.cpp
  void LayOutPrintSheet(PrintSheet& sheet) override;  // frmPartGroovPrintSheet.cpp
  void WriteReportLines(ReportText& text) override;   // frmPartGroovReport.cpp

 private:
  // Design steps of the constructor (frmPartGroovDesign.cpp).
  void designWindow();
  void designFrames();
  void designMaterialFrame();
  void designParameterRows();
  void designFeedRows();
  void designResultFrames();
  void designButtons();
  void wireEvents();
  void wireCommandEvents();

  void ApplyExampleValues();
  void ShowUnitCaptions(bool inch);
  void ShowPartGroovResults(const Rennick::TurningComponent& c);
  void ShowResultTips(const Rennick::TurningComponent& c, double power);
};
