// SPDX-License-Identifier: MIT
// The exact values behind the rounded texts of a calculator window.
#include "app/calculators/skeleton/ShownValues.h"

void ShownValues::keep(const forms::Control& control, Shown shown) {
  entries_[&control] = Entry{std::move(shown), std::nullopt};
}

const ShownValues::Shown* ShownValues::behind(const forms::Control& control, const std::string& text) const {
  const auto entry = entries_.find(&control);
  if (entry == entries_.end() || entry->second.current.text != text) return nullptr;
  return &entry->second.current;
}

ShownValues::Shown ShownValues::switched(const forms::Control& control, const Shown& now,
                                         const std::function<Shown(const Shown&)>& convert) {
  Entry& entry = entries_[&control];
  // A switch always goes to the other system, the one the text before the last switch was written in.
  const bool unchanged = entry.beforeSwitch && entry.current.text == now.text;
  Shown next = unchanged ? *entry.beforeSwitch : convert(now);
  entry = Entry{next, now};
  return next;
}
