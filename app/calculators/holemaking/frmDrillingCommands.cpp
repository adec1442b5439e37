// SPDX-License-Identifier: MIT
// The holemaking window's part of the window commands: its help pictures by drill type and coolant
// system, the information boxes of its units, the pictures of the geometry and the coolant systems, the
// group list behind a material's group, and the texts a language change must give again.
#include "app/calculators/holemaking/frmDrilling.h"
#include "app/core/Language.h"
#include "app/core/SharedHelpers.h"
#include "app/core/windows/frmImage.h"
#include "platform/forms/Application.h"

using namespace modQuorix;

namespace {

// Help pictures of imgHelp(0..4): deep-hole drills, the indexable insert drill, the other short-hole
// drills.
struct HelpPictures {
  const char* deepHole;
  const char* indexable;
  const char* other;
};
constexpr HelpPictures Pictures[] = {
    {"Drilling\\dhd_1.gif", "Drilling\\shd_2.gif", "Drilling\\shd_1.gif"},  // Dc
    {"Drilling\\dhd_1.gif", "Drilling\\shd_2.gif", "Drilling\\shd_1.gif"},  // hole depth
    {"Drilling\\dhd_3.gif", "Drilling\\shd_3.gif", "Drilling\\shd_4.gif"},  // coolant flow (STS)
    {"Drilling\\dhd_4.gif", "Drilling\\dhd_4.gif", "Drilling\\dhd_4.gif"},  // coolant pressure
    {"Drilling\\dhd_5.gif", "Drilling\\shd_6.gif", "Drilling\\shd_5.gif"},  // hole depth ratio
};
constexpr const char* EjectorFlow = "Drilling\\dhd_2.gif";

// The unit equivalents behind imgHelp(5..10): pressure, power, force, torque, removal rate, volume.
struct UnitInfo {
  const char* first;
  const char* second;
};
constexpr UnitInfo UnitInfos[] = {
    {"1 MPa = 1 N/mm\u00B2 = 10 bar = 145 psi", "100 Psi = 6.9 bar = 0.69 Mpa"},
    {"1 kW = 1.34 Hp", "1 Hp = 0.746 kW"},
    {"1 N = 0.225 lbs", "1 lbs = 4.45 N"},
    {"1 Nm = 0.7376 ft.lbs", "1 ft.lbs = 1.356 Nm"},
    // 2.54 cubed is 16.387: a cm3 is 0.0610 in3.
    {"1 cm\u00B3/min = 0.0610 inch\u00B3/min", "1 inch\u00B3/min = 16.39 cm\u00B3/min"},
    {"1 l = 0.264 gallon", "1 gallon = 3.785 l"},
};
constexpr int FirstUnitInfo = 5;

}  // namespace

std::string frmDrilling::HelpPicture(int index) const {
  if (index < 0 || index >= static_cast<int>(std::size(Pictures))) return {};
  const HelpPictures& row = Pictures[index];
  if (DeepHole()) return index == 2 && Ejector() ? EjectorFlow : row.deepHole;
  return iFormel == 13 ? row.indexable : row.other;
}

void frmDrilling::ShowUnitInfo(int index) {
  const UnitInfo& info = UnitInfos[index - FirstUnitInfo];
  app().msgBox(std::string(info.first) + "\r\n" + info.second, forms::msgbox::Information, "Info");
}

void frmDrilling::ShowOwnPicture(const char* picture) {
  try {
    ShowPicture(this, picture);
  } catch (const std::exception& e) {
    ShowError(e);
  }
}

std::string frmDrilling::PageSetupTitle() const {
  return GetText(1002);
}

// The texts the window gave by drill type and coolant system, which the localisation has put back to
// their designs.
void frmDrilling::RefreshTexts() {
  CalculatorForm::RefreshTexts();
  if (iFormel == 11 || iFormel == 12 || iFormel == 14 || iFormel == 21) Label1(3).setCaption(GetText(1028));
  if (DeepHole()) {
    lblMsg2.setCaption(GetText(Ejector() ? 1258 : 1259));
    txtDepth.setToolTipText(GetText(DepthLimitText()));
  }
  // The warning keeps the limit it was shown for, also when the coolant system changed since.
  if (depthWarningText_ != 0) lblxDCWarn.setCaption(GetText(depthWarningText_));
  LoadExtraLists();
}

void frmDrilling::wireCommandEvents() {
  imgHelp.Click = [this](int index) {
    if (index >= FirstUnitInfo)
      ShowUnitInfo(index);
    else
      ShowHelpPicture(index);
  };
  imgHelpWiper.Click = [this] { ShowOwnPicture("Drilling\\shd_wiper.gif"); };
  imgHelpSTS.Click = [this] { ShowOwnPicture("Drilling\\dhd_sts.gif"); };
  imgHelpEjector.Click = [this] { ShowOwnPicture("Drilling\\dhd_ejector.gif"); };
  // The group list comes back at once when its material's group is pressed.
  lblQRG.MouseDown = [this](int, int, double, double) {
    lblQRG.setVisible(false);
    cboQRG.setVisible(true);
    cboQRG.setFocus();
  };
  fraFrame.forEach([this](forms::Frame& frame) { WirePopUpMenu(frame); });
}
