// SPDX-License-Identifier: MIT
// The host entry to milling: a Formula below 10 opens the milling choice window with the host's values
// in a property bag, from 10 on the milling calculator of that code with its boxes filled.
#include <memory>
#include <string>

#include "app/core/CalculatorHandOver.h"
#include "app/core/HandOver.h"
#include "app/core/HostEntry.h"
#include "app/core/MillingHandOver.h"
#include "app/core/SharedHelpers.h"
#include "app/core/clsPropertys.h"
#include "app/core/clsQuorix.h"
#include "app/core/modQuorix.h"
#include "platform/automation/AutomationError.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TextBox.h"

using namespace modQuorix;

namespace {

// Object unloaded: the entry answers False without a message.
constexpr int32_t ObjectUnloaded = 364;
constexpr const char* MillingArea = "'ZQ'";

// The milling calculator's codes are ten times the milling type (1 general milling, 2 and 3 circular
// interpolation inside and outside) plus the insert (1 straight, 2 round, 3 ball nose). Any other code
// from 10 up would open a calculator of no milling type: it is refused.
void refuseOtherMillingCodes(int16_t formula) {
  const int type = formula / 10, insert = formula % 10;
  if (type >= 1 && type <= 3 && insert >= 1 && insert <= 3) return;
  automation::raise(automation::err::InvalidProcedureCall, clsQuorix::ProgId,
                    "The application code " + std::to_string(formula) +
                        " opens no milling calculator (below 10, 11 to 13, 21 to 23, 31 to 33).");
}

}  // namespace

bool clsQuorix::ShowFormMilling() {
  return HostEntry::Run(
      [this](HostEntry& entry) {
        if (Formula < 10)
          MillingMenuPath(entry);
        else
          MillingDirectPath(entry);
      },
      ObjectUnloaded);
}

// The choice window, its bag holding the host's values for its Calculate button.
void clsQuorix::MillingMenuPath(HostEntry& entry) {
  std::shared_ptr<clsPropertys> bag = NewHostBag();
  bag->fz = fz, bag->hex = hex, bag->hm = hm;
  if (d > 0) bag->Dc = d;
  if (KappaR > 0)
    bag->KappaR = KappaR;
  else if (D3 > 0)
    bag->D3 = D3;
  else
    bag->iC = iC;
  bag->zc = zc, bag->ap = ap;
  if (aei > 0)
    bag->aei = aei;
  else if (Dw > 0)
    bag->Dw = Dw;
  if (ae > 0)
    bag->ae = ae;
  else if (Dm > 0)
    bag->Dm = Dm;

  forms::Form& menu = entry.Create("frmMain2", gfrmMain2);
  menu.load();
  entry.ProductNames(menu, Product1, Product2);
  auto* choice = dynamic_cast<MillingChoice*>(&menu);
  if (!choice)
    automation::raise(automation::err::MemberNotSupported, ProgId,
                      menu.name() + " is no milling choice window.");
  entry.Step([&] { choice->disableClose(); });
  menu.show(forms::ShowMode::Modeless);
  if (Formula > 0 && Formula <= 3) entry.Step([&] { choice->selectInsert(Formula - 1); });
  menu.setFocus();
}

// The calculator of the code, loaded before its units and code are set, then the host's values with
// bClear off. ae or Dm goes in before aei or Dw, whose box any change of ae or Dm empties; the hidden
// diameter box of a ball-nose cutter keeps its 0.
void clsQuorix::MillingDirectPath(HostEntry& entry) {
  refuseOtherMillingCodes(Formula);
  gsArea = MillingArea;
  HostEntry::HostGrade(Grade);
  std::shared_ptr<forms::Form> reference;
  forms::Form& window = entry.Create("frmMilling", reference);
  CalculatorHandOver& calculator = HandOverOf(window);
  MillingHandOver& boxes = FamilyPart<MillingHandOver>(calculator, "milling");
  window.load();
  calculator.setInch(!Metric);
  entry.Banner(calculator, "frmMain2", gfrmMain2);
  calculator.setFormel(Formula);
  entry.ProductNames(window, Product1, Product2);
  entry.Step([&] {
    calculator.backButton().setEnabled(false);
    calculator.popUpCloseItem().setEnabled(false);
    calculator.fileExitItem().setEnabled(false);
  });
  window.show(forms::ShowMode::Modeless);
  entry.WithoutClear(calculator, [&] {
    auto box = [&](MillingBox which) -> forms::TextBox& { return boxes.inputBox(which); };
    auto orEmpty = [&](MillingBox which, std::initializer_list<double> values) {
      entry.Step([&] {
        if (!WriteFirstHostValue(calculator, box(which), values)) ClearHostBox(calculator, &box(which));
      });
    };
    entry.Step([&] {
      if (WriteFirstHostValue(calculator, box(MillingBox::fz), {fz})) return;
      for (auto [which, value] : {std::pair{MillingBox::hex, hex}, {MillingBox::hm, hm}}) {
        if (WriteFirstHostValue(calculator, box(which), {value})) {
          box(which).setFocus();
          return;
        }
      }
      for (MillingBox feed : {MillingBox::fz, MillingBox::hex, MillingBox::hm})
        ClearHostBox(calculator, &box(feed));
    });
    entry.Step([&] {
      if (boxes.materialGroups().listCount() > 1) boxes.materialGroups().setFocus();
    });
    const bool ballNose = Formula == 13 || Formula == 23 || Formula == 33;
    if (!ballNose) orEmpty(MillingBox::d, {d});
    orEmpty(MillingBox::KriCD3, {iC, D3, KappaR});
    orEmpty(MillingBox::z, {zc});
    orEmpty(MillingBox::ap, {ap});
    orEmpty(MillingBox::aeDm, {ae, Dm});
    entry.Step([&] { WriteFirstHostValue(calculator, box(MillingBox::aeiDw), {aei, Dw}); });
  });
  window.setFocus();
}
