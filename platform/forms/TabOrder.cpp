// SPDX-License-Identifier: MIT
#include "platform/forms/TabOrder.h"

#include <algorithm>
#include <set>

#include "platform/forms/Control.h"

namespace forms {

namespace {

// Controls whose tops lie above the middle of every control of a row belong to that row: a box and the
// list beside it, a few twips lower or higher, read as one line.
std::vector<std::vector<Control*>> rowsOf(std::vector<Control*> controls) {
  std::stable_sort(controls.begin(), controls.end(), [](const Control* a, const Control* b) {
    return a->top() != b->top() ? a->top() < b->top() : a->left() < b->left();
  });
  std::vector<std::vector<Control*>> rows;
  int rowMiddle = 0;
  for (Control* c : controls) {
    const int middle = c->top() + std::max(c->height(), 1) / 2;
    if (rows.empty() || c->top() >= rowMiddle) {
      rows.push_back({});
      rowMiddle = middle;
    } else {
      rowMiddle = std::min(rowMiddle, middle);
    }
    rows.back().push_back(c);
  }
  for (auto& row : rows)
    std::stable_sort(row.begin(), row.end(),
                     [](const Control* a, const Control* b) { return a->left() < b->left(); });
  return rows;
}

void appendContents(const std::vector<Control*>& controls, const std::set<const Control*>& containers,
                    const Control* container, std::vector<Control*>& order) {
  std::vector<Control*> held;
  for (Control* c : controls)
    if (c->container() == container && c->visible() && (c->focusable() || containers.count(c)))
      held.push_back(c);
  for (const auto& row : rowsOf(std::move(held)))
    for (Control* c : row) {
      if (c->focusable()) order.push_back(c);
      if (containers.count(c)) appendContents(controls, containers, c, order);
    }
}

}  // namespace

std::vector<Control*> readingOrder(const std::vector<Control*>& controls) {
  std::set<const Control*> containers;
  for (const Control* c : controls)
    if (const Control* holder = c->container()) containers.insert(holder);
  std::vector<Control*> order;
  appendContents(controls, containers, nullptr, order);
  return order;
}

}  // namespace forms
