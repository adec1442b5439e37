// SPDX-License-Identifier: MIT
// The turning window's own input behaviour: the coupling of the three feed boxes, and the tool-life and
// passes boxes that exclude each other.
#include "app/calculators/skeleton/UnitConversions.h"
#include "app/calculators/turning/frmTurning.h"
#include "app/core/SharedHelpers.h"
#include "app/core/modQuorix.h"
#include "platform/runtime/Format.h"

using namespace modQuorix;

// Completes the two other feed values from the one entered last (iFeedInput) and writes the three in
// the window's pattern, each keeping its exact value. Runs only with a feed, an entering angle (or insert diameter), a depth
// of cut and, for inserts with corners, a corner radius.
void frmTurning::CalcFeedFields() {
  try {
    auto component = CreateComponent<Rennick::TurningComponent>();
    const double fn = ValueOf(txtfn), hex = ValueOf(txtHex), hm = ValueOf(txthm);
    if (!(fn > 0 || hex > 0 || hm > 0)) return;
    const double kric = ValueOf(txtKriC), ap = ValueOf(txtap), re = ValueOf(txtre);
    // In inch units the box holds the lead angle: the entering angle is 90 minus it.
    const double enteringAngleOrIC = (bInch && !bRound) ? 90 - kric : kric;
    if (enteringAngleOrIC == 0 || !(ap > 0) || (!bRound && !(re > 0))) return;

    const double factor = bInch ? units::MmPerInch : 1;
    const double given = (iFeedInput == 1 ? fn : iFeedInput == 2 ? hex : hm) * factor;
    (iFeedInput == 1 ? component->fn : iFeedInput == 2 ? component->hex : component->hm) = given;
    if (bRound) {
      component->iC = kric * factor;
    } else {
      component->re = re * factor;
      component->KappaR = oUtil->Radians(enteringAngleOrIC).toDouble();
    }
    component->ap = ap * factor;
    // A host-opened window in metric units keeps the feed values the host gave.
    if (!bInch && gbFromHost) return;

    if (!component->Calc_hex_hm()) {
      ShowError(component->Err, component->ErrMsg);
      return;
    }
    // The feed given is the feed calculated: it is written in the pattern only where that keeps its
    // value. The other two show their rounding.
    const units::NumberFormat pattern = bInch ? "0.000" : "0.00";
    const std::pair<forms::TextBox*, double> feeds[] = {
        {&txtfn, component->fn}, {&txtHex, component->hex}, {&txthm, component->hm}};
    for (int code = 1; code <= 3; ++code) {
      auto [box, value] = feeds[code - 1];
      const std::string text = units::ShownNumber(value / factor, pattern);
      if (code != iFeedInput || ValueOfText(text) == ValueOf(*box)) ShowInBox(*box, text, value / factor);
    }
  } catch (const std::exception& e) {
    ShowError(e);
  }
}

// Typing a tool life empties the passes and the other way round; bClear is off meanwhile so that the
// emptied box does not empty this one in turn.
void frmTurning::ExclusiveWithOther(forms::TextBox& other) {
  if (!bClear) return;
  ClearResults();
  bClear = false;
  other.setText("");
  bClear = true;
}
