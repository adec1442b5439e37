// SPDX-License-Identifier: MIT
#include "platform/forms/AccessibleName.h"

#include <climits>

#include "platform/forms/Captions.h"
#include "platform/forms/Control.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"

namespace forms {

namespace {

// A unit stands this close after the box it belongs to.
constexpr int UnitGap = 300;

bool overlapsVertically(const Rect& a, const Rect& b) {
  return a.top < b.top + b.height && b.top < a.top + a.height;
}
bool overlapsHorizontally(const Rect& a, const Rect& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width;
}

// The label's middle lies within the control's height: it stands beside it, not above it.
bool inRowOf(const Rect& label, const Rect& control) {
  const int middle = label.top + label.height / 2;
  return middle >= control.top && middle <= control.top + control.height;
}

bool isBlank(std::string_view text) {
  return text.find_first_not_of(" \t") == std::string_view::npos;
}

// A label that closely follows an input in its row names that input's unit, not the next input.
bool isUnit(const Control& label) {
  const Rect at = label.bounds();
  for (const Control* c : label.form().controls()) {
    if (!c->focusable() || c->container() != label.container() || !c->visible()) continue;
    const Rect input = c->bounds();
    const int gap = at.left - (input.left + input.width);
    if (overlapsVertically(at, input) && gap >= 0 && gap < UnitGap) return true;
  }
  return false;
}

// How far the label stands before the control: to its left in its row, or (counted after every label
// in the row) above it; -1 when neither. A caption beside a box is its own; one above may be a heading.
int distanceBefore(const Rect& label, const Rect& control) {
  constexpr int AfterTheRow = 1 << 20;
  if (label.left < control.left && inRowOf(label, control))
    return std::max(0, control.left - (label.left + label.width));
  if (label.top < control.top && overlapsHorizontally(label, control))
    return AfterTheRow + std::max(0, control.top - (label.top + label.height));
  return -1;
}

// A shown label first; a hidden one (a picture shows what it says) otherwise.
const Label* labelOf(const Control& control, bool shown) {
  const Rect at = control.bounds();
  const Label* nearest = nullptr;
  int best = INT_MAX;
  for (const Control* c : control.form().controls()) {
    const auto* label = dynamic_cast<const Label*>(c);
    if (!label || label->container() != control.container() || label->visible() != shown ||
        isBlank(label->caption()))
      continue;
    const int distance = distanceBefore(label->bounds(), at);
    if (distance < 0 || distance >= best || isUnit(*label)) continue;
    best = distance;
    nearest = label;
  }
  return nearest;
}

}  // namespace

std::string shownCaption(std::string_view caption) {
  std::string shown;
  for (size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    shown += caption[i];
  }
  return shown;
}

bool namedByLabel(const Control& control) {
  return control.focusable() && !hasCaption(control);
}

std::string accessibleNameOf(const Control& control) {
  if (hasCaption(control)) {
    std::string own = shownCaption(captionOf(control));
    if (!isBlank(own)) return own;
  } else if (namedByLabel(control)) {
    for (bool shown : {true, false})
      if (const Label* label = labelOf(control, shown)) return shownCaption(label->caption());
  }
  if (!isBlank(control.toolTipText()) || !namedByLabel(control)) return control.toolTipText();
  // A table or a scroll bar of its own: called by its frame, or by its window.
  const Control* holder = control.container();
  if (!holder) return control.form().caption();
  return hasCaption(*holder) ? shownCaption(captionOf(*holder)) : std::string();
}

}  // namespace forms
