// SPDX-License-Identifier: MIT
// The rough boring window's own input behaviour: the diameter entry and its list, and the completion of
// the three feed boxes from the one entered last.
#include "app/calculators/boringrough/frmBoringRough.h"
#include "app/calculators/skeleton/UnitConversions.h"
#include "app/core/SharedHelpers.h"
#include "app/core/modQuorix.h"
#include "platform/forms/Application.h"

using namespace modQuorix;

double frmBoringRough::DiameterValue(int entry) const {
  return ValueOfText(lstDc.list(entry));
}

// The number is checked when the diameter is added (Enter) or the box is left, not at every key: a
// check at every key would rewrite the text under the user's fingers.
void frmBoringRough::txtDc_KeyDown(int keyCode, int shift) {
  if (keyCode != forms::key::Return || shift != 0 || txtDc.text().empty()) return;
  bool cancel = false;
  ValidateNumber(txtDc, cancel, &sbStatusBar);
  if (!cancel) AddDiameter();
}

// A diameter must be a number above 0; the focus stays until it is, or the box is empty.
void frmBoringRough::txtDc_Validate(bool& cancel) {
  ValidateNumber(txtDc, cancel, &sbStatusBar);
  if (cancel || txtDc.text().empty()) return;
  if (!(ValueOf(txtDc) > 0)) {
    app().beep();
    SelectAllText(txtDc);
    cancel = true;
  }
}

void frmBoringRough::txtDc_LostFocus() {
  if (!txtDc.text().empty()) AddDiameter();
}

bool frmBoringRough::AddDiameter() {
  const std::string text = txtDc.text();
  const double value = ValueOf(txtDc);
  if (!(value > 0)) {
    app().beep();
    SelectAllText(txtDc);
    return false;
  }
  for (int i = 0; i < lstDc.listCount(); ++i)
    if (lstDc.list(i) == text) return true;
  // After the entries of the same value, so that the first entry stays the smallest.
  int at = 0;
  while (at < lstDc.listCount() && DiameterValue(at) <= value) ++at;
  lstDc.addItem(text, at);
  txtDc.setText("");
  return true;
}

void frmBoringRough::lstDc_KeyDown(int keyCode, int shift) {
  if (keyCode != forms::key::Delete || shift != 0) return;
  if (lstDc.listIndex() >= 0) lstDc.removeItem(lstDc.listIndex());
  ChangeClearsResults();
}

// Runs with a feed, an entering angle, two diameters and a number of edges above 0; ap is half the
// difference of the largest and the smallest diameter, fn the feed per edge times the edges.
void frmBoringRough::CalcFeedFields() {
  try {
    auto component = CreateComponent<Rennick::TurningComponent>();
    const int feed = CompanionFeed();
    if (feed == 0) return;
    const double edges = ValueOf(txtzn);
    if (ValueOf(txtKr) == 0 || lstDc.listCount() < 2 || !(edges > 0)) return;
    const double ap = (LargestDiameter() - SmallestDiameter()) / 2 * (bInch ? units::MmPerInch : 1);
    CompleteFeeds(*component, feed, edges, ap);
  } catch (const std::exception& e) {
    ReportError(e);
  }
}
