// SPDX-License-Identifier: MIT
// The holemaking choice window: the tool type (short-hole drills, deep-hole drills, boring tools), one
// of up to four tools of that type and the unit system; "Recommended drilling data" opens the drilling,
// fine boring or rough boring calculator and hands it the application code, the area list, the unit
// flag and the header.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "app/core/CalculatorHandOver.h"
#include "app/core/HolemakingHandOver.h"
#include "app/menus/MenuWindow.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Picture.h"

class frmMainDr : public MenuWindow {
 public:
  frmMainDr();

  // (0) tool type, (1) tool, (2) unit system.
  forms::ControlArray<forms::Frame> Frame1{*this, "Frame1", 0, 2};
  forms::ControlArray<forms::Label> Label1{*this, "Label1", 0, 1};  // the two frames' titles
  forms::ControlArray<forms::Label> Label2{*this, "Label2", {1}};   // the unit frame's title

  // The tool types, each with its picture.
  forms::ControlArray<forms::OptionButton> optType{*this, "optType", 0, 2};
  forms::ControlArray<forms::Image> Image4{*this, "Image4", 0, 2};

  // The tools of the chosen type; optDrilling(3) (external coolant) stands between 0 and 1.
  forms::ControlArray<forms::OptionButton> optDrilling{*this, "optDrilling", 0, 3};
  forms::Label lblKestraV{*this, "lblKestraV"};  // sub-heading over tools 0 and 3 (short hole)
  forms::Label Label4{*this, "Label4"};          // sub-heading over tool 1 (deep hole)
  forms::Label Label5{*this, "Label5"};          // sub-heading over tool 2 (deep hole)
  forms::ControlArray<forms::Image> Image5{*this, "Image5", 0, 2};    // tool pictures
  forms::ControlArray<forms::Image> imgHelp{*this, "imgHelp", 0, 3};  // beside tools 0, 3, 1, 2
  forms::ControlArray<forms::Image> Image3{*this, "Image3", 0, 3};    // decoration in the banner

  forms::CommandButton cmdCalc{*this, "cmdCalc"};

  // ImageList1: the ten tool pictures, addressed by position 1 to 10 (Ground, PellionTolvek, Rallex,
  // Fine, Rough, Kestra-V, Kestra, TamberDrill, Single, PellionQuenby).
  const forms::Picture& ToolPicture(int position) const;

  // The holemaking choice window of the family's calculators: frmMainDr by name.
  static void Register();

  // The tool frame of tool type `index` (0 short hole, 1 deep hole, 2 boring): captions, tags and
  // pictures of the tools, which sub-headings and help icons show.
  void ShowToolTypeChoices(int index);
  // The help picture of the help icon `index` for the chosen tool type.
  void ShowHelpPicture(int index);
  // "Recommended drilling data": the calculator of the chosen tool, handed over; this window closes.
  void OpenHolemakingCalculator();

  // The header tokens of a calculator of this code, as a host-opened calculator asks for them: the
  // tool type of the code is selected first, so that the tools' tags and sub-headings are its own.
  std::optional<std::string> HeaderTokens(int32_t iFormel) override;

  // The three tool types, by their index.
  std::vector<DesignKind> Kinds() const override;
  void ChooseKind(const DesignKind& kind) override;

 protected:
  void SetHelpIcons() override;
  void RestoreChoices() override;
  void LoadHostStep() override;
  void SaveChoices() override;
  void RefreshAfterLanguage() override;

 private:
  void designFrames();
  void designToolTypes();
  void designTools();
  void designUnitsAndButtons();
  void wireEvents();

  void PickToolImage(int index);
  // The index of the selected tool type, and of the selected tool (nullopt: none).
  std::optional<int> SelectedType() const;
  std::optional<int> SelectedTool() const;

  struct Header {
    std::string caption;  // the captions on screen, joined by blanks
    std::string tokens;   // "¤" and the text id of each, joined by blanks
  };
  // The one header rule: the tool type, the tool's sub-heading where it has one, the tool.
  Header HeaderOf(int type, int tool) const;
  void HandOver(CalculatorHandOver& calculator, const HolemakingCode& code, const Header& header, bool inch);
  void WriteHostPresets(CalculatorHandOver& calculator, HolemakingWindow window);

  std::array<forms::Picture, 10> imageList_;
};
