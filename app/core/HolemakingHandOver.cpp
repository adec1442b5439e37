// SPDX-License-Identifier: MIT
#include "app/core/HolemakingHandOver.h"

#include <array>

#include "app/core/CalculatorHandOver.h"
#include "app/core/HandOver.h"
#include "app/core/clsPropertys.h"
#include "app/core/modQuorix.h"
#include "platform/automation/AutomationError.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/TextBox.h"

namespace {

// Maps an application code to its calculator and moves a host's values into that calculator's
// controls. One table answers the code lookup, and the window kind found there selects the
// registry name, the module reference and the write routine. Values from a property bag pass
// through a plain struct, so the write routines do not depend on the bag. Each routine asks the
// calculator for its controls through HolemakingHandOver, where null means it has none.
// StartDrillingFromHost reads what the writes left in the boxes, so it has to come after them.
constexpr std::array<HolemakingCode, 10> Codes{{
    {11, "'QV'", HolemakingWindow::Drilling},     // solid carbide drill, internal coolant
    {12, "'QN'", HolemakingWindow::Drilling},     // indexable insert drill
    {13, "'QXE'", HolemakingWindow::Drilling},    // indexable insert drill with exchangeable tips
    {14, "'QH'", HolemakingWindow::Drilling},     // solid carbide drill, external coolant
    {21, "'QY'", HolemakingWindow::Drilling},     // deep hole: brazed drill head
    {22, "'Q4'", HolemakingWindow::Drilling},     // deep hole: indexable insert
    {23, "'QZ'", HolemakingWindow::Drilling},     // deep hole: indexable insert
    {31, "'VN'", HolemakingWindow::BoringFine},   // boring bar
    {32, "'VN'", HolemakingWindow::BoringFine},   // single-edge tool
    {33, "'VN'", HolemakingWindow::BoringRough},  // multi-edge step boring
}};

// A template, because it guards list boxes and option buttons as well as text boxes.
template <class Control>
Control& existing(CalculatorHandOver& calculator, Control* control) {
  if (!control)
    automation::raise(automation::err::MemberNotSupported, calculator.window().name(),
                      "The window " + calculator.window().name() + " has no control for this host value.");
  return *control;
}

}  // namespace

std::optional<HolemakingCode> HolemakingCodeOf(int32_t iFormel) {
  // Compares the whole number, not its digits: 13 finds the 'QXE' row, while 24 matches no row and
  // gives nullopt.
  for (const HolemakingCode& code : Codes)
    if (code.iFormel == iFormel) return code;
  return std::nullopt;
}

const char* HolemakingWindowName(HolemakingWindow window) {
  switch (window) {
    case HolemakingWindow::BoringFine:
      return "frmBoringFine";
    case HolemakingWindow::BoringRough:
      return "frmBoringRough";
    case HolemakingWindow::Drilling:
      // Drilling leaves the switch for the return below, which also gives a result for a value
      // outside the enumerators.
      break;
  }
  return "frmDrilling";
}

// Hands out the module's own pointer by reference, so that whoever creates the window can store it
// there.
std::shared_ptr<forms::Form>& HolemakingWindowReference(HolemakingWindow window) {
  switch (window) {
    case HolemakingWindow::BoringFine:
      return modQuorix::gfrmBoringFine;
    case HolemakingWindow::BoringRough:
      return modQuorix::gfrmBoringRough;
    case HolemakingWindow::Drilling:
      break;
  }
  return modQuorix::gfrmDrilling;
}

HolemakingHostValues HolemakingHostValuesOf(const clsPropertys& bag) {
  HolemakingHostValues values;
  values.KappaR = bag.KappaR;
  values.re = bag.re;
  values.zn = bag.zn;
  values.fz = bag.fz;
  values.hex = bag.hex;
  values.hm = bag.hm;
  values.ap = bag.ap;
  values.Dc = bag.Dc;
  values.Dc2 = bag.Dc2;
  values.L = bag.L;
  values.n_max = bag.n_max;
  values.L3 = bag.L3;
  values.D21 = bag.D21;
  values.ShankCarbide = bag.ShankCarbide;
  values.Ejector = bag.Ejector;
  return values;
}

namespace modQuorix {

namespace {

void writeFineBoring(CalculatorHandOver& calculator, HolemakingHandOver& family,
                     const HolemakingHostValues& values) {
  auto write = [&](HolemakingBox box, const automation::Variant& value) {
    WriteHostValue(calculator, family.inputBox(box), value);
  };
  write(HolemakingBox::txtKr, values.KappaR);
  write(HolemakingBox::txtre, values.re);
  write(HolemakingBox::txtfz, values.fz);
  write(HolemakingBox::txtHex, values.hex);
  write(HolemakingBox::txthm, values.hm);
  write(HolemakingBox::txtap, values.ap);
  write(HolemakingBox::txtd, values.Dc);
  write(HolemakingBox::txtL, values.L);
  write(HolemakingBox::txtMaxn, values.n_max);
  // The carbide shank first: its option handler hides the bar diameter row before it is written.
  existing(calculator, family.carbideShankOption()).setValue(values.ShankCarbide);
  write(HolemakingBox::txtL3, values.L3);
  write(HolemakingBox::txtD21, values.D21);
}

void writeRoughBoring(CalculatorHandOver& calculator, HolemakingHandOver& family,
                      const HolemakingHostValues& values) {
  // Every box takes the host's value or is emptied, also of its design text.
  auto writeOrEmpty = [&](HolemakingBox box, const automation::Variant& value) {
    // Both branches need the box, so a missing one raises an error even for a value of 0. The fine
    // boring writes let that case pass.
    if (value.toDouble() > 0)
      WriteHostValue(calculator, family.inputBox(box), value);
    else
      ClearHostBox(calculator, family.inputBox(box));
  };
  writeOrEmpty(HolemakingBox::txtKr, values.KappaR);
  writeOrEmpty(HolemakingBox::txtre, values.re);
  writeOrEmpty(HolemakingBox::txtzn, values.zn);
  writeOrEmpty(HolemakingBox::txtfz, values.fz);
  writeOrEmpty(HolemakingBox::txtHex, values.hex);
  writeOrEmpty(HolemakingBox::txthm, values.hm);
  // Fetched before the diameters are tested: a calculator without the list fails here even when
  // both values are 0.
  forms::ListBox& diameters = existing(calculator, family.diameterList());
  // Entries already in the list stay, as these are only added. With Dc 50 and Dc2 0 the list gains
  // one entry.
  for (const automation::Variant* diameter : {&values.Dc, &values.Dc2})
    if (diameter->toDouble() > 0) diameters.addItem(diameter->toString());
  writeOrEmpty(HolemakingBox::txtL, values.L);
  writeOrEmpty(HolemakingBox::txtMaxn, values.n_max);
}

void writeDrilling(CalculatorHandOver& calculator, HolemakingHandOver& family,
                   const HolemakingHostValues& values) {
  // Set for short-hole codes too, with true or false alike. A calculator without the option raises
  // before either box is written.
  existing(calculator, family.ejectorOption()).setValue(values.Ejector);
  WriteHostValue(calculator, family.inputBox(HolemakingBox::txtd), values.Dc);
  WriteHostValue(calculator, family.inputBox(HolemakingBox::txtDepth), values.L);
}

}  // namespace

void WriteHolemakingPresets(CalculatorHandOver& calculator, HolemakingWindow window,
                            const HolemakingHostValues& values) {
  // The cast comes first, so a calculator of another family raises before anything is written. The
  // window argument must name this calculator's own kind, since it alone decides which controls
  // are asked for.
  HolemakingHandOver& family = FamilyPart<HolemakingHandOver>(calculator, "holemaking");
  switch (window) {
    case HolemakingWindow::BoringFine:
      writeFineBoring(calculator, family, values);
      return;
    case HolemakingWindow::BoringRough:
      writeRoughBoring(calculator, family, values);
      return;
    case HolemakingWindow::Drilling:
      writeDrilling(calculator, family, values);
      return;
  }
}

void StartDrillingFromHost(CalculatorHandOver& calculator) {
  HolemakingHandOver& family = FamilyPart<HolemakingHandOver>(calculator, "holemaking");
  forms::TextBox& diameter = existing(calculator, family.inputBox(HolemakingBox::txtd));
  // Returns quietly, with button and focus untouched. For example, a host diameter of 0 is not
  // written, so a box that was empty stays empty and the start ends here.
  if (diameter.text().empty() || family.groupListIndex() < 0 || family.gradeListIndex() < 0) return;
  calculator.calculateButton().setEnabled(true);
  // The focus must enter the diameter box first: moving on to the depth box is what makes it
  // leave, and that runs the leave handler.
  diameter.setFocus();
  existing(calculator, family.inputBox(HolemakingBox::txtDepth)).setFocus();
}

}  // namespace modQuorix
