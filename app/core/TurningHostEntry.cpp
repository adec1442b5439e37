// SPDX-License-Identifier: MIT
// The host entry to the turning family: Formula 0, 10 and 20 open the turning choice window with the
// host's values in a property bag; 30 the parting and grooving calculator, 50 the threading calculator,
// every other code the turning calculator, each with its boxes filled from the host's values.
#include <memory>

#include "app/core/CalculatorHandOver.h"
#include "app/core/HandOver.h"
#include "app/core/HostEntry.h"
#include "app/core/ThreadingHandOver.h"
#include "app/core/TurningHandOver.h"
#include "app/core/clsPropertys.h"
#include "app/core/clsQuorix.h"
#include "app/core/modQuorix.h"
#include "platform/automation/AutomationError.h"
#include "platform/automation/Variant.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Menu.h"

using namespace modQuorix;

namespace {

constexpr const char* TurningAreas = "'VN', 'VH'";
constexpr const char* PartingGroovingArea = "'VG'";
constexpr const char* ThreadingArea = "'VX'";

// The calculator of a direct path and the area list its load builds the lists from.
struct DirectPath {
  const char* window;
  const char* area;
};

DirectPath directPathOf(int16_t formula) {
  switch (formula) {
    case 30:
      return {"frmPartGroov", PartingGroovingArea};
    case 40:
      return {"frmTurning", PartingGroovingArea};
    case 50:
      return {"frmThreading", ThreadingArea};
    default:
      return {"frmTurning", TurningAreas};
  }
}

TurningChoice& turningChoiceOf(forms::Form& menu) {
  if (auto* choice = dynamic_cast<TurningChoice*>(&menu)) return *choice;
  automation::raise(automation::err::MemberNotSupported, menu.name(),
                    "The window " + menu.name() + " is no turning choice window.");
}

}  // namespace

bool clsQuorix::ShowFormTurning() {
  return HostEntry::Run([this](HostEntry& entry) {
    if (Formula == 0 || Formula == 10 || Formula == 20)
      TurningMenuPath(entry);
    else
      TurningDirectPath(entry);
  });
}

// The choice window, its bag holding the host's values for its Calculate button and thread choice.
void clsQuorix::TurningMenuPath(HostEntry& entry) {
  std::shared_ptr<clsPropertys> bag = NewHostBag();
  // By name, so that the bag converts as it does for a host (n_max rounds halves to the even number).
  bag->let("a", a), bag->let("fn", fn), bag->let("hex", hex), bag->let("hm", hm);
  bag->let("Dc", d), bag->let("Dc2", D2);
  if (iC > 0)
    bag->let("iC", iC);
  else
    bag->let("KappaR", KappaR);
  bag->let("re", re), bag->let("re2", re2), bag->let("ap", ap), bag->let("lz", lz);
  bag->let("t", TLife), bag->let("la", la), bag->let("nap", nap), bag->let("n_max", n_max);
  bag->let("ThreadType", ThreadType), bag->let("TPI", TPI), bag->let("Pitch", Pitch);

  forms::Form& menu = entry.Create("frmMainTr", gfrmMainTr);
  menu.load();
  entry.ProductNames(menu, Product1, Product2);
  TurningChoice& choice = turningChoiceOf(menu);
  entry.Step([&] { ChoiceWindowOf(menu).backButton().setEnabled(false); });
  entry.Step([&] { choice.popUpCloseItem().setEnabled(false); });
  menu.show(forms::ShowMode::Modeless);
  if (Formula == 10) entry.Step([&] { choice.selectInsertFamily(0); });
  if (Formula == 20) entry.Step([&] { choice.selectInsertFamily(1); });
  menu.setFocus();
}

// The calculator of the code: the area list and the grade before its load, which builds the lists
// from them; its units, banner, code, title and disabled ways back after it; the host's values written
// with bClear off (threading: before the window is shown).
void clsQuorix::TurningDirectPath(HostEntry& entry) {
  const DirectPath path = directPathOf(Formula);
  gsArea = path.area;
  HostEntry::HostGrade(Grade);
  forms::Form& window = entry.Create(path.window, gfrmTurningFamily);
  CalculatorHandOver& calculator = HandOverOf(window);
  window.load();
  if (Formula > 20 && Formula < 30)
    entry.Step([&] { FamilyPart<TurningHandOver>(calculator, "turning").setRound(true); });
  HostCalculator(entry, calculator, window, "frmMainTr", gfrmMainTr);
  if (Formula == 50) {
    entry.WithoutClear(calculator, [&] { ThreadingPresets(entry, calculator); });
    window.show(forms::ShowMode::Modeless);
  } else {
    window.show(forms::ShowMode::Modeless);
    entry.WithoutClear(calculator, [&] { TurningPresets(entry, calculator); });
  }
  window.setFocus();
}

// Each value above 0 into its box, in this order; the entering angle or insert diameter always.
void clsQuorix::TurningPresets(HostEntry& entry, CalculatorHandOver& calculator) {
  TurningHandOver& family = FamilyPart<TurningHandOver>(calculator, "turning");
  auto write = [&](TurningBox box, const automation::Variant& value) {
    entry.Step([&] { WriteHostValue(calculator, family.inputBox(box), value); });
  };
  write(TurningBox::fn, fn);
  write(TurningBox::hex, hex);
  write(TurningBox::hm, hm);
  write(TurningBox::d, d);
  write(TurningBox::d2, D2);
  if (Formula == 30) {
    write(TurningBox::a, a);
    write(TurningBox::re, re);
    write(TurningBox::re2, re2);
    write(TurningBox::la, la);
    write(TurningBox::n_max, n_max);
    write(TurningBox::t, TLife);
    return;
  }
  const bool profiling = Formula == 40;
  if (!profiling) {
    entry.Step([&] {
      if (iC > 0)
        WriteHostValue(calculator, family.inputBox(TurningBox::KriC), iC);
      else
        WriteHostValueAlways(calculator, family.inputBox(TurningBox::KriC), KappaR);
    });
  }
  write(TurningBox::re, re);
  write(TurningBox::ap, ap);
  write(TurningBox::lz, lz);
  write(TurningBox::n_max, n_max);
  write(TurningBox::t, TLife);
  if (!profiling) write(TurningBox::nap, nap);
}

// The thread diameter and the thread values. The starts box keeps its "1": the host has no number of
// starts to give, and an emptied box would refuse every calculation with a single-point insert.
void clsQuorix::ThreadingPresets(HostEntry& entry, CalculatorHandOver& calculator) {
  TurningHandOver& boxes = FamilyPart<TurningHandOver>(calculator, "turning");
  ThreadingHandOver& thread = FamilyPart<ThreadingHandOver>(calculator, "threading");
  entry.Step([&] { WriteHostValue(calculator, boxes.inputBox(TurningBox::d), d); });
  if (!ThreadType.empty()) entry.Step([&] { thread.setThreadType(ThreadType); });
  if (TPI > 0) {
    entry.Step([&] { thread.setPitch(TPI); });
    entry.Step([&] { thread.setTPI(true); });
  } else if (Pitch > 0) {
    entry.Step([&] { thread.setPitch(Pitch); });
  }
  entry.Step([&] { thread.setInternal(Internal); });
  if (NoOfPoints > 0) entry.Step([&] { thread.setNoOfPoints(NoOfPoints); });
}
