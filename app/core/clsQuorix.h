// SPDX-License-Identifier: MIT
// The calculator's public automation class "COMQuorix.clsQuorix": a host sets its input properties,
// stores presets per material main group and opens the windows; the start-up program calls
// ShowMainForm. Creating it runs no code of the program.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/core/HostValues.h"
#include "platform/automation/Object.h"

class CalculatorHandOver;
class clsPropertys;
enum class HolemakingWindow;
namespace forms {
class Form;
}
namespace modQuorix {
class HostEntry;
}

class clsQuorix : public automation::Object {
 public:
  static constexpr const char* ProgId = "COMQuorix.clsQuorix";

  // Plain properties: each holds what the host last put (0, False or "" at first). Set by name, a text
  // longer than a database text column (255 characters) is refused with 5, a Double that is no finite
  // number with 6, and so is an n_max whose whole number does not fit a Long (the choice windows' bag
  // holds it as one); the property keeps its value.
  bool Internal = false;
  int32_t NoOfPoints = 0;
  double TPI = 0;
  double Pitch = 0;
  std::string ThreadType;
  bool ShankCarbide = false;
  double D21 = 0;
  double L3 = 0;
  double D3 = 0;
  int32_t nap = 0;
  double L = 0;
  bool Ejector = false;
  std::string Product2;
  std::string Product1;
  double re2 = 0;
  double la = 0;
  double a = 0;
  double TLife = 0;
  double n_max = 0;
  double D2 = 0;
  double lz = 0;
  double vc = 0;
  double n = 0;
  double vf = 0;
  double zc = 0;
  double Dm = 0;
  double Dw = 0;
  double ae = 0;
  double aei = 0;
  double ap = 0;
  bool Metric = false;
  int16_t Formula = 0;
  double hm = 0;
  double hex = 0;
  double fz = 0;
  double fn = 0;
  double re = 0;
  double iC = 0;
  double KappaR = 0;
  double d = 0;
  std::string Grade;

  // The put also sets the program's language: one of the twelve codes as given, any other text "ENG".
  // The get returns what the host put.
  std::string Language() { return Language_; }
  void setLanguage(std::string code);

  // Stores one preset in gPresets, in place: Index 0 starts a new set, any other index keeps the
  // elements up to it. An index below 0 or above PresetIndexLimit (9), a grade longer than
  // GradeColumnLength (5) or a hex or ap that is no finite number (6) shows the error box, returns
  // False and leaves gPresets as it was.
  bool Populate_QRGM_Struct(int32_t Index, int32_t QRGM_ID, double hex, std::string Grade, double ap);
  static constexpr int32_t PresetIndexLimit = 10000;
  // The most a text column of the database holds: no grade of the database is longer.
  static constexpr size_t GradeColumnLength = modQuorix::TextColumnLength;

  // The stand-alone start: quit-on-close, the unit setting, the settings, the main window with the focus.
  // Failures reach the caller.
  void ShowMainForm();

  // Host entries, in the frame they share (HostEntry). Milling (MillingHostEntry.cpp): a Formula below
  // 10 opens the milling choice window with the host's values in a bag, from 10 on the milling
  // calculator of that code with its boxes filled. Turning (TurningHostEntry.cpp): Formula 0, 10 and 20
  // open the turning choice window with the host's values in a bag (10 and 20 choose the insert
  // family), 30 the parting and grooving calculator, 50 the threading calculator, 40 and every other
  // code the turning calculator, with the host's values in its boxes. Holemaking
  // (HolemakingHostEntry.cpp): Formula 0 opens the holemaking choice window with the host's values in a
  // bag, 33 the rough boring, 31 and 32 the fine boring and 11 to 14, 21 to 23 the drilling calculator
  // with the host's values in its boxes; any other code is refused (error 5) and opens nothing.
  bool ShowFormMilling();
  bool ShowFormTurning();
  bool ShowFormHolemaking();

  std::string progId() const override { return ProgId; }
  const automation::MemberTable& memberTable() const override;

 private:
  // The start of a menu path: the host's unit system into the settings, a new bag (gProps) for the
  // choice window's Calculate button, the host's grade.
  std::shared_ptr<clsPropertys> NewHostBag();
  // A direct path's calculator after its load, each a step: its units, the banner of its choice window
  // `choiceName`, the code, the product names, and its ways back (Back, the pop-up menu's Close, File
  // Exit) disabled.
  void HostCalculator(modQuorix::HostEntry& entry, CalculatorHandOver& calculator, forms::Form& window,
                      std::string_view choiceName, std::shared_ptr<forms::Form>& choiceReference);
  void MillingMenuPath(modQuorix::HostEntry& entry);
  void MillingDirectPath(modQuorix::HostEntry& entry);
  void TurningMenuPath(modQuorix::HostEntry& entry);
  void TurningDirectPath(modQuorix::HostEntry& entry);
  void TurningPresets(modQuorix::HostEntry& entry, CalculatorHandOver& calculator);
  void ThreadingPresets(modQuorix::HostEntry& entry, CalculatorHandOver& calculator);
  void HolemakingMenuPath(modQuorix::HostEntry& entry);
  void HolemakingDirectPath(modQuorix::HostEntry& entry);
  void HolemakingPresets(modQuorix::HostEntry& entry, CalculatorHandOver& calculator,
                         HolemakingWindow window);

  std::string Language_;
};
