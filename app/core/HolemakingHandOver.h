// SPDX-License-Identifier: MIT
// The holemaking family's part of the hand-over (drilling, rough boring and fine boring calculators):
// which calculator and area list an application code names, the boxes, list and options host values
// go into, and the host's values written as the holemaking choice window and the host entry write them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/automation/Variant.h"

class CalculatorHandOver;
class clsPropertys;

namespace forms {
class Form;
class ListBox;
class OptionButton;
class TextBox;
}  // namespace forms

// The calculators of the family, created by these names: "frmDrilling", "frmBoringFine",
// "frmBoringRough".
enum class HolemakingWindow { Drilling, BoringFine, BoringRough };

// One application code of the family: 10 x tool type (1 short hole, 2 deep hole, 3 boring) + tool.
struct HolemakingCode {
  int32_t iFormel = 0;
  const char* area = "";  // the area list, with its quotes, as gsArea holds it
  HolemakingWindow window = HolemakingWindow::Drilling;
};

// The ten codes that open a calculator (11..14, 21..23, 31..33); nullopt for any other code.
std::optional<HolemakingCode> HolemakingCodeOf(int32_t iFormel);
// The name the window registry creates the calculator by.
const char* HolemakingWindowName(HolemakingWindow window);
// The module reference that holds it: gfrmDrilling, gfrmBoringFine or gfrmBoringRough.
std::shared_ptr<forms::Form>& HolemakingWindowReference(HolemakingWindow window);

// The input boxes an opener writes host values into, by the controls' names; a calculator answers
// nullptr for a box it has not.
enum class HolemakingBox {
  txtKr,     // entering angle, degrees (boring)
  txtre,     // corner radius (boring)
  txtzn,     // number of effective edges (rough boring)
  txtfz,     // feed per edge (boring)
  txtHex,    // maximum chip thickness (boring)
  txthm,     // average chip thickness (boring)
  txtap,     // depth of cut (fine boring)
  txtd,      // drill diameter (drilling) or bore diameter (fine boring)
  txtL,      // length (boring)
  txtMaxn,   // largest spindle speed (boring)
  txtL3,     // overhang of the boring bar (fine boring)
  txtD21,    // bar diameter (fine boring, steel shank)
  txtDepth,  // hole depth (drilling)
};

class HolemakingHandOver {
 public:
  virtual ~HolemakingHandOver() = default;
  virtual forms::TextBox* inputBox(HolemakingBox box) = 0;
  // lstDc, the sorted list of step diameters (rough boring); nullptr elsewhere.
  virtual forms::ListBox* diameterList() = 0;
  // optType(1), the carbide shank of the boring bar (fine boring); nullptr elsewhere.
  virtual forms::OptionButton* carbideShankOption() = 0;
  // optSTSEjector(1), the ejector system of the deep-hole drills (drilling); nullptr elsewhere.
  virtual forms::OptionButton* ejectorOption() = 0;
  // The list indexes of cboQRG and cboGrade (-1: no entry selected).
  virtual int32_t groupListIndex() = 0;
  virtual int32_t gradeListIndex() = 0;
};

// A host's values for the family, by the property bag's names. Numbers keep the type the host gave
// (n_max is a whole number in the bag), so that each is written as the runtime writes its type.
struct HolemakingHostValues {
  automation::Variant KappaR, re, zn, fz, hex, hm, ap, Dc, Dc2, L, n_max, L3, D21;
  bool ShankCarbide = false;
  bool Ejector = false;
};

// The values of the property bag that the holemaking choice window reads.
HolemakingHostValues HolemakingHostValuesOf(const clsPropertys& bag);

namespace modQuorix {

// The host's values into the calculator (the opener holds its bClear False meanwhile):
// - fine boring: txtKr, txtre, txtfz, txtHex, txthm, txtap, txtd, txtL, txtMaxn only when above 0;
//   the carbide shank option := ShankCarbide; txtL3, txtD21 only when above 0;
// - rough boring: txtKr, txtre, txtzn, txtfz, txtHex, txthm the value when above 0, else emptied; Dc,
//   then Dc2 added to lstDc when above 0; txtL, txtMaxn the value when above 0, else emptied;
// - drilling: the ejector option := Ejector; txtd := Dc and txtDepth := L only when above 0.
// A box, list or option the calculator lacks raises 438 naming the window.
void WriteHolemakingPresets(CalculatorHandOver& calculator, HolemakingWindow window,
                            const HolemakingHostValues& values);

// A drilling calculator a host filled starts itself: when txtd holds text and both the group and the
// grade list have a selected entry, Calculate is enabled and the focus goes to txtd and then to
// txtDepth, so that the diameter box's leave handler proposes the start values and calculates once.
// Otherwise nothing changes.
void StartDrillingFromHost(CalculatorHandOver& calculator);

}  // namespace modQuorix
