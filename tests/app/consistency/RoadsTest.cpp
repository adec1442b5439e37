// SPDX-License-Identifier: MIT
#include "tests/app/consistency/RoadsTest.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/calculators/skeleton/CalculatorForm.h"
#include "app/core/modQuorix.h"
#include "platform/automation/CreateObject.h"
#include "platform/forms/Types.h"
#include "platform/runtime/Conversions.h"
#include "tests/app/consistency/Relations.h"
#include "tests/app/consistency/SwitchRounding.h"

namespace roads {

// Compares what calculator windows show after a unit switch with what a calculation in the target
// units shows, and gives the tests their shared steps: remembering a material, typing, pressing
// Enter and closing windows. The comparison takes the texts before the switch, after it and
// freshly calculated; rounding rows supply the display steps and the speed dependence of each key.
// Pressing Enter also checks the relations between the shown values. The fixture's destructor
// closes the windows and clears the program's global state, so that nothing carries over into the
// next test.
std::string inchDifferences(const ShownTexts& metric, const ShownTexts& switched, const ShownTexts& inch,
                            const std::vector<Rounded>& rounded, const SpeedShown& speed) {
  return switchedDifferences(metric, switched, inch, rounded, speed, true);
}

std::string switchedDifferences(const ShownTexts& origin, const ShownTexts& switched,
                                const ShownTexts& calculated, const std::vector<Rounded>& rounded,
                                const SpeedShown& speed, bool toInch) {
  // A key without a row gets a step of 0 and a factor of 1 below.
  auto rowOf = [&](const std::string& key) -> const Rounded* {
    for (const Rounded& r : rounded)
      if (key == r.key) return &r;
    return nullptr;
  };
  auto number = [](const ShownTexts& shown, const char* key) {
    auto it = shown.find(key);
    return it == shown.end() || it->second.empty() ? 0 : runtime::textToDouble(it->second);
  };
  // The metric speed comes from the origin when switching to inch and from the calculated texts
  // when switching back. A missing or empty speed counts as 0, which makes the ratio 1.
  const double metricSpeed = speed.key ? number(toInch ? origin : calculated, speed.key) : 0;
  const double inchSpeed = speed.key ? number(toInch ? calculated : origin, speed.key) : 0;
  // The inch calculation's speed per the metric one's.
  const double ratio = metricSpeed == 0 ? 1 : inchSpeed / speed.toInch / metricSpeed;
  return consistency::switchDifferences(
      calculated, origin, switched,
      {},
      // The origin's steps are those of its own system, the switched and calculated texts' the other's.
      [&](const std::string& key, bool switchedSide) {
        const Rounded* row = rowOf(key);
        // True for the switched side of a switch to inch and for the origin side of a switch to
        // metric.
        const bool inchStep = switchedSide == toInch;
        return row ? (inchStep ? row->inchStep : row->metricStep) : 0.0;
      },
      // A value that follows the speed is the switched one moved as the speed moved.
      [&](const std::string& key) {
        const Rounded* row = rowOf(key);
        // With a metric speed of 100, an inch speed of 330 and a toInch of 3, the ratio is 1.1; a
        // speedPower of 2 then gives 1.21 towards inch and 1 / 1.21 towards metric.
        return row ? std::pow(toInch ? ratio : 1 / ratio, row->speedPower) : 1.0;
      });
}

// The settings file of the program folder, which a host entry names too: both roads read the same one.
RoadsTest::RoadsTest() {
  useProgramDatabase();
  modQuorix::gIni.CreateIni(automation::programFolder());
  modQuorix::gsPicPath = (automation::programFolder() / "Help").string();
}

RoadsTest::~RoadsTest() {
  closeAll();
}

// Group and material exclude each other in the settings: each of these two methods blanks the
// other's keys, so the last call wins.
void RoadsTest::rememberGroup(const std::string& group) const {
  writeSetting("Material", "QRG", group);
  writeSetting("Material", "Mtrlstnd", "");
  writeSetting("Material", "Material", "");
}

void RoadsTest::rememberMaterial(const std::string& standard, const std::string& material) const {
  writeSetting("Material", "QRG", "");
  writeSetting("Material", "Mtrlstnd", standard);
  writeSetting("Material", "Material", material);
}

bool RoadsTest::choose(forms::ComboBox& list, const std::string& text) {
  // An absent item leaves the list untouched and is reported to the caller, who decides whether
  // that matters.
  if (list.findItem(text) < 0) return false;
  list.choose(text);
  return true;
}

ShownTexts RoadsTest::seen(const forms::Form& window) {
  ShownTexts shown = consistency::shownTexts(window);
  // Trailing blanks of the header are dropped before comparing. For a header of blanks only, npos
  // + 1 wraps to 0 and the whole text is erased.
  if (auto header = shown.find("lblHeader"); header != shown.end())
    header->second.erase(header->second.find_last_not_of(' ') + 1);
  return shown;
}

void RoadsTest::type(const std::vector<Entry>& entries) {
  for (const Entry& entry : entries) {
    entry.box->enter(entry.text);
    if (entry.text.empty()) entry.box->userEdit("", 0);  // the selected text deleted
  }
}

// The key goes to the control that has the focus, so the window must have an active control.
void RoadsTest::pressEnter(forms::Form& window) {
  window.activeControl()->pressKey(forms::key::Return);
  expectRelations(window);
}

void expectRelations(const forms::Form& window) {
  const auto* calculator = dynamic_cast<const CalculatorForm*>(&window);
  // Windows other than calculators have no relations to check and pass through silently.
  if (!calculator) return;
  EXPECT_EQ(consistency::relationDifferences(window.name(), consistency::shownTexts(window), calculator->bInch), "")
      << "after Calculate in " << window.name();
}

void RoadsTest::closeAll() {
  // The loop runs over a copy of the list, and isLoaded is asked just before each dismissal, since
  // closing one form can change the others.
  for (forms::Form* form : std::vector<forms::Form*>(app.forms()))
    if (form->isLoaded()) dismiss(*form);
  using namespace modQuorix;
  // The global window pointers are released only after the loaded forms have been dismissed.
  for (auto* window : {&gfrmMain, &gfrmMain2, &gfrmMainTr, &gfrmTurningFamily}) window->reset();
  gbFromHost = false;
  gsGrade.clear();
  gPresets.clear();
  gProps.reset();
  gsProduct1.clear();
  gsProduct2.clear();
}

}  // namespace roads
