// SPDX-License-Identifier: MIT
// What the rough and the fine boring windows share: the frames, the geometry, feed, length and speed
// boxes, the result labels, the lists of area 'VN', the holemaking choice window, and the steps of the
// calculation, the unit switch and the reports that are the same in both.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "Rennick/clsTurning.h"
#include "app/calculators/skeleton/ComponentCalculator.h"
#include "app/core/HolemakingHandOver.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Line.h"

// The holemaking choice window and the host entry open both windows as calculators of the holemaking
// family.
class BoringWindow : public ComponentCalculator<Rennick::TurningComponent>, public HolemakingHandOver {
 public:
  // ---- Frames: (0) result, (1) material, (2) parameters, (3) insert grade, (4) estimated result ----
  forms::ControlArray<forms::Frame> fraFrame{*this, "fraFrame", 0, 4};
  forms::ControlArray<forms::Label> Label1{*this, "Label1", 0, 5};  // frame titles
  forms::ControlArray<forms::Line> Line1{*this, "Line1", 0, 2};     // bracket of standard and material
  forms::Image Image3{*this, "Image3"};  // entering-angle (metric) or lead-angle (inch) symbol

  // ---- Inputs both windows have ----
  forms::TextBox txtKr{*this, "txtKr"};  // entering angle Kr (metric), lead angle 90 - Kr (inch)
  forms::TextBox txtre{*this, "txtre"};
  forms::TextBox txtfz{*this, "txtfz"};  // feed per cutting edge
  forms::TextBox txtHex{*this, "txtHex"};
  forms::TextBox txthm{*this, "txthm"};
  forms::TextBox txtL{*this, "txtL"};        // machined length
  forms::TextBox txtMaxn{*this, "txtMaxn"};  // the machine's highest spindle speed

  // ---- Results: captions and units in lblRes (the rough window adds the ap list's two) ----
  forms::ControlArray<forms::Label> lblRes;
  forms::Label lblVc{*this, "lblVc"};
  forms::Label lbln{*this, "lbln"};
  forms::Label lblvf{*this, "lblvf"};
  forms::Label lblQ{*this, "lblQ"};
  forms::Label lblTc{*this, "lblTc"};
  forms::Label lblPc{*this, "lblPc"};
  forms::Label lblRt{*this, "lblRt"};
  forms::Label lblRa{*this, "lblRa"};
  forms::Label lblRMS{*this, "lblRMS"};

  // ---- The holemaking family's part of the hand-over (BoringWindow.cpp) ----
  // The boxes both windows have; each window adds its own.
  forms::TextBox* inputBox(HolemakingBox box) override;
  forms::ListBox* diameterList() override { return nullptr; }
  forms::OptionButton* carbideShankOption() override { return nullptr; }
  forms::OptionButton* ejectorOption() override { return nullptr; }
  int32_t groupListIndex() override { return cboQRG.listIndex(); }
  int32_t gradeListIndex() override { return cboGrade.listIndex(); }

 protected:
  // lblRes holds the captions 0 to lastResultLabel.
  BoringWindow(std::string name, int lastResultLabel);

  // ---- Life (BoringWindow.cpp) ----
  std::string HelpFile() const override { return "QuorixB.HLP"; }
  ChoiceMenuRef OwnChoiceMenu() const override;
  void ClearResults() override;
  // The window's own results besides the nine labels (the rough window's ap list).
  virtual void ClearOwnResults() {}

  // ---- Lists (BoringWindowLists.cpp): the same queries in both windows ----
  ListQueries Queries() const override;

  // ---- Design (BoringWindowDesign.cpp) ----
  // The calculator window with its caption text 1101 once localised.
  void designBoringWindow(const char* designCaption);
  // The five frames with their titles at these places (frame index order), inside `container`
  // (nullptr: the window).
  void designFrames(const std::array<forms::Rect, 5>& places, forms::Control* container);
  // The cutting-speed row of the result frame, and the rows of the estimated-result frame from the top.
  struct ResultRow {
    int caption;  // lblRes index of the caption; its unit is the next one
    const char* textId;
    const char* designText;
    forms::Control* value;  // nullptr: a row the window places itself (the rough window's ap list)
    const char* unitText;
  };
  void designResultFrames(std::initializer_list<ResultRow> estimated);
  // The place of the result values, up to the unit column, which reaches the frame's right edge.
  static constexpr int ResultValueLeft = 3120;
  static constexpr int ResultValueWidth = 1215;
  // The three coupled feed boxes fz, hex and hm side by side, their captions above them and their units
  // after them. `captions` holds each one's caption index in `parameters`, its unit the next index.
  struct FeedColumn {
    int caption;
    int left;
    int unitWidth;
  };
  void designFeedBoxes(const forms::ControlArray<forms::Label>& parameters, forms::Control& frame,
                       const std::array<FeedColumn, 3>& columns, int captionTop, int boxTop, int boxWidth);
  // The right button opens the pop-up menu over the frames and the result captions.
  void wirePopUpMenus();
  // Tab goes through the controls in this order.

  // ---- Feed boxes (BoringWindowBoxes.cpp) ----
  // The three feed boxes follow the user's typing; each window runs it after wiring its boxes.
  void WireTypedFeeds();
  void KeepFeedTabStop(forms::TextBox& box);

  // ---- Calculation (BoringWindowCalculate.cpp) ----
  std::array<forms::TextBox*, 3> FeedBoxes() override { return {&txtfz, &txtHex, &txthm}; }
  // The feed check of Calculate: a feed above 0 or text 1051; the feed given last stays, the two
  // computed from it are emptied; iFeedInput names the first feed above 0.
  bool CheckFeedInput();
  // What the formulas can take of the boxes both windows have: an entering angle a cut can have (the
  // lead angle its complement), a corner radius above 0, feed boxes other than the given one empty or
  // 0, a length and a speed limit that may be empty or 0 (none). `at` names each box's caption index.
  struct SharedCaptions {
    int angle, radius, firstFeed, length, speedLimit;
  };
  std::vector<inputs::InputRule> SharedRules(const forms::ControlArray<forms::Label>& captions,
                                             SharedCaptions at);
  // The box's value in mm (the window's unit times 25.4 in inch).
  double InMillimetres(const forms::TextBox& box) const;
  // The entering angle in radians: the box holds the lead angle in inch units.
  double EnteringAngle() const;
  // The inputs of a calculation, always metric: the window's own, then the feeds, the geometry, the
  // length, the speed limit and the speed law both windows pass. An input that cannot be read is
  // reported here and abandons the calculation.
  bool SetComponentInputs(Rennick::TurningComponent& c) final;
  virtual void SetBoringInputs(Rennick::TurningComponent& c) = 0;
  // The feed the companion passes: the box iFeedInput names when it is above 0, else the first above
  // 0 (1 fz, 2 hex, 3 hm); 0 when none is.
  int CompanionFeed() const;
  // The companion's common part: the feed `feed` names (as fn, the feed per edge times the edges), re,
  // Kr and ap (mm) to the component, then Calc_hex_hm; its values back in the three boxes ("0.00",
  // inch "0.000"), fz as fn / edges. The box the feed came from takes the pattern only where that
  // keeps its value (0.1 gives 0.10, 0.127 stays).
  void CompleteFeeds(Rennick::TurningComponent& c, int feed, double edges, double ap);
  // The results, written while bClear is off (the feed boxes filled back clear nothing); an error while
  // they are written is reported and what was written stays.
  void ShowComponentResults(Rennick::TurningComponent& c) final;
  virtual void ShowBoringResults(const Rennick::TurningComponent& c) = 0;
  // The results as both windows show them; Q in the window's own patterns.
  struct QuantityFormats {
    units::NumberFormat metric;
    units::NumberFormat inch;
  };
  void ShowCommonResults(const Rennick::TurningComponent& c, QuantityFormats removalRate);
  // The empty feed boxes filled from the results (hex, fz, hm), fz being fn / edges.
  void FillEmptyFeeds(const Rennick::TurningComponent& c, double edges, units::NumberFormat inchFormat);
  // The unrounded values as tool tips while Ctrl+F9 has them on.
  void ShowResultTips(const Rennick::TurningComponent& c, double edges);

  // ---- Units (BoringWindowUnits.cpp) ----
  // The unit captions of the results and the angle caption with its symbol after it.
  void ShowResultUnits(bool inch);
  void ShowAngleCaption(bool inch, forms::Label& angleCaption);
  // The symbol of the system's angle ("KappaR.ico", "Yr.ico" beside the program), 50 twips after the
  // caption, which sizes itself to its text.
  void PlaceAngleSymbol(bool inch, const forms::Label& angleCaption);
  // The boxes both windows convert, each only when it holds text (an empty box stays empty): the
  // angle (90 - x, its own inverse), re, the three feeds (their tool tips emptied) and L.
  void ConvertCommonBoxes(bool toInch);
  // The shown results; the removal rate and the power in the window's pattern of the direction.
  void ConvertCommonResults(bool toInch, units::NumberFormat rateAndPower);

  // ---- Reports (BoringWindowReports.cpp) ----
  // A section heading of the sheet, in capitals, bold, 10 points; returns its row.
  static int SheetHeading(PrintSheet& sheet, const std::string& heading);
  // A section heading of the report, in capitals, in its own line after an empty line.
  static void ReportHeading(ReportText& text, const std::string& heading);
  // A report row: the caption, `tabs` tabs, the value and a line break; emphasised in 12 points.
  static void ReportRow(ReportText& text, const std::string& caption, int tabs, const std::string& value);
  static void ReportEmphasis(ReportText& text, const std::string& caption, int tabs,
                             const std::string& value);
  // The cutting-speed row of the result box.
  std::string CuttingSpeedValue() const;
  // The estimated results: spindle speed and power, productivity and surface roughness.
  void WriteSheetEstimatedResults(PrintSheet& sheet);
  void WriteReportEstimatedResults(ReportText& text);

 private:
  void ShowRoughness(const Rennick::TurningComponent& c);

  forms::TextBox* feedKeyDownIn_ = nullptr;  // the feed box a key went down in, until it is left
};
