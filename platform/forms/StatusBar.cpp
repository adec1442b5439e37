// SPDX-License-Identifier: MIT
#include "platform/forms/StatusBar.h"

#include "platform/automation/AutomationError.h"

namespace forms {

namespace {
// Keeps an ordered list of panels, each a text and a width, which callers number from 1. Access by
// number passes through check before 1 is subtracted to index the vector. Saving the design copies
// the list, and restoring it drops panels and edits made since.
constexpr int IndexOutOfBounds = 35600;
}

StatusBar::StatusBar(Form& form, std::string name, ArraySlot slot)
    : Control(form, std::move(name), ControlKind::StatusBar, slot) {
  setTabStop(false);
  setHeight(300);
}

void StatusBar::check(int panel) const {
  // With three panels, 1 to 3 pass while 0 and 4 raise; an empty bar refuses every number.
  if (panel < 1 || panel > static_cast<int>(panels_.size()))
    automation::raise(IndexOutOfBounds, displayName(), "Index out of bounds");
}

int StatusBar::panelCount() const {
  touch();
  return static_cast<int>(panels_.size());
}

void StatusBar::addPanel(int width, std::string text) {
  touch();
  panels_.push_back(Panel{std::move(text), width});
  notify(Property::Panels);
}

const std::string& StatusBar::panelText(int panel) const {
  touch();
  check(panel);
  // The reference points into the vector, so a later addPanel can invalidate it.
  return panels_[static_cast<size_t>(panel - 1)].text;
}

void StatusBar::setPanelText(int panel, std::string text) {
  touch();
  check(panel);
  assign(panels_[static_cast<size_t>(panel - 1)].text, std::move(text), Property::Panels);
}

int StatusBar::panelWidth(int panel) const {
  touch();
  check(panel);
  return panels_[static_cast<size_t>(panel - 1)].width;
}

void StatusBar::setPanelWidth(int panel, int width) {
  touch();
  check(panel);
  assign(panels_[static_cast<size_t>(panel - 1)].width, width, Property::Panels);
}

void StatusBar::saveDesign() {
  Control::saveDesign();
  design_ = panels_;
}

void StatusBar::restoreDesign() {
  Control::restoreDesign();
  panels_ = design_;
}

}  // namespace forms
