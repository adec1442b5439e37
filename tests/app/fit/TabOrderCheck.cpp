// SPDX-License-Identifier: MIT
#include "TabOrderCheck.h"

#include <algorithm>
#include <set>

#include "platform/forms/Control.h"
#include "platform/forms/TextBox.h"

namespace looks {

namespace {

// What the user gives the calculation; a scroll bar only moves the window's contents into view.
bool isInput(const forms::Control& c) {
  // Inputs are found by exclusion: a control of any other kind counts as one.
  return c.kind() != forms::ControlKind::CommandButton && c.kind() != forms::ControlKind::ScrollBar;
}

std::ptrdiff_t positionOf(const std::vector<forms::Control*>& order, std::string_view name) {
  // -1 stands for a window without such a control.
  auto it =
      std::find_if(order.begin(), order.end(), [&](const forms::Control* c) { return c->name() == name; });
  return it == order.end() ? -1 : it - order.begin();
}

// A window without cmdCalc passes, and Back is judged only when both buttons exist. In the order
// txtap, cmdCalc, cboQRG, cmdBack, Calculate is at 1, so cboQRG at 2 is reported and cmdBack at 3
// is not.
void checkButtons(const std::vector<forms::Control*>& order, std::vector<std::string>& faults) {
  const std::ptrdiff_t calc = positionOf(order, "cmdCalc");
  const std::ptrdiff_t back = positionOf(order, "cmdBack");
  if (calc >= 0)
    for (std::ptrdiff_t i = calc + 1; i < static_cast<std::ptrdiff_t>(order.size()); ++i)
      if (isInput(*order[static_cast<size_t>(i)]))
        faults.push_back(order[static_cast<size_t>(i)]->displayName() + " after cmdCalc");
  if (calc >= 0 && back >= 0 && back < calc) faults.emplace_back("cmdBack before cmdCalc");
}

// The containers around a control, the nearest first.
std::vector<const forms::Control*> containersOf(const forms::Control& c) {
  std::vector<const forms::Control*> chain;
  for (const forms::Control* holder = c.container(); holder; holder = holder->container())
    chain.push_back(holder);
  return chain;
}

// Compares each control with the one before it. With A in Frame1, B in Frame2 and C in Frame1, the
// step to B marks Frame1 as left and the step to C reports the return. For the climb, a control at
// top 70 with height 20 ends at 90, wholly above one at top 100; at top 90 it would overlap and
// pass.
void checkReading(const std::vector<forms::Control*>& order, std::vector<std::string>& faults) {
  // Nothing is ever taken out, so each further control in a frame already left is reported too.
  std::set<const forms::Control*> left;  // containers the order has left
  for (size_t i = 1; i < order.size(); ++i) {
    const forms::Control& before = *order[i - 1];
    const forms::Control& next = *order[i];
    // Stepping from an inner frame to a control of the frame around it leaves only the inner one,
    // because the outer is in both chains.
    const std::vector<const forms::Control*> around = containersOf(next);
    for (const forms::Control* holder : containersOf(before))
      if (std::find(around.begin(), around.end(), holder) == around.end()) left.insert(holder);
    for (const forms::Control* holder : around)
      if (left.count(holder))
        faults.push_back(next.displayName() + " returns into " + holder->displayName() + " after leaving it");
    // Inside one container the order never climbs to a control wholly above the one before.
    if (before.container() == next.container() && next.top() + next.height() <= before.top())
      faults.push_back(next.displayName() + " above " + before.displayName() + " it follows");
  }
}

}  // namespace

std::string TabOrderLine(const forms::Form& window) {
  std::string line;
  for (const forms::Control* c : window.tabOrder()) line += (line.empty() ? "" : ", ") + c->displayName();
  return line;
}

std::vector<std::string> TabOrderFaults(const forms::Form& window) {
  const std::vector<forms::Control*> order = window.tabOrder();
  std::vector<std::string> faults;
  // A locked box also counts as an input in checkButtons, so one placed after cmdCalc yields two
  // faults.
  for (const forms::Control* c : order)
    if (const auto* box = dynamic_cast<const forms::TextBox*>(c); box && box->locked())
      faults.push_back(c->displayName() + " is a result box");
  checkButtons(order, faults);
  checkReading(order, faults);
  return faults;
}

}  // namespace looks
