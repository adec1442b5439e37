// SPDX-License-Identifier: MIT
// The states a user brings a window into after it opens that the every-window check sees as looks of
// their own: each calculator after a calculation on the program's database, the threading window with
// an infeed table longer than its grid. A state starts from the window's example values (the setting
// ShowDefault on) and takes a few steps on the window's controls, by name, with the values of each
// unit system.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace forms {
class Form;
}

namespace looks {

struct LookStep {
  // Thread: the opener's hand-over of a thread profile and its pitch ("MM 1.5"), which the threading
  // choice window makes and no control of the calculator does.
  enum class Action { Thread, Choose, SetText, PressEnter, Click };
  Action action;
  std::string control;
  std::string metric;  // a list's entry ("#0" for the first), a box's text
  std::string inch;    // when it differs from the metric value
};

struct LookState {
  std::string window;
  std::vector<std::string> kinds;  // the kinds it is seen in; none: the window's first
  std::string name;                // "calculated", "8 passes"
  std::vector<LookStep> steps;
};

// The threading window after a calculation of an ISO metric thread with a single-point insert in
// `passes` passes.
LookState ThreadingPasses(int passes);

// The states of a registered window, in the order a user meets them.
std::vector<const LookState*> StatesOf(std::string_view window);

// The opener's steps (a thread), on the loaded window before it is first shown.
void HandOver(forms::Form& window, const LookState& state);
// The user's steps on the shown window; throws what the window raises.
void BringInto(forms::Form& window, const LookState& state, bool inch);

}  // namespace looks
