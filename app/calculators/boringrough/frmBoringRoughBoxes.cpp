// SPDX-License-Identifier: MIT
// The rough boring window's own input behaviour: the diameter entry and its list, and the completion of
// the three feed boxes from the one entered last.
#include <algorithm>

#include "app/calculators/boringrough/frmBoringRough.h"
#include "app/calculators/skeleton/UnitConversions.h"
#include "app/core/SharedHelpers.h"
#include "app/core/modQuorix.h"
#include "platform/forms/Application.h"

using namespace modQuorix;

double frmBoringRough::DiameterValue(const std::string& text) const {
  if (const auto exact = switchedDiameters_.find(text); exact != switchedDiameters_.end()) return exact->second;
  return oUtil ? ValueOfText(text) : 0;
}

void frmBoringRough::DiameterList::changed(forms::Property property) {
  if (property != forms::Property::List || ordering_) return;
  std::vector<std::pair<double, std::size_t>> order;  // value and former place
  for (std::size_t i = 0; i < s_.entries.size(); ++i) order.emplace_back(value_(s_.entries[i].text), i);
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<forms::ListEntry> entries;
  std::vector<int> placeOf(order.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    entries.push_back(s_.entries[order[i].second]);
    placeOf[order[i].second] = static_cast<int>(i);
  }
  if (entries == s_.entries) return;
  s_.entries = std::move(entries);
  if (s_.listIndex >= 0) s_.listIndex = placeOf[static_cast<std::size_t>(s_.listIndex)];
  if (s_.newIndex >= 0) s_.newIndex = placeOf[static_cast<std::size_t>(s_.newIndex)];
  ordering_ = true;
  notify(forms::Property::List);
  notify(forms::Property::ListIndex);
  ordering_ = false;
}

void frmBoringRough::DiameterList::rewrite(const std::function<std::string(const std::string&)>& convert) {
  ordering_ = true;
  for (int i = 0; i < listCount(); ++i) setList(i, convert(list(i)));
  ordering_ = false;
  changed(forms::Property::List);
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
  switchedDiameters_.erase(text);  // a typed diameter is the value typed
  lstDc.addItem(text);              // the list puts it in its place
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
