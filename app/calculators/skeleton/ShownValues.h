// SPDX-License-Identifier: MIT
// The exact values behind the rounded texts a calculator window writes into its boxes and result
// labels. A box or label that still shows the text written with a value stands for that value; one
// whose text changed since (the user typed) stands for its text. A unit switch converts the exact
// value, and a switch back restores the text and value shown before, so no quantity drifts with the
// rounding of what is shown.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace forms {
class Control;
}

class ShownValues {
 public:
  // One shown text and the value behind it; a range "a - b" has a second value.
  struct Shown {
    std::string text;
    double value = 0;
    std::optional<double> second;
  };

  // `control` now shows `shown.text` for the exact value(s) of `shown`.
  void keep(const forms::Control& control, Shown shown);
  // What `control`, showing `text`, stands for: the kept value while the control still shows the text
  // written with it; nullptr otherwise.
  const Shown* behind(const forms::Control& control, const std::string& text) const;
  // The unit switch of `control`, which shows `now`: the text and value(s) shown before the last
  // switch when the control still shows what that switch wrote, otherwise `convert(now)`. The result
  // is kept as what the control shows.
  Shown switched(const forms::Control& control, const Shown& now,
                 const std::function<Shown(const Shown&)>& convert);
  void clear() { entries_.clear(); }

 private:
  struct Entry {
    Shown current;
    std::optional<Shown> beforeSwitch;
  };
  std::map<const forms::Control*, Entry> entries_;
};
