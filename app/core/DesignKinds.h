// SPDX-License-Identifier: MIT
// The looks of a window that shows other controls or texts for each kind of work it serves (a
// calculator by its application code, a choice window by the work chosen) and in each unit system. A
// window names its kinds itself and shows itself in one as its opener would, so that whatever looks at
// every window of the program (the language-fit check, the contact sheets) needs no list of its own.
// A window without this interface has one look.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct DesignKind {
  std::string name;  // a few words for messages and sheets: "round inserts"
  int32_t code = 0;  // the window's own number for it: a calculator's iFormel
  std::string area;  // the area list its opener sets before the load ("'VN', 'VH'"), if any
};

class DesignKinds {
 public:
  virtual ~DesignKinds() = default;

  // The kinds in the order a user meets them; at least one.
  virtual std::vector<DesignKind> Kinds() const = 0;
  // Whether the window shows other texts in inch units than in metric ones.
  virtual bool HasUnitSystems() const = 0;
  // Loads the window (if it is not loaded) and shows it in `kind` and the unit system, as its opener
  // leaves it: the state a user first sees.
  virtual void ShowKind(const DesignKind& kind, bool inch) = 0;
};
