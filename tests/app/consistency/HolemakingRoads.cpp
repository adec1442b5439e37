// SPDX-License-Identifier: MIT
#include "tests/app/consistency/HolemakingRoads.h"

#include <gtest/gtest.h>

#include <utility>

#include "app/calculators/boringfine/frmBoringFine.h"
#include "app/calculators/boringrough/frmBoringRough.h"
#include "app/calculators/holemaking/frmDrilling.h"
#include "app/core/HolemakingHandOver.h"
#include "app/core/WindowRegistry.h"
#include "app/core/clsQuorix.h"
#include "app/core/modQuorix.h"
#include "app/menus/frmMainDr.h"
#include "platform/runtime/Conversions.h"
#include "tests/app/consistency/Relations.h"

namespace consistency {

namespace {

using namespace modQuorix;

constexpr double MmPerInch = 25.4;
// With this factor 100 m/min is typed as 328 feet/min.
constexpr double FeetPerMetre = 3.28;  // the drilling window's

// An empty or unreadable text gives 0, so a host field without an input is set to 0.
double number(const char* text) {
  return *text ? runtime::parseNumber(text, {'.', ','}).value_or(0) : 0;
}

// An empty text stays empty, so that its box is still left alone; "12.7" becomes the text of 0.5.
std::string inch(const char* metric) {
  return *metric ? runtime::numberToText(number(metric) / MmPerInch, '.') : std::string();
}

// The code must be one that HolemakingCodeOf knows, since its result is dereferenced without a
// check.
HolemakingWindow windowOf(int iFormel) {
  return HolemakingCodeOf(iFormel)->window;
}

// The user clicks into each box, types its text over what it holds and leaves it with Tab; an empty
// text leaves the box as it is.
void type(forms::Form& window, std::initializer_list<std::pair<const char*, const char*>> boxes) {
  for (auto [box, text] : boxes) {
    if (!*text) continue;
    forms::TextBox& typed = window.require<forms::TextBox>(box);
    typed.enter(text);
    typed.pressKey(forms::key::Tab);
  }
}

// The step diameters of the rough boring window go into its list with Enter.
void addDiameters(forms::Form& window, std::initializer_list<const char*> diameters) {
  forms::TextBox& entry = window.require<forms::TextBox>("txtDc");
  for (const char* diameter : diameters) {
    if (!*diameter) continue;
    entry.enter(diameter);
    entry.pressKey(forms::key::Return);
  }
}

void typeDrilling(forms::Form& window, const HoleInputs& in) {
  // The option is clicked only for the ejector system; otherwise the window keeps the system it
  // opened with.
  if (in.ejector) window.require<forms::OptionButton>("optSTSEjector", 1).click();
  // The hole depth before the diameter: leaving the diameter calculates.
  type(window, {{"txtDepth", in.depth}, {"txtd", in.dc}, {"txtVc", in.vc}, {"txtfn", in.fn}});
}

void typeRoughBoring(forms::Form& window, const HoleInputs& in) {
  type(window, {{"txtKr", in.kr}, {"txtre", in.re}, {"txtzn", in.zn}, {"txtfz", in.fz}});
  // The smaller step goes in first: calculateWith takes the last list entry for the largest
  // diameter.
  addDiameters(window, {in.dc, in.dc2});
  type(window, {{"txtL", in.length}, {"txtMaxn", in.maxn}});
}

void typeFineBoring(forms::Form& window, const HoleInputs& in) {
  // The shank is chosen before the boxes are typed, so that the click cannot change a value
  // already entered.
  if (in.carbide) window.require<forms::OptionButton>("optType", 1).click();
  type(window, {{"txtKr", in.kr},
                {"txtap", in.ap},
                {"txtre", in.re},
                {"txtfz", in.fz},
                {"txtd", in.dc},
                {"txtL", in.length},
                {"txtMaxn", in.maxn},
                {"txtL3", in.overhang},
                {"txtD21", in.bar}});
}

// What the window shows. The header of a host's window is expanded from its text ids, each followed by
// a blank, the chooser's is joined from captions: the blank at its end is nothing a user sees.
ShownTexts snapshot(const forms::Form& window) {
  ShownTexts shown = shownTexts(window);
  std::string& header = shown["lblHeader"];
  while (!header.empty() && header.back() == ' ') header.pop_back();
  return shown;
}

// Calculate; the shown values then obey the relations that bind them.
// The rough boring window lists its step diameters; the largest, the last entry, is the one it
// calculates the spindle speed at.
void calculateWith(CalculatorForm& window) {
  window.cmdCalc.click();
  ShownTexts shown = shownTexts(window);
  // The list's last diameter goes into this local copy only, under the key txtd, to give the
  // relations their diameter; the window and later snapshots are unaffected.
  if (auto* rough = dynamic_cast<frmBoringRough*>(&window); rough && rough->lstDc.listCount() > 0)
    shown["txtd"] = rough->lstDc.list(rough->lstDc.listCount() - 1);
  EXPECT_EQ(relationDifferences(window.name(), shown, window.bInch), "")
      << "after Calculate in " << window.name();
}

}  // namespace

// The copy carries over what has no unit, such as the edge count, the maximum speed and the two
// flags; the body then replaces the texts that depend on the unit system.
InchTexts::InchTexts(const HoleInputs& metric) : inputs(metric) {
  // The pointers to members name the lengths and feeds that are divided by 25.4; a new length in
  // HoleInputs must be added here, or it would be typed in mm into an inch window.
  for (const char* HoleInputs::*length :
       {&HoleInputs::dc, &HoleInputs::depth, &HoleInputs::fn, &HoleInputs::re, &HoleInputs::fz,
        &HoleInputs::dc2, &HoleInputs::length, &HoleInputs::ap, &HoleInputs::overhang, &HoleInputs::bar})
    inputs.*length = keep(inch(metric.*length));
  // Without the test an empty speed would become the text "0" and be typed.
  if (*metric.vc) inputs.vc = keep(runtime::numberToText(number(metric.vc) * FeetPerMetre, '.'));
  // The lead angle is the complement of the entering angle: 84 degrees becomes 6, and 75 becomes
  // 15. An empty text is skipped, as it would otherwise turn into 90.
  if (*metric.kr) inputs.kr = keep(runtime::numberToText(90 - number(metric.kr), '.'));
}

const char* InchTexts::keep(std::string text) {
  // A deque leaves its elements in place when it grows at the end, so the pointers handed out
  // earlier stay valid; a vector could move the strings and break them.
  return texts_.emplace_back(std::move(text)).c_str();
}

HolemakingRoadsTest::HolemakingRoadsTest() {
  useProgramDatabase();
  frmMainDr::Register();
  frmDrilling::Register();
  frmBoringRough::Register();
  frmBoringFine::Register();
}

HolemakingRoadsTest::~HolemakingRoadsTest() {
  // The windows are closed while their names are still registered; the null entries then take
  // these registrations away from later tests.
  closeAll();
  for (const char* name : {"frmMainDr", "frmDrilling", "frmBoringRough", "frmBoringFine"})
    RegisterWindow(name, nullptr);
}

void HolemakingRoadsTest::closeAll() {
  // A copy of the list is walked, since dismissing a window may change the list itself.
  for (forms::Form* form : std::vector<forms::Form*>(app.forms()))
    if (form->isLoaded()) dismiss(*form);
  gfrmMainDr.reset();
  gfrmDrilling.reset();
  gfrmBoringRough.reset();
  gfrmBoringFine.reset();
  // A host road can leave its grade and products behind; cleared here, they cannot reach a user's
  // road that follows.
  gbFromHost = false;
  gsGrade.clear();
  gsProduct1.clear();
  gsProduct2.clear();
}

CalculatorForm& HolemakingRoadsTest::openByUser(const HoleCalculation& calculation, bool remembered,
                                                bool inch) {
  // The settings are written before the windows are created, and emptied when nothing is
  // remembered, so that a choice from an earlier road is not restored.
  writeSetting("Material", "QRG", remembered ? calculation.group : "");
  writeSetting("Material", "Mtrlstnd", remembered ? calculation.standard : "");
  writeSetting("Material", "Material", remembered ? calculation.material : "");
  gfrmMainDr = CreateWindow("frmMainDr");
  auto& menu = dynamic_cast<frmMainDr&>(*gfrmMainDr);
  menu.show();
  // The tens digit selects the type and the units digit the kind within it, both counted from 0:
  // code 31 clicks optType(2) and optDrilling(0).
  menu.optType(calculation.iFormel / 10 - 1).click();
  menu.optDrilling(calculation.iFormel % 10 - 1).click();
  menu.optMetric(inch ? 1 : 0).click();
  menu.cmdCalc.click();
  auto* window =
      dynamic_cast<CalculatorForm*>(HolemakingWindowReference(windowOf(calculation.iFormel)).get());
  if (!window) throw std::runtime_error("the choice window opened no calculator");
  // This check is needed because chooseAndType fills in whatever is still unchosen: a load that
  // ignored the settings would otherwise go unnoticed.
  if (remembered) {
    const bool material = *calculation.material;
    EXPECT_EQ((material ? window->cboMaterial : window->cboQRG).text(),
              material ? calculation.material : calculation.group)
        << "the load restores the remembered choice";
  }
  return *window;
}

// Each choice is made only where the list has no selection (index below 0), so what the load, the
// window or a host has selected stays and is what gets tested.
void HolemakingRoadsTest::chooseAndType(CalculatorForm& window, const HoleCalculation& calculation,
                                        const HoleInputs& inputs, bool calculate) {
  if (*calculation.material) {
    if (window.cboMaterial.listIndex() < 0) {
      // The standard comes first, as the material is looked up among those of its standard.
      window.cboMtrlstnd.choose(calculation.standard);
      window.cboMaterial.choose(calculation.material);
    }
  } else if (window.cboQRG.listIndex() < 0) {
    window.cboQRG.choose(calculation.group);
  }
  const HolemakingWindow kind = windowOf(calculation.iFormel);
  // The geometry precedes the grade, because it decides which grades a fine boring window lists.
  if (kind == HolemakingWindow::BoringFine) {
    auto& geometry = window.require<forms::ComboBox>("cboWiper");
    if (geometry.listIndex() < 0) geometry.choose(calculation.geometry);
  }
  if (window.cboGrade.listIndex() < 0) window.cboGrade.choose(calculation.grade);
  switch (kind) {
    case HolemakingWindow::Drilling:
      typeDrilling(window, inputs);
      break;
    case HolemakingWindow::BoringRough:
      typeRoughBoring(window, inputs);
      break;
    case HolemakingWindow::BoringFine:
      typeFineBoring(window, inputs);
      break;
  }
  if (calculate) calculateWith(window);
}

ShownTexts HolemakingRoadsTest::userRoad(const HoleCalculation& calculation, bool remembered) {
  CalculatorForm& window = openByUser(calculation, remembered, calculation.inch);
  // The temporary InchTexts lives until the call returns, which is as long as the texts its inputs
  // point to are needed.
  if (calculation.inch)
    chooseAndType(window, calculation, InchTexts(calculation.inputs).inputs);
  else
    chooseAndType(window, calculation, calculation.inputs);
  // The texts are copied out before closeAll unloads the window and drops its reference.
  ShownTexts shown = snapshot(window);
  closeAll();
  return shown;
}

HolemakingRoadsTest::Switched HolemakingRoadsTest::switchedRoad(const HoleCalculation& calculation) {
  // The window opens metric and takes the metric texts whatever the calculation's own unit flag
  // says.
  CalculatorForm& window = openByUser(calculation, false, false);
  chooseAndType(window, calculation, calculation.inputs);
  Switched shown{.metric = snapshot(window), .inch = {}};
  window.mnuInch.click();
  shown.inch = snapshot(window);
  closeAll();
  return shown;
}

HolemakingRoadsTest::RoundTrip HolemakingRoadsTest::roundTrip(const HoleCalculation& calculation,
                                                              bool calculated) {
  CalculatorForm& window = openByUser(calculation, false, calculation.inch);
  // The chosen inputs may be a copy, but their texts belong to the temporary InchTexts, which
  // lasts to the end of this statement.
  chooseAndType(window, calculation, calculation.inch ? InchTexts(calculation.inputs).inputs : calculation.inputs,
                calculated);
  forms::Menu& there = calculation.inch ? window.mnuMetric : window.mnuInch;
  forms::Menu& back = calculation.inch ? window.mnuInch : window.mnuMetric;
  RoundTrip shown;
  shown.before = snapshot(window);
  there.click();
  back.click();
  shown.back = snapshot(window);
  // This third switch starts from the state after the round trip and leaves the window in the
  // other system, where Calculate then runs; with calculated off, that is the road's first
  // calculation.
  there.click();
  shown.switched = snapshot(window);
  calculateWith(window);
  shown.recalculated = snapshot(window);
  closeAll();
  return shown;
}

ShownTexts HolemakingRoadsTest::hostRoad(const HoleCalculation& calculation) {
  // Named rather than temporary, since the inputs read below point into its texts.
  const InchTexts inchTexts(calculation.inputs);
  const HoleInputs& in = calculation.inch ? inchTexts.inputs : calculation.inputs;
  clsQuorix host;
  host.Formula = static_cast<int16_t>(calculation.iFormel);
  host.Metric = !calculation.inch;
  host.Grade = calculation.grade;
  host.d = number(in.dc);
  host.D2 = number(in.dc2);
  // The host has one field for both lengths: the hole depth for a drill, the boring length
  // otherwise. The inputs' cutting speed and feed per revolution are not handed over.
  host.L = number(windowOf(calculation.iFormel) == HolemakingWindow::Drilling ? in.depth : in.length);
  host.Ejector = in.ejector;
  host.KappaR = number(in.kr);
  host.re = number(in.re);
  host.zc = number(in.zn);
  host.fz = number(in.fz);
  host.n_max = number(in.maxn);
  host.ap = number(in.ap);
  host.L3 = number(in.overhang);
  host.D21 = number(in.bar);
  host.ShankCarbide = in.carbide;
  if (!host.ShowFormHolemaking()) throw std::runtime_error("the host entry failed");
  auto* window =
      dynamic_cast<CalculatorForm*>(HolemakingWindowReference(windowOf(calculation.iFormel)).get());
  if (!window) throw std::runtime_error("the host entry opened no calculator");
  // The host names no material: the user chooses the group or material, and the geometry of a fine
  // boring tool; the window selects the host's grade.
  chooseAndType(*window, calculation, HoleInputs{});
  ShownTexts shown = snapshot(*window);
  closeAll();
  return shown;
}

}  // namespace consistency
