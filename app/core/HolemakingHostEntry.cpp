// SPDX-License-Identifier: MIT
// The host entry to holemaking and boring: Formula 0 opens the holemaking choice window with the host's
// values in a property bag; 33 the rough boring calculator, 31 and 32 the fine boring calculator and the
// drilling codes the drilling calculator, each with its boxes filled from the host's values.
#include <memory>
#include <string>

#include "app/core/CalculatorHandOver.h"
#include "app/core/HandOver.h"
#include "app/core/HolemakingHandOver.h"
#include "app/core/HostEntry.h"
#include "app/core/clsPropertys.h"
#include "app/core/clsQuorix.h"
#include "app/core/modQuorix.h"
#include "platform/automation/AutomationError.h"
#include "platform/automation/Variant.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/Menu.h"
#include "platform/forms/OptionButton.h"

using namespace modQuorix;

namespace {

// A code outside the family would open a drilling window without an entering angle (every result 0
// reported as a success) on whatever area list an earlier window left: it is refused.
HolemakingCode holemakingCodeOrRefuse(int16_t formula) {
  if (auto code = HolemakingCodeOf(formula)) return *code;
  automation::raise(automation::err::InvalidProcedureCall, clsQuorix::ProgId,
                    "The application code " + std::to_string(formula) +
                        " opens no holemaking or boring calculator (0, 11 to 14, 21 to 23, 31 to 33).");
}

template <class Control>
Control& controlOf(CalculatorHandOver& calculator, Control* control) {
  if (!control)
    automation::raise(automation::err::MemberNotSupported, calculator.window().name(),
                      "The window " + calculator.window().name() + " has no control for this host value.");
  return *control;
}

}  // namespace

bool clsQuorix::ShowFormHolemaking() {
  return HostEntry::Run([this](HostEntry& entry) {
    if (Formula == 0)
      HolemakingMenuPath(entry);
    else
      HolemakingDirectPath(entry);
  });
}

// The choice window, its bag holding the host's values for its Calculate button.
void clsQuorix::HolemakingMenuPath(HostEntry& entry) {
  std::shared_ptr<clsPropertys> bag = NewHostBag();
  // By name, so that the bag converts as it does for a host (n_max rounds halves to the even number).
  bag->let("KappaR", KappaR), bag->let("re", re), bag->let("zn", zc), bag->let("fz", fz);
  bag->let("hex", hex), bag->let("hm", hm), bag->let("L", L), bag->let("n_max", n_max);
  bag->let("Dc", d), bag->let("Dc2", D2), bag->let("ap", ap), bag->let("ShankCarbide", ShankCarbide);
  bag->let("L3", L3), bag->let("D21", D21), bag->let("Ejector", Ejector);

  // Its own load disables its Back button in host mode.
  forms::Form& menu = entry.Create("frmMainDr", gfrmMainDr);
  menu.load();
  entry.ProductNames(menu, Product1, Product2);
  menu.show(forms::ShowMode::Modeless);
  menu.setFocus();
}

// The calculator of the code: the area list and the grade before its load, which builds the lists from
// them; units, banner, code, title and disabled ways back after it; the host's values written with
// bClear off, a drilling calculator then started from them.
void clsQuorix::HolemakingDirectPath(HostEntry& entry) {
  const HolemakingCode code = holemakingCodeOrRefuse(Formula);
  gsArea = code.area;
  HostEntry::HostGrade(Grade);
  forms::Form& window =
      entry.Create(HolemakingWindowName(code.window), HolemakingWindowReference(code.window));
  CalculatorHandOver& calculator = HandOverOf(window);
  window.load();
  HostCalculator(entry, calculator, window, "frmMainDr", gfrmMainDr);
  window.show(forms::ShowMode::Modeless);
  entry.WithoutClear(calculator, [&] { HolemakingPresets(entry, calculator, code.window); });
  window.setFocus();
}

// The host's values in the path's order, each write a step of its own. Rough boring empties a box
// whose value is not above 0; fine boring and drilling keep the box's text then.
void clsQuorix::HolemakingPresets(HostEntry& entry, CalculatorHandOver& calculator, HolemakingWindow window) {
  HolemakingHandOver& family = FamilyPart<HolemakingHandOver>(calculator, "holemaking");
  auto write = [&](HolemakingBox box, double value) {
    entry.Step([&] { WriteHostValue(calculator, family.inputBox(box), value); });
  };
  auto writeOrEmpty = [&](HolemakingBox box, double value) {
    entry.Step([&] {
      if (value > 0)
        WriteHostValue(calculator, family.inputBox(box), value);
      else
        ClearHostBox(calculator, family.inputBox(box));
    });
  };
  switch (window) {
    case HolemakingWindow::BoringRough:
      writeOrEmpty(HolemakingBox::txtKr, KappaR);
      writeOrEmpty(HolemakingBox::txtre, re);
      writeOrEmpty(HolemakingBox::txtzn, zc);
      writeOrEmpty(HolemakingBox::txtfz, fz);
      writeOrEmpty(HolemakingBox::txtHex, hex);
      writeOrEmpty(HolemakingBox::txthm, hm);
      for (double diameter : {d, D2})
        if (diameter > 0)
          entry.Step([&] {
            controlOf(calculator, family.diameterList()).addItem(automation::Variant(diameter).toString());
          });
      writeOrEmpty(HolemakingBox::txtL, L);
      writeOrEmpty(HolemakingBox::txtMaxn, n_max);
      return;
    case HolemakingWindow::BoringFine:
      write(HolemakingBox::txtKr, KappaR);
      write(HolemakingBox::txtap, ap);
      write(HolemakingBox::txtre, re);
      write(HolemakingBox::txtfz, fz);
      write(HolemakingBox::txtHex, hex);
      write(HolemakingBox::txthm, hm);
      write(HolemakingBox::txtd, d);
      write(HolemakingBox::txtL, L);
      write(HolemakingBox::txtMaxn, n_max);
      // The shank first: its option handler shows or hides the bar diameter row written after it.
      entry.Step([&] { controlOf(calculator, family.carbideShankOption()).setValue(ShankCarbide); });
      write(HolemakingBox::txtL3, L3);
      write(HolemakingBox::txtD21, D21);
      return;
    case HolemakingWindow::Drilling:
      entry.Step([&] { controlOf(calculator, family.ejectorOption()).setValue(Ejector); });
      write(HolemakingBox::txtd, d);
      write(HolemakingBox::txtDepth, L);
      entry.Step([&] { StartDrillingFromHost(calculator); });
      return;
  }
}
