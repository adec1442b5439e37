// SPDX-License-Identifier: MIT
// The fixture of the road tests: the calculator windows' fixture on the program's own material database
// with one settings file for every road, and the steps of a user and of a host program on their way to
// a calculation (each family's fixture registers its real choice window and calculators). Each road
// leaves the program as a fresh start would find it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/forms/Form.h"
#include "platform/forms/TextBox.h"
#include "tests/app/calculators/support/CalculatorTest.h"
#include "tests/app/consistency/ShownTexts.h"

namespace roads {

using consistency::ShownTexts;

// A text the user types into a box.
struct Entry {
  forms::TextBox* box;
  std::string text;
};

// A shown value whose rounding the unit switch alone does not explain: one shown in steps coarser than
// its last decimal (a speed in steps of 5 m/min or 10 ft/min), or one that follows the recommended
// cutting speed, which the calculation rounds to a step of the unit system shown and takes the spindle
// speed from: in inch such a value is the metric one times (inch speed / metric speed) to the power
// `speedPower`.
struct Rounded {
  const char* key;
  double metricStep = 0;  // 0: the last decimal the text shows
  double inchStep = 0;
  int speedPower = 0;  // 1: proportional to the spindle speed, -1: to its inverse
};

// Where the window shows the recommended cutting speed, and its inch value per metric value; no key
// for a window whose spindle speed does not follow the unit system.
struct SpeedShown {
  const char* key = nullptr;
  double toInch = 1;
};

// The differences between the window switched to inch (`switched`, from `metric`) and the window
// opened in inch (`inch`) beyond the switch's roundings (consistency::switchDifferences) and those of
// `rounded`.
std::string inchDifferences(const ShownTexts& metric, const ShownTexts& switched, const ShownTexts& inch,
                            const std::vector<Rounded>& rounded, const SpeedShown& speed = {});
// The same for a switch in either direction (`toInch`: from metric to inch): `origin` before the switch,
// `switched` after it, `calculated` after Calculate in the other system.
std::string switchedDifferences(const ShownTexts& origin, const ShownTexts& switched,
                                const ShownTexts& calculated, const std::vector<Rounded>& rounded,
                                const SpeedShown& speed, bool toInch);

// The shown values of a calculator window obey the relations that bind them (consistency::
// relationDifferences); every Calculate of the road tests is followed by this check.
void expectRelations(const forms::Form& window);

class RoadsTest : public calculatortest::CalculatorTest {
 protected:
  RoadsTest();
  ~RoadsTest() override;

  // The choice of the material frame that the last calculator window wrote to the settings.
  void rememberGroup(const std::string& group) const;
  void rememberMaterial(const std::string& standard, const std::string& material) const;

  // What the window shows. The header rendered from its text ids ends each text with a blank that the
  // choice window's caption line has not; the label shows neither, so it is dropped.
  static ShownTexts seen(const forms::Form& window);

  // Types each text as a user does: a click into the box (the box left before runs its checks and
  // completions), its whole text replaced key by key.
  static void type(const std::vector<Entry>& entries);
  // Enter in the box that has the focus presses Calculate, the window's default button, without
  // leaving the box; the shown values then obey their relations.
  static void pressEnter(forms::Form& window);

  // The last grade chosen and Calculate, with the inputs the window proposes (its example values).
  template <class Window>
  static ShownTexts calculateExamples(Window& w) {
    w.cboGrade.choose(w.cboGrade.listCount() - 1);
    pressEnter(w);
    EXPECT_FALSE(w.lblVc.caption().empty()) << "calculated";
    return seen(w);
  }

  // A switch to the other unit system and back: the differences between what the window showed before
  // and after ("" when it shows every text as it was).
  template <class Window>
  static std::string thereAndBack(Window& w) {
    const ShownTexts before = seen(w);
    forms::Menu& there = w.bInch ? w.mnuMetric : w.mnuInch;
    forms::Menu& back = w.bInch ? w.mnuInch : w.mnuMetric;
    there.click();
    back.click();
    return consistency::differences(before, seen(w));
  }
  // A switch to the other unit system and Calculate: the differences between what the switch showed
  // and the calculation, beyond the roundings of the texts and of `rounded`.
  template <class Window>
  static std::string switchedAndCalculated(Window& w, const std::vector<Rounded>& rounded,
                                           const SpeedShown& speed = {}) {
    const bool toInch = !w.bInch;
    const ShownTexts origin = seen(w);
    (toInch ? w.mnuInch : w.mnuMetric).click();
    const ShownTexts switched = seen(w);
    pressEnter(w);
    return switchedDifferences(origin, switched, seen(w), rounded, speed, toInch);
  }

  // A host's window as the user goes on with it: the group chosen (and the last grade where the host
  // named none), Calculate.
  template <class Window>
  static ShownTexts calculateHostsWindow(Window& w, const std::string& group, const std::string& hostGrade) {
    w.cboQRG.choose(group);
    if (hostGrade.empty()) w.cboGrade.choose(w.cboGrade.listCount() - 1);
    pressEnter(w);
    return seen(w);
  }

  // The remembered road against the chosen one: `open` the window with nothing remembered, choose the
  // group (or the standard's material) by hand and `calculate`; then remember the same choice, `open`
  // the window again and `calculate`. The differences between what the two show; a window that does
  // not list the choice is a difference too.
  template <class Window>
  std::string rememberedGroupAgainstChosen(const std::function<Window&()>& open, const std::string& group,
                                           const std::function<ShownTexts(Window&)>& calculate) {
    return rememberedAgainstChosen<Window>(
        open, [&](Window& w) { return choose(w.cboQRG, group); }, [&] { rememberGroup(group); }, calculate);
  }
  template <class Window>
  std::string rememberedMaterialAgainstChosen(const std::function<Window&()>& open,
                                              const std::string& standard, const std::string& material,
                                              const std::function<ShownTexts(Window&)>& calculate) {
    return rememberedAgainstChosen<Window>(
        open, [&](Window& w) { return choose(w.cboMtrlstnd, standard) && choose(w.cboMaterial, material); },
        [&] { rememberMaterial(standard, material); }, calculate);
  }

  // Every window unloaded without ending the program, and the module as a fresh start has it: no host,
  // no host grade, presets or bag, no window references.
  void closeAll();

 private:
  // The user chooses the entry of that text; false when the list has none.
  static bool choose(forms::ComboBox& list, const std::string& text);

  template <class Window>
  std::string rememberedAgainstChosen(const std::function<Window&()>& open,
                                      const std::function<bool(Window&)>& chooseByHand,
                                      const std::function<void()>& remember,
                                      const std::function<ShownTexts(Window&)>& calculate) {
    rememberGroup("");
    Window& chosen = open();
    if (!chooseByHand(chosen)) {
      closeAll();
      return "the window does not offer the choice\n";
    }
    const ShownTexts byHand = calculate(chosen);
    closeAll();
    remember();
    const ShownTexts remembered = calculate(open());
    closeAll();
    return consistency::differences(byHand, remembered);
  }
};

}  // namespace roads
