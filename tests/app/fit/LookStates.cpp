// SPDX-License-Identifier: MIT
#include "LookStates.h"

#include <optional>
#include <sstream>

#include "app/core/CalculatorHandOver.h"
#include "app/core/HandOver.h"
#include "app/core/ThreadingHandOver.h"

#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/ListControl.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Types.h"

namespace looks {

namespace {

using Action = LookStep::Action;

// An ISO metric thread of 1.5 mm with a single-point insert, the number of passes proposed or as
// `passes` sets it.
std::vector<LookStep> threadingSteps(std::optional<LookStep> passes) {
  // The order matters: the thread comes first, then the group, grade and insert, then the
  // diameter. The calculation is clicked last, when all inputs are in place.
  std::vector<LookStep> steps{{Action::Thread, "", "MM 1.5"},
                              {Action::Choose, "cboQRG", "11.20"},
                              {Action::Choose, "cboGrade", "XC20"},
                              {Action::Choose, "cboPoints", "1"},
                              {Action::SetText, "txtd", "20", "0.75"}};
  // A given number of passes is entered before the click so that the calculation uses it. Without
  // one the window keeps the number it proposes.
  if (passes) steps.push_back(*passes);
  steps.push_back({Action::Click, "cmdCalc"});
  return steps;
}

// A group and the first grade that has data for it; the boxes the examples leave empty hold those of
// the window tools (tests/app/calculators).
const std::vector<LookState>& AllStates() {
  // Built once, on the first call, and kept until the program ends. StatesOf hands out pointers
  // into this vector, so it must stay unchanged after that.
  static const std::vector<LookState> states{
      {"frmTurning",
       {},
       "calculated",
       {{Action::Choose, "cboQRG", "11.20"}, {Action::Choose, "cboGrade", "#0"}, {Action::Click, "cmdCalc"}}},
      {"frmMilling",
       {},
       "calculated",
       {{Action::Choose, "cboQRG", "11.20"}, {Action::Choose, "cboGrade", "#0"}, {Action::Click, "cmdCalc"}}},
      {"frmDrilling",
       {"solid carbide, internal coolant", "deep hole, first"},
       "calculated",
       {{Action::Choose, "cboQRG", "11.20"},
        {Action::Choose, "cboGrade", "#0"},
        {Action::SetText, "txtDepth", "40", "1.5"},
        {Action::SetText, "txtd", "20", "0.787"},
        {Action::PressEnter, "txtd"}}},
      {"frmThreading", {}, "calculated", threadingSteps(std::nullopt)},
      // More passes than the infeed grid shows at once: it scrolls.
      ThreadingPasses(8),
      {"frmPartGroov",
       {},
       "calculated",
       {{Action::Choose, "cboQRG", "#0"}, {Action::Choose, "cboGrade", "#0"}, {Action::Click, "cmdCalc"}}},
      {"frmBoringRough",
       {},
       "calculated",
       {{Action::Choose, "cboQRG", "11.20"},
        {Action::Choose, "cboGrade", "#0"},
        {Action::SetText, "txtzn", "2"},
        {Action::SetText, "txtfz", "0.2", "0.008"},
        {Action::SetText, "txtDc", "80", "3.150"},
        {Action::PressEnter, "txtDc"},
        {Action::SetText, "txtDc", "90", "3.543"},
        {Action::PressEnter, "txtDc"},
        {Action::SetText, "txtL", "50", "2"},
        {Action::Click, "cmdCalc"}}},
      {"frmBoringFine",
       {},
       "calculated",
       {{Action::Choose, "cboQRG", "11.20"},
        {Action::Choose, "cboWiper", "#0"},
        {Action::Choose, "cboGrade", "#0"},
        {Action::SetText, "txtKr", "84", "6"},
        {Action::SetText, "txtre", "0.4", "0.016"},
        {Action::SetText, "txtap", "0.2", "0.008"},
        {Action::SetText, "txtd", "80", "3.150"},
        {Action::SetText, "txtL", "50", "2"},
        {Action::SetText, "txtL3", "180", "7"},
        {Action::SetText, "txtD21", "40", "1.575"},
        {Action::Click, "cmdCalc"}}},
  };
  return states;
}

// An entry that starts with # is a position counted from 0, so "#0" takes the first entry whatever
// it is called. Any other entry, such as "11.20", is chosen by its text. The part after # must be
// a number, or std::stoi throws.
void choose(forms::ListControl& list, std::string_view entry) {
  if (entry.starts_with('#'))
    list.choose(std::stoi(std::string(entry.substr(1))));
  else
    list.choose(entry);
}

// "MM 1.5": the profile id and the pitch in mm.
void handOverThread(forms::Form& window, const std::string& thread) {
  // Splits at the blank: "MM 1.5" gives the profile MM and the pitch 1.5. If the number is missing
  // or unreadable, the pitch stays 0.
  std::istringstream words(thread);
  std::string profile;
  double pitch = 0;
  words >> profile >> pitch;
  // The window must be a calculator that takes part in the hand-over. For any other form the cast
  // throws std::bad_cast.
  auto& calculator = dynamic_cast<CalculatorHandOver&>(window);
  ThreadingHandOver& handOver = modQuorix::FamilyPart<ThreadingHandOver>(calculator, "threading");
  handOver.setThreadType(profile);
  handOver.setPitch(pitch);
}

void take(forms::Form& window, const LookStep& step, bool inch) {
  // An empty inch value means that the metric one serves both systems. In inch, txtL with "50" and
  // "2" gets 2, while txtzn with just "2" also gets 2.
  const std::string value = inch && !step.inch.empty() ? step.inch : step.metric;
  switch (step.action) {
    case Action::Thread:
      return handOverThread(window, value);
    case Action::Choose:
      return choose(window.require<forms::ListControl>(step.control), value);
    case Action::SetText:
      return window.require<forms::TextBox>(step.control).setText(value);
    case Action::PressEnter:
      // Setting the text and pressing Return are separate steps, so a state can enter a value with
      // or without confirming it.
      return window.require<forms::TextBox>(step.control).pressKey(forms::key::Return);
    case Action::Click:
      return window.require<forms::CommandButton>(step.control).click();
  }
}

}  // namespace

// The number serves both as the name and as the input: 8 gives the state "8 passes" and puts "8"
// into txtnap.
LookState ThreadingPasses(int passes) {
  const std::string count = std::to_string(passes);
  return {"frmThreading", {}, count + " passes", threadingSteps(LookStep{Action::SetText, "txtnap", count})};
}

// Keeps the order of the table, so frmThreading gives its plain state first and then the one with
// 8 passes. An unknown window gives an empty vector. The pointers belong to the table and must not
// be deleted.
std::vector<const LookState*> StatesOf(std::string_view window) {
  std::vector<const LookState*> found;
  for (const LookState& state : AllStates())
    if (state.window == window) found.push_back(&state);
  return found;
}

// Takes just the Thread steps and leaves the rest to BringInto. The inch flag is fixed to false
// because the pitch is handed over in millimetres in either system.
void HandOver(forms::Form& window, const LookState& state) {
  for (const LookStep& step : state.steps)
    if (step.action == Action::Thread) take(window, step, false);
}

// Plays the remaining steps in their listed order, which matters because later choices and the
// final click build on earlier entries. Thread steps are skipped, so a threading state also needs
// HandOver to receive its profile and pitch.
void BringInto(forms::Form& window, const LookState& state, bool inch) {
  for (const LookStep& step : state.steps)
    if (step.action != Action::Thread) take(window, step, inch);
}

}  // namespace looks
