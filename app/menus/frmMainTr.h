// SPDX-License-Identifier: MIT
// The turning choice window: the kind of turning work (general turning with inserts C, D, S, T, V, W or
// round inserts, parting and grooving, profiling, threading), the machining area and the unit system;
// "Recommended turning data" opens the matching calculator of the turning family and hands it the
// application code, the area list, the unit flag and the header.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/CalculatorHandOver.h"
#include "app/core/ThreadingHandOver.h"
#include "app/core/TurningHandOver.h"
#include "app/menus/MenuWindow.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Grid.h"

class frmMainTr : public MenuWindow, public ThreadChoice, public TurningChoice {
 public:
  frmMainTr();

  forms::ControlArray<forms::Frame> Frame1{*this, "Frame1", {1}};  // the unit frame
  forms::Label Label2{*this, "Label2"};

  // The kinds of work (left panel).
  forms::ControlArray<forms::Frame> Frame2{*this, "Frame2", 0, 3};
  forms::Label Label1{*this, "Label1"};
  forms::Label Label5{*this, "Label5"};
  forms::ControlArray<forms::OptionButton> optGT{*this, "optGT", 0, 1};
  forms::OptionButton optPG1{*this, "optPG1"};
  forms::OptionButton optThreading{*this, "optThreading"};
  forms::ControlArray<forms::Image> Image4{*this, "Image4", 0, 2};
  forms::ControlArray<forms::Image> Image3{*this, "Image3", 0, 3};

  // The machining areas with their feed and depth ranges (Frame2(1)).
  forms::Label Label11{*this, "Label11"};
  forms::Label Label9{*this, "Label9"};
  forms::Label Label10{*this, "Label10"};
  forms::ControlArray<forms::OptionButton> optArea{*this, "optArea", 0, 5};
  forms::ControlArray<forms::Label> Label8{*this, "Label8", 0, 11};

  // The applications of parting and grooving inserts (Frame2(2)).
  forms::Label Label13{*this, "Label13"};
  forms::ControlArray<forms::OptionButton> optPG{*this, "optPG", 0, 1};
  forms::ControlArray<forms::Image> Image5{*this, "Image5", 0, 1};

  // The thread choice (Frame2(3)): a profile, one of its pitches and a direction.
  forms::Label Label6{*this, "Label6"};
  forms::Grid fgType{*this, "fgType"};  // row 0 headings; column 0 the name, column 1 the profile id
  forms::Label Label7{*this, "Label7"};
  forms::ComboBox cboPitch{*this, "cboPitch"};
  forms::Label Label12{*this, "Label12"};  // the pitch unit: "mm/" and text 1250, or "t.p.i"
  forms::ControlArray<forms::OptionButton> optIntExt{*this, "optIntExt", 0, 1};  // External, Internal

  forms::CommandButton cmdFormelC{*this, "cmdFormelC"};

  // The choice window of the turning family's calculators: frmMainTr by name.
  static void Register();

  // The kinds of work, each with its calculator and its header.
  enum class Kind { Shapes, Round, PartingGrooving, Profiling, Threading };

  // The token text of the kind of work that the application code names (11..19, 21..29, 30, 40).
  std::optional<std::string> HeaderTokens(int32_t iFormel) override;
  // The thread choice's header rule, for a host-started threading calculator (frmMainTrThreadChoice.cpp).
  std::string ThreadHeaderTokens(const std::string& threadType, bool internal, double pitch,
                                 bool tpi) override;

  // ---- What the host entry sets (TurningChoice) ----
  void selectInsertFamily(int index) override { optGT(index).setValue(true); }
  forms::Menu& popUpCloseItem() override { return mnuPopUpClose; }

  // Each kind of work shows its own panel of choices; the code is the Kind.
  std::vector<DesignKind> Kinds() const override;

 protected:
  void ChooseKind(const DesignKind& kind) override;
  void RestoreChoices() override;
  void SaveChoices() override;
  void RefreshAfterLanguage() override;
  void FirstActivationStep() override { PreselectHostThread(); }

 private:
  void designKinds();
  void designAreas();
  void designApplications();
  void designThreads();
  void designButtons();
  void wireEvents();

  void ShowTurningAreas(int index);
  void KeepAreaShown();
  void ShowApplications();
  void ShowChoiceFrame(int index);
  void SetTurningUnitLabels(int index);
  std::string HeadingWithUnit(const forms::Label& label, const std::string& heading,
                              const std::string& unit) const;
  void SetAreaRanges(bool inch, bool roundInserts);
  void PickOptionImage4(int index);

  struct Header {
    std::string caption;  // the captions on screen, in the current language
    std::string tokens;   // the text ids of the option tags, rendered again after a language change
  };
  // The one header rule of this window, for its own hand-over and for a host-started calculator.
  std::optional<Header> HeaderOf(Kind kind) const;
  std::optional<Kind> SelectedKind() const;

  void OpenTurningCalculator();
  int SelectedArea() const;
  void HandOverHeader(CalculatorHandOver& calculator, Kind kind);
  void WriteHostPresets(CalculatorHandOver& calculator, Kind kind);

  // ---- The thread choice (frmMainTrThreadChoice.cpp) ----
  void LoadThreadProfiles();
  void ClearPitchAndDirection();
  void LoadThreadPitches();
  void LoadThreadDirections();
  // At the first activation of a host start: the host's thread type and pitch chosen for the user.
  void PreselectHostThread();
  void ShowRowBold(int row, bool bold);
  // The id and the name of the profile row chosen last (the grid's current row).
  std::string ChosenThreadType();
  std::string ChosenThreadName();
  // The profile's name as the grid shows it, else as the material database names it, else its id.
  std::string ThreadProfileName(const std::string& threadType);
  Header ThreadHeader();
  std::string ThreadTokens(const std::string& name, bool internal, const std::string& pitch, bool tpi) const;
  void HandOverThread(CalculatorHandOver& calculator);

  // Survive an unload of the window: the thread standard of each profile row (element r - 1 for grid
  // row r: "M" metric, other values inch) and the profile row chosen last (0: none).
  std::vector<std::string> sRowStandard;
  long lLastRow = 0;
  // The pitch behind each entry of cboPitch, as the database holds it.
  std::vector<double> pitches_;
};
