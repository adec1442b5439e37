// SPDX-License-Identifier: MIT
// The holemaking calculator window: solid carbide, indexable insert and deep-hole drills (application
// codes 11 to 14 and 21 to 23), with the start speed and start feed of the chosen grade, diameter and
// drill, the coupled speed and feed boxes with their sliders, and the hole and coolant results.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Rennick/clsDrilling.h"
#include "app/calculators/holemaking/DrillCapacity.h"
#include "app/calculators/skeleton/ComponentCalculator.h"
#include "app/core/HolemakingHandOver.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Line.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/Slider.h"

// The holemaking choice menu and the host entry open it as a calculator of the holemaking family.
class frmDrilling : public ComponentCalculator<Rennick::DrillingComponent>, public HolemakingHandOver {
 public:
  frmDrilling();

  // Makes the window the program's holemaking calculator: "frmDrilling" by name.
  static void Register();

  // The seven drill types, each with the area list the holemaking choice window gives it.
  std::vector<DesignKind> Kinds() const override;

  // ---- Frames: (0) material, (1) grade, (2) parameters, (3) results ----
  forms::ControlArray<forms::Frame> fraFrame{*this, "fraFrame", 0, 3};
  // (0) material, (1) parameters, (2) result, (3) grade, (4) "(choose)"
  forms::ControlArray<forms::Label> Label1{*this, "Label1", 0, 4};
  forms::ControlArray<forms::Line> Line1{*this, "Line1", 0, 2};  // bracket of standard and material
  forms::Label lblQRG{*this, "lblQRG"};  // a chosen material's group, at the group list's place

  // ---- Grade and insert geometry ----
  forms::ComboBox cboWiper{*this, "cboWiper"};
  forms::Image imgHelpWiper{*this, "imgHelpWiper"};

  // ---- Parameters ----
  forms::Frame Frame1{*this, "Frame1"};  // the coolant system of the deep-hole drills
  forms::ControlArray<forms::OptionButton> optSTSEjector{*this, "optSTSEjector", 0, 1};
  forms::Image imgHelpSTS{*this, "imgHelpSTS"};
  forms::Image imgHelpEjector{*this, "imgHelpEjector"};
  forms::ControlArray<forms::Label> lblParam{*this, "lblParam", 0, 11};  // captions and units
  forms::TextBox txtd{*this, "txtd"};                                    // Dc
  forms::TextBox txtDepth{*this, "txtDepth"};                            // hole depth
  forms::Slider slVc{*this, "slVc"};                                     // Vc in whole m/min or feet/min
  forms::TextBox txtVc{*this, "txtVc"};
  forms::TextBox txtn{*this, "txtn"};
  forms::Slider slfn{*this, "slfn"};  // fn x 100 in mm/rev, or x 10000 in in/rev
  forms::TextBox txtfn{*this, "txtfn"};
  forms::TextBox txtVf{*this, "txtVf"};
  forms::ControlArray<forms::Label> lblPr{*this, "lblPr", 0, 1};  // the sliders' percentages
  // (0), (1) beside Dc and hole depth; (2) to (4) beside q, p and the hole depth result; (5) to (10)
  // beside the units of p, Pc, Ff, Mc, Q and V.
  forms::ControlArray<forms::Image> imgHelp{*this, "imgHelp", 0, 10};

  // ---- Results ----
  forms::ControlArray<forms::Label> lblRes{*this, "lblRes", 0, 17};  // captions and units
  forms::Label lblPc{*this, "lblPc"};
  forms::Label lblFf{*this, "lblFf"};
  forms::Label lblMc{*this, "lblMc"};
  forms::Label lblQ{*this, "lblQ"};
  forms::Label lblql{*this, "lblql"};
  forms::Label lblp{*this, "lblp"};
  forms::Label lblV{*this, "lblV"};
  forms::Label lblt{*this, "lblt"};
  forms::Label lblHD{*this, "lblHD"};
  forms::Label lblMsg{*this, "lblMsg"};    // the cutting-fluid temperature
  forms::Label lblMsg2{*this, "lblMsg2"};  // the cutting fluid of the coolant system
  forms::Label lblxDCWarn{*this, "lblxDCWarn"};
  forms::Label lblWarning{*this, "lblWarning"};

  // The unit captions of the current system (the unit switch and the language items run them too).
  void SetInch() override;
  void SetMetric() override;

  // ---- The holemaking family's part of the hand-over (frmDrilling.cpp) ----
  forms::TextBox* inputBox(HolemakingBox box) override;
  forms::ListBox* diameterList() override { return nullptr; }
  forms::OptionButton* carbideShankOption() override { return nullptr; }
  forms::OptionButton* ejectorOption() override { return &optSTSEjector(1); }
  int32_t groupListIndex() override { return cboQRG.listIndex(); }
  int32_t gradeListIndex() override { return cboGrade.listIndex(); }

 protected:
  // ---- Life and defaults (frmDrilling.cpp) ----
  std::string HelpFile() const override { return "QuorixD.HLP"; }
  std::vector<forms::Image*> HelpIcons() override;
  void ApplyDefaults() override;
  void ClearResults() override;
  void ClearHiddenValueTips() override;
  ChoiceMenuRef OwnChoiceMenu() const override;

  // ---- Lists, grade choice, start values (frmDrillingLists.cpp) ----
  ListQueries Queries() const override;
  void BeforeLists() override;
  void LoadExtraLists() override;
  void ResetGradeExtras() override;
  void GradesListed(ListPath path) override;
  void AfterGradeStep(ListPath path) override;
  void GradeChosen() override;
  // The chosen group's only grade, when no grade is chosen yet.
  void ChooseOnlyGrade();

  // ---- Coupled boxes, sliders, diameter and hardness steps (frmDrillingBoxes.cpp) ----
  // A fresh calculation object for one derivation.
  virtual std::shared_ptr<Rennick::DrillingComponent> NewDrilling() const;

  // ---- Calculation and results (frmDrillingCalculate.cpp) ----
  bool CheckCalculationInputs() override;
  std::vector<inputs::InputRule> InputRules() override;
  bool SetComponentInputs(Rennick::DrillingComponent& component) override;
  bool CallComponent(Rennick::DrillingComponent& component) override;
  Outcome ComponentRefused(Rennick::DrillingComponent& component) override;
  void ShowComponentResults(Rennick::DrillingComponent& component) override;
  void AfterCalculation(Outcome outcome) override;

  // ---- Commands, units and reports of the holemaking window ----
  std::string HelpPicture(int index) const override;  // frmDrillingCommands.cpp
  void RefreshTexts() override;                       // frmDrillingCommands.cpp
  std::string PageSetupTitle() const override;        // frmDrillingCommands.cpp
  void ConvertUnits(bool toInch) override;            // frmDrillingUnits.cpp
  void LayOutPrintSheet(PrintSheet& sheet) override;  // frmDrillingPrintSheet.cpp
  std::vector<RunStyle> ReportRuns() const override;  // frmDrillingReport.cpp
  void WriteReportLines(ReportText& text) override;   // frmDrillingReport.cpp

  // ---- State of the window ----
  double dKr = 0;  // the drill's entering angle in degrees, by drill type
  // A linked write of txtVc or txtfn: its Change handler derives the coupled boxes.
  bool bLinkVc = false;
  bool bLinkFn = false;
  // The user changed the box's text with a key since it last lost the focus: leaving it moves its
  // slider.
  bool bTypedVc = false;
  bool bTypedN = false;
  bool bTypedFn = false;
  bool bTypedVf = false;
  bool bGeometryChanged = false;  // a geometry was picked; fn and its slider follow once
  std::string sGeometry;          // the indexable insert drill's insert geometry
  std::string sGrade;             // the grade chosen last

  // ---- Start feed, diameter range, geometry (frmDrillingLists.cpp) ----
  // The start feed for the diameter `dc` (in the window's unit), in mm/rev (2 decimals) or in/rev (4
  // decimals); 0 when none applies. Sets the feed slider's range and value and its percentage.
  double GetStartFeed(const std::string& area, int32_t groupId, double dc, const std::string& groupCode);
  // The recommended diameter range in the window's unit into dMin, dMax (a bound not found leaves its
  // value); false after an error, which it reported.
  bool GetDiameterRange(const std::string& area, int32_t groupId, const std::string& groupCode, double& dMin,
                        double& dMax);
  void FillGeometryList(const std::string& grade);
  bool UpdateGeometryVisibility(const std::string& groupCode);
  // The range of the chosen grade and group (or material) in the tool tips of Dc.
  void ShowDiameterRange();
  void ShowDiameterRange(double dMin, double dMax);
  void GeometryPicked();
  // The information box of the unit beside imgHelp(index), 5 to 10.
  void ShowUnitInfo(int index);
  void ShowOwnPicture(const char* picture);
  void CoolantSystemChosen(int index);

  // ---- Coupled boxes and sliders (frmDrillingBoxes.cpp) ----
  // The four derivations: n and vf from Vc, Vc and vf from n, vf from fn, fn from vf.
  void SpeedFromVc();
  void SpeedFromN();
  void FeedFromFn(bool wholeFeedSpeed = false);
  void FeedFromVf();
  // What they write, each text with its exact value where its method answered: the partner (n or Vc)
  // and vf.
  using Written = std::optional<ShownValues::Shown>;
  struct Derived {
    Written partner, vf;
  };
  Derived FromVc() const;
  Derived FromN() const;
  Written VfFromFn(bool wholeFeedSpeed) const;
  Written FnFromVf() const;
  // Writes a derived value into its box, the exact value kept behind the text.
  void WriteDerived(forms::TextBox& box, const Written& value);
  static bool ShowsDerived(const forms::TextBox& box, std::initializer_list<Written> derived);
  // The box is left: its typed mark goes.
  void EndTyping(bool& typed);
  void VcChanged();
  void FnChanged();
  void LeaveSpeedBox();
  void LeaveSpindleSpeedBox();
  void LeaveFeedBox();
  void LeaveFeedSpeedBox();
  // The slider at `value` (clamped, the percentage then empty), its percentage shown.
  void SyncSlider(forms::Slider& slider, forms::Label& percent, double value);
  static std::string Percentage(const forms::Slider& slider);
  static void SpreadTicks(forms::Slider& slider);
  // A slider before the last unit switch (limits, value, percentage) and the limits that switch gave
  // it: a switch back restores the slider while it still has the switched limits, so that neither its
  // range nor its percentage drifts.
  struct SwitchedLimits {
    int beforeMin = 0, beforeMax = 0, beforeValue = 0, min = 0, max = 0;
    std::string beforePercent, boxText;  // boxText: the slider's box as the switch left it
    bool kept = false;
  };
  // True when the switch went back to the slider as it was: its limits as the last switch left them
  // and its box as well (`boxBefore`: the box's text before this switch converted it).
  bool RescaleSlider(forms::Slider& slider, forms::Label& percent, SwitchedLimits& limits, bool toInch,
                     units::Conversion convert, const forms::TextBox& box, const std::string& boxBefore);
  SwitchedLimits speedLimits_, feedLimits_;
  void SpeedSliderStep(bool dragging);
  void FeedSliderStep(bool dragging);
  // fn in slider units: x 100 (mm/rev) or x 10000 (in/rev).
  double FeedSliderScale() const;
  void DiameterStep();
  void HardnessStep();

 private:
  // Design steps of the constructor (frmDrillingDesign.cpp).
  void designWindow();
  void designFrames();
  void designMaterialFrame();
  void designGradeFrame();
  void designParameterRows();
  void designSliderRows();
  void designCoolantSystem();
  void designResultRows();
  void designButtons();
  void wireEvents();
  void wireCoupledBoxes();   // frmDrillingBoxes.cpp
  void wireSliders();        // frmDrillingBoxes.cpp
  void wireCommandEvents();  // frmDrillingCommands.cpp

  bool DeepHole() const { return iFormel >= 21 && iFormel <= 23; }
  double LengthToMm(double value) const;
  bool ReadyToCalculate() const;
  // The result header is light red: the last results lie outside the recommended range.
  bool ResultMarkedOutOfRange() const;
  bool Ejector() const { return !optSTSEjector(0).value(); }
  // The hole-depth limit of the coolant system, the hole-depth box's tool tip; 0 for short-hole drills.
  int16_t DepthLimitText() const { return DeepHole() ? (Ejector() ? 1261 : 1262) : 0; }
  // The group's key and code: of the chosen group, else of the chosen material's group.
  struct Group {
    int32_t id = 0;
    std::string code;
  };
  std::optional<Group> ChosenGroup() const;
  drillcapacity::Lookup LookupOf(const std::string& area, int32_t groupId,
                                 const std::string& groupCode) const;
  void ShowDrillingResults(Rennick::DrillingComponent& c);
  void WriteMaterialLines(ReportText& text, const std::optional<std::string>& description);
  void ShowResultTips(const Rennick::DrillingComponent& c);
  void MarkResult(bool inRange);
  bool ResultInRange() const;
  // Type 13 after a geometry pick: the feed slider and fn follow the feed once.
  void FollowGeometryChange(Rennick::DrillingComponent& c);
  // The speed slider's range and value from a hardness-corrected range, a refused maximum set after
  // the minimum; in inch units the box then takes the slider's whole value.
  void SetSpeedSlider(const Rennick::DrillingComponent& c);
  // The middle of the grade's speed range corrected for `hardness` (0: no correction) into txtVc
  // (deriving n and vf when a diameter is given), the speed slider over the range at "100%".
  void ProposeStartSpeed(double hardness);
  void ShowUnitCaptions(bool inch);
  ShownValues::Shown VfShown(double vf) const;

  bool coolantCalculated_ = false;
  // The text of the hole-depth warning last shown (0: the line without a text), for a language change.
  int16_t depthWarningText_ = 0;
  // The opener has given the drill type and the units: the first activation has run.
  bool drillTypeKnown_ = false;
  bool inDiameterStep_ = false;
  forms::TextBox* keyDownIn_ = nullptr;  // the coupled box a key went down in, until it is left
};
