// SPDX-License-Identifier: MIT
// The fine boring calculator window: a boring bar with a steel or carbide shank (application code 31)
// or a single-edge tool (32), its frames in a container that scrolls under the banner.
#pragma once

#include <string>
#include <vector>

#include "app/calculators/boring/BoringWindow.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ScrollBar.h"

// The holemaking choice window and the host entry open it as application code 31 or 32.
class frmBoringFine : public BoringWindow {
 public:
  frmBoringFine();

  // Makes the window the program's fine boring calculator: "frmBoringFine" by name.
  static void Register();
  // The boring bar shows the shank frame and its rows, the single-edge tool leaves them out.
  std::vector<DesignKind> Kinds() const override {
    return {{"fine boring bar", 31, "'VN'"}, {"single-edge fine boring", 32, "'VN'"}};
  }

  // ---- The scrolled container of every frame and both buttons, and its scroll bar ----
  forms::PictureBox picContainer{*this, "picContainer"};
  forms::ScrollBar scrWindow{*this, "scrWindow"};

  // ---- Inputs of the window's own ----
  forms::ControlArray<forms::Label> lblParam{*this, "lblParam", 0, 21};  // captions and units
  forms::ComboBox cboWiper{*this, "cboWiper"};  // insert geometries, whose grades cboGrade lists
  forms::TextBox txtap{*this, "txtap"};
  forms::TextBox txtd{*this, "txtd"};  // bore diameter Dm
  forms::Frame fraType{*this, "fraType"};
  forms::ControlArray<forms::OptionButton> optType{*this, "optType", 0, 1};  // shank: (0) steel, (1) carbide
  forms::TextBox txtL3{*this, "txtL3"};                                      // overhang of the boring bar
  forms::TextBox txtD21{*this, "txtD21"};                                    // bar diameter (steel shank)

  // ---- The holemaking family's part of the hand-over (frmBoringFine.cpp) ----
  forms::TextBox* inputBox(HolemakingBox box) override;
  forms::OptionButton* carbideShankOption() override { return &optType(1); }
  // A host value into a box; the first feed box a host fills is the feed the calculation keeps, so
  // that the design's fz does not take the place of the host's hex or hm.
  void presetBox(forms::TextBox& box, const std::string& text) override;

  // The unit captions of the current system (the unit switch and the language items run them too).
  void SetInch() override;
  void SetMetric() override;

 protected:
  // ---- Life and defaults (frmBoringFine.cpp) ----
  std::vector<forms::Image*> HelpIcons() override { return {}; }
  void BeforeLists() override;
  void LoadExtraLists() override;
  void ApplyDefaults() override;
  void RefreshTexts() override;

  // ---- Lists (frmBoringFineLists.cpp): the grades come through an insert geometry ----
  void ResetGradeExtras() override;
  void ListGrades(int32_t qrgId) override;
  void AfterGradeStep(ListPath path) override;
  void SelectGeometry();

  // ---- Boxes (frmBoringFineBoxes.cpp) ----
  void CalcFeedFields() override;

  // ---- Calculation (frmBoringFineCalculate.cpp) ----
  bool CheckCalculationInputs() override;
  std::vector<inputs::InputRule> InputRules() override;
  void SetBoringInputs(Rennick::TurningComponent& c) override;
  bool CallComponent(Rennick::TurningComponent& component) override { return component.BoringFine(); }
  void ShowBoringResults(const Rennick::TurningComponent& c) override;
  void AfterCalculation(Outcome outcome) override;

  // ---- Units and reports of the fine boring window ----
  void ConvertUnits(bool toInch) override;            // frmBoringFineUnits.cpp
  void LayOutPrintSheet(PrintSheet& sheet) override;  // frmBoringFinePrintSheet.cpp
  void WriteReportLines(ReportText& text) override;   // frmBoringFineReport.cpp

 private:
  // Design steps of the constructor (frmBoringFineDesign.cpp).
  void designWindow();
  void designContainer();
  void designParameterFrame();
  void designToolRows();
  void wireEvents();

  // ---- Kind, shank and scrolling (frmBoringFine.cpp) ----
  bool SingleEdge() const { return iFormel == 32; }
  void ApplySingleEdgeLayout();
  // The frame and option texts of the kind: the shank of a boring bar, or the tool type.
  void ShowToolTypeTexts();
  void SelectShank(int index);
  void ScrollContainer();
  // The end of the scroll range: where the container's lower edge meets the status bar.
  void SetScrollEnd();
  // For the reports: the caption of the chosen shank (or tool type) option.
  std::string ChosenToolType() const;

  // ---- Calculation steps (frmBoringFineCalculate.cpp) ----
  // The feed and the depth of cut within their bounds in mm.
  bool CheckFeedAndDepthBounds();
};
