// SPDX-License-Identifier: MIT
// The roads into the holemaking family's calculators (drilling, rough boring, fine boring) for the
// consistency tests: the real holemaking choice window and calculators on the program's own databases,
// a user who opens a calculator, chooses and types, and a host program that opens it directly.
#pragma once

#include <deque>
#include <string>

#include "app/calculators/skeleton/CalculatorForm.h"
#include "tests/app/calculators/support/CalculatorTest.h"
#include "tests/app/consistency/ShownTexts.h"

namespace consistency {

// What one calculation is given, as the texts a user types ("" leaves a box as the window has it):
// lengths and feeds in mm, speeds in m/min, the entering angle in degrees; InchTexts gives the same in
// inch.
struct HoleInputs {
  const char* dc = "";     // drill or bore diameter; rough boring: the first step diameter
  const char* depth = "";  // hole depth (drilling)
  bool ejector = false;    // the ejector system of the deep-hole drills
  const char* vc = "";     // drilling: the cutting speed
  const char* fn = "";     // drilling: the feed per revolution
  const char* kr = "";
  const char* re = "";
  const char* zn = "";  // effective edges (rough boring)
  const char* fz = "";
  const char* dc2 = "";  // rough boring: the second step diameter
  const char* length = "";
  const char* maxn = "";
  const char* ap = "";        // fine boring
  const char* overhang = "";  // L3 of the boring bar
  const char* bar = "";       // D21, the steel shank's diameter
  bool carbide = false;       // the boring bar's carbide shank
};

// The same inputs in inch, each length and feed divided by 25.4, the cutting speed in feet/min and the
// entering angle given as the lead angle; the metric texts are chosen so that the inch ones are exact.
struct InchTexts {
  explicit InchTexts(const HoleInputs& metric);
  InchTexts(const InchTexts&) = delete;
  InchTexts& operator=(const InchTexts&) = delete;
  HoleInputs inputs;

 private:
  const char* keep(std::string text);
  std::deque<std::string> texts_;  // what `inputs` points to
};

// One calculation of the family: the kind, the material group (or a standard and its material), its
// grade (the window chooses a group's only grade itself), the insert geometry that lists the grade
// (fine boring) and the inputs, in mm.
struct HoleCalculation {
  int iFormel = 0;
  const char* group = "";
  const char* grade = "";
  const char* geometry = "";
  bool inch = false;
  HoleInputs inputs;
  const char* standard = "";
  const char* material = "";
};

class HolemakingRoadsTest : public calculatortest::CalculatorTest {
 protected:
  HolemakingRoadsTest();
  ~HolemakingRoadsTest() override;

  // The user's road: the holemaking choice window opens the calculator of the kind in the units of
  // `inch`. With `remembered` the settings name the group, or the standard and the material (the
  // window's load selects them), else nothing.
  CalculatorForm& openByUser(const HoleCalculation& calculation, bool remembered, bool inch);
  // The user completes the choice (group or material, geometry and grade where the window has not),
  // types the inputs box by box, leaving each with Tab, and presses Calculate (unless `calculate` is off).
  void chooseAndType(CalculatorForm& window, const HoleCalculation& calculation, const HoleInputs& inputs,
                     bool calculate = true);
  // The whole user's road, with a snapshot of the window after Calculate.
  ShownTexts userRoad(const HoleCalculation& calculation, bool remembered);
  // The host's road: ShowFormHolemaking with the calculation's values, then the user chooses the group
  // (and the geometry) and presses Calculate.
  ShownTexts hostRoad(const HoleCalculation& calculation);
  // Opened metric, calculated, switched to inch: what it showed before and after the switch.
  struct Switched {
    ShownTexts metric, inch;
  };
  Switched switchedRoad(const HoleCalculation& calculation);
  // The user's road in the calculation's units (calculated or not), then a switch to the other system
  // and back, then a switch and Calculate: what the window showed at each step.
  struct RoundTrip {
    ShownTexts before, back, switched, recalculated;
  };
  RoundTrip roundTrip(const HoleCalculation& calculation, bool calculated);

  // Every window unloaded without ending the program, the module's host state as a user's start has it.
  void closeAll();
};

}  // namespace consistency
