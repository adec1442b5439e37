// SPDX-License-Identifier: MIT
// The threading calculator window: a thread profile, pitch and direction handed over by the turning
// choice window (or a host), the workpiece material, the insert grade and its number of points; the
// cutting speed, spindle speed, lead and helix angle, the recommended shim and the infeed of every pass.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Rennick/clsTurning.h"
#include "app/calculators/skeleton/ComponentCalculator.h"
#include "app/core/ThreadingHandOver.h"
#include "app/core/TurningHandOver.h"
#include "platform/forms/Grid.h"

// The turning choice menu and the host entry open it as a calculator of the turning family, with the
// thread values as its own part of the hand-over.
class frmThreading : public ComponentCalculator<Rennick::TurningComponent>,
                     public TurningHandOver,
                     public ThreadingHandOver {
 public:
  frmThreading();

  // Makes the window the program's threading calculator: "frmThreading" by name.
  static void Register();

  // Its one look, as the turning choice window opens it.
  std::vector<DesignKind> Kinds() const override { return {{"threading", 50, "'VX'"}}; }

  // ---- Public variables of the thread, set by the opener after Load ----
  std::string sThreadType;  // Thread_Profile_ID
  double dPitch = 0;        // mm for a metric profile, else threads per inch
  bool bTPI = false;        // dPitch holds threads per inch (the header of a host start)
  bool bInternal = false;
  int32_t lNoOfPoints = 0;  // a host's number of insert points, chosen for the user; 0: none

  // ---- Frames: (0) result, (1) material, (2) parameters, (3) insert grade ----
  forms::ControlArray<forms::Frame> fraFrame{*this, "fraFrame", 0, 3};
  forms::ControlArray<forms::Label> Label1{*this, "Label1", 0, 4};  // frame titles, (4) "(choose)"
  forms::ControlArray<forms::Line> Line1{*this, "Line1", 0, 2};     // bracket of standard and material

  // ---- Insert grade and thread ----
  // (0) grade, (1) points, (2) diameter, (3) its unit, (4) starts, (6) infeeds
  forms::ControlArray<forms::Label> lblParam{*this, "lblParam", {0, 1, 2, 3, 4, 6}};
  forms::ComboBox cboPoints{*this, "cboPoints"};
  forms::ControlArray<forms::Image> imgHelp{*this, "imgHelp", {0}};
  forms::Label Label2{*this, "Label2"};
  forms::Label lblCode{*this, "lblCode"};  // the profile code
  forms::Image Image2{*this, "Image2"};    // the profile's picture

  // ---- Parameters ----
  forms::TextBox txtd{*this, "txtd"};
  forms::TextBox txtStarts{*this, "txtStarts"};
  forms::TextBox txtnap{*this, "txtnap"};

  // ---- Results: captions and units, values, the infeed table ----
  forms::ControlArray<forms::Label> lblRes{*this, "lblRes", 0, 12};
  forms::Label lblVc{*this, "lblVc"};
  forms::Label lbln{*this, "lbln"};
  forms::Label lblLeadHelix{*this, "lblLeadHelix"};
  forms::Label lblHelixAngle{*this, "lblHelixAngle"};
  forms::Label lblShim{*this, "lblShim"};
  forms::Label lblap{*this, "lblap"};  // the total infeed of the chosen points entry
  forms::Grid fgap{*this, "fgap"};     // pass, infeed, total infeed: mm / inch
  forms::Label lblNote{*this, "lblNote"};

  // The unit captions of the current system (the unit switch and the language items run them too).
  void SetInch() override;
  void SetMetric() override;

  // ---- The turning family's part of the hand-over: the thread diameter and the starts ----
  forms::TextBox* inputBox(TurningBox box) override;
  void setRound(bool) override {}  // no round inserts in threading

  // ---- The threading part of the hand-over ----
  void setThreadType(std::string threadType) override { sThreadType = std::move(threadType); }
  void setPitch(double pitch) override { dPitch = pitch; }
  void setTPI(bool tpi) override { bTPI = tpi; }
  void setInternal(bool internal) override { bInternal = internal; }
  void setNoOfPoints(int32_t points) override { lNoOfPoints = points; }
  forms::Label& codeLabel() override { return lblCode; }

 protected:
  // ---- Life and defaults (frmThreading.cpp) ----
  std::string HelpFile() const override { return "QuorixTH.HLP"; }
  std::vector<forms::Image*> HelpIcons() override { return {&imgHelp(0)}; }
  void BeforeLists() override;
  void ApplyDefaults() override;
  void ClearResults() override;
  void ClearHiddenValueTips() override;
  ChoiceMenuRef OwnChoiceMenu() const override;
  void HeaderFromMenu(ChoiceWindow& menu) override;

  // ---- Lists (frmThreadingLists.cpp) ----
  ListQueries Queries() const override;
  void ResetGradeExtras() override;
  void GradesListed(ListPath path) override;
  void AfterGradeStep(ListPath path) override;
  void GradeChosen() override;

  // ---- Calculation (frmThreadingCalculate.cpp) ----
  bool CheckCalculationInputs() override;
  std::vector<inputs::InputRule> InputRules() override;
  bool SetComponentInputs(Rennick::TurningComponent& component) override;
  bool CallComponent(Rennick::TurningComponent& component) override { return component.Threading(); }
  void ShowComponentResults(Rennick::TurningComponent& component) override;

  // ---- Commands, units and reports of the threading window ----
  std::string HelpPicture(int index) const override;  // frmThreadingCommands.cpp
  void RefreshTexts() override;                       // frmThreadingCommands.cpp
  void ConvertUnits(bool toInch) override;            // frmThreadingUnits.cpp
  void LayOutPrintSheet(PrintSheet& sheet) override;  // frmThreadingPrintSheet.cpp
  std::vector<RunStyle> ReportRuns() const override;  // frmThreadingReport.cpp
  void WriteReportLines(ReportText& text) override;   // frmThreadingReport.cpp

  // ---- Taken from the chosen points entry's infeed row (frmThreadingLists.cpp) ----
  std::string sStandard;  // thread standard: "M" a pitch in mm, else threads per inch
  double dStock = 0;      // total radial infeed, mm, two decimals
  double stockShown_ = 0;  // the total infeed as read, which lblap shows in either system

  // The heading rows of the infeed table (while it has rows), the header and the unit captions.
  void SetInfeedTableHeader();  // frmThreadingUnits.cpp

 private:
  // Design steps of the constructor (frmThreadingDesign.cpp).
  void designWindow();
  void designFrames();
  void designGradeFrame();
  void designParameterFrame();
  void designResultFrame();
  void designButtons();
  void wireEvents();

  // frmThreading.cpp
  void ShowProfilePicture();

  // frmThreadingLists.cpp
  void SelectPoints();
  void ListPoints(ListPath path);
  void ApplyPointsPreset();
  // The infeed row of the points text: its number of infeeds and total infeed; nullopt without one.
  struct InfeedRow {
    double infeeds;
    double stock;
  };
  std::optional<InfeedRow> ReadInfeedRow(const std::string& points) const;
  // The largest infeed per pass of the chosen grade (HMAX); nullopt when it has none (Null, or not
  // above 0) or no grade is chosen.
  std::optional<double> LargestInfeed() const;
  // ap / HMAX + 0.5 as a whole number (halves to even); 0 without a largest infeed; PassesCeiling + 1
  // for any number above the ceiling.
  int32_t MinimumPasses(double ap) const;
  // The most passes any grade may ask for: the stored minimums end at 71, so a largest infeed that
  // needs more is a damaged value, and the window never proposes or calculates such a table.
  static constexpr int32_t PassesCeiling = 200;
  // A grade whose largest infeed asks for more passes than the ceiling: its message, focus to the
  // grade list; false.
  bool RefuseGradePasses();

  // frmThreadingCalculate.cpp
  // The number of infeeds as a whole number (halves to even), as the component rounds it.
  int32_t Passes() const;
  void ShowThreadingResults(Rennick::TurningComponent& c);
  void AddPassRows(Rennick::TurningComponent& c);
  void AddStoredPasses();
  void AddSinglePass();
  void AddComponentPasses(Rennick::TurningComponent& c);

  // frmThreadingReport.cpp: the values both reports write.
  bool OnePoint() const { return cboPoints.text() == "1"; }
  std::string UnitsLine() const;
  std::string ProfileCode() const;
  std::string ShimNote() const;
  std::string UnitNote() const;
  std::string DiameterValue() const;
  std::string PitchValue(bool sheet) const;
  std::string LeadValue(bool sheet) const;
};
